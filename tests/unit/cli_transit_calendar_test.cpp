// The transit calendar names exactly the days on which the transit finder,
// asked for that day, finds that day, with the same transits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/transit_calendar.h"
#include "ephemeris/chart.h"

namespace {

struct FoundDay {
    std::string day;
    std::vector<std::string> names;
};

// Copies the global TransitList into strings of its own, so that the result stays as it is when a
// later search refills the list. The day is written year first without padding, as in 2027-1-5.
FoundDay CurrentList() {
    FoundDay found;
    const CalendarDate& d = TransitList.day;
    found.day =
        std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
    for (int i = 0; i < TransitCount(); ++i)
        found.names.emplace_back(TransitList.names[i]);
    return found;
}

// The callback for ForEachTransitDay. The context is the vector to append to, and the day and
// names come from TransitList as it stands during the call.
void Collect(void* context) {
    static_cast<std::vector<FoundDay>*>(context)->push_back(CurrentList());
}

// The date is set before the build, because BuildChartTable fills transit rows as well as the
// natal ones.
void StartChart(const char* birthText, const CalendarDate& day) {
    HoroscopeDate = day;
    ClearChartTable();
    BuildChartTable(birthText);
}

bool operator==(const FoundDay& a, const FoundDay& b) {
    return a.day == b.day && a.names == b.names;
}

} // namespace

TEST(TransitCalendar, ListsTheDaysTheFinderFindsOnThemselves) {
    // The birth text puts the month first, the dates the day: {1, 12, 2026, 0} is 1 December 2026.
    struct Case {
        const char* birthText;
        CalendarDate first, last;
    } cases[] = {
        {"01/20/90", {1, 12, 2026, 0}, {31, 12, 2027, 0}}, // across a year's end
        {"07/04/76", {15, 2, 2000, 0}, {15, 3, 2000, 0}},  // across a leap day
        {"02/29/64", {1, 1, 1999, 0}, {1, 1, 1999, 0}},    // a single day
    };
    for (const Case& c : cases) {
        StartChart(c.birthText, c.first);
        std::vector<FoundDay> calendar;
        ForEachTransitDay(c.first, c.last, Collect, &calendar);

        std::vector<FoundDay> dayByDay;
        // The last day is included, so the case whose first and last day are equal runs once.
        for (CalendarDate day = c.first; !DateBefore(c.last, day); NextDay(day)) {
            StartChart(c.birthText, day);
            FindTransits(day);
            // The finder may settle on a day other than the one asked for. If asking for the 1st
            // finds the 3rd, nothing is kept until the loop itself asks for the 3rd, so no day is
            // entered twice.
            if (TransitList.day.day == day.day && TransitList.day.month == day.month &&
                TransitList.day.year == day.year && TransitCount() > 0)
                dayByDay.push_back(CurrentList());
        }
        EXPECT_TRUE(calendar == dayByDay) << c.birthText << ": " << calendar.size() << " days, "
                                          << dayByDay.size() << " by the finder";
    }
}

TEST(TransitCalendar, AChartWithoutNatalRowsHasNoDays) {
    ClearChartTable();
    std::vector<FoundDay> calendar;
    ForEachTransitDay({1, 1, 2000, 0}, {31, 12, 2030, 0}, Collect, &calendar);
    EXPECT_TRUE(calendar.empty());
}
