// The horoscope window's costs: from the click on "Display your horoscope"
// to the painted horoscope window, and the report of one arrow step, made
// after the release.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <win16/automation.h>
#include <win16/win16.h>

#include "dialogs/mdi_dialog.h"
#include "horoscope/date_stepping.h"
#include "horoscope/horoscope_window.h"
#include "records/birth_record.h"
#include "resources/ids.h"
#include "shell/shell.h"

namespace {

namespace automation = win16::automation;

HWND Document(WORD kind) {
    for (HWND child = GetWindow(MdiClientWindow, GW_CHILD); child != 0;
         child = GetWindow(child, GW_HWNDNEXT))
        if (GetDialogKind(child) == kind)
            return child;
    return 0;
}

// The program started with one saved person, birthplace included, whose
// horoscope window opens at start.
void StartProgram() {
    static const std::string home = [] {
        char pattern[] = "/tmp/zodikon-bench-XXXXXX";
        return std::string(::mkdtemp(pattern));
    }();
    ::setenv("ZODIKON_HOME", home.c_str(), 1);
    BirthRecordFields mary{};
    std::snprintf(mary.name, sizeof mary.name, "Mary Smith");
    std::snprintf(mary.birthDate, sizeof mary.birthDate, "12/25/60");
    std::snprintf(mary.birthTime, sizeof mary.birthTime, "09:30");
    mary.mapX = 200;
    mary.mapY = 100;
    mary.mapFractionX = 0.5f;
    mary.mapFractionY = 0.5f;
    const std::string record = home + "/mary.ntl";
    std::ofstream(record, std::ios::binary)
        .write(reinterpret_cast<const char*>(&mary), sizeof mary);
    std::ofstream(home + "/qv.ini")
        << "[Quelvar]\nLastFile=" << record << "\n[Files]\nMary Smith=" << record << "\n";
    automation::StartHeadless(640, 480);
    automation::SetDate({2026, 12, 20});
    automation::SetMessageStep(HandleLoopMessage);
    ClearBirthRecord();
    CurrentRecordFile[0] = '\0';
    StartApplication(1);
    CreateFrameWindow(1, SW_SHOWNORMAL);
    automation::RunUntilIdle();
}

void BM_DisplayYourHoroscope(benchmark::State& state) {
    StartProgram();
    for (auto _ : state) {
        state.PauseTiming();
        if (HWND open = Document(IDM_HOROSCOPE))
            SendMessage(MdiClientWindow, WM_MDIDESTROY, open, 0);
        automation::RunUntilIdle();
        const POINT button =
            automation::CentreOf(GetDlgItem(Document(IDM_BIRTH_INFO), IDC_HOROSCOPE_BUTTON));
        state.ResumeTiming();
        automation::Click(button.x, button.y);
        automation::RunUntilIdle();
    }
    if (Document(IDM_HOROSCOPE) == 0)
        state.SkipWithError("no horoscope window opened");
    DestroyWindow(FrameWindow);
}
BENCHMARK(BM_DisplayYourHoroscope)->Unit(benchmark::kMillisecond);

// What the release of an arrow costs: the date field takes up the stepped
// day, searches its transits and builds its report.
void BM_ArrowStepReport(benchmark::State& state) {
    StartProgram();
    HWND horoscope = Document(IDM_HOROSCOPE);
    for (auto _ : state) {
        state.PauseTiming();
        char text[DateFieldTextSize];
        FormatDateFieldText(text, HoroscopeDate);
        StepDateText(text, HoroscopeDate, true);
        SetDlgItemText(horoscope, IDC_HOROSCOPE_DATE, text);
        state.ResumeTiming();
        HoroscopeDateFieldLostFocus(horoscope);
    }
    DestroyWindow(FrameWindow);
}
BENCHMARK(BM_ArrowStepReport)->Unit(benchmark::kMillisecond);

} // namespace
