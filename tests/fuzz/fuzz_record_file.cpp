// Any bytes as a record file: the load stays within the record, every text
// field ends inside it, a full birth year is taken only from an extension
// that fits birthDate, saving and loading again gives the same record, and
// the name survives the trip through a Files key.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "ephemeris/calendar.h"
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

static void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
}

static std::uintmax_t FileSize(const std::string& path) {
    std::error_code error;
    return std::filesystem::file_size(path, error);
}

// A full year is one of 1900-2099 whose last two digits end birthDate.
static void CheckFullYear() {
    if (FullBirthYear == NoFullBirthYear)
        return;
    if (FullBirthYear < FirstFullBirthYear || FullBirthYear > LastFullBirthYear)
        std::abort();
    const std::size_t length = std::strlen(BirthRecord.birthDate);
    char yy[3];
    std::snprintf(yy, sizeof yy, "%02d", FullBirthYear % 100);
    if (length < 2 || std::strcmp(BirthRecord.birthDate + length - 2, yy) != 0)
        std::abort();
    // Shown, a usable date ends in the whole year in place of the two digits
    // (one that is not a date is shown as it is stored).
    if (!IsShortBirthDate(BirthRecord.birthDate) || CheckDateText(BirthRecord.birthDate) != 0)
        return;
    char shown[BirthDateTextSize], year[5];
    FormatBirthDate(shown);
    std::snprintf(year, sizeof year, "%04d", FullBirthYear);
    if (std::strlen(shown) != length + 2 || std::strcmp(shown + length - 2, year) != 0)
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = RecordPath();
    WriteFile(path, data, size);
    ClearBirthRecord();
    if (!LoadBirthFile(path.c_str()))
        std::abort();
    if (std::memchr(BirthRecord.name, 0, sizeof BirthRecord.name) == nullptr ||
        std::memchr(BirthRecord.birthDate, 0, sizeof BirthRecord.birthDate) == nullptr ||
        std::memchr(BirthRecord.birthTime, 0, sizeof BirthRecord.birthTime) == nullptr)
        std::abort();
    CheckFullYear();

    // The record goes back to its file, 62 bytes with a full year and 58
    // without, and comes back the same.
    BirthRecordFields loaded = BirthRecord;
    const int loadedYear = FullBirthYear;
    SaveBirthRecord();
    if (FileSize(path) != (loadedYear != NoFullBirthYear ? 62u : 58u))
        std::abort();
    ClearBirthRecord();
    if (!LoadBirthFile(path.c_str()) ||
        std::memcmp(&loaded, &BirthRecord, sizeof BirthRecord) != 0 || FullBirthYear != loadedYear)
        std::abort();

    char key[FilesKeySize];
    EncodeFilesKey(BirthRecord.name, key);
    char name[sizeof BirthRecord.name];
    DecodeFilesKey(key, name, sizeof name);
    if (std::strcmp(name, BirthRecord.name) != 0)
        std::abort();
    return 0;
}
