// The report and the title put into the horoscope window.
#include "horoscope/report_window.h"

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
