/*
 * Checks the steps that turn chart rows into transit names: a difference in degrees becomes an
 * aspect number, a natal and a transit row become a name in the list, and a search moves day by
 * day to the first day with a transit. The steps work on the global ChartTable and TransitList, so
 * the tests clear or rebuild the rows they depend on. The tests of single steps place rows by
 * hand, while the search tests mostly build a chart from a birth date.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ephemeris/chart.h"
#include "horoscope/transits.h"

namespace {

// Copies the names, so a result stays as it was when a later search refills the list.
std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 0; i < TransitCount(); ++i)
        names.emplace_back(TransitList.names[i]);
    return names;
}

void SetRow(int row, RowKind kind, int body, int wheel) {
    ChartRow& r = ChartTable[row];
    std::memset(&r, 0, sizeof r);
    r.kind = kind;
    std::strcpy(r.bodyName, BodyNames[body]);
    r.wheelDegree = static_cast<std::int16_t>(wheel);
}

} // namespace

// An aspect counts in both directions round the circle: 60 and 300 both give 1. A difference one
// degree off gives -1, and so do 30 and 150.
TEST(AspectOf, OnlyExactWholeDegrees) {
    struct Case {
        int difference, aspect;
    } cases[] = {
        {0, 0},   {60, 1},  {300, 1},  {90, 2},   {270, 2}, {120, 3},  {240, 3},  {180, 4},
        {59, -1}, {61, -1}, {179, -1}, {181, -1}, {30, -1}, {150, -1}, {210, -1}, {330, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AspectOf(c.difference), c.aspect) << c.difference;
}

TEST(AddTransit, NamesTransitingAspectNatalInListOrder) {
    ClearChartTable();
    std::memset(&TransitList, 0, sizeof TransitList);
    SetRow(0, NatalRow, Sun, 10);
    SetRow(9, NatalRow, Moon, 10);
    SetRow(10, TransitRow, Sun, 10);     // conjunct
    SetRow(13, TransitRow, Mars, 250);   // trine (difference 240)
    SetRow(14, TransitRow, Jupiter, 71); // nothing
    SetRow(2, NatalRow, Venus, 105);
    SetRow(12, TransitRow, Venus, 45); // sextile with natal Venus
    // The natal row is the outer loop, so the names come grouped by natal row: row 0, then 2, then
    // 9. Natal Venus at 105 and transiting Venus at 45 are 60 apart, which gives VenSeVen.
    for (int natal = 0; natal < 10; ++natal)
        for (int transit = 10; transit < 15; ++transit)
            AddTransit(natal, transit);
    EXPECT_EQ(Names(), (std::vector<std::string>{"SunCoSun", "MarTrSun", "VenSeVen", "SunCoMoo",
                                                 "MarTrMoo"}));
}

TEST(AddTransit, IgnoresRowsOfTheWrongKind) {
    ClearChartTable(); // all rows empty, all at wheel degree 0
    std::memset(&TransitList, 0, sizeof TransitList);
    // Two empty rows are 0 degrees apart, which would be a conjunction, so only the row kind keeps
    // them out. The second call has the right bodies but two transit rows.
    AddTransit(0, 10);
    SetRow(0, TransitRow, Sun, 0);
    SetRow(10, TransitRow, Sun, 0);
    AddTransit(0, 10);
    EXPECT_EQ(TransitCount(), 0);
}

TEST(NextDay, RollsOverMonthsAndYears) {
    struct Case {
        CalendarDate from, to;
    } cases[] = {
        {{31, 12, 1993, 0}, {1, 1, 1994, 0}},
        {{28, 2, 1900, 0}, {29, 2, 1900, 0}}, // every fourth year leap, 1900 too
        {{29, 2, 1900, 0}, {1, 3, 1900, 0}},
        {{28, 2, 1901, 0}, {1, 3, 1901, 0}},
        {{30, 4, 1990, 0}, {1, 5, 1990, 0}},
        {{30, 1, 1990, 0}, {31, 1, 1990, 0}},
    };
    for (const Case& c : cases) {
        CalendarDate d = c.from;
        // The date is changed in place. Its fourth value is not compared below.
        NextDay(d);
        EXPECT_EQ(d.day, c.to.day);
        EXPECT_EQ(d.month, c.to.month);
        EXPECT_EQ(d.year, c.to.year);
    }
}

class FindTransitsTest : public ::testing::Test {
  protected:
    void chart(const char* birth, CalendarDate day) {
        ClearChartTable();
        // The day is set before the build, because the tests rely on the table holding that day's
        // transit rows when they call FindTransits.
        HoroscopeDate = day;
        BuildChartTable(birth);
    }
};

TEST_F(FindTransitsTest, DayWithTransitsKeepsItsDay) {
    chart("01/20/90", {20, 12, 1993, 1});
    FindTransits(HoroscopeDate);
    EXPECT_EQ(TransitList.day.day, 20);
    EXPECT_EQ(TransitList.day.month, 12);
    EXPECT_EQ(TransitList.day.year, 1993);
    EXPECT_EQ(Names(), std::vector<std::string>{"MarSeSun"});
}

TEST_F(FindTransitsTest, DayWithoutTransitsMovesOnToTheNextThatHasOne) {
    chart("01/20/90", {19, 12, 1993, 0});
    FindTransits(HoroscopeDate);
    EXPECT_EQ(TransitList.day.day, 20);
    EXPECT_EQ(TransitList.day.month, 12);
    EXPECT_EQ(Names(), std::vector<std::string>{"MarSeSun"});
    // The transit rows now hold the day found.
    CalendarDate found{20, 12, 1993, 0};
    ChartRow rows[ChartRowCount];
    std::memcpy(rows, ChartTable, sizeof rows);
    // Clearing only the transit rows keeps the natal ones. Rows built afresh for the found day
    // must match byte for byte and in the same places.
    ClearChartRows(TransitRow);
    AppendTransitRows(found);
    EXPECT_EQ(std::memcmp(rows, ChartTable, sizeof rows), 0);
}

TEST_F(FindTransitsTest, ASolarReturnIsASunConjunction) {
    // Each year the transiting Sun comes back to the natal Sun's wheel degree.
    chart("07/04/76", {1, 1, 1994, 6});
    bool seen = false;
    CalendarDate day = HoroscopeDate;
    for (int i = 0; i < 366 && !seen; ++i) {
        ClearChartRows(TransitRow);
        AppendTransitRows(day);
        FindTransits(day);
        for (const std::string& name : Names())
            seen = seen || name == "SunCoSun";
        // The search may have skipped days, so the next pass starts after the day it found. Each
        // pass moves on by at least one day, so 366 passes cover a whole year.
        day = TransitList.day;
        NextDay(day);
    }
    EXPECT_TRUE(seen);
}

TEST_F(FindTransitsTest, GivesUpWithoutNatalRows) {
    ClearChartTable();
    CalendarDate day{1, 6, 1994, 3};
    AppendTransitRows(day); // transit rows 0-8, no natal rows at all
    // Static, so that the lambda can reach them without a capture.
    static int cursorCalls = 0;
    static BOOL lastCursor = TRUE;
    SearchCursorHook = [](BOOL searching) {
        ++cursorCalls;
        lastCursor = searching;
    };
    FindTransits(day);
    // The hook is global and would otherwise still be called by searches in later tests.
    SearchCursorHook = nullptr;
    EXPECT_EQ(TransitCount(), 0);
    // A search that gives up reports the day it started from. The two calls of the hook show that
    // the cursor is also set back on this path.
    EXPECT_EQ(TransitList.day.day, 1);
    EXPECT_EQ(TransitList.day.month, 6);
    EXPECT_EQ(TransitList.day.year, 1994);
    EXPECT_EQ(cursorCalls, 2);
    EXPECT_EQ(lastCursor, FALSE);
}
