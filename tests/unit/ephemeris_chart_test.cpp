#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include "ephemeris/chart.h"
#include "ephemeris/positions.h"

namespace {

class ChartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ClearChartTable();
        // Transit rows are appended for this date, so pinning it keeps them the same from run to
        // run.
        HoroscopeDate = {19, 12, 1993, 0};
    }
};

void ExpectRow(int row, const char* body, const char* sign, int degree, int wheel) {
    const ChartRow& r = ChartTable[row];
    EXPECT_STREQ(r.bodyName, body) << "row " << row;
    EXPECT_STREQ(r.signName, sign) << "row " << row;
    EXPECT_EQ(r.degree, degree) << "row " << row;
    EXPECT_EQ(r.wheelDegree, wheel) << "row " << row;
}

} // namespace

TEST_F(ChartTest, NatalSunTakesItsSignFromTheCalendar) {
    BuildChartTable("01/20/90");
    // Computed at 29 Capricorn 10; the calendar says Aquarius from 20 January.
    ExpectRow(0, "Sun", "Aquarius", 29, 239);
    EXPECT_EQ(ChartTable[0].minutes, 10);
    ExpectRow(9, "Moon", "", 24, 354);
    EXPECT_EQ(ChartTable[9].minutes, 37);

    BuildChartTable("03/21/90");
    ExpectRow(0, "Sun", "Aries", 29, 299);
    EXPECT_EQ(ChartTable[0].minutes, 37);
}

TEST_F(ChartTest, HoldsNatalMoonAndTransitRows) {
    BuildChartTable("01/20/90");
    EXPECT_EQ(UsedRowCount(), 19);
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(ChartTable[row].kind, NatalRow);
    for (int row = 10; row < 19; ++row) {
        EXPECT_EQ(ChartTable[row].kind, TransitRow);
        EXPECT_STREQ(ChartTable[row].bodyName, BodyNames[row - 10]);
    }
    ClearChartRows(TransitRow);
    EXPECT_EQ(UsedRowCount(), 10);
    AppendTransitRows(HoroscopeDate);
    EXPECT_EQ(UsedRowCount(), 19);
}

TEST_F(ChartTest, RefusesToWritePastTheLastRow) {
    BuildChartTable("01/20/90");
    ChartRow before[ChartRowCount];
    std::memcpy(before, ChartTable, sizeof before);
    AppendTransitRows(HoroscopeDate); // 19 rows used: nine more do not fit
    EXPECT_EQ(std::memcmp(before, ChartTable, sizeof before), 0);
    AddMoonRow(1, 1, 1900); // one more does
    EXPECT_EQ(UsedRowCount(), 20);
    AddMoonRow(1, 1, 1900);
    EXPECT_EQ(UsedRowCount(), 20);
}

TEST_F(ChartTest, MoonMovesFifteenDegreesADay) {
    struct Case {
        const char* birth;
        const char* sign;
        int degree, wheel;
    } cases[] = {
        {"01/01/00", "Capricorn", 9, 189},
        {"01/02/00", "Capricorn", 24, 204},
        {"01/03/00", "Aquarius", 9, 219},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(BuildChartTable(c.birth));
        const ChartRow& moon = ChartTable[9];
        // The Moon row names no sign; its wheel degree says which it is.
        const char* sign = "";
        for (const SignEntry& entry : SignTable)
            if (entry.base == moon.wheelDegree - moon.degree)
                sign = entry.name;
        EXPECT_STREQ(sign, c.sign) << c.birth;
        EXPECT_EQ(moon.degree, c.degree) << c.birth;
        EXPECT_EQ(moon.wheelDegree, c.wheel) << c.birth;
        EXPECT_EQ(moon.minutes, 37) << c.birth;
        EXPECT_STREQ(moon.signName, "") << c.birth;
    }
}

// A birth year typed with four digits is that year: the positions are those
// of T counted to the birth day, here by the standard library's calendar, and
// the Moon has moved 15 degrees for each of those days.
TEST_F(ChartTest, AFourDigitYearIsThatYear) {
    using namespace std::chrono;
    const int days = (sys_days{2005y / July / 4} - sys_days{1900y / January / 1}).count();
    ASSERT_EQ(days, 38535);
    ComputePositions(static_cast<float>(days / 36525.0));
    BodyPosition expected[PositionCount];
    std::memcpy(expected, PositionList, sizeof expected);

    BuildChartTable("07/04/2005");
    EXPECT_STREQ(ChartTable[0].signName, "Cancer");
    for (int body = Sun; body <= Pluto; ++body) {
        EXPECT_EQ(ChartTable[body].degree, expected[body].degree) << BodyNames[body];
        EXPECT_EQ(ChartTable[body].minutes, expected[body].minutes) << BodyNames[body];
        if (body != Sun) {
            EXPECT_STREQ(ChartTable[body].signName, SignTable[expected[body].sign - 1].name)
                << BodyNames[body];
        }
    }
    // 38535 days of 15 degrees are 1605 turns and 225 degrees, from 279: 144,
    // 24 Leo, wheel degree 24 + 30.
    EXPECT_EQ(ChartTable[9].degree, 24);
    EXPECT_EQ(ChartTable[9].wheelDegree, 54);

    ChartRow born2005[ChartRowCount];
    std::memcpy(born2005, ChartTable, sizeof born2005);
    BuildChartTable("07/04/05");
    EXPECT_NE(std::memcmp(born2005, ChartTable, 10 * sizeof(ChartRow)), 0) << "1905 is not 2005";
}

TEST_F(ChartTest, SunSignChangesOnTheCalendarDays) {
    struct Case {
        int month, day, sign;
    } cases[] = {
        {1, 19, 10}, {1, 20, 11}, {2, 18, 11}, {2, 19, 12}, {12, 21, 9}, {12, 22, 10},
    };
    for (const Case& c : cases) {
        // None of the cases expects sign 1, so a call that changes nothing fails.
        PositionList[0].sign = 1;
        SunSignByDate(c.month, c.day);
        EXPECT_EQ(PositionList[0].sign, c.sign) << c.month << "/" << c.day;
    }
    PositionList[0].sign = 4;
    SunSignByDate(13, 1); // no such month: the computed sign stays
    EXPECT_EQ(PositionList[0].sign, 4);
}

TEST_F(ChartTest, TextWithoutAMonthLeavesTheChart) {
    BuildChartTable("01/20/90");
    ChartRow before[ChartRowCount];
    std::memcpy(before, ChartTable, sizeof before);
    for (const char* text : {"13/01/90", "00/01/90", "", "/"})
        EXPECT_FALSE(BuildChartTable(text)) << text;
    EXPECT_EQ(std::memcmp(before, ChartTable, sizeof before), 0);
}

TEST_F(ChartTest, WheelDegreeDifferencesFollowLongitudes) {
    // Every natal and transit row's wheel degree is its longitude minus 90.
    BuildChartTable("07/04/76");
    for (int row = 0; row < 19; ++row) {
        if (row == 9)
            continue; // the Moon row has no sign name to look up
        const ChartRow& r = ChartTable[row];
        int sign = 0;
        for (int s = 0; s < SignCount; ++s)
            if (std::strcmp(SignTable[s].name, r.signName) == 0)
                sign = s + 1;
        ASSERT_NE(sign, 0);
        int longitude = 30 * (sign - 1) + r.degree;
        EXPECT_EQ(r.wheelDegree, ((longitude - 90) % 360 + 360) % 360) << "row " << row;
    }
}
