// The report text, the horoscope title and the Sun-sign text name, over a
// table of fixture texts.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>

#include <win16/resource_table.h>
#include <win16/win16.h>

#include "ephemeris/chart.h"
#include "horoscope/report.h"
#include "horoscope/transits.h"
#include "program/text_resources.h"

namespace {

// Texts stored as the resource compiler stores them.
class FixtureTexts {
  public:
    // Puts the text between two line ends and pads it with zeros to a multiple of 512, with room
    // for at least one zero. "Silly a." is 8 characters, 12 with the line ends, and (12 + 1 + 511)
    // / 512 * 512 gives 512; a stored length of exactly 512 would grow to 1024.
    void add(const char* name, const std::string& text) {
        std::string stored = "\r\n" + text + "\r\n";
        stored.resize((stored.size() + 1 + 511) / 512 * 512, '\0');
        bytes_.push_back(stored);
        names_.push_back(name);
        entries_.push_back({0, "TEXT", 0, names_.back().c_str(),
                            reinterpret_cast<const BYTE*>(bytes_.back().data()),
                            static_cast<DWORD>(bytes_.back().size())});
    }
    // Call this after the last add: the table is known by the address of its first entry, which
    // the destructor passes back, and a later push_back could move the vector.
    void registerAll() { win16::RegisterResourceTable(entries_.data(), entries_.size()); }
    ~FixtureTexts() { win16::UnregisterResourceTable(entries_.data()); }

  private:
    // The entries point into these strings, so the strings must not move. A deque keeps its
    // elements in place as it grows at the end; a vector would move them, and short strings take
    // their characters along.
    std::deque<std::string> bytes_, names_;
    std::vector<win16::ResourceEntry> entries_;
};

void SetTransitList(CalendarDate day, std::initializer_list<const char*> names) {
    std::memset(&TransitList, 0, sizeof TransitList);
    TransitList.day = day;
    int slot = 0;
    for (const char* name : names)
        std::strcpy(TransitList.names[slot++], name);
}

// Takes over the block that BuildReportText returns: the text is copied into a string before the
// block is unlocked and freed.
std::string Report(const CalendarDate& date, BOOL serious) {
    const HGLOBAL block = BuildReportText(date, serious);
    EXPECT_NE(block, 0);
    const std::string text = static_cast<const char*>(GlobalLock(block));
    GlobalUnlock(block);
    GlobalFree(block);
    return text;
}

constexpr CalendarDate Dec19 = {19, 12, 1993, 0};

class HoroscopeReport : public ::testing::Test {
  protected:
    // A plain name holds the text of the serious report, and the same name with a 1 behind it the
    // other variant. The twelve long texts exist in the plain form only, so they serve for serious
    // reports.
    void SetUp() override {
        texts_.add("SunCoSun", "Sun Conjunct Sun:  A.");
        texts_.add("SunCoSun1", "Silly a.");
        texts_.add("MarSqVen", "Mars Square Venus:  B.");
        texts_.add("MarSqVen1", "Silly b.");
        texts_.add("JupOpMoo", "Jupiter Opposite Moon:  C.");
        texts_.add("JupOpMoo1", "Silly c.");
        for (int i = 0; i < 12; ++i)
            texts_.add(long_[i], std::string(450, static_cast<char>('a' + i)));
        texts_.registerAll();
    }
    FixtureTexts texts_;
    const char* long_[12] = {"SunCoMer", "SunCoVen", "SunCoMar", "SunCoJup",
                             "SunCoSat", "SunCoUra", "SunCoNep", "SunCoPlu",
                             "SunCoMoo", "MerCoSun", "MerCoMer", "MerCoVen"};
};

TEST_F(HoroscopeReport, JoinsTheTextsInListOrderInTheChosenVariant) {
    // Neither alphabetical nor the order of registration, so a report that followed the table
    // would fail here.
    SetTransitList(Dec19, {"JupOpMoo", "SunCoSun", "MarSqVen"});
    EXPECT_EQ(Report(Dec19, TRUE), "\r\nJupiter Opposite Moon:  C.\r\n\r\nSun Conjunct Sun:  "
                                   "A.\r\n\r\nMars Square Venus:  B.\r\n");
    EXPECT_EQ(Report(Dec19, FALSE), "\r\nSilly c.\r\n\r\nSilly a.\r\n\r\nSilly b.\r\n");
}

TEST_F(HoroscopeReport, GrowsPastItsFirstBlockWithoutCuttingAnything) {
    SetTransitList(Dec19, {});
    for (int i = 0; i < 12; ++i)
        std::strcpy(TransitList.names[i], long_[i]);
    std::string expected;
    for (int i = 0; i < 12; ++i)
        expected += "\r\n" + std::string(450, static_cast<char>('a' + i)) + "\r\n";
    EXPECT_EQ(Report(Dec19, TRUE), expected);
    // Guards the test itself: 12 texts of 454 characters make 5448, which must stay above the size
    // of the first block, or no growth is tested.
    EXPECT_GT(expected.size(), ReportBufferSize);
}

// The list holds names, but its day is later than the one asked for, so both variants leave them
// out. The date is written month first with two digits for each part: 3 February 2001 gives
// 02/03/01.
TEST_F(HoroscopeReport, ALaterDayGivesOnlyTheNoTransitLine) {
    struct Case {
        CalendarDate found;
        const char* line;
    };
    const Case cases[] = {
        {{21, 12, 1993, 0}, "No transits today. Your next transit will be on: 12/21/93"},
        {{1, 1, 1994, 0}, "No transits today. Your next transit will be on: 01/01/94"},
        {{3, 2, 2001, 0}, "No transits today. Your next transit will be on: 02/03/01"},
    };
    for (const Case& c : cases) {
        SetTransitList(c.found, {"SunCoSun", "MarSqVen"});
        EXPECT_EQ(Report(Dec19, TRUE), c.line);
        EXPECT_EQ(Report(Dec19, FALSE), c.line);
    }
}

TEST_F(HoroscopeReport, AnEmptyListOrAMissingTextAddsNothing) {
    SetTransitList(Dec19, {});
    EXPECT_EQ(Report(Dec19, TRUE), "");
    SetTransitList({20, 12, 1993, 0}, {});
    EXPECT_EQ(Report(Dec19, TRUE), "") << "no names, so no no-transit line either";
    // VenTrPlu has no registered text: it is skipped, and the name after it still gives its text.
    SetTransitList(Dec19, {"VenTrPlu", "SunCoSun"});
    EXPECT_EQ(Report(Dec19, TRUE), "\r\nSun Conjunct Sun:  A.\r\n");
}

TEST(HoroscopeTitle, UsesTheFirstWordOfTheNameAndTheDateWithoutLeadingZeros) {
    struct Case {
        const char* name;
        CalendarDate date;
        const char* title;
    };
    // The name ends at its first blank, so a leading blank leaves nothing before the 's. A longer
    // word is cut after 23 letters, here at w.
    const Case cases[] = {
        {"Mary", {19, 12, 1993, 0}, "Mary's horoscope for 12/19/1993"},
        {"Mary Ann Smith", {5, 3, 1994, 0}, "Mary's horoscope for 3/5/1994"},
        {"Abcdefghijklmnopqrstuvwxyzabcd",
         {1, 1, 2000, 0},
         "Abcdefghijklmnopqrstuvw's horoscope for 1/1/2000"},
        {"", {1, 1, 1900, 0}, "'s horoscope for 1/1/1900"},
        {" Leading", {1, 1, 1900, 0}, "'s horoscope for 1/1/1900"},
    };
    for (const Case& c : cases) {
        char title[HoroscopeTitleSize];
        FormatHoroscopeTitle(title, c.name, c.date);
        EXPECT_STREQ(title, c.title);
    }
}

TEST(SunSignText, IsNamedByTheNatalSunsSign) {
    struct Case {
        const char* birth;
        const char* name;
    };
    const Case cases[] = {
        {"01/20/90", "Aquarius"}, {"01/19/90", "Capricorn"}, {"12/21/90", "Sagitarius"}};
    HoroscopeDate = {19, 12, 1993, 0};
    for (const Case& c : cases) {
        ClearChartTable();
        BuildChartTable(c.birth);
        EXPECT_STREQ(SunSignTextName(), c.name) << c.birth;
    }
    // Without a natal Sun row the result is an empty string, not a null pointer.
    ClearChartTable();
    EXPECT_STREQ(SunSignTextName(), "");
}

TEST(TextResources, AreLoadedByNameAndMeasuredWithinTheirSize) {
    // No zero ends these bytes, so TextLength has to stop at the size it is given, 4. The entry
    // Odd is asked for as ODD, since names match without case.
    const BYTE unterminated[4] = {'a', 'b', 'c', 'd'};
    const win16::ResourceEntry table[] = {{0, "TEXT", 0, "Odd", unterminated, sizeof unterminated}};
    win16::RegisterResourceTable(table, 1);
    DWORD size = 0;
    const HGLOBAL text = LoadTextResource("ODD", size);
    ASSERT_NE(text, 0);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(TextLength(LockResource(text), size), 4u);
    FreeResource(text);
    EXPECT_EQ(LoadTextResource("Even", size), 0);
    win16::UnregisterResourceTable(table);
}

} // namespace
