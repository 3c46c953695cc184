// The birth record: the one person's birth information, 58 bytes that are also
// the content of a ".ntl" record file (with a four-digit birth year after
// them); and the settings entries that list the saved files.
#pragma once

#include <cstdint>

#include <win16/win16.h>

#pragma pack(push, 1)
struct BirthRecordFields {
    char name[31];     // NUL-terminated, at most 30 characters
    char birthDate[9]; // MM/DD/YY
    char birthTime[6]; // HH:MM
    std::int16_t mapX; // pixel of the birthplace on the map; 0 = none picked
    std::int16_t mapY;
    float mapFractionX; // mapX / the map's client width at the click
    float mapFractionY;
};
#pragma pack(pop)

constexpr int BirthRecordSize = 58;
static_assert(sizeof(BirthRecordFields) == BirthRecordSize);

extern BirthRecordFields BirthRecord;

// A birth year typed with four digits (MM/DD/YYYY) from 2000 on does not fit
// birthDate, which then holds MM/DD/YY with the year's last two digits. The
// full year is kept beside the record, and its file carries it after the 58
// bytes: offset 58 the magic "ZY", offset 60 the year, 16-bit little-endian.
// A year 1900-1999 is 1900 + YY and needs no full year: its file stays 58
// bytes, as files always were. The full year counts only beside a birthDate
// of the form MM/DD/YY.
constexpr int NoFullBirthYear = 0;
// A typed text that fits neither form: the record's check refuses it.
constexpr int UnfitBirthDate = -1;
extern int FullBirthYear;

#pragma pack(push, 1)
struct BirthYearExtension {
    char magic[2]; // 'Z' 'Y'
    std::int16_t year;
};
#pragma pack(pop)
constexpr int BirthRecordFileSize = BirthRecordSize + sizeof(BirthYearExtension); // 62
// The first year that needs the extension.
constexpr int FirstExtendedBirthYear = 2000;

// True for a text of exactly the form MM/DD/YY: two digits, a slash, two
// digits, a slash, two digits. Only such a birthDate has a century.
bool IsShortBirthDate(const char* text);

// A birth date as the user typed it into the record: MM/DD/YY as it is, and
// MM/DD/YYYY (1900-2099) as MM/DD/YY with the full year beside when the
// year is 2000 or later. Any other text is kept as far as birthDate holds it
// and marked unfit, never cut into a date that would pass.
void TakeBirthDate(const char* text);
// The record's birth date as the user sees it: MM/DD/YYYY with its century
// (its full year, or 1900 + YY) when birthDate is a good date MM/DD/YY,
// else birthDate as it is.
constexpr int BirthDateTextSize = 12;
void FormatBirthDate(char text[BirthDateTextSize]);

// The file the record was loaded from; empty while it has none.
constexpr int RecordPathSize = 144;
extern char CurrentRecordFile[RecordPathSize];

constexpr char SettingsFile[] = "qv.ini";
constexpr char ProgramSection[] = "Quelvar";
constexpr char FilesSection[] = "Files";

// Where the window code keeps the birthplace marker; loading a record moves it
// there. Set by the map code; without it a load leaves no marker to move.
using MoveMarkerProc = void (*)(int x, int y);
extern MoveMarkerProc MoveMarkerHook;

void ClearBirthRecord();
// TRUE when the record holds what its file does not: a name, date, time or
// birthplace changed since it was last loaded, saved or cleared.
BOOL BirthRecordChanged();
// TRUE when the file could be opened. Reads at most 58 bytes over the record,
// and the full birth year from the extension when it matches birthDate.
BOOL LoadBirthFile(LPCSTR path);
// Rewrites the record's file, or makes a new one and lists it under the name
// (or, when the name is taken, the name and a number), after which the record
// is that file's; 62 bytes with a full birth year, else 58. FALSE when the file or its entry
// could not be written; SaveProblem (records/save_problem.h) then says why.
BOOL SaveBirthRecord();

// A person's name as a key of the "Files" section and back. Ordinary names
// stay as they are; what a settings key cannot hold (a '=', a leading '[' or
// ';', leading or trailing blanks, control characters) becomes %XX, and so
// does a '%' that an %XX could be mistaken for.
constexpr int FilesKeySize = 3 * 31 + 1;
void EncodeFilesKey(const char* name, char key[FilesKeySize]);
// A key as the list may hold it: a name's key with a number after it, such
// as "Mary Smith (2)", for a person who shares a saved person's name.
constexpr int ListedKeySize = FilesKeySize + 8;
// TRUE when the "Files" section has an entry of that key (without regard to case).
BOOL HasFilesEntry(const char* key);
void DecodeFilesKey(const char* key, char* name, int size);
