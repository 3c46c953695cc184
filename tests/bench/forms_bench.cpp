// The Birth Information window's drawing: one picture through its magenta
// (every picture button drawing composes one), one drawn opaque, and a
// complete repaint of the window with its frames and decorated controls.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <win16/automation.h>
#include <win16/win16.h>

#include "dialogs/mdi_dialog.h"
#include "graphics/bitmaps.h"
#include "records/birth_record.h"
#include "resources/ids.h"
#include "shell/shell.h"

namespace {

namespace automation = win16::automation;

// The program started on a headless screen with an empty settings home.
HWND StartProgram() {
    static std::string home = [] {
        char pattern[] = "/tmp/zodikon-bench-XXXXXX";
        return std::string(::mkdtemp(pattern));
    }();
    ::setenv("ZODIKON_HOME", home.c_str(), 1);
    automation::StartHeadless(640, 480);
    automation::SetMessageStep(HandleLoopMessage);
    ClearBirthRecord();
    StartApplication(1);
    CreateFrameWindow(1, SW_SHOWNORMAL);
    automation::RunUntilIdle();
    for (HWND child = GetWindow(MdiClientWindow, GW_CHILD); child != 0;
         child = GetWindow(child, GW_HWNDNEXT))
        if (GetDialogKind(child) == IDM_BIRTH_INFO)
            return child;
    return 0;
}

void DrawPicture(benchmark::State& state, BOOL transparent) {
    HWND info = StartProgram();
    HWND button = GetDlgItem(info, IDC_HOROSCOPE_BUTTON);
    for (auto _ : state) {
        HDC dc = GetDC(button);
        benchmark::DoNotOptimize(DrawBitmap(dc, button, "MsgOn", 0, 0, transparent));
        ReleaseDC(button, dc);
    }
    DestroyWindow(FrameWindow);
}

void BM_TransparentButtonPicture(benchmark::State& state) {
    DrawPicture(state, TRUE);
}
BENCHMARK(BM_TransparentButtonPicture);

void BM_OpaqueButtonPicture(benchmark::State& state) {
    DrawPicture(state, FALSE);
}
BENCHMARK(BM_OpaqueButtonPicture);

void BM_RepaintBirthInfoWindow(benchmark::State& state) {
    HWND info = StartProgram();
    for (auto _ : state) {
        InvalidateRect(info, nullptr, TRUE);
        automation::RunUntilIdle();
    }
    DestroyWindow(FrameWindow);
}
BENCHMARK(BM_RepaintBirthInfoWindow);

} // namespace
