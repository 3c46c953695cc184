#include <cstdio>
#include <cstring>

#include "ephemeris/calendar.h"
#include "records/birth_record.h"
#include "records/save_problem.h"

BirthRecordFields BirthRecord;
char CurrentRecordFile[RecordPathSize];
MoveMarkerProc MoveMarkerHook = nullptr;

// The record as its file holds it: as last loaded, saved or cleared.
static BirthRecordFields FiledRecord;
static int FiledBirthYear = NoFullBirthYear;

static void NoteFiled() {
    FiledRecord = BirthRecord;
    FiledBirthYear = FullBirthYear;
}

static bool SameText(const char* a, const char* b, std::size_t size) {
    return std::strncmp(a, b, size) == 0;
}

BOOL BirthRecordChanged() {
    const BirthRecordFields& r = BirthRecord;
    const BirthRecordFields& f = FiledRecord;
    const bool same = SameText(r.name, f.name, sizeof r.name) &&
                      SameText(r.birthDate, f.birthDate, sizeof r.birthDate) &&
                      SameText(r.birthTime, f.birthTime, sizeof r.birthTime) && r.mapX == f.mapX &&
                      r.mapY == f.mapY && FullBirthYear == FiledBirthYear;
    return same ? FALSE : TRUE;
}

void ClearBirthRecord() {
    std::memset(&BirthRecord, 0, sizeof BirthRecord);
    FullBirthYear = NoFullBirthYear;
    NoteFiled();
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
// the magic, a year 1900-2099, and a birthDate MM/DD/YY ending in its last
// two digits. Anything else is a file from before, or bytes that mean nothing.
static int YearOfExtension(const BirthYearExtension& extension) {
    if (std::memcmp(extension.magic, YearMagic, sizeof YearMagic) != 0)
        return NoFullBirthYear;
    const int year = extension.year;
    if (year < FirstFullBirthYear || year > LastFullBirthYear)
        return NoFullBirthYear;
    const char* date = BirthRecord.birthDate;
    if (!IsShortBirthDate(date) || (date[6] - '0') * 10 + (date[7] - '0') != year % 100)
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
    NoteFiled();
    if (MoveMarkerHook != nullptr)
        MoveMarkerHook(BirthRecord.mapX, BirthRecord.mapY);
    return TRUE;
}

// ---- Saving: the write and the naming of new files -------------------------

// Writes the whole record as the file's new content, with the full birth year
// after it when there is one; the old content stays until the new one is
// complete and on the disk, and stays for good when any write fails. A file
// that did not exist when the write began never replaces one that appeared
// since (GetLastFileError then says ERROR_FILE_EXISTS).
static bool WriteRecordFile(const char* path) {
    OFSTRUCT info;
    HFILE file = OpenFile(path, &info, OF_CREATE | OF_WRITE);
    if (file == HFILE_ERROR)
        return false;
    char bytes[BirthRecordFileSize];
    std::memcpy(bytes, &BirthRecord, BirthRecordSize);
    UINT size = BirthRecordSize;
    if (FullBirthYear >= FirstExtendedBirthYear && FullBirthYear <= LastFullBirthYear) {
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

enum NameOutcome { NameWritten, NameTaken, NameFailed };

// Writes the record under the name derived from the placeholder, unless a
// file of that name exists: it belongs to somebody else (its placeholder may
// have been tidied away).
static NameOutcome WriteUnderDerivedName(const char* placeholder, char path[RecordPathSize]) {
    if (std::strlen(placeholder) + 1 > RecordPathSize - 4) {
        NoteOwnSaveProblem(ERROR_FILENAME_EXCED_RANGE, placeholder); // no room for ".ntl"
        return NameFailed;
    }
    std::strcpy(path, placeholder);
    RecordNameFromTempName(path);
    OFSTRUCT info;
    if (OpenFile(path, &info, OF_EXIST) != HFILE_ERROR)
        return NameTaken;
    if (WriteRecordFile(path))
        return NameWritten;
    // Made by another copy of the program meanwhile, or a folder or the like
    // of that name that the search for existing files passes over.
    const WORD error = GetLastFileError(nullptr, 0);
    if (error == ERROR_FILE_EXISTS || error == ERROR_INVALID_ACCESS)
        return NameTaken;
    NoteSaveProblem(SaveRecordStep, path);
    return NameFailed;
}

// The numbers of the placeholders that one save has tried, a bit each: the
// placeholder service hands out the numbers in turn, and one that comes back
// means every number has been tried.
constexpr int PlaceholderNumbers = 0x10000;
static BYTE TriedNumbers[PlaceholderNumbers / 8];

static bool TriedBefore(UINT number) {
    BYTE& bits = TriedNumbers[number / 8];
    const BYTE bit = static_cast<BYTE>(1u << (number % 8));
    const bool tried = (bits & bit) != 0;
    bits |= bit;
    return tried;
}

// A new file "ntlXXXX.ntl" beside the others, under the first number whose
// name no file has. The placeholder that reserved the number goes once the
// record's file exists (or could not be made). Each number is tried once.
static bool CreateNewRecordFile(char path[RecordPathSize]) {
    std::memset(TriedNumbers, 0, sizeof TriedNumbers);
    char placeholder[RecordPathSize] = "";
    for (;;) {
        const UINT number = GetTempFileName(TF_FORCEDRIVE | 'C', "ntl", 0, placeholder);
        if (number == 0) {
            NoteSaveProblem(SaveRecordStep, "");
            return false;
        }
        OFSTRUCT info;
        if (TriedBefore(number)) {
            OpenFile(placeholder, &info, OF_DELETE);
            break;
        }
        const NameOutcome outcome = WriteUnderDerivedName(placeholder, path);
        OpenFile(placeholder, &info, OF_DELETE);
        if (outcome != NameTaken)
            return outcome == NameWritten;
    }
    if (char* slash = std::strrchr(placeholder, '/'))
        *slash = '\0'; // the folder is full of names
    NoteOwnSaveProblem(ERROR_FILE_EXISTS, placeholder);
    return false;
}

// A value that no entry has: a path never holds a control character.
constexpr char NoEntry[] = "\x01";

BOOL HasFilesEntry(const char* key) {
    char value[sizeof NoEntry + 1];
    GetPrivateProfileString(FilesSection, key, NoEntry, value, sizeof value, SettingsFile);
    return std::strcmp(value, NoEntry) != 0;
}

// The key a new person is listed under: the name's own, or when a saved
// person has that already, the name with the first number free after it,
// "Mary Smith (2)", so that nobody saved is hidden by a newcomer.
constexpr int MostSharedName = 65535;

static void FreeFilesKey(char key[ListedKeySize]) {
    EncodeFilesKey(BirthRecord.name, key);
    const std::size_t length = std::strlen(key);
    for (int number = 2; HasFilesEntry(key) && number <= MostSharedName; ++number)
        std::snprintf(key + length, static_cast<std::size_t>(ListedKeySize) - length, " (%d)",
                      number);
}

BOOL SaveBirthRecord() {
    if (CurrentRecordFile[0] != '\0') {
        if (WriteRecordFile(CurrentRecordFile)) {
            NoteFiled();
            return TRUE;
        }
        NoteSaveProblem(SaveRecordStep, CurrentRecordFile);
        return FALSE;
    }
    char path[RecordPathSize];
    if (!CreateNewRecordFile(path))
        return FALSE;
    char key[ListedKeySize];
    FreeFilesKey(key);
    if (!WritePrivateProfileString(FilesSection, key, path, SettingsFile)) {
        NoteSaveProblem(ListRecordStep, path);
        return FALSE;
    }
    // A later save from the same window is of the same person: it rewrites
    // this file and keeps its one entry.
    std::memcpy(CurrentRecordFile, path, sizeof CurrentRecordFile);
    NoteFiled();
    return TRUE;
}

// ---- The "Files" keys --------------------------------------------------------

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
