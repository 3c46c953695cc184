// The transit finder: the exact whole-degree aspects that the transiting Sun,
// Mercury, Venus, Mars and Jupiter make with the ten natal bodies, on the day
// asked for or, when that day has none, on the first later day that has one.
#pragma once

#include <win16/win16.h>

#include "ephemeris/calendar.h"

constexpr int TransitSlotCount = 50;
constexpr int TransitSlotSize = 12;
constexpr int TransitNameLength = 8; // e.g. "MarSqVen": transiting, aspect, natal

struct TransitListRecord {
    CalendarDate day;                              // the day the names hold for
    char names[TransitSlotCount][TransitSlotSize]; // filled from the first; "" ends the list
};

extern TransitListRecord TransitList;

// The search gives up after this many days. No chart with its natal rows in
// place gets near it (a search goes on a few weeks at the very most); without
// natal rows no day ever has a transit.
constexpr int MaxSearchDays = 3660;

// Shows the hourglass while searching (TRUE) and the arrow after (FALSE). The
// window code sets it; by default the cursor is left alone.
using SearchCursorProc = void (*)(BOOL searching);
extern SearchCursorProc SearchCursorHook;

// Fills TransitList for the date. Expects natal rows 0-9 and the transit rows
// 10-18 of the date in ChartTable; may leave the rows of a later day there.
// When MaxSearchDays pass without a transit, the list is left empty with the
// date asked for as its day, and the transit rows are those of that date.
void FindTransits(const CalendarDate& date);
void AddTransit(int natalRow, int transitRow);
// The aspect of a difference of wheel degrees, 0-359, or -1 for none.
constexpr int AspectOf(int difference) {
    switch (difference) {
        case 0:
            return 0;
        case 60:
        case 300:
            return 1;
        case 90:
        case 270:
            return 2;
        case 120:
        case 240:
            return 3;
        case 180:
            return 4;
        default:
            return -1;
    }
}
void NextDay(CalendarDate& date);
int TransitCount();
