// What the user waits on with menus and the MDI frame: a popup opened and
// closed by the keys, and twenty document windows tiled and cascaded.
#include <benchmark/benchmark.h>

#include <string>

#include "win16/automation.h"
#include "win16/win16.h"

namespace {

using namespace win16::automation;

// Builds an MDI frame on a headless screen and drives it as a user would, with key presses for the
// menu and MDI messages for arranging documents. MakeFrame does the untimed set-up, and FrameProc
// stores the MDI client here while the frame is being created, so later messages can be sent to
// it. Input and painting are handled in RunUntilIdle, which therefore belongs inside the timed
// loops.
HWND client = 0;

LRESULT CALLBACK FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        // The frame's first popup receives the list of open documents. Their command ids start at
        // 320, clear of the popup's own items at 300 to 305.
        CLIENTCREATESTRUCT ccs{GetSubMenu(GetMenu(hwnd), 0), 320};
        client = CreateWindow("MDICLIENT", nullptr,
                              WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | MDIS_ALLCHILDSTYLES, 0, 0,
                              0, 0, hwnd, 0, 0, &ccs);
        return 0;
    }
    // Messages that arrive before WM_CREATE pass a client of 0, since the MDI client does not
    // exist yet.
    return DefFrameProc(hwnd, client, message, wParam, lParam);
}

// A frame 600 x 440 with a File / Window bar and `documents` document windows.
HWND MakeFrame(int documents) {
    StartHeadless(640, 480);
    WNDCLASS wc{};
    wc.lpfnWndProc = FrameProc;
    wc.hbrBackground = GetSysColorBrush(COLOR_APPWORKSPACE);
    wc.lpszClassName = "BenchFrame";
    RegisterClass(&wc);
    // The same structure is registered twice, with only the fields that differ for documents
    // changed in between.
    wc.lpfnWndProc = DefMDIChildProc;
    wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    wc.hIcon = LoadIcon(0, IDI_APPLICATION);
    wc.lpszClassName = "BenchDocument";
    RegisterClass(&wc);
    const HMENU bar = CreateMenu();
    const HMENU window = CreatePopupMenu();
    for (int i = 0; i < 6; ++i)
        AppendMenu(window, MF_STRING, 300 + i, ("&Item " + std::to_string(i)).c_str());
    AppendMenu(bar, MF_POPUP, window, "&Window");
    // WM_CREATE is handled inside this call, so client is set before the documents are made below.
    const HWND frame = CreateWindow("BenchFrame", "Bench", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                    20, 20, 600, 440, 0, bar, 0, nullptr);
    ShowWindow(frame, SW_SHOWNORMAL);
    for (int i = 0; i < documents; ++i) {
        MDICREATESTRUCT mcs{"BenchDocument",
                            "Document",
                            0,
                            CW_USEDEFAULT,
                            CW_USEDEFAULT,
                            CW_USEDEFAULT,
                            CW_USEDEFAULT,
                            static_cast<LONG>(WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW),
                            0};
        SendMessage(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs));
    }
    // Finishes the first painting here so that it does not fall into the caller's measurement.
    RunUntilIdle();
    return frame;
}

void BM_OpenAndCloseAPopupByTheKeys(benchmark::State& state) {
    MakeFrame(3);
    for (auto _ : state) {
        PressKey('W', kAlt);
        RunUntilIdle();
        // The first Escape closes the popup and the second leaves the menu bar, so the next pass
        // starts from the same state.
        PressKey(VK_ESCAPE);
        PressKey(VK_ESCAPE);
        RunUntilIdle();
    }
}
BENCHMARK(BM_OpenAndCloseAPopupByTheKeys)->Unit(benchmark::kMicrosecond);

void BM_TileAndCascadeTwentyWindows(benchmark::State& state) {
    MakeFrame(20);
    for (auto _ : state) {
        // Alternating the two layouts makes each one move the windows again. Repeating a single
        // layout would leave them where they already are.
        SendMessage(client, WM_MDITILE, 0, 0);
        RunUntilIdle();
        SendMessage(client, WM_MDICASCADE, 0, 0);
        RunUntilIdle();
    }
}
BENCHMARK(BM_TileAndCascadeTwentyWindows)->Unit(benchmark::kMicrosecond);

} // namespace
