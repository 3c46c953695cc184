// Any bytes as a record file: the load stays within the record, every text
// field ends inside it, and the name survives the trip through a Files key.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "records/birth_record.h"

static std::string RecordPath() {
    static std::string path = [] {
        char pattern[] = "/tmp/zodikon-fuzz-XXXXXX";
        static std::string dir = ::mkdtemp(pattern);
        ::setenv("ZODIKON_HOME", dir.c_str(), 1);
        std::atexit([] { std::filesystem::remove_all(dir); });
        return dir + "/fuzz.ntl";
    }();
    return path;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = RecordPath();
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    ClearBirthRecord();
    if (!LoadBirthFile(path.c_str()))
        std::abort();
    if (std::memchr(BirthRecord.name, 0, sizeof BirthRecord.name) == nullptr ||
        std::memchr(BirthRecord.birthDate, 0, sizeof BirthRecord.birthDate) == nullptr ||
        std::memchr(BirthRecord.birthTime, 0, sizeof BirthRecord.birthTime) == nullptr)
        std::abort();
    char key[FilesKeySize];
    EncodeFilesKey(BirthRecord.name, key);
    char name[sizeof BirthRecord.name];
    DecodeFilesKey(key, name, sizeof name);
    if (std::strcmp(name, BirthRecord.name) != 0)
        std::abort();
    return 0;
}
