// The ephemeris and the transit search, per call.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

#include "ephemeris/calendar.h"
#include "ephemeris/chart.h"
#include "ephemeris/positions.h"
#include "horoscope/transits.h"

namespace {

CalendarDate RandomDate(std::mt19937& random) {
    std::uniform_int_distribution<int> year(1900, 2099), month(1, 12), day(1, 28);
    return {static_cast<std::uint8_t>(day(random)), static_cast<std::uint8_t>(month(random)),
            static_cast<std::int16_t>(year(random)), 0};
}

void BM_ComputePositions(benchmark::State& state) {
    std::mt19937 random(1);
    float t[256];
    for (float& value : t) {
        CalendarDate d = RandomDate(random);
        value = CenturiesSince1900(d.month, d.day, d.year);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        ComputePositions(t[i++ & 255]);
        benchmark::DoNotOptimize(PositionList);
    }
}
BENCHMARK(BM_ComputePositions);

void BM_BuildChartTable(benchmark::State& state) {
    HoroscopeDate = {19, 12, 1993, 0};
    for (auto _ : state) {
        BuildChartTable("01/20/90");
        benchmark::DoNotOptimize(ChartTable);
    }
}
BENCHMARK(BM_BuildChartTable);

// A random birth date (1900-1999) and a random horoscope day, as the
// horoscope window opens it: chart built, then the search.
void BM_FindTransits(benchmark::State& state) {
    std::mt19937 random(2);
    std::int64_t daysSearched = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CalendarDate birth = RandomDate(random);
        char text[16];
        std::snprintf(text, sizeof text, "%02d/%02d/%02d", birth.month, birth.day,
                      birth.year % 100);
        HoroscopeDate = RandomDate(random);
        BuildChartTable(text);
        state.ResumeTiming();
        FindTransits(HoroscopeDate);
        daysSearched +=
            DayNumberOf(TransitList.day.month, TransitList.day.day, TransitList.day.year) -
            DayNumberOf(HoroscopeDate.month, HoroscopeDate.day, HoroscopeDate.year);
    }
    state.counters["daysSearched"] =
        benchmark::Counter(static_cast<double>(daysSearched), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FindTransits);

} // namespace
