// The frame window: its menu, the MDI client, and the commands that reach it
// from the menu and from the document windows.
#include "dialogs/mdi_dialog.h"
#include "shell/shell.h"

static void CreateMdiClient(HWND frame) {
    HMENU menu = GetMenu(frame);
    HMENU windowMenu = GetSubMenu(menu, 2);
    SetWindowWord(frame, FrameMenuWord, menu);
    SetWindowWord(frame, FrameWindowMenuWord, windowMenu);
    CLIENTCREATESTRUCT client{windowMenu, FirstWindowListId};
    MdiClientWindow =
        CreateWindow("MDICLIENT", nullptr, WS_CHILD | WS_CLIPCHILDREN | MDIS_ALLCHILDSTYLES, 0, 0,
                     0, 0, frame, 0, ProgramInstance, &client);
    if (MdiClientWindow != 0)
        ShowWindow(MdiClientWindow, SW_SHOW);
}

static void DeleteSharedObjects() {
    HGDIOBJ objects[] = {BackgroundBrush, FaceBrush, ShadowPen, HighlightPen};
    for (HGDIOBJ object : objects) {
        if (object != 0)
            DeleteObject(object);
    }
    BackgroundBrush = FaceBrush = 0;
    ShadowPen = HighlightPen = 0;
}

WORD TemplateForCommand(WORD command) {
    switch (command) {
        case CmdBirthPlace:
            return 480;
        case CmdHoroscope:
            return 261;
        case CmdGetFile:
            return 460;
        case CmdDeleteFile:
            return 450;
        case CmdBirthInfo:
            return 490;
        case CmdAbout:
            return 470;
    }
    return 0;
}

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
    if (menus == 0)
        menus = MAKELONG(GetWindowWord(frame, FrameMenuWord),
                         GetWindowWord(frame, FrameWindowMenuWord));
    SendMessage(MdiClientWindow, WM_MDISETMENU, FALSE, menus);
    DrawMenuBar(frame);
}

static LRESULT FrameCommand(HWND frame, WPARAM command, LPARAM lParam) {
    switch (command) {
        case CmdExit:
            PostMessage(frame, WM_CLOSE, 0, 0);
            return 0;
        case CmdBirthPlace:
        case CmdHoroscope:
        case CmdGetFile:
        case CmdDeleteFile:
        case CmdBirthInfo:
        case CmdAbout:
            OpenDocumentWindow(frame, command);
            return 0;
        case CmdNew:
            NewRecord(frame);
            return 0;
        case CmdTile:
            SendMessage(MdiClientWindow, WM_MDITILE, 0, 0);
            return 0;
        case CmdCascade:
            SendMessage(MdiClientWindow, WM_MDICASCADE, 0, 0);
            return 0;
        case CmdArrangeIcons:
            SendMessage(MdiClientWindow, WM_MDIICONARRANGE, 0, 0);
            return 0;
        case CmdCloseAll:
            CloseAllDocuments();
            return 0;
        case CmdSerious:
        case CmdSilly:
            SetPreference(frame, command);
            return 0;
        case CmdHelpTopics:
            WinHelp(frame, HelpFileName, HELP_INDEX, 0);
            return 0;
        case CmdSetFrameMenu:
            SetFrameMenu(frame, lParam);
            return 0;
    }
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
            PostMessage(frame, WM_FRAMECLOSE, 0, 0);
            return 0;
        case WM_FRAMECLOSE:
            DestroyWindow(frame);
            return 0;
        case WM_ERASEBKGND:
            SetClassWord(frame, GCW_HBRBACKGROUND, BackgroundBrush);
            return DefWindowProc(frame, message, wParam, lParam);
        case WM_COMMAND:
            return FrameCommand(frame, wParam, lParam);
    }
    return DefFrameProc(frame, MdiClientWindow, message, wParam, lParam);
}

void PostToFrame(HWND dialog, WORD command) {
    HWND frame = GetProp(dialog, MAKEINTATOM(FrameWindowAtom));
    if (frame == 0)
        frame = FrameWindow;
    PostMessage(frame, WM_COMMAND, command, 0);
}
