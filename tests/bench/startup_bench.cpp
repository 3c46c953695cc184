// Start-up: from the start of a process to the painted Birth Information
// window on the headless screen, and the memory the program holds then; and
// the same start-up inside one process, without the process's own cost.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <win16/automation.h>
#include <win16/win16.h>

#include "records/birth_record.h"
#include "shell/shell.h"

extern char** environ;

namespace {

struct TempHome {
    TempHome() {
        char pattern[] = "/tmp/zodikon-bench-XXXXXX";
        path = ::mkdtemp(pattern);
        ::setenv("ZODIKON_HOME", path.c_str(), 1);
    }
    ~TempHome() {
        ::unsetenv("ZODIKON_HOME");
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    std::string path;
};

// zodikon-shot with a script that ends as soon as the program is idle, that
// is when start-up has painted the Birth Information window.
void BM_ProcessStartToPaintedBirthInformation(benchmark::State& state) {
    TempHome home;
    std::string script = home.path + "/start.shot";
    std::ofstream(script) << "idle\n";
    char* argv[] = {const_cast<char*>(ZODIKON_SHOT_PROGRAM), script.data(), nullptr};
    long maxResidentKb = 0;
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, argv[0], nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start zodikon-shot");
            return;
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("zodikon-shot failed");
            return;
        }
        maxResidentKb = std::max(maxResidentKb, usage.ru_maxrss);
    }
    state.counters["resident_MB"] = static_cast<double>(maxResidentKb) / 1024.0;
}
BENCHMARK(BM_ProcessStartToPaintedBirthInformation)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartToPaintedBirthInformation(benchmark::State& state) {
    TempHome home;
    for (auto _ : state) {
        win16::automation::StartHeadless(640, 480);
        win16::automation::SetMessageStep(HandleLoopMessage);
        ClearBirthRecord();
        StartApplication(1);
        CreateFrameWindow(1, SW_SHOWNORMAL);
        win16::automation::RunUntilIdle();
    }
}
BENCHMARK(BM_StartToPaintedBirthInformation)->Unit(benchmark::kMillisecond);

} // namespace
