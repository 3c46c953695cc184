// The program-wide state that every window file may use: the instance, the
// frame and its MDI client, the shared drawing objects, the table of open
// document windows, the sizes and colours of the file lists' items, the way a
// document window asks the frame for a command.
#pragma once

#include <win16/win16.h>

extern HINSTANCE ProgramInstance;
extern HWND FrameWindow;
extern HWND MdiClientWindow;

// The shared drawing objects: made at start-up, deleted with the frame.
extern HBRUSH FaceBrush;       // light grey
extern HPEN ShadowPen;         // dark grey, 1 pixel
extern HPEN HighlightPen;      // white, 1 pixel
extern HBRUSH BackgroundBrush; // the pattern of the bitmap "BACKBR"
void CreateSharedObjects(HINSTANCE instance);
void DeleteSharedObjects();

// The open document windows that get the dialog keyboard handling.
constexpr int OpenDialogSlots = 20;
struct OpenDialogSlot {
    HWND window;
    DLGPROC procedure;
};
extern OpenDialogSlot OpenDialogTable[OpenDialogSlots];
BOOL AddOpenDialog(HWND window, DLGPROC procedure);
DLGPROC RemoveOpenDialog(HWND window);

// Shared by the file lists, set again at each document window's creation.
extern int ListItemHeight;
extern int IconWidth;
extern HICON ListIcon;
// The list drawing values, read from the system each time a file list is
// filled and shared by both lists.
extern COLORREF ListSelectedTextColour;
extern COLORREF ListSelectedBackColour;
extern COLORREF ListTextColour;
extern COLORREF ListBackColour;
extern int ListTextOffset;

// The document window's property that holds its frame, by integer atom.
constexpr WORD FrameWindowAtom = 0x100;
// Set from a document window's close until it is gone: a window that is
// being closed shows no entry problems.
constexpr WORD ClosingAtom = 0x101;
void MarkClosing(HWND window);
BOOL IsClosing(HWND window);

// A document window's request to the frame, handled after the current message.
void PostToFrame(HWND dialog, WORD command);
