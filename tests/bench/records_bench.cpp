// The settings file with 20,000 saved people: reading it, adding one entry
// (read again under the lock, replaced and synced), and saving a new person
// (the record's file and its entry).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "records/birth_record.h"

namespace {

constexpr int People = 20000;

// A home of its own with the settings file of that many people.
class CrowdedHome {
  public:
    CrowdedHome() {
        char pattern[] = "/tmp/zodikon-bench-XXXXXX";
        home_ = ::mkdtemp(pattern);
        ::setenv("ZODIKON_HOME", home_.c_str(), 1);
        std::ofstream out(home_ + "/qv.ini", std::ios::binary);
        out << "[Quelvar]\nLastFile=" << home_ << "/ntl0001.ntl\nPreference=Serious\n[Files]\n";
        for (int i = 0; i < People; ++i)
            out << "Person Number " << i << "=" << home_ << "/ntl" << i << ".ntl\n";
    }
    ~CrowdedHome() {
        std::error_code error;
        std::filesystem::remove_all(home_, error);
        ::unsetenv("ZODIKON_HOME");
    }

  private:
    std::string home_;
};

void BM_ReadOneEntryOf20000People(benchmark::State& state) {
    CrowdedHome home;
    char value[144];
    for (auto _ : state) {
        GetPrivateProfileString(FilesSection, "Person Number 19999", "", value, sizeof value,
                                SettingsFile);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ReadOneEntryOf20000People)->Unit(benchmark::kMillisecond);

void BM_AddOneEntryTo20000People(benchmark::State& state) {
    CrowdedHome home;
    for (auto _ : state)
        WritePrivateProfileString(FilesSection, "Newcomer", "/somewhere/ntl1.ntl", SettingsFile);
}
BENCHMARK(BM_AddOneEntryTo20000People)->Unit(benchmark::kMillisecond);

void BM_SaveANewPersonAmong20000(benchmark::State& state) {
    CrowdedHome home;
    ClearBirthRecord();
    std::strcpy(BirthRecord.name, "Newcomer");
    std::strcpy(BirthRecord.birthDate, "01/20/90");
    for (auto _ : state) {
        CurrentRecordFile[0] = '\0';
        SaveBirthRecord();
    }
}
BENCHMARK(BM_SaveANewPersonAmong20000)->Unit(benchmark::kMillisecond);

} // namespace
