/*
 * Walks a date range and calls back for each day with a transit. The natal rows must be in the
 * chart already; only the transit rows are replaced as the search moves on.
 */
#include "cli/transit_calendar.h"

#include "ephemeris/chart.h"

namespace {

// Clears the earlier day's transit rows first, so that they do not pile up.
void UseTransitRowsOf(const CalendarDate& day) {
    ClearChartRows(TransitRow);
    AppendTransitRows(day);
}

DayNumber DayNumberOfDate(const CalendarDate& date) {
    return DayNumberOf(date.month, date.day, date.year);
}

} // namespace

bool DateBefore(const CalendarDate& a, const CalendarDate& b) {
    return DayNumberOfDate(a) < DayNumberOfDate(b);
}

void ForEachTransitDay(const CalendarDate& first, const CalendarDate& last, TransitDayProc dayFound,
                       void* context) {
    CalendarDate day = first;
    // The last day itself still belongs to the range.
    while (!DateBefore(last, day)) {
        UseTransitRowsOf(day);
        FindTransits(day);
        if (TransitCount() == 0) {
            // The finder gave up: no day of its whole search has a transit.
            for (int skipped = 0; skipped <= MaxSearchDays; ++skipped)
                NextDay(day);
            continue;
        }
        day = TransitList.day;
        // The finder knows nothing of the range and may stop beyond it.
        if (DateBefore(last, day))
            return;
        dayFound(context);
        // Moves past the day just reported, or the search would find it again.
        NextDay(day);
    }
}
