#include <cstring>

#include "ephemeris/calendar.h"
#include "records/birth_record.h"

BirthRecordFields BirthRecord;
char CurrentRecordFile[RecordPathSize];
MoveMarkerProc MoveMarkerHook = nullptr;

void ClearBirthRecord() {
    std::memset(&BirthRecord, 0, sizeof BirthRecord);
    FullBirthYear = NoFullBirthYear;
}

// A record file is outside input: a text that fills its whole field gets its
// last byte as terminator, so that nobody reads past the field.
static void TerminateTextFields() {
    BirthRecord.name[sizeof BirthRecord.name - 1] = '\0';
    BirthRecord.birthDate[sizeof BirthRecord.birthDate - 1] = '\0';
    BirthRecord.birthTime[sizeof BirthRecord.birthTime - 1] = '\0';
}

static void CopyPath(char* target, const char* path) {
    std::strncpy(target, path, RecordPathSize - 1);
    target[RecordPathSize - 1] = '\0';
}

constexpr char YearMagic[2] = {'Z', 'Y'};

// The full year of the extension, when the file has one that fits birthDate:
// the magic, a year 1900-2099, and its last two digits those of birthDate.
// Anything else is a file from before, or bytes that mean nothing.
static int YearOfExtension(const BirthYearExtension& extension) {
    if (std::memcmp(extension.magic, YearMagic, sizeof YearMagic) != 0)
        return NoFullBirthYear;
    const int year = extension.year;
    if (year < FirstFullBirthYear || year > LastFullBirthYear)
        return NoFullBirthYear;
    const std::size_t length = std::strlen(BirthRecord.birthDate);
    if (length < 2)
        return NoFullBirthYear;
    const char* yy = BirthRecord.birthDate + length - 2;
    const bool digits = yy[0] >= '0' && yy[0] <= '9' && yy[1] >= '0' && yy[1] <= '9';
    if (!digits || (yy[0] - '0') * 10 + (yy[1] - '0') != year % 100)
        return NoFullBirthYear;
    return year;
}

BOOL LoadBirthFile(LPCSTR path) {
    OFSTRUCT info;
    HFILE file = OpenFile(path, &info, OF_READ);
    if (file == HFILE_ERROR)
        return FALSE;
    _llseek(file, 0, 0);
    // A shorter file leaves the rest of the record as it was.
    _lread(file, &BirthRecord, BirthRecordSize);
    BirthYearExtension extension{};
    const UINT extensionRead = _lread(file, &extension, sizeof extension);
    _lclose(file);
    TerminateTextFields();
    FullBirthYear =
        extensionRead == sizeof extension ? YearOfExtension(extension) : NoFullBirthYear;
    CopyPath(CurrentRecordFile, path);
    if (MoveMarkerHook != nullptr)
        MoveMarkerHook(BirthRecord.mapX, BirthRecord.mapY);
    return TRUE;
}

// Writes the whole record as the file's new content, with the full birth year
// after it when there is one; the old content stays until the new one is
// complete.
static bool WriteRecordFile(const char* path) {
    OFSTRUCT info;
    HFILE file = OpenFile(path, &info, OF_CREATE | OF_WRITE);
    if (file == HFILE_ERROR)
        return false;
    char bytes[BirthRecordFileSize];
    std::memcpy(bytes, &BirthRecord, BirthRecordSize);
    UINT size = BirthRecordSize;
    if (FullBirthYear >= FirstFullBirthYear && FullBirthYear <= LastFullBirthYear) {
        BirthYearExtension extension{{YearMagic[0], YearMagic[1]},
                                     static_cast<std::int16_t>(FullBirthYear)};
        std::memcpy(bytes + BirthRecordSize, &extension, sizeof extension);
        size = BirthRecordFileSize;
    }
    UINT written = _lwrite(file, bytes, size);
    bool complete = written == size;
    if (_lclose(file) == HFILE_ERROR)
        complete = false;
    return complete;
}

// "<dir>/~ntl1a2b.tmp" becomes "<dir>/ntl1a2b.ntl".
static void RecordNameFromTempName(char* name) {
    if (char* tilde = std::strchr(name, '~'))
        std::memmove(tilde, tilde + 1, std::strlen(tilde + 1) + 1);
    char* slash = std::strrchr(name, '/');
    char* dot = std::strchr(slash != nullptr ? slash : name, '.');
    if (dot != nullptr)
        std::strcpy(dot, ".ntl");
}

void SaveBirthRecord() {
    if (CurrentRecordFile[0] != '\0') {
        WriteRecordFile(CurrentRecordFile);
        return;
    }
    char path[RecordPathSize];
    if (GetTempFileName(TF_FORCEDRIVE | 'C', "ntl", 0, path) == 0)
        return;
    if (std::strlen(path) + 1 > RecordPathSize - 4)
        return; // no room for the derived name
    RecordNameFromTempName(path);
    if (!WriteRecordFile(path))
        return;
    char key[FilesKeySize];
    EncodeFilesKey(BirthRecord.name, key);
    WritePrivateProfileString(FilesSection, key, path, SettingsFile);
}

static bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
static bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}
static bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
static int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

static bool NeedsEscape(const char* name, std::size_t i, std::size_t length) {
    auto c = static_cast<unsigned char>(name[i]);
    if (c == '=' || IsControl(c))
        return true;
    if (i == 0 && (c == '[' || c == ';'))
        return true;
    if (IsBlank(static_cast<char>(c))) {
        bool leading = true, trailing = true;
        for (std::size_t j = 0; j < i; ++j)
            leading = leading && IsBlank(name[j]);
        for (std::size_t j = i + 1; j < length; ++j)
            trailing = trailing && IsBlank(name[j]);
        return leading || trailing;
    }
    // A '%' that reads as the start of an escape must be escaped itself.
    return c == '%' && i + 2 < length && IsHexDigit(name[i + 1]) && IsHexDigit(name[i + 2]);
}

void EncodeFilesKey(const char* name, char key[FilesKeySize]) {
    std::size_t length = strnlen(name, sizeof BirthRecord.name - 1);
    std::size_t n = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (NeedsEscape(name, i, length)) {
            static const char hex[] = "0123456789ABCDEF";
            auto c = static_cast<unsigned char>(name[i]);
            key[n++] = '%';
            key[n++] = hex[c >> 4];
            key[n++] = hex[c & 15];
        } else {
            key[n++] = name[i];
        }
    }
    key[n] = '\0';
}

void DecodeFilesKey(const char* key, char* name, int size) {
    if (size <= 0)
        return;
    int n = 0;
    for (const char* p = key; *p != '\0' && n < size - 1; ++p) {
        if (p[0] == '%' && IsHexDigit(p[1]) && IsHexDigit(p[2])) {
            name[n++] = static_cast<char>(HexValue(p[1]) * 16 + HexValue(p[2]));
            p += 2;
        } else {
            name[n++] = *p;
        }
    }
    name[n] = '\0';
}
