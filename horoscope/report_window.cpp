// The report, the title and the Sun-sign text put into their windows.
#include "horoscope/report_window.h"

#include "ephemeris/chart.h"
#include "horoscope/report.h"
#include "program/program.h"
#include "records/birth_record.h"
#include "resources/ids.h"

namespace {

// The preference is the check mark on the Preferences menu, not the setting:
// the report follows what the menu shows. That menu is the frame bar's second
// item, or its third while a maximized document window puts its own in front.
bool SeriousChecked() {
    const HMENU bar = GetMenu(FrameWindow);
    const HMENU preferences = GetSubMenu(bar, GetMenuItemCount(bar) == 4 ? 1 : 2);
    return (GetMenuState(preferences, IDM_SERIOUS, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

} // namespace

void BuildReport(HWND window, const CalendarDate& date) {
    const BOOL serious = SeriousChecked() ? TRUE : FALSE;
    SetDlgItemText(window, IDC_REPORT_VIEW, "");
    const HGLOBAL report = BuildReportText(date, serious);
    if (report == 0)
        return;
    SetDlgItemText(window, IDC_REPORT_VIEW, static_cast<const char*>(GlobalLock(report)));
    GlobalUnlock(report);
    GlobalFree(report);
}

void SetHoroscopeTitle(HWND window, const CalendarDate& date) {
    char title[HoroscopeTitleSize];
    FormatHoroscopeTitle(title, BirthRecord.name, date);
    SetWindowText(window, title);
}

void ShowSunSignText(HWND window) {
    DWORD size = 0;
    const HGLOBAL text = LoadTextResource(SunSignTextName(), size);
    if (text == 0)
        return;
    const char* locked = static_cast<const char*>(LockResource(text));
    const DWORD length = TextLength(locked, size);
    SendDlgItemMessage(window, IDC_SUN_SIGN_TEXT, EM_LIMITTEXT, static_cast<WPARAM>(length), 0);
    // The resource's text ends within its stored size; copy it to end it for sure.
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, length + 1);
    if (copy != 0) {
        char* buffer = static_cast<char*>(GlobalLock(copy));
        for (DWORD i = 0; i < length; ++i)
            buffer[i] = locked[i];
        SetDlgItemText(window, IDC_SUN_SIGN_TEXT, buffer);
        GlobalUnlock(copy);
        GlobalFree(copy);
    }
    FreeResource(text);
}

void BuildNatalChart(HWND window, const char* dateText) {
    if (BuildChartTable(dateText))
        ShowSunSignText(window);
}
