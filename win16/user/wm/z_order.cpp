// Bringing a window to the front of its siblings, and for a top-level window
// the windows that it owns with it.
#include "user/wm/z_order.h"

#include "backend/backend.h"
#include "user/wm/paint.h"
#include "user/wm/window_object.h"

namespace win16::user {

void BringToFront(Window& w) {
    if (IsFirstAmongSiblings(w))
        return;
    NoteLayoutChanged();
    Restack(w, HWND_TOP);
    if (IsTopLevel(w)) {
        // Windows that w owns stay above it.
        for (HWND h : AllWindows()) {
            Window* owned = FindWindowObject(h);
            if (owned && owned->owner == w.handle && IsTopLevel(*owned) && owned != &w)
                Restack(*owned, HWND_TOP);
        }
        // Only this one goes up on the display: raising others would take
        // the focus from the window the user chose, and the window manager
        // keeps owned windows above their owner.
        backend::Current().raiseWindow(w.handle);
    } else if (w.style & WS_VISIBLE) {
        InvalidateWhole(w);
    }
}

} // namespace win16::user
