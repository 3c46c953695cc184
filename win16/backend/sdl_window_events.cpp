#include "backend/sdl_window_events.h"

#include <algorithm>

namespace win16::backend {

namespace {

// How long the keyboard focus may be with none of the program's windows
// before the program counts as left: when one of its windows hides (a popup
// menu) the focus passes through nobody on its way to the next.
constexpr Uint32 kFocusGraceMs = 150;

void OffsetBy(RECT& r, int dx, int dy) {
    r.left += dx, r.right += dx, r.top += dy, r.bottom += dy;
}

} // namespace

void SdlWindowEvents::handle(const SDL_WindowEvent& e, DWORD time) {
    InputEvent in;
    in.time = time;
    in.window = windows_.windowOf(e.windowID);
    SdlShown* found = in.window ? windows_.find(in.window) : nullptr;
    if (!found)
        return;
    SdlShown& s = *found;
    switch (e.event) {
        case SDL_WINDOWEVENT_MOVED:
            if (s.minimized || s.moves.isEcho(e.data1, e.data2))
                return;
            in.kind = InputEvent::Kind::Placed;
            in.rect = s.rect;
            OffsetBy(in.rect, Unscaled(e.data1, scale_) - s.rect.left,
                     Unscaled(e.data2, scale_) - s.rect.top);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (s.minimized || s.sizes.isEcho(e.data1, e.data2))
                return;
            in.kind = InputEvent::Kind::Placed;
            in.rect = s.rect;
            in.rect.right = in.rect.left + std::max(1, e.data1 / scale_);
            in.rect.bottom = in.rect.top + std::max(1, e.data2 / scale_);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            in.kind = InputEvent::Kind::Close;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (s.minimized)
                return;
            s.minimized = true;
            in.kind = InputEvent::Kind::Minimized;
            break;
        case SDL_WINDOWEVENT_RESTORED:
            if (!s.minimized)
                return;
            s.minimized = false;
            in.kind = InputEvent::Kind::Restored;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            keyboard_.focusArrived();
            focusLostAt_ = 0;
            // A popup menu is part of the open menu, not a window of its own.
            if (s.popupMenu || (!programLeft_ && in.window == focused_))
                return;
            programLeft_ = false;
            focused_ = in.window;
            in.kind = InputEvent::Kind::Activated;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focusLostAt_ = std::max<Uint32>(1, SDL_GetTicks());
            return;
        default:
            return;
    }
    QueueInput(in);
}

void SdlWindowEvents::noticeFocusLeaving(DWORD time) {
    if (!focusLostAt_ || SDL_GetTicks() - focusLostAt_ < kFocusGraceMs)
        return;
    focusLostAt_ = 0;
    if (SDL_GetKeyboardFocus() || programLeft_)
        return;
    programLeft_ = true;
    InputEvent in;
    in.time = time;
    in.kind = InputEvent::Kind::Deactivated;
    QueueInput(in);
}

int SdlWindowEvents::msUntilFocusCounts() const {
    if (!focusLostAt_)
        return -1;
    const Uint32 waited = SDL_GetTicks() - focusLostAt_;
    return waited < kFocusGraceMs ? int(kFocusGraceMs - waited) : 0;
}

} // namespace win16::backend
