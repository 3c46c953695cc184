// Operations that the window manager's files share among themselves.
#pragma once

#include "user/wm/window_object.h"

namespace win16::user {

// Painting (paint.cpp)
void InvalidateArea(Window& w, const RECT& clientRect, bool erase, bool withChildren);
void InvalidateWhole(Window& w);  // frame, client and every descendant
void ExposeParentArea(Window& w); // the parent area that w covered
// The parent area that w covered at `oldRect` and no longer covers.
void ExposeVacatedArea(Window& w, const RECT& oldRect);
void ForgetPainting(Window& w);
bool FindWindowToPaint(HWND* out);
void PaintFrameNow(Window& w);
void PresentDirtyWindows();
void MarkCanvasDirty(Window& top);
void SizeCanvas(Window& top);

// Frames (nonclient.cpp)
RECT CalcClientRect(const Window& w, const RECT& windowRect);
int FrameHitTest(const Window& w, POINT screen);
int FrameThickness(DWORD style, DWORD exStyle); // the border's width on each side
void PaintFrame(Window& w);
RECT DefaultClientRect(const Window& w, const RECT& windowRect);
void PressCaptionBox(Window& w, int hit);
// Follows the mouse while a caption box is held; false when none is.
bool TrackCaptionBox(POINT screen, bool released);

// Focus and activation (focus.cpp)
// Moves focus, capture and (unless only disabled) activation away from w.
void WindowGoingAway(Window& w, bool deactivate = true);
void ActivateWindow(HWND top, WPARAM how);
HWND ActiveWindow();
HWND NextToActivate(HWND leaving);

// Positions (window_pos.cpp)
void ShowNewWindow(Window& w);
void PlaceTopLevel(Window& w);
// The rectangle at (x, y) of that size kept within 16-bit coordinates, as the
// original platform stores them: no window costs more than that range allows.
RECT RectInCoordinateRange(long long x, long long y, long long width, long long height);

// Stacking (z_order.cpp): w to the front of its siblings; a top-level
// window takes the windows it owns along above it.
void BringToFront(Window& w);

// Input (input.cpp)
void ForgetInputFor(HWND hwnd);
bool TakeInputMessage(MSG* msg, HWND filter, UINT first, UINT last, bool remove);
void BeginTracking(HWND hwnd, WPARAM command, POINT screen);
bool SynthesizeMouseMove();

// Message queue (message_queue.cpp)
void ForgetMessagesFor(HWND hwnd);
void KeepAliveUntilSendsReturn(std::unique_ptr<Window> w);

// Starting afresh (automation)
void ResetMessageQueue();
void ResetFocus();
void ResetInput();
void ResetProgramClasses(); // all but the CS_GLOBALCLASS (system) classes
void ResetPainting();

} // namespace win16::user
