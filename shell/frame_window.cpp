// The frame window: its menu, the MDI client, and the commands that reach it
// from the menu and from the document windows.
#include "dialogs/mdi_dialog.h"
#include "records/birth_info_window.h"
#include "shell/shell.h"

// Runs inside the frame's WM_CREATE, so MdiClientWindow is already set when CreateFrameWindow
// tests it.
static void CreateMdiClient(HWND frame) {
    HMENU menu = GetMenu(frame);
    HMENU windowMenu = GetSubMenu(menu, 2);
    // Document windows can put another menu on the frame, so its own two handles are kept here for
    // SetFrameMenu to bring back.
    SetWindowWord(frame, FrameMenuWord, menu);
    SetWindowWord(frame, FrameWindowMenuWord, windowMenu);
    CLIENTCREATESTRUCT client{windowMenu, IDM_FIRST_WINDOW};
    // The zero size does not last: DefFrameProc fits the client to the frame at each WM_SIZE.
    MdiClientWindow =
        CreateWindow("MDICLIENT", nullptr, WS_CHILD | WS_CLIPCHILDREN | MDIS_ALLCHILDSTYLES, 0, 0,
                     0, 0, frame, 0, ProgramInstance, &client);
    if (MdiClientWindow != 0)
        ShowWindow(MdiClientWindow, SW_SHOW);
}

// Gives 0 for a command that opens no document window. The two numbers usually differ:
// IDM_BIRTH_INFO is 265, its template 490.
WORD TemplateForCommand(WORD command) {
    switch (command) {
        case IDM_BIRTH_PLACE:
            return IDD_BIRTH_PLACE;
        case IDM_HOROSCOPE:
            return IDD_HOROSCOPE;
        case IDM_GET_FILE:
            return IDD_GET_FILE;
        case IDM_DELETE_FILE:
            return IDD_DELETE_FILE;
        case IDM_BIRTH_INFO:
            return IDD_BIRTH_INFO;
        case IDM_ABOUT:
            return IDD_ABOUT;
    }
    return 0;
}

// Keeps to one window of a kind: FindOpenDialog brings an open one to the front, restored if it
// was an icon, and nothing new is made.
static void OpenDocumentWindow(HWND frame, WORD kind) {
    if (FindOpenDialog(frame, kind))
        return;
    HWND window = CreateMdiDialog(ProgramInstance, MAKEINTRESOURCE(TemplateForCommand(kind)),
                                  MdiClientWindow, DIALOGPROC, MAKELONG(frame, kind));
    if (window != 0)
        AddOpenDialog(window, DIALOGPROC);
}

// Puts a menu and its window-list popup on the frame; 0 brings back the
// frame's own.
static void SetFrameMenu(HWND frame, LPARAM menus) {
    // The low word is the menu, the high word the popup that receives the window list.
    if (menus == 0)
        menus = MAKELONG(GetWindowWord(frame, FrameMenuWord),
                         GetWindowWord(frame, FrameWindowMenuWord));
    // FALSE makes the client take the new menus rather than refresh the old; the bar shows them
    // only after DrawMenuBar.
    SendMessage(MdiClientWindow, WM_MDISETMENU, FALSE, menus);
    DrawMenuBar(frame);
}

static LRESULT FrameCommand(HWND frame, WPARAM command, LPARAM lParam) {
    switch (command) {
        case IDM_EXIT:
            // Takes the same way as the close box, so MayLeaveBirthInfo is asked there.
            PostMessage(frame, WM_CLOSE, 0, 0);
            return 0;
        case IDM_BIRTH_PLACE:
        case IDM_HOROSCOPE:
        case IDM_GET_FILE:
        case IDM_DELETE_FILE:
        case IDM_BIRTH_INFO:
        case IDM_ABOUT:
            OpenDocumentWindow(frame, command);
            return 0;
        case IDM_NEW:
            NewRecord(frame);
            return 0;
        case IDM_TILE:
            SendMessage(MdiClientWindow, WM_MDITILE, 0, 0);
            return 0;
        case IDM_CASCADE:
            SendMessage(MdiClientWindow, WM_MDICASCADE, 0, 0);
            return 0;
        case IDM_ARRANGE_ICONS:
            SendMessage(MdiClientWindow, WM_MDIICONARRANGE, 0, 0);
            return 0;
        case IDM_CLOSE_ALL:
            // Asked here because CloseAllDocuments does not ask; NewRecord asks for itself.
            if (MayLeaveBirthInfo())
                CloseAllDocuments();
            return 0;
        case IDM_SERIOUS:
        case IDM_SILLY:
            SetPreference(frame, command);
            return 0;
        case IDM_HELP_TOPICS:
            WinHelp(frame, HelpFileName, HELP_INDEX, 0);
            return 0;
        case IDM_SET_FRAME_MENU:
            SetFrameMenu(frame, lParam);
            return 0;
    }
    // Window-list items, numbered from IDM_FIRST_WINDOW, are handled by DefFrameProc, which
    // activates the document chosen.
    return DefFrameProc(frame, MdiClientWindow, WM_COMMAND, command, lParam);
}

LRESULT MDIFRAMEWNDPROC(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            CreateMdiClient(frame);
            return 0;
        case WM_DESTROY:
            DeleteSharedObjects();
            PostQuitMessage(0);
            return 0;
        case WM_CLOSE:
            // Destruction waits for a message of its own, so the handling of WM_CLOSE is over
            // before the frame goes.
            if (MayLeaveBirthInfo())
                PostMessage(frame, WM_FRAMECLOSE, 0, 0);
            return 0;
        case WM_FRAMECLOSE:
            DestroyWindow(frame);
            return 0;
        case WM_ERASEBKGND:
            // DefWindowProc erases with the class brush, so the current BackgroundBrush is put
            // there first.
            SetClassWord(frame, GCW_HBRBACKGROUND, BackgroundBrush);
            return DefWindowProc(frame, message, wParam, lParam);
        case WM_COMMAND:
            return FrameCommand(frame, wParam, lParam);
    }
    return DefFrameProc(frame, MdiClientWindow, message, wParam, lParam);
}
