// Any bytes as qv.ini, read and written through the profile API as the
// program does: every value and every key list read with every buffer size
// from 0 up stays inside its buffer, ends with its NUL and is the start of
// the whole text; writing one key changes no other, and reads back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <strings.h>
#include <unistd.h>
#include <vector>

#include "kernel/settings_file.h"
#include "win16/kernel.h"

namespace {

constexpr char kFile[] = "qv.ini";
constexpr std::size_t kKeysRead = 8;

const std::string& SettingsPath() {
    static const std::string path = [] {
        char pattern[] = "/tmp/zodikon-fuzz-XXXXXX";
        static const std::string dir = ::mkdtemp(pattern);
        ::setenv("ZODIKON_HOME", dir.c_str(), 1);
        std::atexit([] { std::filesystem::remove_all(dir); });
        return dir + "/" + kFile;
    }();
    return path;
}

// What GetPrivateProfileString gives with a buffer of exactly `size` bytes,
// so that a write past it is caught.
std::string Read(const char* section, const char* key, int size, int& length) {
    std::unique_ptr<char[]> buffer(new char[static_cast<std::size_t>(size)]);
    length = GetPrivateProfileString(section, key, "?", buffer.get(), size, kFile);
    if (length < 0 || (size > 0 && length >= size) || (size == 0 && length != 0))
        std::abort();
    return std::string(buffer.get(), size > 0 ? static_cast<std::size_t>(length) : 0);
}

// Reads with every buffer size from 0 to the whole text's: each is the whole
// text cut short, ended within its buffer.
std::string ReadAtEverySize(const char* section, const char* key) {
    int length = 0;
    const std::string whole = Read(section, key, 4096, length);
    for (int size = 0; size <= length + 1; ++size) {
        int cut = 0;
        const std::string part = Read(section, key, size, cut);
        if (whole.compare(0, part.size(), part) != 0)
            std::abort();
    }
    return whole;
}

// A key other than the one written, as the API is given it: up to a NUL and
// without the blanks around it ("FuzzKey \0x" names FuzzKey).
bool IsPlainKey(const std::string& key) {
    std::string_view asked(key.c_str());
    while (!asked.empty() && (asked.front() == ' ' || asked.front() == '\t'))
        asked.remove_prefix(1);
    while (!asked.empty() && (asked.back() == ' ' || asked.back() == '\t'))
        asked.remove_suffix(1);
    return asked.size() != 7 || strncasecmp(asked.data(), "FuzzKey", 7) != 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = SettingsPath();
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    const auto parsed =
        win16::SettingsFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> sections = parsed.sections();
    sections.push_back("Quelvar");
    const std::string& section = sections.front();

    std::vector<std::pair<std::string, std::string>> before;
    ReadAtEverySize(section.c_str(), nullptr);
    for (const std::string& key : parsed.keys(section)) {
        if (before.size() == kKeysRead)
            break;
        if (IsPlainKey(key))
            before.emplace_back(key, ReadAtEverySize(section.c_str(), key.c_str()));
    }

    // A value of the input's letters and digits, written and read back.
    std::string value = "v";
    for (std::size_t i = 0; i < size && value.size() < 40; ++i)
        if (std::isalnum(data[i]))
            value += static_cast<char>(data[i]);
    if (!WritePrivateProfileString(section.c_str(), "FuzzKey", value.c_str(), kFile))
        return 0; // a section name the file cannot hold
    int length = 0;
    if (Read(section.c_str(), "FuzzKey", 256, length) != value)
        std::abort();
    for (const auto& [key, old] : before)
        if (Read(section.c_str(), key.c_str(), 4096, length) != old)
            std::abort();
    WritePrivateProfileString(section.c_str(), "FuzzKey", nullptr, kFile);
    if (Read(section.c_str(), "FuzzKey", 256, length) != "?")
        std::abort();
    return 0;
}
