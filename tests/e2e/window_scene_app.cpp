// The window scene as a program of its own, for the end-to-end test under a
// real X server: a frame with a pattern background and two child windows; a
// click on the red child turns it green. Alt+F4 closes the frame and ends it.
#include <vector>

#include "win16/win16.h"

namespace {

// Shows a frame with two overlapping children whose colours come entirely from their class
// background brushes, so no window procedure here handles WM_PAINT. The brushes are global because
// SwitchProc needs the green one long after WinMain made it. They are created before the classes
// that use them and deleted only after the message loop has ended.
HBRUSH red, green, blue, pattern;
std::vector<BYTE> checker;

LRESULT FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT SwitchProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN) {
        // The brush belongs to the class, so this would recolour every window of that class; the
        // scene has just one. The change shows only at the next erase, which the call below asks
        // for by passing TRUE.
        SetClassWord(hwnd, GCW_HBRBACKGROUND, green);
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void MakeChecker() {
    // Refilling with zeros also clears the row padding and the header fields not set below. Each
    // row is one byte of pixels padded to four.
    checker.assign(sizeof(BITMAPINFOHEADER) + 2 * sizeof(RGBQUAD) + 8 * 4, 0);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(checker.data());
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = 8;
    header->biHeight = 8;
    header->biPlanes = 1;
    header->biBitCount = 1;
    header->biClrUsed = 2;
    auto* colours = reinterpret_cast<RGBQUAD*>(checker.data() + sizeof(BITMAPINFOHEADER));
    colours[0] = RGBQUAD{192, 192, 192, 0};
    colours[1] = RGBQUAD{128, 128, 128, 0};
    BYTE* bits = checker.data() + sizeof(BITMAPINFOHEADER) + 2 * sizeof(RGBQUAD);
    // Alternating 01010101 and 10101010 shifts the two greys by one pixel on each row, giving a
    // checkerboard.
    for (int row = 0; row < 8; ++row)
        bits[row * 4] = (row & 1) ? 0xAA : 0x55;
}

void Register(const char* name, WNDPROC proc, HBRUSH background) {
    WNDCLASS wc{};
    wc.lpfnWndProc = proc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

} // namespace

int PASCAL WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    // The pixels have to be in place before the pattern brush is made from them.
    MakeChecker();
    pattern = CreateDIBPatternBrushPt(checker.data(), DIB_RGB_COLORS);
    red = CreateSolidBrush(RGB(255, 0, 0));
    green = CreateSolidBrush(RGB(0, 255, 0));
    blue = CreateSolidBrush(RGB(0, 0, 255));
    Register("SceneFrame", FrameProc, pattern);
    Register("SceneSwitch", SwitchProc, red);
    Register("SceneBlue", DefWindowProc, blue);
    // The frame starts hidden, so both children exist by the time it is first shown and painted.
    HWND frame = CreateWindow("SceneFrame", "Scene", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 40, 30,
                              300, 200, 0, 0, instance, nullptr);
    // This child covers x 20 to 80 and y 20 to 60, and the next covers x 60 to 120 and y 40 to 80,
    // so they share a 20 x 20 square. WS_CLIPSIBLINGS keeps a repaint of the lower one from
    // drawing over the upper one there.
    CreateWindow("SceneSwitch", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 20, 20, 60, 40, frame,
                 1, instance, nullptr);
    CreateWindow("SceneBlue", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 60, 40, 60, 40, frame, 2,
                 instance, nullptr);
    ShowWindow(frame, show);
    UpdateWindow(frame);
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    // The loop ends after the frame's WM_DESTROY has posted the quit message, so the brushes
    // outlast the windows painted with them.
    DeleteObject(pattern);
    DeleteObject(red);
    DeleteObject(green);
    DeleteObject(blue);
    return static_cast<int>(msg.wParam);
}
