// The horoscope window: the report of the day shown, the date field and the
// arrow buttons that step the day, repeating while held down.
#include "horoscope/horoscope_window.h"

#include <cstring>
#include <strings.h>

#include "ephemeris/chart.h"
#include "graphics/decorated_controls.h"
#include "horoscope/date_stepping.h"
#include "horoscope/transits.h"
#include "records/entry_problems.h"
#include "resources/ids.h"

char LastDateText[LastDateTextSize] = "";
WNDPROC OldButtonProc = nullptr;

namespace {

constexpr int StepTicks = 3;
// How long the wait sleeps between two looks at the clock: a small part of
// a tick, so the pacing stays that of the ticks.
constexpr DWORD WaitSlice = 5;
constexpr UINT SimpleBeep = static_cast<UINT>(-1);
constexpr UINT DefaultBeep = 0;
// The year before the first that the date texts of the records know: the
// day shown has left the years of every birth date, and the user hears it.
constexpr int WarnedYear = 1899;

// The transits of the day and their report, with the day's transiting rows.
void ShowHoroscopeOf(HWND window, const CalendarDate& date) {
    ClearChartRows(TransitRow);
    AppendTransitRows(date);
    FindTransits(date);
    SetHoroscopeTitle(window, date);
    BuildReport(window, date);
}

void Step(HWND button, bool forward) {
    WaitTicks(StepTicks);
    MessageBeep(SimpleBeep);
    const HWND window = GetParent(button);
    char text[DateFieldTextSize] = "";
    GetDlgItemText(window, IDC_HOROSCOPE_DATE, text, sizeof text);
    if (text[0] == '\0')
        FormatDateFieldText(text, HoroscopeDate);
    const int yearBefore = HoroscopeDate.year;
    StepDateText(text, HoroscopeDate, forward);
    if (HoroscopeDate.year == WarnedYear && yearBefore != WarnedYear)
        MessageBeep(DefaultBeep);
    SetDlgItemText(window, IDC_HOROSCOPE_DATE, text);
    // Show the new day at once: no messages are handled while the button is held.
    UpdateWindow(GetDlgItem(window, IDC_HOROSCOPE_DATE));
}

bool IsArrow(WORD id) {
    return id == IDC_DAY_BACK || id == IDC_DAY_FORWARD;
}

// The stepped day, already the HoroscopeDate, becomes the day of the
// title and the report; the field's text counts as taken up.
void TakeUpSteppedDay(HWND window) {
    GetDlgItemText(window, IDC_HOROSCOPE_DATE, LastDateText, sizeof LastDateText);
    SetDlgItemText(window, IDC_REPORT_VIEW, "");
    ShowHoroscopeOf(window, HoroscopeDate);
}

void StepByArrow(HWND button, WORD id) {
    if (id == IDC_DAY_FORWARD)
        StepDateForward(button);
    else
        StepDateBack(button);
}

} // namespace

void ShowSearchCursor(BOOL searching) {
    SetCursor(LoadCursor(0, searching ? IDC_WAIT : IDC_ARROW));
}

void InitHoroscopeWindow(HWND window) {
    const HWND view = CreateReportView(window);
    char text[DateFieldTextSize];
    FormatDateFieldText(text, HoroscopeDate);
    SetDlgItemText(window, IDC_HOROSCOPE_DATE, text);
    ShowHoroscopeOf(window, HoroscopeDate);
    SetFocus(view);
}

// Where the ReportView stays: below the date field, 4 pixels inside the
// client area. (Its edit procedure keeps it there whenever it paints.)
constexpr int ReportViewTop = 32;
constexpr int ReportViewMargin = 4;

HWND CreateReportView(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    // Made in its place at once: moved there while painting, the view's first
    // paint would be covered by the window's background.
    client = RECT{ReportViewMargin, ReportViewTop, client.right - ReportViewMargin,
                  client.bottom - ReportViewMargin};
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE |
                        ES_AUTOVSCROLL | ES_READONLY;
    const HWND view =
        CreateWindowEx(WS_EX_NOPARENTNOTIFY, "EDIT", "", style, client.left, client.top,
                       client.right - client.left, client.bottom - client.top, window,
                       static_cast<HMENU>(IDC_REPORT_VIEW),
                       static_cast<HINSTANCE>(GetWindowWord(window, GWW_HINSTANCE)), nullptr);
    if (view != 0)
        OldEditProc = reinterpret_cast<WNDPROC>(
            SetWindowLong(view, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(EditControlProc)));
    return view;
}

void HoroscopeDateFieldLostFocus(HWND window) {
    char text[LastDateTextSize] = "";
    GetDlgItemText(window, IDC_HOROSCOPE_DATE, text, sizeof text);
    if (text[0] == '\0')
        return;
    // A text that begins the last one counts as unchanged.
    if (strncasecmp(text, LastDateText, std::strlen(text)) == 0)
        return;
    std::memcpy(LastDateText, text, sizeof LastDateText);
    if (CheckDateFieldText(text) != 0) {
        ShowEntryProblem(window, DateProblem, IDC_HOROSCOPE_DATE);
        return;
    }
    SetDlgItemText(window, IDC_REPORT_VIEW, "");
    const CalendarDate date = ReadDateFieldText(text, HoroscopeDate);
    HoroscopeDate.day = date.day;
    HoroscopeDate.month = date.month;
    HoroscopeDate.year = date.year;
    ShowHoroscopeOf(window, date);
}

LRESULT ArrowButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    const WORD id = static_cast<WORD>(GetDlgCtrlID(button));
    if (!IsArrow(id))
        return CallWindowProc(OldButtonProc, button, message, wParam, lParam);
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            // The button takes the focus first, so a typed date is taken up
            // before the step.
            const LRESULT result = CallWindowProc(OldButtonProc, button, message, wParam, lParam);
            StepByArrow(button, id);
            while (GetAsyncKeyState(VK_LBUTTON) & 0x8000)
                StepByArrow(button, id);
            // One report a press, once the arrow is let go. The release may
            // have gone elsewhere (to the message about a refused date), so
            // the day is taken up here and not when the button hears of it.
            TakeUpSteppedDay(GetParent(button));
            return result;
        }
    }
    return CallWindowProc(OldButtonProc, button, message, wParam, lParam);
}

void StepDateForward(HWND button) {
    Step(button, true);
}

void StepDateBack(HWND button) {
    Step(button, false);
}

// Sleeps between the looks at the clock: a held arrow leaves the processor
// to the rest of the desktop.
void WaitTicks(int ticks) {
    const DWORD start = GetTimerTicks();
    while (GetTimerTicks() - start <= static_cast<DWORD>(ticks))
        Sleep(WaitSlice);
}
