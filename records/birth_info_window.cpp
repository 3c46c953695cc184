// The Birth Information window and the one command handler of every document
// window. The window's fields go into the BirthRecord as each loses the focus;
// the record is checked only when the horoscope is asked for.
#include "records/birth_info_window.h"

#include <cstring>

#include "ephemeris/calendar.h"
#include "ephemeris/chart.h"
#include "horoscope/horoscope_window.h"
#include "records/birth_record.h"
#include "records/file_lists.h"
#include "records/save_problem.h"
#include "shell/shell.h"

const EntryProblem EntryProblemTable[EntryProblemCount] = {
    {"Please enter a name", NameField},
    {"Sorry, I can't use this date", BirthDateField},
    {"Sorry, I can't use this time", BirthTimeField},
    {"Please select your birthplace", BirthplaceButton},
};

namespace {

constexpr int DateTextLength = 8; // MM/DD/YY
constexpr int TimeTextLength = 5; // HH:MM

void CopyName(HWND window) {
    GetDlgItemText(window, NameField, BirthRecord.name, sizeof BirthRecord.name);
}

void CopyBirthDate(HWND window) {
    GetDlgItemText(window, BirthDateField, BirthRecord.birthDate, sizeof BirthRecord.birthDate);
}

void CopyBirthTime(HWND window) {
    GetDlgItemText(window, BirthTimeField, BirthRecord.birthTime, sizeof BirthRecord.birthTime);
}

// A typed date rebuilds the chart and the Sun-sign text at once, even one
// that the check will refuse later.
void BirthDateLostFocus(HWND window) {
    CopyBirthDate(window);
    if (BirthRecord.birthDate[0] != '\0')
        BuildNatalChart(window, BirthRecord.birthDate);
}

// The horoscope is shown even when the save failed; the user has been told
// that the person is not saved.
void DisplayHoroscope(HWND window) {
    int problem = CheckBirthRecord();
    if (problem != 0) {
        ShowEntryProblem(window, problem, 0);
        return;
    }
    if (!SaveBirthRecord()) {
        char text[WSPRINTF_LIMIT];
        DescribeSaveProblem(text, sizeof text);
        MessageBox(window, text, "Zodikon", MB_OK | MB_ICONEXCLAMATION);
    }
    PostToFrame(window, CmdHoroscope);
}

// The MDI client destroys the window at once.
void CloseDocument(HWND window) {
    SendMessage(GetParent(window), WM_MDIDESTROY, window, 0);
}

} // namespace

LRESULT MdiDialogCommand(HWND window, WORD id, WORD notification) {
    switch (id) {
        case IDOK: // Enter moves on like Tab
            PostMessage(window, WM_NEXTDLGCTL, 0, 0);
            break;
        case IDCANCEL:
            CloseDocument(window);
            break;
        case GetFileOkButton:
            GetFileOk(window);
            break;
        case DeleteFileList:
            if (notification == LBN_DBLCLK)
                PostMessage(window, WM_COMMAND, DeleteButton, 0);
            break;
        case GetFileList:
            if (notification == LBN_DBLCLK)
                PostMessage(window, WM_COMMAND, GetFileOkButton, 0);
            break;
        case DeleteButton:
            DeleteSelectedFile(window);
            break;
        case NameField:
            if (notification == EN_KILLFOCUS)
                CopyName(window);
            break;
        case BirthDateField:
            if (notification == EN_KILLFOCUS)
                BirthDateLostFocus(window);
            break;
        case BirthTimeField:
            if (notification == EN_KILLFOCUS)
                CopyBirthTime(window);
            break;
        case BirthplaceButton:
            PostToFrame(window, CmdBirthPlace);
            break;
        case HoroscopeButton:
            DisplayHoroscope(window);
            break;
        case HoroscopeDateField:
            if (notification == EN_KILLFOCUS)
                HoroscopeDateFieldLostFocus(window);
            break;
    }
    return 1;
}

void ShowBirthRecord(HWND window) {
    if (BirthRecord.name[0] != '\0')
        SetDlgItemText(window, NameField, BirthRecord.name);
    if (BirthRecord.birthDate[0] != '\0') {
        SetDlgItemText(window, BirthDateField, BirthRecord.birthDate);
        BuildNatalChart(window, BirthRecord.birthDate);
        // A record loaded with a date shows its horoscope at once.
        PostToFrame(window, CmdHoroscope);
    }
    if (BirthRecord.birthTime[0] != '\0')
        SetDlgItemText(window, BirthTimeField, BirthRecord.birthTime);
}

void ReadBirthFields(HWND window) {
    CopyName(window);
    CopyBirthDate(window);
    CopyBirthTime(window);
}

int CheckBirthRecord() {
    if (BirthRecord.name[0] == '\0')
        return 1;
    if (std::strlen(BirthRecord.birthDate) != DateTextLength ||
        CheckDateText(BirthRecord.birthDate) != 0)
        return 2;
    if (std::strlen(BirthRecord.birthTime) != TimeTextLength)
        return 3;
    if (BirthRecord.mapX == 0)
        return 4;
    return 0;
}

void ShowEntryProblem(HWND window, int problem, WORD control) {
    if (problem < 1 || problem > EntryProblemCount)
        return;
    const EntryProblem& row = EntryProblemTable[problem - 1];
    MessageBox(window, row.message, "", MB_OK);
    SetFocus(GetDlgItem(window, control != 0 ? control : row.focusControl));
}
