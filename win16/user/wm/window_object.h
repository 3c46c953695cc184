// The window manager's records of windows (window_record.h) found by handle,
// and the queries that walk them. Other rooms of user/ (menus, MDI) read the
// records through FindWindowObject.
#pragma once

#include <memory>
#include <vector>

#include "user/wm/window_record.h"

namespace win16::user {

Window* FindWindowObject(HWND hwnd);
Window& Desktop();

bool IsTopLevel(const Window& w);
Window& TopLevelOf(Window& w);
// Whether the window and all its ancestors are shown (and drawing).
bool IsShown(const Window& w);
// Whether the window and all its ancestors are shown and drawing, and no
// ancestor is minimized (a minimized window shows only its icon).
bool IsDrawing(const Window& w);

// Positions of a window's rectangles in screen coordinates and in its
// top-level window's canvas.
POINT ClientOriginOnScreen(const Window& w);
RECT WindowRectOnScreen(const Window& w);
RECT ClientRectOnScreen(const Window& w);
POINT CanvasOffset(const Window& w); // canvas position of the window's parent-client (0, 0)
RECT WindowRectInCanvas(const Window& w);
RECT ClientRectInCanvas(const Window& w);

// Stacking among siblings: insertAfter is a sibling or HWND_TOP, HWND_BOTTOM
// (HWND_TOPMOST and HWND_NOTOPMOST stack as HWND_TOP and HWND_BOTTOM).
void Restack(Window& w, HWND insertAfter);
// Topmost windows (popup menus) stay above every other top-level window,
// whatever is raised or made after them.
void KeepTopmostInFront(Window& parent);
bool IsFirstAmongSiblings(const Window& w);

// A window was shown, hidden, moved or restacked; the input side takes the
// note and sends a mouse move to the window now under the pointer.
void NoteLayoutChanged();
bool TakeLayoutChange(); // whether one was noted since, and clears it

LRESULT Send(Window& w, UINT message, WPARAM wParam, LPARAM lParam);

// The table of all windows, for the window list of the automation and for
// walking; handles in creation order.
std::vector<HWND> AllWindows();
// Removes the window from the table; the object is handed back.
std::unique_ptr<Window> TakeWindowObject(HWND hwnd);
HWND AddWindowObject(std::unique_ptr<Window> w);

} // namespace win16::user
