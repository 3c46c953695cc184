// Operations that the window manager's files share among themselves.
#pragma once

#include "backend/backend.h"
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
// Moves the focus from a control of a window being minimized to the window.
void FocusOntoMinimized(HWND hwnd);
// The top-left corner of the n-th icon slot of an area: rows from the bottom
// up, each tall enough for the icon and a four-line title below it.
POINT IconSlotPosition(const RECT& area, int slot);
int IconRowHeight();
// The font of the titles under the icons.
HFONT IconTitleFont();
void FocusBackIntoRestored(HWND hwnd);

// timers.cpp: a due timer's WM_TIMER; the wait for input that a due timer
// ends (on the real clock); a window's timers going with it.
bool TakeTimerMessage(MSG* msg, HWND filter, UINT first, UINT last, bool remove);
void WaitForInputOrTimer();
void ForgetTimersFor(HWND hwnd);
void ResetTimers();

// caret.cpp: the caret hides while a window that may cover it paints.
void HideCaretForPaint(HWND painting);
void ShowCaretAfterPaint(HWND painting);
void ResetCaret();
HWND ActiveWindow();
HWND NextToActivate(HWND leaving);

// Positions (window_pos.cpp)
void ShowNewWindow(Window& w);
void PlaceTopLevel(Window& w);
// The title that the desktop shows for a top-level window: its own, or for a
// window without one (a message box with an empty caption), its owner's.
std::string DesktopTitleOf(const Window& w);
// The rectangle at (x, y) of that size kept within 16-bit coordinates, as the
// original platform stores them: no window costs more than that range allows.
RECT RectInCoordinateRange(long long x, long long y, long long width, long long height);

// Stacking (z_order.cpp): w to the front of its siblings; a top-level
// window takes the windows it owns along above it.
void BringToFront(Window& w);

// Input (input.cpp)
void ForgetInputFor(HWND hwnd);
// Lets go of every key and button believed held, and of a drag.
void ForgetHeldInput();
// TranslateMessage was asked for the key press last taken: its text counts.
void NoteKeyTranslated();
bool TakeInputMessage(MSG* msg, HWND filter, UINT first, UINT last, bool remove);
void BeginTracking(HWND hwnd, WPARAM command, POINT screen);
bool SynthesizeMouseMove();

// The window manager's doings (desktop_events.cpp)
void TakeDesktopEvent(const backend::InputEvent& e);
// A click on, or a close of, a disabled owner brings its modal window forward.
void BringModalWindowForward(Window& owner);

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
