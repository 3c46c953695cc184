// Bringing a window to the front of its siblings, and for a top-level window
// the windows that it owns with it.
#include "backend/backend.h"
#include "user/wm/window_internal.h"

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
        for (auto it = Desktop().children.rbegin(); it != Desktop().children.rend(); ++it)
            backend::Current().raiseWindow(*it);
    } else if (w.style & WS_VISIBLE) {
        InvalidateWhole(w);
    }
}

} // namespace win16::user
