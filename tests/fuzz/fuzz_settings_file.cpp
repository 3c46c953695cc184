// Any bytes as a settings file: reading never fails; what was read, written
// to disk and read again, is the same file; and a value written into it
// reads back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "kernel/atomic_file.h"
#include "kernel/settings_file.h"

namespace {

// Everything that a reader of the file can see.
std::string Contents(const win16::SettingsFile& file) {
    std::string seen;
    for (const std::string& section : file.sections()) {
        seen.append("[").append(section).append("]\n");
        for (const std::string& key : file.keys(section))
            seen.append(key)
                .append("=")
                .append(file.value(section, key).value_or("?"))
                .append("\n");
    }
    return seen;
}

// A file of this process's own, on a memory file system when there is one.
const std::string& ScratchPath() {
    static const std::string path = (::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                                    std::string("/fuzz_settings_") + std::to_string(::getpid()) +
                                    ".ini";
    return path;
}

void RemoveScratch() {
    std::remove(ScratchPath().c_str());
}

} // namespace

// The scratch file goes when the run ends (registered after the path exists,
// so that it runs before the path is destroyed).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ScratchPath();
    std::atexit(RemoveScratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto file = win16::SettingsFile::Parse(text);

    // The round trip through the disk, as every write does it.
    const std::string& path = ScratchPath();
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), text.size());
    auto loaded = win16::SettingsFile::Load(path);
    if (!loaded || loaded->text() != file.text())
        std::abort();
    if (!win16::ReplaceFile(path, loaded->text()))
        std::abort();
    auto reloaded = win16::SettingsFile::Load(path);
    if (!reloaded || reloaded->text() != file.text() || Contents(*reloaded) != Contents(file))
        std::abort();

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
