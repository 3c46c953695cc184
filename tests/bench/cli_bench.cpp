// The transit calendar of one person over a year of days, and over a hundred.
#include <benchmark/benchmark.h>

#include "cli/transit_calendar.h"
#include "ephemeris/chart.h"

namespace {

void CountDay(void* context) {
    ++*static_cast<int*>(context);
}

// The calendar of one person from the first of January of one year to the
// last day of the state's range later years: one year, or the hundred years
// that the command allows at most.
void BM_TransitCalendar(benchmark::State& state) {
    const auto years = static_cast<std::int16_t>(state.range(0));
    const CalendarDate first{1, 1, 2027, 0};
    const CalendarDate last{31, 12, static_cast<std::int16_t>(2027 + years - 1), 0};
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
BENCHMARK(BM_TransitCalendar)->ArgName("years")->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
