// An MDI frame as a program of its own, for the end-to-end test under a real
// X server: menu 200 on the frame at (60, 40), 480 x 360, and three document
// windows in the right half of its client. Alt+F4 ends it.
#include "win16/win16.h"

namespace {

// Runs an MDI frame with three documents until the frame is destroyed. Creating the frame also
// creates the MDI client from FrameProc, and WinMain then sends that client one creation message
// per document. The message loop offers each message to the MDI accelerators first, and destroying
// the frame posts the quit message that ends the loop.
constexpr UINT kFirstChild = 320;
HWND client = 0;

LRESULT FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            // Positions count from 0, so the third popup of the menu receives the list of
            // documents. They take command ids from kFirstChild upwards.
            CLIENTCREATESTRUCT ccs{GetSubMenu(GetMenu(hwnd), 2), kFirstChild};
            client =
                CreateWindow("MDICLIENT", nullptr, WS_CHILD | WS_CLIPCHILDREN | MDIS_ALLCHILDSTYLES,
                             0, 0, 0, 0, hwnd, 0, 0, &ccs);
            // The client is created without WS_VISIBLE, so it has to be shown explicitly.
            ShowWindow(client, SW_SHOW);
            return 0;
        }
        case WM_COMMAND:
            if (wParam == 288) {
                SendMessage(client, WM_MDITILE, 0, 0);
                return 0;
            }
            // Other commands must reach DefFrameProc, which activates a document when its entry in
            // the window list is chosen.
            break;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefFrameProc(hwnd, client, message, wParam, lParam);
}

void Register(const char* name, WNDPROC proc, HBRUSH background) {
    WNDCLASS wc{};
    wc.lpfnWndProc = proc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hIcon = LoadIcon(0, IDI_APPLICATION);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

} // namespace

int PASCAL WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    Register("E2eFrame", FrameProc, GetSysColorBrush(COLOR_APPWORKSPACE));
    Register("E2eDocument", DefMDIChildProc, GetSysColorBrush(COLOR_WINDOW));
    // The frame's WM_CREATE runs inside this call, so client is ready for the messages below.
    HWND frame =
        CreateWindow("E2eFrame", "Zodikon", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 60, 40, 480, 360,
                     0, LoadMenu(instance, MAKEINTRESOURCE(200)), instance, nullptr);
    ShowWindow(frame, show);
    UpdateWindow(frame);
    const char* titles[] = {"Document 1", "Document 2", "Document 3"};
    // Each document is set 30 pixels further right and down: the third, i = 2, opens at (260, 80)
    // in the client.
    for (int i = 0; i < 3; ++i) {
        MDICREATESTRUCT mcs{"E2eDocument",
                            titles[i],
                            instance,
                            200 + 30 * i,
                            20 + 30 * i,
                            220,
                            150,
                            static_cast<LONG>(WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW),
                            0};
        SendMessage(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs));
    }
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        // Handles the MDI keys such as Ctrl+F4 and Ctrl+F6. A message taken here must not be
        // dispatched as well, or the key would act twice.
        if (TranslateMDISysAccel(client, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    // The quit message carries the value given to PostQuitMessage, here 0, as the exit code.
    return static_cast<int>(msg.wParam);
}
