// The ephemeris and the transit search, per call.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <random>

#include "ephemeris/calendar.h"
#include "ephemeris/chart.h"
#include "ephemeris/positions.h"
#include "ephemeris/vector_math.h"
#include "horoscope/transits.h"

namespace {

// Times three stages of the horoscope calculation: planet positions for a moment, a natal chart
// from a birth date, and the search for transits from a given day. The stages hand their results
// on through globals such as HoroscopeDate, ChartTable and TransitList, so a chart has to be built
// before its transits are searched. Random dates come from generators with fixed seeds, which
// gives each run the same sequence of inputs. Days stop at 28 so that a date is valid in whichever
// month is drawn.
CalendarDate RandomDate(std::mt19937& random) {
    std::uniform_int_distribution<int> year(1900, 2099), month(1, 12), day(1, 28);
    return {static_cast<std::uint8_t>(day(random)), static_cast<std::uint8_t>(month(random)),
            static_cast<std::int16_t>(year(random)), 0};
}

void BM_ComputePositions(benchmark::State& state) {
    std::mt19937 random(1);
    // The times are converted before the loop, so only ComputePositions is measured.
    float t[256];
    for (float& value : t) {
        CalendarDate d = RandomDate(random);
        value = CenturiesSince1900(d.month, d.day, d.year);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index without a division, which works because 256 is a power of two:
        // after 255 comes 0 again.
        ComputePositions(t[i++ & 255]);
        benchmark::DoNotOptimize(PositionList);
    }
}
BENCHMARK(BM_ComputePositions);

// Each form of the computation that this processor has: the vector math
// (0 scalar, 1 SSE, 2 AVX2, 3 AVX-512) and the lanes' build (0 baseline, 1 AVX2).
void BM_ComputePositionsForm(benchmark::State& state) {
    if (!UsePositionsForm(static_cast<MathForm>(state.range(0)), state.range(1) != 0)) {
        state.SkipWithError("this processor lacks the form");
        return;
    }
    BM_ComputePositions(state);
    UsePositionsForm(FastestMathForm(), Avx2PositionsAvailable());
}
BENCHMARK(BM_ComputePositionsForm)
    ->ArgNames({"math", "avx2Lanes"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}});

void BM_BuildChartTable(benchmark::State& state) {
    HoroscopeDate = {19, 12, 1993, 0};
    for (auto _ : state) {
        BuildChartTable("01/20/90");
        benchmark::DoNotOptimize(ChartTable);
    }
}
BENCHMARK(BM_BuildChartTable);

// A random birth date (1900-1999) and a random horoscope day, as the
// horoscope window opens it: chart built, then the search. The charts are
// built beforehand; each iteration puts one back (a copy of 20 rows) and
// searches from its day.
void BM_FindTransits(benchmark::State& state) {
    constexpr int Cases = 256;
    struct Case {
        ChartRow chart[ChartRowCount];
        CalendarDate day;
    };
    static Case cases[Cases];
    std::mt19937 random(2);
    for (Case& c : cases) {
        CalendarDate birth = RandomDate(random);
        char text[16];
        std::snprintf(text, sizeof text, "%02d/%02d/%02d", birth.month, birth.day,
                      birth.year % 100);
        HoroscopeDate = c.day = RandomDate(random);
        BuildChartTable(text);
        std::memcpy(c.chart, ChartTable, sizeof c.chart);
    }
    std::int64_t daysSearched = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        const Case& c = cases[i++ % Cases];
        std::memcpy(ChartTable, c.chart, sizeof ChartTable);
        FindTransits(c.day);
        daysSearched +=
            DayNumberOf(TransitList.day.month, TransitList.day.day, TransitList.day.year) -
            DayNumberOf(c.day.month, c.day.day, c.day.year);
    }
    state.counters["daysSearched"] =
        benchmark::Counter(static_cast<double>(daysSearched), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FindTransits);

} // namespace
