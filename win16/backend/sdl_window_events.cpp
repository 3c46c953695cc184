#include "backend/sdl_window_events.h"

#include <algorithm>

#include "backend/sdl_x11.h"

namespace win16::backend {

namespace {

// How long the keyboard focus may be with none of the program's windows
// before the program counts as left: when one of its windows hides (a popup
// menu) the focus passes through nobody on its way to the next.
constexpr Uint32 kFocusGraceMs = 150;

// How long a window manager may take to iconify, restore, move or size a
// window when asked, before the program counts the request as refused.
constexpr Uint32 kStateGraceMs = 400;

bool EqualPlace(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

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
            // A move that comes with maximizing or its end is told with it.
            if (!s.minimized && followMaximized(s, time))
                return;
            if (s.minimized || s.moves.isEcho(e.data1, e.data2))
                return;
            in.kind = InputEvent::Kind::Placed;
            in.rect = s.rect;
            OffsetBy(in.rect, Unscaled(e.data1, scale_) - s.rect.left,
                     Unscaled(e.data2, scale_) - s.rect.top);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (!s.minimized && followMaximized(s, time))
                return;
            if (s.minimized || s.sizes.isEcho(e.data1, e.data2))
                return;
            // SDL reports the size; where the window manager put it at the
            // same time (tiling it) is read from the desktop.
            followPlace(s, time, true);
            return;
        case SDL_WINDOWEVENT_CLOSE:
            in.kind = InputEvent::Kind::Close;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            // Hidden while the layer shows it: the desktop's doing.
            if (s.visible)
                s.hiddenByDesktop = true;
            followState(s, time);
            return;
        case SDL_WINDOWEVENT_SHOWN:
            s.hiddenByDesktop = false;
            followState(s, time);
            // The first place of a window is the window manager's to choose.
            if (!s.minimized)
                followPlace(s, time, false);
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_EXPOSED:
            followState(s, time);
            if (!s.minimized)
                followMaximized(s, time);
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            keyboard_.focusArrived();
            focusLostAt_ = 0;
            followState(s, time);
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

// Iconified or not, as the desktop has the window: however it was hidden
// and shown (a key of the window manager's, a task bar, a workspace
// switch), the layer ends up as the desktop says. While a request of the
// layer's own is on its way the desktop is given a moment to carry it out;
// a window manager that never does (one without icons) leaves the window
// as it was.
void SdlWindowEvents::followState(SdlShown& s, DWORD time) {
    if (!s.window || !s.visible)
        return;
    const DesktopView view = DesktopViewOf(s.window);
    bool iconic;
    if (view.known) {
        iconic = view.iconic;
    } else {
        const Uint32 flags = SDL_GetWindowFlags(s.window);
        iconic = (flags & SDL_WINDOW_MINIMIZED) != 0;
    }
    if (s.stateAskedAt) {
        if (iconic == s.minimized) {
            s.stateAskedAt = 0; // carried out
            return;
        }
        if (SDL_GetTicks() - s.stateAskedAt < kStateGraceMs)
            return;
        s.stateAskedAt = 0; // refused
    }
    // Out of view but not iconic: on another workspace, as it was.
    if (!iconic && view.known && !view.mapped)
        return;
    if (iconic == s.minimized)
        return;
    s.minimized = iconic;
    InputEvent in;
    in.time = time;
    in.window = s.hwnd;
    in.kind = iconic ? InputEvent::Kind::Minimized : InputEvent::Kind::Restored;
    // Window managers keep a window maximized while it is an icon: it comes
    // back maximized, and the layer restores it so.
    SDL_Rect place;
    if (!iconic && maximizedNow(s, view, place)) {
        s.desktopMaximized = true;
        s.maximizedTold.expect(1, 0);
        s.unmaximizeAskedAt = 0;
        s.rect = rectOf(place);
        in.kind = InputEvent::Kind::Maximized;
        in.rect = s.rect;
    }
    QueueInput(in);
}

// Maximized by the window manager or not, as the desktop has the window
// (_NET_WM_STATE where X11 tells it, else SDL's own view): the layer takes
// the window into that state at the place the desktop gave it, before any
// move or size that came with it, so that the normal place it remembers is
// the one from before. A window that the layer asked to be given back
// gets a moment for it; if the window manager keeps it maximized, so does
// the layer. True when the state changed.
bool SdlWindowEvents::followMaximized(SdlShown& s, DWORD time) {
    if (!s.window || !s.visible || s.popupMenu)
        return false;
    const DesktopView view = DesktopViewOf(s.window);
    if (view.known && !view.mapped)
        return false;
    SDL_Rect place;
    const bool maximized = maximizedNow(s, view, place);
    if (s.unmaximizeAskedAt) {
        if (!maximized) {
            s.unmaximizeAskedAt = 0; // carried out
            return false;
        }
        if (SDL_GetTicks() - s.unmaximizeAskedAt < kStateGraceMs)
            return false;
        s.unmaximizeAskedAt = 0; // refused
    }
    if (maximized == s.desktopMaximized)
        return false;
    s.desktopMaximized = maximized;
    s.maximizedTold.expect(maximized, 0);
    // Later moves and sizes are measured from here.
    s.rect = rectOf(place);
    InputEvent in;
    in.time = time;
    in.window = s.hwnd;
    in.kind = maximized ? InputEvent::Kind::Maximized : InputEvent::Kind::Unmaximized;
    in.rect = s.rect;
    QueueInput(in);
    return true;
}

bool SdlWindowEvents::maximizedNow(SdlShown& s, const DesktopView& view, SDL_Rect& place) const {
    if (view.known) {
        place = view.place;
        return view.maximized;
    }
    SDL_GetWindowPosition(s.window, &place.x, &place.y);
    SDL_GetWindowSize(s.window, &place.w, &place.h);
    return (SDL_GetWindowFlags(s.window) & SDL_WINDOW_MAXIMIZED) != 0;
}

RECT SdlWindowEvents::rectOf(const SDL_Rect& place) const {
    const int left = Unscaled(place.x, scale_), top = Unscaled(place.y, scale_);
    return RECT{left, top, left + std::max(1, place.w / scale_),
                top + std::max(1, place.h / scale_)};
}

// Where the window is on the screen, when the window manager has put it
// somewhere that SDL did not report (the first place, or a tiling).
void SdlWindowEvents::followPlace(SdlShown& s, DWORD time, bool sized) {
    const DesktopView view = DesktopViewOf(s.window);
    RECT now = s.rect;
    if (view.known && view.mapped) {
        const int x = view.place.x, y = view.place.y;
        if (x != s.rect.left * scale_ || y != s.rect.top * scale_) {
            if (!s.moves.isEcho(x, y))
                OffsetBy(now, Unscaled(x, scale_) - s.rect.left, Unscaled(y, scale_) - s.rect.top);
        }
        if (!sized) {
            now.right = now.left + std::max(1, view.place.w / scale_);
            now.bottom = now.top + std::max(1, view.place.h / scale_);
        }
    }
    if (sized) {
        int w = 0, h = 0;
        SDL_GetWindowSize(s.window, &w, &h);
        now.right = now.left + std::max(1, w / scale_);
        now.bottom = now.top + std::max(1, h / scale_);
    }
    if (EqualPlace(now, s.rect))
        return;
    InputEvent in;
    in.time = time;
    in.window = s.hwnd;
    in.kind = InputEvent::Kind::Placed;
    in.rect = now;
    QueueInput(in);
}

void SdlWindowEvents::noticeRefusedStates(DWORD time) {
    for (SdlShown* s : windows_.all()) {
        if (s->stateAskedAt && SDL_GetTicks() - s->stateAskedAt >= kStateGraceMs)
            followState(*s, time);
        if (s->unmaximizeAskedAt && SDL_GetTicks() - s->unmaximizeAskedAt >= kStateGraceMs &&
            !s->minimized)
            followMaximized(*s, time);
        if (s->placeAskedAt && SDL_GetTicks() - s->placeAskedAt >= kStateGraceMs) {
            s->placeAskedAt = 0;
            if (s->window && s->visible && !s->minimized && !s->popupMenu)
                followPlace(*s, time, false);
        }
    }
}

int SdlWindowEvents::msUntilStateCounts() {
    int due = -1;
    for (SdlShown* s : windows_.all())
        for (Uint32 asked : {s->stateAskedAt, s->placeAskedAt, s->unmaximizeAskedAt}) {
            if (!asked)
                continue;
            const Uint32 waited = SDL_GetTicks() - asked;
            const int left = waited < kStateGraceMs ? int(kStateGraceMs - waited) : 0;
            due = due < 0 ? left : std::min(due, left);
        }
    return due;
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
