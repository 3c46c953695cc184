// The frame's commands that act on every open document window: finding one
// of a kind, closing them all, a new record and the text preference.
#include <cstring>
#include <strings.h>

#include "dialogs/mdi_dialog.h"
#include "ephemeris/chart.h"
#include "horoscope/horoscope_window.h"
#include "program/document_window.h"
#include "program/program.h"
#include "records/birth_info_window.h"
#include "records/birth_record.h"
#include "records/save_problem.h"
#include "shell/preference.h"
#include "shell/shell.h"

// Set by FINDSAMEDLG when it stops on a window.
static HWND FoundDialog = 0;

BOOL FINDSAMEDLG(HWND window, LPARAM kind) {
    if (GetDialogKind(window) != LOWORD(kind))
        return 1;
    BringWindowToTop(window);
    if (IsIconic(window))
        SendMessage(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    FoundDialog = window;
    return 0;
}

BOOL FindOpenDialog(HWND frame, WORD kind) {
    FoundDialog = 0;
    EnumChildWindows(frame, FINDSAMEDLG, kind);
    return FoundDialog != 0;
}

BOOL RESETINFO(HWND window, LPARAM) {
    if (GetDialogKind(window) == IDM_HOROSCOPE)
        BuildReport(window, HoroscopeDate);
    return 1;
}

BOOL CLEARCONTROLS(HWND window, LPARAM) {
    char className[16];
    GetClassName(window, className, sizeof className);
    if (strcasecmp(className, "EDIT") == 0)
        SetDlgItemText(GetParent(window), GetDlgCtrlID(window), "");
    return 1;
}

// The first document window of the client; the title windows of minimized
// windows have an owner and are stepped over.
static HWND FirstDocumentWindow() {
    HWND child = GetWindow(MdiClientWindow, GW_CHILD);
    while (child != 0 && GetWindow(child, GW_OWNER) != 0)
        child = GetWindow(child, GW_HWNDNEXT);
    return child;
}

void CloseAllDocuments() {
    ShowWindow(MdiClientWindow, SW_HIDE);
    while (HWND child = FirstDocumentWindow()) {
        SendMessage(MdiClientWindow, WM_MDIDESTROY, child, 0);
        if (IsWindow(child))
            break; // the client refused: asking again would never end
    }
    ShowWindow(MdiClientWindow, SW_SHOW);
}

void NewRecord(HWND frame) {
    if (!MayLeaveBirthInfo())
        return;
    EnumChildWindows(frame, CLEARCONTROLS, 0);
    std::memset(CurrentRecordFile, 0, sizeof CurrentRecordFile);
    ClearChartTable();
    ClearBirthRecord();
    CloseAllDocuments();
    SendMessage(frame, WM_COMMAND, IDM_BIRTH_INFO, 0);
}

// A choice that cannot be written is told, and nothing changes: the check
// mark goes on showing what the settings file says.
void SetPreference(HWND frame, WORD item) {
    bool serious = item == IDM_SERIOUS;
    if (!WritePreference(serious)) {
        char reason[WSPRINTF_LIMIT];
        DescribeLastFileError(reason, sizeof reason);
        char message[WSPRINTF_LIMIT];
        wsprintf(message, "Zodikon could not keep the choice of %s texts: %s.",
                 serious ? "serious" : "silly", reason);
        MessageBox(frame, message, "Zodikon", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    HMENU bar = GetMenu(frame);
    HMENU preferences = GetSubMenu(bar, GetMenuItemCount(bar) == 4 ? 1 : 2);
    CheckMenuItem(preferences, serious ? IDM_SILLY : IDM_SERIOUS, MF_UNCHECKED);
    CheckMenuItem(preferences, item, MF_CHECKED);
    if (FindOpenDialog(frame, IDM_HOROSCOPE))
        EnumChildWindows(frame, RESETINFO, 0);
}
