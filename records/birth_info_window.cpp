// The Birth Information window. The window's fields go into the BirthRecord
// as each loses the focus; the record is checked only when the horoscope is
// asked for.
#include "records/birth_info_window.h"

#include "ephemeris/chart.h"
#include "program/program.h"
#include "records/birth_record.h"
#include "records/entry_problems.h"
#include "resources/ids.h"

void CopyNameField(HWND window) {
    GetDlgItemText(window, IDC_NAME, BirthRecord.name, sizeof BirthRecord.name);
}

void CopyBirthDateField(HWND window) {
    GetDlgItemText(window, IDC_BIRTH_DATE, BirthRecord.birthDate, sizeof BirthRecord.birthDate);
}

void CopyBirthTimeField(HWND window) {
    GetDlgItemText(window, IDC_BIRTH_TIME, BirthRecord.birthTime, sizeof BirthRecord.birthTime);
}

// A typed date rebuilds the chart and the Sun-sign text at once, even one
// that the check will refuse later.
void BirthDateFieldLostFocus(HWND window) {
    CopyBirthDateField(window);
    if (BirthRecord.birthDate[0] != '\0')
        BuildNatalChart(window, BirthRecord.birthDate);
}

void DisplayHoroscope(HWND window) {
    int problem = CheckBirthRecord();
    if (problem != 0) {
        ShowEntryProblem(window, problem, 0);
        return;
    }
    SaveBirthRecord();
    PostToFrame(window, IDM_HOROSCOPE);
}

void ShowBirthRecord(HWND window) {
    if (BirthRecord.name[0] != '\0')
        SetDlgItemText(window, IDC_NAME, BirthRecord.name);
    if (BirthRecord.birthDate[0] != '\0') {
        SetDlgItemText(window, IDC_BIRTH_DATE, BirthRecord.birthDate);
        BuildNatalChart(window, BirthRecord.birthDate);
        // A record loaded with a date shows its horoscope at once.
        PostToFrame(window, IDM_HOROSCOPE);
    }
    if (BirthRecord.birthTime[0] != '\0')
        SetDlgItemText(window, IDC_BIRTH_TIME, BirthRecord.birthTime);
}

void ReadBirthFields(HWND window) {
    CopyNameField(window);
    CopyBirthDateField(window);
    CopyBirthTimeField(window);
}
