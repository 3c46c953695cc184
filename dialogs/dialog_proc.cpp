// The dialog procedure that every document window shares: it tells the
// windows apart by their kind, gives all controls their grey colours, fits
// the frame around some windows as they open, and hands every command to
// the one command handler.
#include "dialogs/mdi_dialog.h"
#include "dialogs/mdi_dialog_command.h"
#include "graphics/about_box.h"
#include "graphics/birthplace_map.h"
#include "graphics/decorated_controls.h"
#include "horoscope/horoscope_window.h"
#include "program/program.h"
#include "records/birth_info_window.h"
#include "records/file_lists.h"
#include "resources/ids.h"

static LPCSTR const FrameWindowProp = MAKEINTATOM(FrameWindowAtom);

static void InitDialogWindow(HWND window, LPARAM argument) {
    HICON icon = LoadIcon(ProgramInstance, MAKEINTRESOURCE(IDI_DOCUMENT));
    SendMessage(window, WM_SETWINDOWICON, icon, 0);
    SetProp(window, FrameWindowProp, LOWORD(argument));
    switch (GetDialogKind(window)) {
        case IDM_HOROSCOPE:
            FitFrameToDialog(window);
            InitHoroscopeWindow(window);
            break;
        case IDM_GET_FILE:
            FillFileList(window, IDC_GET_LIST);
            break;
        case IDM_DELETE_FILE:
            FillFileList(window, IDC_DELETE_LIST);
            break;
        case IDM_BIRTH_INFO:
            FitFrameToDialog(window);
            ShowBirthRecord(window);
            break;
        case IDM_ABOUT:
            FitFrameToDialog(window);
            break;
    }
}

static void PaintDialogWindow(HWND window) {
    PAINTSTRUCT paint;
    HDC surface = BeginPaint(window, &paint);
    switch (GetDialogKind(window)) {
        case IDM_BIRTH_PLACE:
            PaintBirthplaceMap(window, surface);
            break;
        case IDM_HOROSCOPE:
            DecorateHoroscopeWindow(window, surface);
            break;
        case IDM_BIRTH_INFO:
            DecorateBirthInfoWindow(window, surface);
            break;
        case IDM_ABOUT:
            PaintAboutBox(window);
            break;
    }
    EndPaint(window, &paint);
}

// Every control draws black on light grey; the window behind them keeps the
// class background.
static HBRUSH ControlColours(HDC surface, WORD type) {
    switch (type) {
        case CTLCOLOR_MSGBOX:
            return FaceBrush;
        case CTLCOLOR_EDIT:
        case CTLCOLOR_LISTBOX:
        case CTLCOLOR_BTN:
        case CTLCOLOR_STATIC:
            SetBkColor(surface, RGB(192, 192, 192));
            SetTextColor(surface, RGB(0, 0, 0));
            return FaceBrush;
    }
    return 0;
}

static void DestroyDialogWindow(HWND window) {
    RemoveProp(window, FrameWindowProp);
    // The window's icon is not destroyed: LoadIcon hands every caller the
    // same icon, which the other document windows and the window class
    // still show.
    if (GetDialogKind(window) == IDM_BIRTH_INFO)
        ReadBirthFields(window);
}

BOOL DIALOGPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            InitDialogWindow(window, lParam);
            return 0;
        case WM_PAINT:
            PaintDialogWindow(window);
            return 0;
        case WM_CTLCOLOR:
            return ControlColours(wParam, HIWORD(lParam));
        case WM_DESTROY:
            DestroyDialogWindow(window);
            return 0;
        case WM_COMMAND:
            MdiDialogCommand(window, wParam, HIWORD(lParam));
            return 0;
    }
    return 0;
}

void FitFrameToDialog(HWND window) {
    HWND frame = GetParent(GetParent(window));
    if (IsZoomed(frame))
        return;
    RECT frameRect;
    RECT windowRect;
    GetWindowRect(frame, &frameRect);
    GetWindowRect(window, &windowRect);
    int extraHeight = (windowRect.top - frameRect.top) * 2 - 12;
    int extraWidth =
        windowRect.right <= frameRect.right ? 8 : windowRect.right - frameRect.right + 12;

    RECT frameClient;
    RECT windowClient;
    GetClientRect(frame, &frameClient);
    GetClientRect(window, &windowClient);
    int width = frameClient.right + extraWidth;
    int height = windowClient.bottom + extraHeight;

    RECT screen;
    GetWindowRect(GetDesktopWindow(), &screen);
    MoveWindow(frame, screen.right / 2 - width / 2, screen.bottom / 2 - height / 2, width, height,
               TRUE);
}
