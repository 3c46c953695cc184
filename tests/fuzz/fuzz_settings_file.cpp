// Any bytes as a settings file: reading never fails, and a value written into
// it reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "kernel/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto file = win16::SettingsFile::Parse(text);
    for (const std::string& section : file.sections())
        for (const std::string& key : file.keys(section))
            (void)file.value(section, key);
    file.set("Files", "Mary", "/home/mary.ntl");
    file.removeKey("Quelvar", "LastFile");
    auto reread = win16::SettingsFile::Parse(file.text());
    auto value = reread.value("files", "MARY");
    if (!value || *value != "/home/mary.ntl")
        std::abort();
    if (reread.value("Quelvar", "LastFile"))
        std::abort();
    return 0;
}
