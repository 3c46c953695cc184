// The Birth Information window. The window's fields go into the BirthRecord
// as each loses the focus; the record is checked only when the horoscope is
// asked for.
#include "records/birth_info_window.h"

#include "program/document_window.h"
#include "program/program.h"
#include "records/birth_record.h"
#include "records/entry_problems.h"
#include "records/save_problem.h"
#include "records/sun_sign_text.h"
#include "resources/ids.h"

void CopyNameField(HWND window) {
    GetDlgItemText(window, IDC_NAME, BirthRecord.name, sizeof BirthRecord.name);
}

// Read whole, so that a text too long for the record is refused rather than cut.
constexpr int DateFieldTextSize = 32;

static void ReadDateField(HWND window, char text[DateFieldTextSize]) {
    GetDlgItemText(window, IDC_BIRTH_DATE, text, DateFieldTextSize);
}

void CopyBirthDateField(HWND window) {
    char text[DateFieldTextSize];
    ReadDateField(window, text);
    TakeBirthDate(text);
}

void CopyBirthTimeField(HWND window) {
    GetDlgItemText(window, IDC_BIRTH_TIME, BirthRecord.birthTime, sizeof BirthRecord.birthTime);
}

// A typed date rebuilds the chart and the Sun-sign text at once, even one
// that the check will refuse later.
// A date of six digits is then shown with its century, 1900 + YY, so that
// nobody takes 07/04/05 for 2005.
void BirthDateFieldLostFocus(HWND window) {
    char text[DateFieldTextSize];
    ReadDateField(window, text);
    TakeBirthDate(text);
    if (text[0] != '\0')
        BuildNatalChart(window, text);
    if (IsShortBirthDate(text)) {
        char shown[BirthDateTextSize];
        FormatBirthDate(shown);
        SetDlgItemText(window, IDC_BIRTH_DATE, shown);
    }
}

void ShowUnusableDate(HWND window) {
    ShowEntryProblem(window, DateProblem, 0);
}

// Checks and saves the record; FALSE when a problem or a failed save was
// told instead.
static bool CheckAndSave(HWND window) {
    const int problem = CheckBirthRecord();
    if (problem != 0) {
        ShowEntryProblem(window, problem, 0);
        return false;
    }
    if (SaveBirthRecord())
        return true;
    char text[WSPRINTF_LIMIT];
    DescribeSaveProblem(text, sizeof text);
    MessageBox(window, text, "Zodikon", MB_OK | MB_ICONEXCLAMATION);
    return false;
}

// The horoscope is shown even when the save failed; the user has been told
// that the person is not saved.
void DisplayHoroscope(HWND window) {
    if (CheckBirthRecord() != 0) {
        CheckAndSave(window); // tells the problem
        return;
    }
    CheckAndSave(window);
    PostToFrame(window, IDM_HOROSCOPE);
}

BOOL MayCloseBirthInfo(HWND window) {
    ReadBirthFields(window);
    if (!BirthRecordChanged())
        return TRUE;
    char question[WSPRINTF_LIMIT];
    if (BirthRecord.name[0] != '\0')
        wsprintf(question, "Save the birth information of %s?", BirthRecord.name);
    else
        wsprintf(question, "Save the birth information?");
    switch (MessageBox(window, question, "Zodikon", MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES:
            return CheckAndSave(window) ? TRUE : FALSE;
        case IDNO:
            return TRUE;
        default:
            return FALSE;
    }
}

BOOL MayLeaveBirthInfo() {
    for (const OpenDialogSlot& slot : OpenDialogTable)
        if (slot.window != 0 && GetDialogKind(slot.window) == IDM_BIRTH_INFO &&
            !IsClosing(slot.window))
            return MayCloseBirthInfo(slot.window);
    return TRUE;
}

void ShowBirthRecord(HWND window) {
    // The name field takes no more than the record and its list keep.
    SendDlgItemMessage(window, IDC_NAME, EM_LIMITTEXT, sizeof BirthRecord.name - 1, 0);
    if (BirthRecord.name[0] != '\0')
        SetDlgItemText(window, IDC_NAME, BirthRecord.name);
    if (BirthRecord.birthDate[0] != '\0') {
        char date[BirthDateTextSize];
        FormatBirthDate(date);
        SetDlgItemText(window, IDC_BIRTH_DATE, date);
        BuildNatalChart(window, date);
        // A record loaded with a date shows its horoscope at once; one whose
        // date cannot be used says so instead.
        if (BirthDateUsable())
            PostToFrame(window, IDM_HOROSCOPE);
        else
            PostMessage(window, WM_COMMAND, IDC_BIRTH_DATE, MAKELONG(0, UnusableDateNote));
    }
    if (BirthRecord.birthTime[0] != '\0')
        SetDlgItemText(window, IDC_BIRTH_TIME, BirthRecord.birthTime);
}

void ReadBirthFields(HWND window) {
    CopyNameField(window);
    CopyBirthDateField(window);
    CopyBirthTimeField(window);
}
