// The application shell: start-up, the message loop, the frame window and its
// commands.
#pragma once

#include <win16/win16.h>

#include "program/program.h"
#include "resources/ids.h"

// The frame's deferred close, posted to itself.
constexpr UINT WM_FRAMECLOSE = 2224;

// The frame's extra bytes: its own menu and that menu's "&Window" popup.
constexpr int FrameMenuWord = 0;
constexpr int FrameWindowMenuWord = 2;
constexpr int FrameExtraBytes = 4;

constexpr char FrameClassName[] = "Peltrane:MDIFrame";
constexpr char HelpFileName[] = "ZODIKON.hlp";

BOOL StartApplication(HINSTANCE instance);
BOOL CreateFrameWindow(HINSTANCE instance, int showState);
// Runs the message loop until the quit request; returns its value.
int RunMessageLoop();
// One message through the loop's steps: MDI keys, dialog keys, dispatch.
void HandleLoopMessage(MSG& msg);

LRESULT MDIFRAMEWNDPROC(HWND frame, UINT message, WPARAM wParam, LPARAM lParam);
BOOL FINDSAMEDLG(HWND window, LPARAM kind);
BOOL RESETINFO(HWND window, LPARAM unused);
BOOL CLEARCONTROLS(HWND window, LPARAM unused);

BOOL FindOpenDialog(HWND frame, WORD kind);
WORD TemplateForCommand(WORD command);
void CloseAllDocuments();
void NewRecord(HWND frame);
void SetPreference(HWND frame, WORD item);
