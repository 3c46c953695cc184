/*
 * Fills TransitList by comparing the wheel degrees of natal rows 0-9 with those of transit rows
 * 10-14 in ChartTable, one day at a time until a day yields a name. Each round clears the list and
 * tests the pairs; if the first slot is still empty, the date is stepped and the transit rows are
 * recomputed for the next round. The rows of the starting date must therefore be in ChartTable
 * before the search begins.
 */
#include "horoscope/transits.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "ephemeris/chart.h"

TransitListRecord TransitList;

SearchCursorProc SearchCursorHook = nullptr;

// AspectOf for every difference of two wheel degrees (0-359), looked up: a
// search tests 50 pairs a day, and the chain of comparisons mispredicts.
struct AspectTable {
    std::int8_t aspect[360];
};

static constexpr AspectTable MakeAspectTable() {
    AspectTable table{};
    for (int difference = 0; difference < 360; ++difference)
        table.aspect[difference] = static_cast<std::int8_t>(AspectOf(difference));
    return table;
}

static constexpr AspectTable Aspects = MakeAspectTable();

// The difference must not be negative, as it indexes the table; 360 and above go to AspectOf,
// which gives -1.
static int AspectOfPair(int difference) {
    return difference < 360 ? Aspects.aspect[difference] : AspectOf(difference);
}

static void ShowSearchCursor(BOOL searching) {
    if (SearchCursorHook != nullptr)
        SearchCursorHook(searching);
}

static void StartList(const CalendarDate& day) {
    // The zeroed names are what AddTransit takes for free slots.
    std::memset(&TransitList, 0, sizeof TransitList);
    TransitList.day.day = day.day;
    TransitList.day.month = day.month;
    TransitList.day.year = day.year;
}

// Most pairs make no aspect; only those that do go through AddTransit.
static void AddDayTransits() {
    // Ten natal by five transit rows make 50 pairs, exactly TransitSlotCount, so a day cannot
    // overflow the list.
    for (int natal = 0; natal < 10; ++natal)
        for (int transit = 10; transit < 15; ++transit)
            if (AspectOfPair(
                    std::abs(ChartTable[natal].wheelDegree - ChartTable[transit].wheelDegree)) >= 0)
                AddTransit(natal, transit);
}

static void RecomputeTransitRows(const CalendarDate& day) {
    ClearChartRows(TransitRow);
    AppendTransitRows(day);
}

void FindTransits(const CalendarDate& date) {
    CalendarDate day{date.day, date.month, date.year, 0};
    ShowSearchCursor(TRUE);
    for (int searched = 0;; ++searched) {
        StartList(day);
        AddDayTransits();
        if (TransitList.names[0][0] != '\0')
            break;
        // Tested after the day's pairs, so the starting date and MaxSearchDays later days are all
        // tried before giving up.
        if (searched == MaxSearchDays) {
            StartList(date);
            RecomputeTransitRows(date);
            break;
        }
        NextDay(day);
        RecomputeTransitRows(day);
    }
    ShowSearchCursor(FALSE);
}

void AddTransit(int natalRow, int transitRow) {
    const ChartRow& natal = ChartTable[natalRow];
    const ChartRow& transit = ChartTable[transitRow];
    // A row of the wrong kind (an empty one, or a transit row where the natal
    // rows are missing) has no body to name.
    if (natal.kind != NatalRow || transit.kind != TransitRow)
        return;
    // The difference needs no folding to 180 or less: degrees 350 and 50 differ by 300, which
    // AspectOf treats like 60.
    int aspect = AspectOfPair(std::abs(natal.wheelDegree - transit.wheelDegree));
    if (aspect < 0)
        return;
    for (char* slot : TransitList.names) {
        if (slot[0] == '\0') {
            // Bytes 0-2 hold the transiting body, 3-4 the aspect, 5-7 the natal body and 8 the
            // terminator.
            std::memcpy(slot, transit.bodyName, 3);
            std::memcpy(slot + 3, AspectNames[aspect], 2);
            std::memcpy(slot + 5, natal.bodyName, 3);
            slot[TransitNameLength] = '\0';
            return;
        }
    }
}

// The month is carried before the year: 31 December becomes day 1 of month 13, then 1 January of
// the next year.
void NextDay(CalendarDate& date) {
    ++date.day;
    if (!DayFitsMonth(date.day, date.month, static_cast<float>(date.year))) {
        date.day = 1;
        ++date.month;
    }
    if (date.month > 12) {
        date.month = 1;
        ++date.year;
    }
}

int TransitCount() {
    int n = 0;
    // The bound is tested first, since a full list has no empty name to end it.
    while (n < TransitSlotCount && TransitList.names[n][0] != '\0')
        ++n;
    return n;
}
