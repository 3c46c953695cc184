// The transit calendar of one person over a year of days.
#include <benchmark/benchmark.h>

#include "cli/transit_calendar.h"
#include "ephemeris/chart.h"

namespace {

void CountDay(void* context) {
    ++*static_cast<int*>(context);
}

void BM_TransitCalendarYear(benchmark::State& state) {
    const CalendarDate first{1, 1, 2027, 0}, last{31, 12, 2027, 0};
    int days = 0;
    for (auto _ : state) {
        HoroscopeDate = first;
        ClearChartTable();
        BuildChartTable("01/20/90");
        ForEachTransitDay(first, last, CountDay, &days);
    }
    state.counters["transitDays"] =
        benchmark::Counter(static_cast<double>(days), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TransitCalendarYear)->Unit(benchmark::kMillisecond);

} // namespace
