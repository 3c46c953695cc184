// A program that starts, paints its first window and ends (or, with
// "--stay", waits in its message loop): spawned by the window benchmarks to
// time the start of a process and to watch an idle one.
#include <cstring>

#include "win16/win16.h"

namespace {

LRESULT FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        TextOut(dc, 10, 10, "Zodikon", 7);
        EndPaint(hwnd, &ps);
        return 0;
    }
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

int PASCAL WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int show) {
    WNDCLASS wc{};
    wc.lpfnWndProc = FrameProc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = "FirstPaint";
    RegisterClass(&wc);
    HWND frame = CreateWindow("FirstPaint", "First paint", WS_OVERLAPPEDWINDOW, 100, 100, 300, 200,
                              0, 0, instance, nullptr);
    ShowWindow(frame, show);
    UpdateWindow(frame);
    if (std::strcmp(commandLine, "--stay") != 0)
        return 0;
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return 0;
}
