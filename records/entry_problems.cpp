// The entry problems of a birth record, checked only when the horoscope is
// asked for.
#include "records/entry_problems.h"

#include <cstring>

#include "ephemeris/calendar.h"
#include "program/program.h"
#include "records/birth_record.h"
#include "resources/ids.h"

// The rows must stay in the order of the problem constants, because a problem finds its row by
// number: TimeProblem, 3, takes row 2.
const EntryProblem EntryProblemTable[EntryProblemCount] = {
    {"Please enter a name", IDC_NAME},
    {"Sorry, I can't use this date", IDC_BIRTH_DATE},
    {"Sorry, I can't use this time", IDC_BIRTH_TIME},
    {"Please select your birthplace", IDC_BIRTHPLACE_BUTTON},
};

constexpr int TimeTextLength = 5; // HH:MM

BOOL BirthDateUsable() {
    // The mark is tested before the text, since a date that was typed unfit is kept only as far as
    // birthDate holds it.
    if (FullBirthYear == UnfitBirthDate)
        return FALSE;
    char date[BirthDateTextSize];
    FormatBirthDate(date);
    return CheckBirthDateText(date) == 0;
}

int CheckBirthRecord() {
    if (BirthRecord.name[0] == '\0')
        return NameProblem;
    if (!BirthDateUsable())
        return DateProblem;
    // The length must be exactly five: "9:30" has four characters and is refused, "09:30" goes on.
    if (std::strlen(BirthRecord.birthTime) != TimeTextLength)
        return TimeProblem;
    if (BirthRecord.mapX == 0)
        return BirthplaceProblem;
    return 0;
}

void ShowEntryProblem(HWND window, int problem, WORD control) {
    // A problem of 0, which CheckBirthRecord gives for a usable record, shows nothing.
    if (problem < 1 || problem > EntryProblemCount || IsClosing(window))
        return;
    const EntryProblem& row = EntryProblemTable[problem - 1];
    MessageBox(window, row.message, "", MB_OK);
    SetFocus(GetDlgItem(window, control != 0 ? control : row.focusControl));
}
