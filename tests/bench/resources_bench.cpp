// Looking texts up among the linked resources, and building a full report.
#include <benchmark/benchmark.h>

#include <cstring>

#include <win16/win16.h>

#include "horoscope/report.h"
#include "horoscope/transits.h"
#include "program/text_resources.h"

namespace {

// The last name of the table, so each look-up passes every other entry.
void BM_FindTextResource(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(FindResource(0, "jupopmoo1", TextResourceType));
}
BENCHMARK(BM_FindTextResource);

// A day with many transits: twelve serious texts, grown past the first block.
void BM_BuildReportText(benchmark::State& state) {
    const char* names[] = {"SunCoSun", "SunSqMoo", "MerTrVen", "VenOpMar", "MarSeJup", "JupCoSat",
                           "SunTrUra", "MerSqNep", "VenCoPlu", "MarOpMoo", "JupSeSun", "SunOpMer"};
    std::memset(&TransitList, 0, sizeof TransitList);
    TransitList.day = {19, 12, 1993, 0};
    for (int i = 0; i < 12; ++i)
        std::strcpy(TransitList.names[i], names[i]);
    for (auto _ : state) {
        const HGLOBAL report = BuildReportText(TransitList.day, TRUE);
        benchmark::DoNotOptimize(report);
        GlobalFree(report);
    }
}
BENCHMARK(BM_BuildReportText);

} // namespace
