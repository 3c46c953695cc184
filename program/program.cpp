// The program-wide state, living for the whole run.
#include "program/program.h"

HINSTANCE ProgramInstance = 0;
HWND FrameWindow = 0;
HWND MdiClientWindow = 0;
HBRUSH FaceBrush = 0;
HPEN ShadowPen = 0;
HPEN HighlightPen = 0;
HBRUSH BackgroundBrush = 0;
// Starts zeroed, so every slot is free at first.
OpenDialogSlot OpenDialogTable[OpenDialogSlots];
int ListItemHeight = 0;
int IconWidth = 0;
HICON ListIcon = 0;
COLORREF ListSelectedTextColour = 0;
COLORREF ListSelectedBackColour = 0;
COLORREF ListTextColour = 0;
COLORREF ListBackColour = 0;
int ListTextOffset = 0;

// Returns 0 when the bitmap cannot be found, loaded or locked.
static HBRUSH MakeBackgroundBrush(HINSTANCE instance) {
    HRSRC found = FindResource(instance, "BACKBR", RT_BITMAP);
    if (found == 0)
        return 0;
    HGLOBAL loaded = LoadResource(instance, found);
    if (loaded == 0)
        return 0;
    HBRUSH brush = 0;
    // The brush is made while the resource is still loaded, because packed points into it.
    if (const void* packed = LockResource(loaded))
        brush = CreateDIBPatternBrushPt(packed, DIB_RGB_COLORS);
    FreeResource(loaded);
    return brush;
}

void CreateSharedObjects(HINSTANCE instance) {
    FaceBrush = CreateSolidBrush(RGB(192, 192, 192));
    ShadowPen = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    HighlightPen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    BackgroundBrush = MakeBackgroundBrush(instance);
}

void DeleteSharedObjects() {
    HGDIOBJ objects[] = {BackgroundBrush, FaceBrush, ShadowPen, HighlightPen};
    for (HGDIOBJ object : objects) {
        if (object != 0)
            DeleteObject(object);
    }
    // Clearing the handles keeps a second call from deleting the same objects again.
    BackgroundBrush = FaceBrush = 0;
    ShadowPen = HighlightPen = 0;
}

// Takes the first free slot, and returns 0 with nothing stored when all are in use. Duplicates are
// not looked for: a window added twice holds two slots, and RemoveOpenDialog frees one per call.
BOOL AddOpenDialog(HWND window, DLGPROC procedure) {
    for (OpenDialogSlot& slot : OpenDialogTable) {
        if (slot.window == 0) {
            slot = OpenDialogSlot{window, procedure};
            return 1;
        }
    }
    return 0;
}

// Hands back the procedure the slot held, or nullptr for a window not in the table. The other
// slots stay where they are, so gaps can arise and a scan must not stop at the first free slot.
DLGPROC RemoveOpenDialog(HWND window) {
    for (OpenDialogSlot& slot : OpenDialogTable) {
        if (slot.window == window) {
            DLGPROC procedure = slot.procedure;
            slot = OpenDialogSlot{0, nullptr};
            return procedure;
        }
    }
    return nullptr;
}

void PostToFrame(HWND dialog, WORD command) {
    HWND frame = GetProp(dialog, MAKEINTATOM(FrameWindowAtom));
    // A dialog without the frame property falls back on the program's main frame.
    if (frame == 0)
        frame = FrameWindow;
    PostMessage(frame, WM_COMMAND, command, 0);
}

void MarkClosing(HWND window) {
    // The value only has to be nonzero, because GetProp gives 0 for an absent property.
    SetProp(window, MAKEINTATOM(ClosingAtom), 1);
}

BOOL IsClosing(HWND window) {
    return GetProp(window, MAKEINTATOM(ClosingAtom)) != 0;
}
