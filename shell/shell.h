// The application shell: start-up, the shared drawing objects, the table of
// open document windows, the frame window and its commands.
#pragma once

#include <win16/win16.h>

// Commands that open a document window; the command is also the window's kind.
constexpr WORD CmdBirthPlace = 259;
constexpr WORD CmdHoroscope = 261;
constexpr WORD CmdGetFile = 262;
constexpr WORD CmdDeleteFile = 264;
constexpr WORD CmdBirthInfo = 265;
constexpr WORD CmdAbout = 304;

// The frame's other commands.
constexpr WORD CmdExit = 257;
constexpr WORD CmdNew = 260;
constexpr WORD CmdTile = 288;
constexpr WORD CmdCascade = 289;
constexpr WORD CmdArrangeIcons = 290;
constexpr WORD CmdCloseAll = 291;
constexpr WORD CmdSerious = 292;
constexpr WORD CmdSilly = 293;
constexpr WORD CmdHelpTopics = 336;
// Puts a menu on the frame: lParam MAKELONG(menu, window-list popup), or 0
// for the frame's own menu.
constexpr WORD CmdSetFrameMenu = 0x8000;
constexpr WORD FirstWindowListId = 320;

// The frame's deferred close, posted to itself.
constexpr UINT WM_FRAMECLOSE = 2224;

// The frame's extra bytes: its own menu and that menu's "&Window" popup.
constexpr int FrameMenuWord = 0;
constexpr int FrameWindowMenuWord = 2;
constexpr int FrameExtraBytes = 4;

constexpr char FrameClassName[] = "Peltrane:MDIFrame";
constexpr char MdiDialogClassName[] = "Peltrane:MDIDlg";
constexpr char HelpFileName[] = "ZODIKON.hlp";
constexpr int FrameMenuId = 200;

extern HINSTANCE ProgramInstance;
extern HWND FrameWindow;
extern HWND MdiClientWindow;
extern HBRUSH FaceBrush;
extern HPEN ShadowPen;
extern HPEN HighlightPen;
extern HBRUSH BackgroundBrush;

// The open document windows that get the dialog keyboard handling.
constexpr int OpenDialogSlots = 20;
struct OpenDialogSlot {
    HWND window;
    DLGPROC procedure;
};
extern OpenDialogSlot OpenDialogTable[OpenDialogSlots];

BOOL StartApplication(HINSTANCE instance);
BOOL CreateFrameWindow(HINSTANCE instance, int showState);
// Runs the message loop until the quit request; returns its value.
int RunMessageLoop();
// One message through the loop's steps: MDI keys, dialog keys, dispatch.
void HandleLoopMessage(MSG& msg);

BOOL AddOpenDialog(HWND window, DLGPROC procedure);
DLGPROC RemoveOpenDialog(HWND window);

LRESULT MDIFRAMEWNDPROC(HWND frame, UINT message, WPARAM wParam, LPARAM lParam);
BOOL FINDSAMEDLG(HWND window, LPARAM kind);
BOOL RESETINFO(HWND window, LPARAM unused);
BOOL CLEARCONTROLS(HWND window, LPARAM unused);

BOOL FindOpenDialog(HWND frame, WORD kind);
WORD TemplateForCommand(WORD command);
void CloseAllDocuments();
void NewRecord(HWND frame);
void SetPreference(HWND frame, WORD item);
// A document window's request to the frame, handled after the current message.
void PostToFrame(HWND dialog, WORD command);
