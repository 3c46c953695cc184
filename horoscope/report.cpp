#include "horoscope/report.h"

#include <cstring>

#include "horoscope/transits.h"
#include "program/text_resources.h"

namespace {

bool SameDay(const CalendarDate& a, const CalendarDate& b) {
    return a.day == b.day && a.month == b.month && a.year == b.year;
}

// Replaces the report with the line that names the next day with a transit;
// its year shows its last two digits, as the date field does.
void WriteNoTransitsLine(HGLOBAL report, const CalendarDate& found) {
    char* text = static_cast<char*>(GlobalLock(report));
    // Adding 100 before the second remainder keeps the two digits from going negative: 1993 gives
    // 93, and -1 would give 99.
    wsprintf(text, "%s %2.2d/%2.2d/%2.2d", NoTransitsText, found.month, found.day,
             (found.year % 100 + 100) % 100);
    GlobalUnlock(report);
}

// Appends one text to the report; false when the report could not grow.
bool AppendText(HGLOBAL& report, DWORD& length, const char* text, DWORD stored) {
    const DWORD textLength = TextLength(text, stored);
    // The stored size counts padding too, so this is a coarse test before the exact one. With 4000
    // bytes used and 200 stored, 4200 exceeds 4096, yet a text of 90 needs 4091 and the block
    // stays as it is.
    if (stored + length > ReportBufferSize) {
        const DWORD needed = length + textLength + 1;
        if (needed > GlobalSize(report)) {
            const HGLOBAL grown = GlobalReAlloc(report, needed, GMEM_MOVEABLE | GMEM_ZEROINIT);
            // A failed reallocation leaves the old block valid, so the caller still returns the
            // texts appended so far.
            if (grown == 0)
                return false;
            report = grown;
        }
    }
    char* buffer = static_cast<char*>(GlobalLock(report));
    std::memcpy(buffer + length, text, textLength);
    length += textLength;
    buffer[length] = '\0';
    GlobalUnlock(report);
    return true;
}

// The bytes before the end of a word: up to the first blank, at most 23.
int FirstWordLength(const char* name) {
    constexpr int MaxWord = 23;
    int length = 0;
    while (length < MaxWord && name[length] != '\0' && name[length] != ' ')
        ++length;
    return length;
}

} // namespace

HGLOBAL BuildReportText(const CalendarDate& date, BOOL serious) {
    HGLOBAL report = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, ReportBufferSize);
    if (report == 0)
        return 0;
    DWORD length = 0;
    for (int i = 0; i < TransitSlotCount && TransitList.names[i][0] != '\0'; ++i) {
        // One day holds for the whole list, so a mismatch shows on the first pass, before any text
        // is appended. An empty list skips the loop and gives an empty report.
        if (!SameDay(TransitList.day, date)) {
            WriteNoTransitsLine(report, TransitList.day);
            break;
        }
        // Holds 11 name characters, the "1" and the NUL: MarSqVen becomes MarSqVen1.
        char name[TransitSlotSize + 1] = {};
        std::memcpy(name, TransitList.names[i], strnlen(TransitList.names[i], TransitSlotSize - 1));
        if (!serious)
            std::strcat(name, "1");
        DWORD stored = 0;
        const HGLOBAL text = LoadTextResource(name, stored);
        if (text == 0)
            continue;
        const bool appended =
            AppendText(report, length, static_cast<const char*>(LockResource(text)), stored);
        FreeResource(text);
        if (!appended)
            break;
    }
    return report;
}

void FormatHoroscopeTitle(char title[HoroscopeTitleSize], const char* name,
                          const CalendarDate& date) {
    char word[24];
    const int length = FirstWordLength(name);
    std::memcpy(word, name, length);
    word[length] = '\0';
    wsprintf(title, "%s's horoscope for %d/%d/%d", word, date.month, date.day, date.year);
}
