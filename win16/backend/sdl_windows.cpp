/*
 * Keeps one record per window handle and, in per-window mode, mirrors it into a borderless SDL
 * window that is made when the handle is first placed as visible. Titles, icons and the last
 * canvas are stored as well as applied, so they can arrive before the SDL window exists. Each
 * place or size asked of the window manager is noted in the record, so that its answer can be told
 * from a change made by the desktop. In desktop mode the same records and stacking order are kept,
 * but no SDL window is touched.
 */
#include "backend/sdl_windows.h"

#include <algorithm>

#include "backend/sdl_x11.h"

namespace win16::backend {

// Plain division rounds towards zero, so negative values are turned positive, rounded up and
// negated again: at scale 2, -3 gives -((3 + 1) / 2) = -2, where -3 / 2 would give -1.
int Unscaled(int value, int scale) {
    return value >= 0 ? value / scale : -((-value + scale - 1) / scale);
}

SdlWindows::~SdlWindows() {
    for (auto& [hwnd, shown] : windows_)
        if (shown.window)
            SDL_DestroyWindow(shown.window);
}

// Records the wanted state first, then brings the SDL window into line in a fixed order: make or
// move, resizable, show or hide, and last iconify or restore.
void SdlWindows::place(HWND hwnd, const Placement& placement) {
    const RECT& rect = placement.rect;
    const bool visible = placement.visible;
    SdlShown& s = windows_[hwnd];
    s.hwnd = hwnd;
    s.rect = rect;
    s.visible = visible;
    s.popupMenu = placement.popupMenu;
    // A change of the layer's maximized state that is not its following of
    // what the desktop did is its own (its maximize or restore box).
    const bool ownChange =
        placement.maximized != s.layerMaximized && !s.maximizedTold.isEcho(placement.maximized, 0);
    // Must follow the comparison above, which needs the previous value.
    s.layerMaximized = placement.maximized;
    // A handle seen for the first time enters on top; a known one keeps its place in the stack,
    // which raise() changes.
    if (std::find(zOrder_.begin(), zOrder_.end(), hwnd) == zOrder_.end())
        zOrder_.insert(zOrder_.begin(), hwnd);
    if (desktop_)
        return;
    if (!s.window) {
        if (!visible)
            return; // made when first shown
        make(hwnd, s, placement);
        if (!s.window)
            return;
    } else if (!s.minimized) {
        // The window manager maximized the window and the layer restores it
        // (its restore box): the window manager is asked to take that back
        // before the window goes to its normal place.
        if (ownChange && s.desktopMaximized && !placement.maximized && !placement.minimized)
            unmaximize(s);
        // Skipped while the window is iconified; the new rect waits in the record and is applied
        // by the move() that follows the restore below.
        move(s, rect);
    }
    // A window the window manager maximized stays sizable by it, so that it
    // can give the window back its normal size.
    SDL_SetWindowResizable(s.window,
                           placement.resizable || s.desktopMaximized ? SDL_TRUE : SDL_FALSE);
    bool shownNow = (SDL_GetWindowFlags(s.window) & SDL_WINDOW_SHOWN) != 0;
    // A window that the desktop took out of view is not forced back by an ordinary placement; only
    // a restore by the layer clears that flag further down.
    if (visible && !shownNow && !s.hiddenByDesktop) {
        SDL_ShowWindow(s.window);
    } else if (!visible && shownNow) {
        SDL_Window* leaving = s.window;
        SDL_HideWindow(leaving);
        focusNextAfter(leaving, hwnd);
    }
    // A hidden window's iconic state is left alone, so a difference stays pending until a
    // placement that is visible.
    if (visible && placement.minimized != s.minimized) {
        s.minimized = placement.minimized;
        // The tick count can be 0, which here means that nothing was asked, so the time is raised
        // to at least 1.
        s.stateAskedAt = std::max<Uint32>(1, SDL_GetTicks());
        if (s.minimized) {
            SDL_MinimizeWindow(s.window);
        } else {
            s.hiddenByDesktop = false;
            SDL_RestoreWindow(s.window);
            move(s, rect);
        }
    }
}

// Creates the window hidden, so that its type, owner and icons are set before place() shows it. On
// failure s.window stays null and the next visible placement tries again.
void SdlWindows::make(HWND hwnd, SdlShown& s, const Placement& placement) {
    const RECT& rect = placement.rect;
    // The minimum of 1 is applied before scaling: an empty rect at scale 2 asks for 2 x 2 display
    // pixels, not a size of zero.
    const int w = std::max(1, rect.right - rect.left) * scale_;
    const int h = std::max(1, rect.bottom - rect.top) * scale_;
    Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
    if (placement.popupMenu)
        flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR;
    else if (placement.owner)
        flags |= SDL_WINDOW_SKIP_TASKBAR;
    s.window =
        SDL_CreateWindow(titles_[hwnd].c_str(), rect.left * scale_, rect.top * scale_, w, h, flags);
    if (!s.window)
        return;
    s.moves.expect(rect.left * scale_, rect.top * scale_);
    s.sizes.expect(w, h);
    // Events carry only the SDL id; this entry leads back to the handle and has to go when the
    // window does, as forget() sees to.
    byWindowId_[SDL_GetWindowID(s.window)] = hwnd;
    if (placement.owner && !placement.popupMenu) {
        auto owner = windows_.find(placement.owner);
        // An owner without an SDL window of its own cannot be linked to, but the window is still
        // marked as a dialog.
        if (owner != windows_.end() && owner->second.window)
            SDL_SetWindowModalFor(s.window, owner->second.window);
        MarkAsDialog(s.window);
    }
    if (!s.icons.empty())
        SetIcons(s.window, s.icons);
}

void SdlWindows::unmaximize(SdlShown& s) {
    // Cleared at once rather than on the desktop's answer, so that place() goes on to treat the
    // window as normal.
    s.desktopMaximized = false;
    s.unmaximizeAskedAt = std::max<Uint32>(1, SDL_GetTicks());
    if (!AskUnmaximized(s.window))
        SDL_RestoreWindow(s.window);
}

// Puts the window where the layer has it, and notes the request so that its
// answer is not taken for the window manager's doing.
void SdlWindows::move(SdlShown& s, const RECT& rect) {
    const int w = std::max(1, rect.right - rect.left) * scale_;
    const int h = std::max(1, rect.bottom - rect.top) * scale_;
    int cw, ch, cx, cy;
    SDL_GetWindowSize(s.window, &cw, &ch);
    // Size and position are compared separately, and a value that already holds is not asked for:
    // there would be no answer to expect.
    if (cw != w || ch != h) {
        s.sizes.expect(w, h);
        SDL_SetWindowSize(s.window, w, h);
        s.placeAskedAt = std::max<Uint32>(1, SDL_GetTicks());
    }
    SDL_GetWindowPosition(s.window, &cx, &cy);
    if (cx != rect.left * scale_ || cy != rect.top * scale_) {
        s.moves.expect(rect.left * scale_, rect.top * scale_);
        SDL_SetWindowPosition(s.window, rect.left * scale_, rect.top * scale_);
        s.placeAskedAt = std::max<Uint32>(1, SDL_GetTicks());
    }
}

// Without a window manager the keyboard focus of a window that goes (a
// closed popup menu) falls to nobody: it goes to the topmost window left.
void SdlWindows::focusNextAfter(SDL_Window* leaving, HWND hwnd) {
    if (SDL_GetKeyboardFocus() != leaving)
        return;
    for (HWND h : zOrder_) {
        auto it = windows_.find(h);
        // The leaving window is still in the records when this runs, so it has to be passed over
        // by its handle.
        if (h != hwnd && it != windows_.end() && it->second.window && it->second.visible) {
            SDL_SetWindowInputFocus(it->second.window);
            return;
        }
    }
}

// The order is updated in both modes; the SDL window is raised only if it is on view.
void SdlWindows::raise(HWND hwnd) {
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), hwnd), zOrder_.end());
    zOrder_.insert(zOrder_.begin(), hwnd);
    auto it = windows_.find(hwnd);
    if (!desktop_ && it != windows_.end() && it->second.window && it->second.visible &&
        !it->second.minimized)
        SDL_RaiseWindow(it->second.window);
}

void SdlWindows::forget(HWND hwnd) {
    auto it = windows_.find(hwnd);
    if (it != windows_.end()) {
        if (it->second.window) {
            // The id and the focus are both looked up through the live window, so these steps come
            // before it is destroyed. Erasing the record afterwards ends the pointers that find()
            // and all() gave out for it.
            byWindowId_.erase(SDL_GetWindowID(it->second.window));
            focusNextAfter(it->second.window, hwnd);
            SDL_DestroyWindow(it->second.window);
        }
        windows_.erase(it);
    }
    titles_.erase(hwnd);
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), hwnd), zOrder_.end());
}

void SdlWindows::title(HWND hwnd, const std::string& utf8) {
    titles_[hwnd] = utf8;
    auto it = windows_.find(hwnd);
    if (it != windows_.end() && it->second.window)
        SDL_SetWindowTitle(it->second.window, utf8.c_str());
}

// May create the record before the window is placed; make() applies the stored icons later.
void SdlWindows::icon(HWND hwnd, const std::vector<IconImage>& icons) {
    SdlShown& s = windows_[hwnd];
    s.hwnd = hwnd;
    s.icons = icons;
    if (s.window)
        SetIcons(s.window, s.icons);
}

void SdlWindows::present(HWND hwnd, const Canvas& canvas, const RECT& rect) {
    SdlShown& s = windows_[hwnd];
    s.hwnd = hwnd;
    // Only the address is kept, and expose() reads through it later, so the canvas must outlive
    // its use here, until another is presented or the window is forgotten.
    s.canvas = &canvas;
    s.rect = rect;
    if (!desktop_ && s.window)
        BlitCanvas(s.window, canvas, rect.right - rect.left, rect.bottom - rect.top, 0, 0, scale_,
                   true);
}

void SdlWindows::expose(Uint32 id) {
    auto it = byWindowId_.find(id);
    if (it == byWindowId_.end())
        return;
    SdlShown& s = windows_[it->second];
    if (s.window && s.canvas)
        BlitCanvas(s.window, *s.canvas, s.rect.right - s.rect.left, s.rect.bottom - s.rect.top, 0,
                   0, scale_, true);
}

HWND SdlWindows::windowOf(Uint32 id) const {
    auto it = byWindowId_.find(id);
    return it == byWindowId_.end() ? 0 : it->second;
}

// The pointer stays good while other windows are added, since map entries do not move, and ends
// with forget().
SdlShown* SdlWindows::find(HWND hwnd) {
    auto it = windows_.find(hwnd);
    return it == windows_.end() ? nullptr : &it->second;
}

POINT SdlWindows::screenPoint(Uint32 id, int x, int y) const {
    if (desktop_)
        return POINT{x / scale_, y / scale_};
    auto it = byWindowId_.find(id);
    SDL_Window* window = SDL_GetWindowFromID(id);
    if (it == byWindowId_.end() || !window)
        return POINT{x / scale_, y / scale_};
    int wx, wy;
    SDL_GetWindowPosition(window, &wx, &wy);
    // The event position is relative to the window, so the window's position is added before
    // dividing: a window at 100 and an event at 31 give 131 / 2 = 65 at scale 2.
    return POINT{(wx + x) / scale_, (wy + y) / scale_};
}

std::vector<SdlShown*> SdlWindows::all() {
    std::vector<SdlShown*> shown;
    for (auto& [hwnd, s] : windows_)
        shown.push_back(&s);
    return shown;
}

// Windows that have not been presented yet have no canvas to compose and are left out.
std::vector<const SdlShown*> SdlWindows::shownTopmostFirst() const {
    std::vector<const SdlShown*> shown;
    for (HWND hwnd : zOrder_) {
        auto found = windows_.find(hwnd);
        if (found != windows_.end() && found->second.visible && found->second.canvas)
            shown.push_back(&found->second);
    }
    return shown;
}

void BlitCanvas(SDL_Window* window, const Canvas& canvas, int width, int height, int x, int y,
                int scale, bool update) {
    SDL_Surface* target = SDL_GetWindowSurface(window);
    width = std::min(width, canvas.width);
    height = std::min(height, canvas.height);
    if (!target || width <= 0 || height <= 0)
        return;
    // The surface borrows the canvas pixels without copying. Its row length is that of the whole
    // canvas, so a narrower width still steps correctly: a canvas 100 wide has rows of 400 bytes
    // even when 60 columns are copied. The pixels are only read, which is why the const can be
    // cast away.
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(canvas.pixels.data()), width,
                                           height, 32, canvas.width * 4, SDL_PIXELFORMAT_RGB888);
    if (!source)
        return;
    SDL_Rect to{x * scale, y * scale, width * scale, height * scale};
    if (scale == 1)
        SDL_BlitSurface(source, nullptr, target, &to);
    else
        SDL_BlitScaled(source, nullptr, target, &to);
    SDL_FreeSurface(source);
    // With update false the copy stays in the window surface, so a caller can put several canvases
    // together and show them at once.
    if (update)
        SDL_UpdateWindowSurface(window);
}

} // namespace win16::backend
