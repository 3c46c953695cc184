// The horoscope window: the day it opens on, the arrows (a click and held
// down), a typed and a rejected date, the preference switch, and days
// without transits.
#include <cstdio>

#include "ephemeris/chart.h"
#include "horoscope/horoscope_window.h"
#include "horoscope/transits.h"
#include "horoscope_program.h"
#include "shell/shell.h"
#include "win16/automation_message_box.h"
#include "win16/kernel/clock.h"

namespace ui {
namespace {

using win16::automation::BeepCount;

class HoroscopeWindowTest : public HoroscopeProgramTest {
  protected:
    // Sets the clock before the start, since the window opens on today's date, and saves one
    // person, whose record the program then loads. The default birth date serves the tests that
    // only need a valid one.
    void StartOn(win16::automation::Date today, const std::string& birthDate = "12/25/60") {
        win16::automation::SetDate(today);
        SavePeople({{"Mary Smith", birthDate}});
        StartProgram();
        ASSERT_NE(Horoscope(), 0) << "the loaded record shows its horoscope";
    }
};

TEST_F(HoroscopeWindowTest, OpensOnTodayAndOneClickShowsTomorrow) {
    StartOn({2026, 12, 20});
    EXPECT_EQ(DateField(), "12/20/26");
    EXPECT_EQ(Title(), "Mary's horoscope for 12/20/2026");
    EXPECT_EQ(Report(), ExpectedReport(true));
    EXPECT_FALSE(Report().empty());
    EXPECT_EQ(GetFocus(), GetDlgItem(Horoscope(), IDC_REPORT_VIEW));

    // Opening the window may already have beeped and searched, so the beeps are compared with a
    // starting count and the searches counted from 0.
    const int beeps = BeepCount();
    searches_ = 0;
    PressArrow(IDC_DAY_FORWARD);
    EXPECT_EQ(DateField(), "12/21/26");
    EXPECT_EQ(Shown(), "12/21/2026");
    EXPECT_EQ(Title(), "Mary's horoscope for 12/21/2026");
    EXPECT_EQ(Report(), ExpectedReport(true));
    EXPECT_EQ(BeepCount() - beeps, 1);
    // One step must cost one search; a second would mean that the report was built twice for the
    // same day.
    EXPECT_EQ(searches_, 1);

    PressArrow(IDC_DAY_BACK);
    EXPECT_EQ(DateField(), "12/20/26");
    EXPECT_EQ(Title(), "Mary's horoscope for 12/20/2026");
}

// The field has two digits for the year and the title four, so the title and HoroscopeDate show
// that 00 means 2000 and 99 means 1999.
TEST_F(HoroscopeWindowTest, ArrowsCrossTheYearAndTheCentury) {
    StartOn({1999, 12, 31});
    EXPECT_EQ(DateField(), "12/31/99");
    PressArrow(IDC_DAY_FORWARD);
    EXPECT_EQ(DateField(), "01/01/00");
    EXPECT_EQ(Title(), "Mary's horoscope for 1/1/2000");
    PressArrow(IDC_DAY_BACK);
    PressArrow(IDC_DAY_BACK);
    EXPECT_EQ(DateField(), "12/30/99");
    EXPECT_EQ(Shown(), "12/30/1999");
}

// Stepping into 1899 sounds the default beep, once, besides the step's own.
TEST_F(HoroscopeWindowTest, TheDayEntering1899SoundsTheDefaultBeep) {
    StartOn({1900, 1, 1});
    struct Step {
        WORD arrow;
        const char* shown;
        int defaultBeeps;
    };
    for (Step step :
         {Step{IDC_DAY_BACK, "12/31/1899", 1}, Step{IDC_DAY_BACK, "12/30/1899", 0},
          Step{IDC_DAY_FORWARD, "12/31/1899", 0}, Step{IDC_DAY_FORWARD, "01/01/1900", 0},
          Step{IDC_DAY_BACK, "12/31/1899", 1}}) {
        const int beeps = BeepCount();
        const int defaultBeeps = win16::automation::DefaultBeepCount();
        PressArrow(step.arrow);
        EXPECT_EQ(Shown(), step.shown);
        EXPECT_EQ(win16::automation::DefaultBeepCount() - defaultBeeps, step.defaultBeeps)
            << step.shown;
        EXPECT_EQ(BeepCount() - beeps, 1 + step.defaultBeeps) << step.shown;
    }
}

TEST_F(HoroscopeWindowTest, AHeldArrowStepsEveryThreeToFourTicksAndReportsOnceAfterTheRelease) {
    StartOn({1993, 2, 25});
    const int beeps = BeepCount();
    searches_ = 0;
    const DWORD before = GetTimerTicks();
    PressArrow(IDC_DAY_FORWARD, 1000);
    const int ticks = static_cast<int>(GetTimerTicks() - before);
    const int steps = BeepCount() - beeps;
    // Each step waits more than 3 ticks and at most 4 (one tick = 55 ms).
    EXPECT_GE(steps, ticks / 5);
    EXPECT_LE(steps, ticks / 3 + 1);
    // The 1000 ms are about 18 ticks of 55 ms: 18 / 4 gives 4 steps at the slowest and 18 / 3
    // gives 6 at the fastest.
    EXPECT_GE(steps, 4) << ticks << " ticks";
    EXPECT_LE(steps, 6) << ticks << " ticks";
    // February 1993 has 28 days. Five steps from the 25th give 30, which is 2 March; with 4 to 6
    // steps the date falls on 1 to 3 March.
    const int day = 25 + steps;
    const int month = day > 28 ? 3 : 2;
    char expected[24];
    std::snprintf(expected, sizeof expected, "%02d/%02d/93", month, day > 28 ? day - 28 : day);
    EXPECT_EQ(DateField(), expected);
    EXPECT_EQ(searches_, 1) << "the report is made once, after the release";
    EXPECT_EQ(Report(), ExpectedReport(true));
}

// A held arrow sleeps through its waits. Each read of the clock moves it on by
// a millisecond here, so a wait that keeps reading it makes some 165 reads a
// step (3 ticks of 55 ms); one that sleeps between the reads makes a few.
TEST_F(HoroscopeWindowTest, AHeldArrowSleepsBetweenItsLooksAtTheClock) {
    StartOn({1993, 2, 25});
    const int beeps = BeepCount();
    const unsigned long reads = win16::clock::Reads();
    PressArrow(IDC_DAY_FORWARD, 1000);
    const int steps = BeepCount() - beeps;
    ASSERT_GE(steps, 4);
    EXPECT_LT((win16::clock::Reads() - reads) / static_cast<unsigned long>(steps), 60u);
}

TEST_F(HoroscopeWindowTest, ATypedDateShowsItsHoroscopeAndARejectedOneComplainsOnce) {
    StartOn({2026, 12, 20});
    TypeDate("011594");
    EXPECT_EQ(DateField(), "01/15/94");
    EXPECT_EQ(Shown(), "01/15/1994");
    EXPECT_EQ(Title(), "Mary's horoscope for 1/15/1994");
    EXPECT_EQ(Report(), ExpectedReport(true));

    // Entering and leaving the field without typing must not start a search.
    searches_ = 0;
    ClickControl(Horoscope(), IDC_HOROSCOPE_DATE);
    ClickControl(Horoscope(), IDC_REPORT_VIEW);
    Settle();
    EXPECT_EQ(searches_, 0) << "an unchanged date computes nothing";

    // TypeDate is not used here: it ends with a plain Settle, while this date brings up a message
    // box that has to be answered.
    HWND field = GetDlgItem(Horoscope(), IDC_HOROSCOPE_DATE);
    ClickControl(Horoscope(), IDC_HOROSCOPE_DATE);
    Settle();
    SendMessage(field, EM_SETSEL, 0, MAKELONG(0, -1));
    win16::automation::TypeText("023194");
    ClickControl(Horoscope(), IDC_REPORT_VIEW);
    EXPECT_EQ(SettleAnsweringMessageBox(), "Sorry, I can't use this date");
    // The rejected date leaves the day shown as it was; only LastDateText keeps what was typed.
    EXPECT_EQ(Shown(), "01/15/1994");
    EXPECT_EQ(LastDateText, std::string("02/31/94"));
    // Leaving the field again without a change shows no second message.
    SetFocus(field);
    SetFocus(GetDlgItem(Horoscope(), IDC_REPORT_VIEW));
    Settle();
    // An open message box would be the active window in place of the frame.
    EXPECT_EQ(GetActiveWindow(), FrameWindow);
}

// The date field takes a full year as the birth date field does, shows it
// whole, and the arrows step it on with its four digits.
TEST_F(HoroscopeWindowTest, ADateWithItsFullYearIsTakenAndShownWhole) {
    StartOn({2026, 12, 20});
    bool boxShown = false;
    win16::automation::WhenIdle([&] {
        boxShown = true;
        win16::automation::PressKey(VK_RETURN);
    });
    TypeDate("05301930");
    EXPECT_FALSE(boxShown) << "the date was refused";
    EXPECT_EQ(DateField(), "05/30/1930");
    EXPECT_EQ(Shown(), "05/30/1930");
    EXPECT_EQ(Title(), "Mary's horoscope for 5/30/1930");
    EXPECT_EQ(Report(), ExpectedReport(true));

    const HWND field = GetDlgItem(Horoscope(), IDC_HOROSCOPE_DATE);
    RECT inside;
    GetClientRect(field, &inside);
    const HDC surface = GetDC(field);
    const HGDIOBJ old =
        SelectObject(surface, static_cast<HFONT>(SendMessage(field, WM_GETFONT, 0, 0)));
    const DWORD extent = GetTextExtent(surface, "05/30/1930", 10);
    SelectObject(surface, old);
    ReleaseDC(field, surface);
    EXPECT_LE(static_cast<int>(LOWORD(extent)) + 4, inside.right) << "the field is too narrow";
    // The arrows stay clear of the field.
    RECT fieldRect, arrowRect;
    GetWindowRect(field, &fieldRect);
    GetWindowRect(GetDlgItem(Horoscope(), IDC_DAY_FORWARD), &arrowRect);
    EXPECT_LE(fieldRect.right, arrowRect.left + 2);

    PressArrow(IDC_DAY_FORWARD);
    EXPECT_EQ(DateField(), "05/31/1930");
    EXPECT_EQ(Title(), "Mary's horoscope for 5/31/1930");
}

// Stepping from a rejected day lands on a day that exists.
TEST_F(HoroscopeWindowTest, TheLowerArrowFromARejectedDayGivesTheLastDayOfTheMonth) {
    StartOn({2026, 12, 20});
    HWND field = GetDlgItem(Horoscope(), IDC_HOROSCOPE_DATE);
    ClickControl(Horoscope(), IDC_HOROSCOPE_DATE);
    Settle();
    SendMessage(field, EM_SETSEL, 0, MAKELONG(0, -1));
    win16::automation::TypeText("023193");
    const POINT arrow = win16::automation::CentreOf(GetDlgItem(Horoscope(), IDC_DAY_BACK));
    win16::automation::Press(arrow.x, arrow.y);
    win16::automation::ReleaseLeftButtonAfter(1);
    EXPECT_EQ(SettleAnsweringMessageBox(), "Sorry, I can't use this date");
    win16::automation::Release(arrow.x, arrow.y);
    Settle();
    EXPECT_EQ(DateField(), "02/28/93");
    EXPECT_EQ(Shown(), "02/28/1993");
    EXPECT_EQ(Title(), "Mary's horoscope for 2/28/1993");
}

// The message about a refused date comes while the arrow is pressed, and the
// arrow is let go over the message: the stepped day is still taken up, and the
// field, the title, the report and the day shown agree, also after a switch of
// the preference.
TEST_F(HoroscopeWindowTest, AnArrowLetGoOverTheDateMessageStillShowsTheSteppedDay) {
    StartOn({1993, 6, 1});
    HWND field = GetDlgItem(Horoscope(), IDC_HOROSCOPE_DATE);
    ClickControl(Horoscope(), IDC_HOROSCOPE_DATE);
    Settle();
    SendMessage(field, EM_SETSEL, 0, MAKELONG(0, -1));
    win16::automation::TypeText("023193");
    const POINT arrow = win16::automation::CentreOf(GetDlgItem(Horoscope(), IDC_DAY_BACK));
    win16::automation::HoldLeftButton(true);
    win16::automation::Press(arrow.x, arrow.y);
    std::string message;
    win16::automation::WhenIdle([&] {
        for (const auto& w : win16::automation::ListWindows())
            if (w.parent == 0 && w.className == "#32770")
                message = win16::automation::MessageBoxText(w.hwnd);
        win16::automation::HoldLeftButton(false);
        win16::automation::Release(arrow.x, arrow.y);
        win16::automation::PressKey(VK_RETURN);
    });
    Settle();
    EXPECT_EQ(message, "Sorry, I can't use this date");
    EXPECT_EQ(DateField(), "02/28/93");
    EXPECT_EQ(Shown(), "02/28/1993");
    EXPECT_EQ(Title(), "Mary's horoscope for 2/28/1993");
    EXPECT_EQ(Report(), ExpectedReport(true));
    Command(IDM_SILLY);
    EXPECT_EQ(Report(), ExpectedReport(false));
    EXPECT_EQ(Report().find("No transits today"), std::string::npos) << "02/28/93 has transits";
}

// A window that is being closed says nothing about the text left in its date field.
struct ClosingKey {
    const char* name;
    int key;
    unsigned modifiers;
};

class ClosingHoroscope : public HoroscopeWindowTest,
                         public ::testing::WithParamInterface<ClosingKey> {};

TEST_P(ClosingHoroscope, WithARejectedDateShowsNoMessage) {
    StartOn({2026, 12, 20});
    HWND field = GetDlgItem(Horoscope(), IDC_HOROSCOPE_DATE);
    ClickControl(Horoscope(), IDC_HOROSCOPE_DATE);
    Settle();
    SendMessage(field, EM_SETSEL, 0, MAKELONG(0, -1));
    win16::automation::TypeText("023193");
    bool boxShown = false;
    win16::automation::WhenIdle([&] {
        boxShown = true;
        win16::automation::PressKey(VK_RETURN);
    });
    win16::automation::PressKey(GetParam().key, GetParam().modifiers);
    Settle();
    EXPECT_FALSE(boxShown);
    EXPECT_EQ(Horoscope(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, ClosingHoroscope,
                         ::testing::Values(ClosingKey{"Escape", VK_ESCAPE, 0u},
                                           ClosingKey{"CtrlF4", VK_F4,
                                                      win16::automation::kControl}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HoroscopeWindowTest, SwitchingThePreferenceRebuildsTheOpenReport) {
    StartOn({2026, 12, 20});
    TypeDate("011594");
    const std::string serious = Report();
    Command(IDM_SILLY);
    EXPECT_EQ(Report(), ExpectedReport(false));
    // If both variants had the same text, the comparisons around this one would prove nothing.
    EXPECT_NE(Report(), serious);
    EXPECT_EQ(Report().find("Square"), std::string::npos) << "humorous texts have no headings";
    Command(IDM_SERIOUS);
    EXPECT_EQ(Report(), serious);
}

// While a document window is maximized its system menu comes first in the
// frame's bar, and the Preferences check marks are read one item further on.
TEST_F(HoroscopeWindowTest, AMaximizedWindowReportsInThePreferredVariant) {
    StartOn({2026, 12, 20});
    TypeDate("011594");
    SendMessage(MdiClientWindow, WM_MDIMAXIMIZE, Horoscope(), 0);
    Settle();
    ASSERT_TRUE(IsZoomed(Horoscope()));
    ASSERT_EQ(GetMenuItemCount(GetMenu(FrameWindow)), 5);
    // The settings start the program as Serious, so each of the three commands changes the
    // variant, once to serious and twice to silly.
    for (bool serious : {false, true, false}) {
        SCOPED_TRACE(serious ? "serious" : "silly");
        Command(serious ? IDM_SERIOUS : IDM_SILLY);
        EXPECT_EQ(Report(), ExpectedReport(serious));
        // The step builds a new report, which reads the preference again instead of keeping the
        // text of the switch.
        PressArrow(IDC_DAY_FORWARD);
        EXPECT_EQ(Report(), ExpectedReport(serious)) << "the next day";
    }
    EXPECT_NE(ExpectedReport(true), ExpectedReport(false));
}

// The first day on or after the date whose search goes on to a later day.
CalendarDate FirstDayWithoutTransits(CalendarDate day) {
    // The limit of 400 days, more than a year, ends the loop even if each day has a transit.
    for (int i = 0; i < 400; ++i, NextDay(day)) {
        // The rows of the day before are cleared first, so that the search sees the transits of
        // this day alone.
        ClearChartRows(TransitRow);
        AppendTransitRows(day);
        FindTransits(day);
        // FindTransits leaves the day it found in TransitList.day; a day other than the one asked
        // for means that this one has no transits.
        if (TransitList.day.day != day.day || TransitList.day.month != day.month)
            return day;
    }
    ADD_FAILURE() << "every day has a transit";
    return day;
}

TEST_F(HoroscopeWindowTest, ADayWithoutTransitsNamesTheNextOneEvenAfterReopening) {
    StartOn({2026, 1, 1});
    // Called after StartOn, because the search needs the chart of the loaded record.
    const CalendarDate quiet = FirstDayWithoutTransits(CalendarDate{1, 1, 2026, 0});
    // Read here, while TransitList still holds the search on which the helper stopped.
    const CalendarDate next = TransitList.day;
    char digits[16];
    // The field takes MMDDYY: 5 March would be typed as 030526.
    std::snprintf(digits, sizeof digits, "%02d%02d26", quiet.month, quiet.day);
    TypeDate(digits);
    char line[96];
    std::snprintf(line, sizeof line,
                  "No transits today. Your next transit will be on: %02d/%02d/26", next.month,
                  next.day);
    EXPECT_EQ(Report(), line);

    // Destroying the window and opening it anew makes the program build the line a second time,
    // now without a typed date.
    SendMessage(MdiClientWindow, WM_MDIDESTROY, Horoscope(), 0);
    Command(IDM_HOROSCOPE);
    EXPECT_EQ(Report(), line);
}


} // namespace
} // namespace ui
