// Device contexts: creation for windows, memory and the screen; the drawing
// state (colours, modes, alignment, clipping) and the device's capabilities.
#include "gdi/dc.h"

#include <algorithm>
#include <utility>

#include "backend/backend.h"
#include "kernel/handle_table.h"

namespace win16::gdi {
namespace {

// Keeps device contexts in one table keyed by handle; the functions that act on a handle look it
// up first and return a failure value when it is unknown. A surface context draws into the canvas
// in its target, while a memory context draws into the bitmap selected at that moment, looked up
// afresh on each use. DrawableRects combines bounds, visible rectangles and program clipping, and
// the clip functions narrow its result and store it back. SaveDC and RestoreDC stack whole copies
// of the drawing state, except that the bitmap is put back through SelectObject.
HandleTable<DeviceContext>& Contexts() {
    static HandleTable<DeviceContext> table;
    return table;
}

constexpr int kLogicalInch = 96;

// The bitmap stays 0 here, as surface contexts have none; CreateCompatibleDC fills it in
// afterwards.
DrawingState FreshState() {
    DrawingState state;
    state.pen = GetStockObject(BLACK_PEN);
    state.brush = GetStockObject(WHITE_BRUSH);
    state.font = GetStockObject(SYSTEM_FONT);
    return state;
}

// Cuts each rectangle by the hole, keeping what lies outside it.
std::vector<RECT> Subtract(const std::vector<RECT>& rects, const RECT& hole) {
    std::vector<RECT> out;
    for (const RECT& r : rects)
        AppendDifference(r, hole, out);
    return out;
}

// Judges by count alone, so two rectangles that touch are still a COMPLEXREGION, and the list must
// hold no empty rectangles.
int RegionKind(const std::vector<RECT>& rects) {
    if (rects.empty())
        return NULLREGION;
    return rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Shifts by the target's origin: with origin (10, 20), the rectangle 0, 0, 50, 50 becomes 10, 20,
// 60, 70.
RECT CanvasRect(const DeviceContext& dc, int left, int top, int right, int bottom) {
    const POINT o = dc.target.origin;
    return {left + o.x, top + o.y, right + o.x, bottom + o.y};
}

} // namespace

DeviceContext* FindDC(HDC dc) {
    return Contexts().find(dc);
}

Canvas* TargetCanvas(const DeviceContext& dc) {
    if (!dc.memory)
        return dc.target.canvas;
    // The handle is resolved on every call, so a bitmap that is no longer found gives nullptr
    // instead of a stale pointer.
    Bitmap* bitmap = FindBitmap(dc.state.bitmap);
    return bitmap ? &bitmap->canvas : nullptr;
}

bool IsMonochrome(const DeviceContext& dc) {
    if (!dc.memory)
        return false;
    Bitmap* bitmap = FindBitmap(dc.state.bitmap);
    return bitmap && bitmap->bitsPerPixel == 1;
}

std::vector<RECT> DrawableRects(const DeviceContext& dc) {
    std::vector<RECT> rects;
    Canvas* canvas = TargetCanvas(dc);
    if (!canvas)
        return rects;
    const RECT bounds{0, 0, canvas->width, canvas->height};
    // The target's visible rectangles do not apply to a memory context; its whole bitmap can be
    // drawn on.
    if (dc.memory) {
        rects.push_back(bounds);
    } else {
        for (const RECT& r : dc.target.clip) {
            RECT inside;
            if (Intersect(r, bounds, &inside))
                rects.push_back(inside);
        }
    }
    // The flag decides, not the list: hasClip with an empty list means that nothing may be drawn.
    if (dc.state.hasClip) {
        std::vector<RECT> narrowed;
        for (const RECT& r : rects)
            for (const RECT& c : dc.state.clip) {
                RECT both;
                if (Intersect(r, c, &both))
                    narrowed.push_back(both);
            }
        rects = std::move(narrowed);
    }
    return rects;
}

const Pen& CurrentPen(const DeviceContext& dc) {
    if (Pen* pen = FindPen(dc.state.pen))
        return *pen;
    return *FindPen(GetStockObject(BLACK_PEN));
}

const Brush& CurrentBrush(const DeviceContext& dc) {
    if (Brush* brush = FindBrush(dc.state.brush))
        return *brush;
    return *FindBrush(GetStockObject(WHITE_BRUSH));
}

HFONT CurrentFont(const DeviceContext& dc) {
    if (FindFont(dc.state.font))
        return dc.state.font;
    return GetStockObject(SYSTEM_FONT);
}

// The mask drops the top byte of the COLORREF, leaving only the three colour bytes to convert.
std::uint32_t DevicePixel(const DeviceContext& dc, COLORREF colour) {
    std::uint32_t pixel = ToPixel(colour & 0xFFFFFF);
    return IsMonochrome(dc) ? ToMonochrome(pixel) : pixel;
}

HDC CreateSurfaceDC(const SurfaceTarget& target) {
    auto dc = std::make_unique<DeviceContext>();
    dc->target = target;
    dc->state = FreshState();
    return Contexts().add(std::move(dc));
}

// Memory contexts are left alone, since removing one must also release its bitmap, which DeleteDC
// does.
void DeleteSurfaceDC(HDC handle) {
    DeviceContext* dc = FindDC(handle);
    if (dc && !dc->memory)
        Contexts().remove(handle);
}

HWND SurfaceWindow(HDC handle) {
    DeviceContext* dc = FindDC(handle);
    return dc && !dc->memory ? dc->target.window : 0;
}

} // namespace win16::gdi

using namespace win16::gdi;

HDC CreateCompatibleDC(HDC) {
    auto dc = std::make_unique<DeviceContext>();
    dc->memory = true;
    dc->state = FreshState();
    // A new memory context starts with the stock bitmap, so it has something to draw on before the
    // program selects its own.
    dc->state.bitmap = StockBitmap();
    return win16::gdi::Contexts().add(std::move(dc));
}

BOOL DeleteDC(HDC handle) {
    DeviceContext* dc = FindDC(handle);
    if (!dc)
        return FALSE;
    if (dc->memory) {
        // Only a bitmap that names this context as its owner is released. Without this it would go
        // on naming a handle that no longer exists.
        if (Bitmap* bitmap = FindBitmap(dc->state.bitmap); bitmap && bitmap->selectedInto == handle)
            bitmap->selectedInto = 0;
    }
    win16::gdi::Contexts().remove(handle);
    return TRUE;
}

int SaveDC(HDC handle) {
    DeviceContext* dc = FindDC(handle);
    if (!dc)
        return 0;
    dc->saved.push_back(dc->state);
    // The new depth doubles as the level number that RestoreDC accepts.
    return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC handle, int saved) {
    DeviceContext* dc = FindDC(handle);
    if (!dc)
        return FALSE;
    const int depth = static_cast<int>(dc->saved.size());
    // Negative values count back from the newest level: at depth 3, -1 gives level 3 and -3 gives
    // level 1. Zero stays 0 and fails the range check.
    const int level = saved < 0 ? depth + 1 + saved : saved;
    if (level < 1 || level > depth)
        return FALSE;
    // Copied out first, because the resize destroys this entry along with all newer ones.
    // Restoring level 2 of 3 leaves one saved state.
    DrawingState state = dc->saved[level - 1];
    dc->saved.resize(level - 1);
    // The bitmap goes back through SelectObject so that its owner is tracked.
    if (dc->memory && state.bitmap != dc->state.bitmap)
        SelectObject(handle, state.bitmap);
    // Takes the bitmap that is really selected now, so the state stays true even if SelectObject
    // did not accept the saved one.
    state.bitmap = dc->state.bitmap;
    dc->state = std::move(state);
    return TRUE;
}

int GetDeviceCaps(HDC handle, int index) {
    DeviceContext* dc = FindDC(handle);
    if (!dc)
        return 0;
    // A memory device context reports the capabilities of the display, as
    // the bitmap selected into it may change.
    const SIZE screen = win16::backend::ScreenSize();
    switch (index) {
        case DRIVERVERSION:
            return 0x300;
        case TECHNOLOGY:
            return DT_RASDISPLAY;
        case HORZRES:
            return screen.cx;
        case VERTRES:
            return screen.cy;
        case HORZSIZE:
            // Pixels to millimetres at 25.4 mm an inch, scaled by ten to stay in integers: 640
            // pixels give 640 * 254 / 960 = 169.
            return screen.cx * 254 / (kLogicalInch * 10);
        case VERTSIZE:
            return screen.cy * 254 / (kLogicalInch * 10);
        case BITSPIXEL:
            return 24;
        case PLANES:
            return 1;
        case NUMCOLORS:
            return -1;
        case ASPECTX:
        case ASPECTY:
            return 10;
        // The diagonal of a 10 by 10 pixel, 14.14, cut to an integer.
        case ASPECTXY:
            return 14;
        case LOGPIXELSX:
        case LOGPIXELSY:
            return kLogicalInch;
        case SIZEPALETTE:
            return 0;
        default:
            return 0;
    }
}

COLORREF SetTextColor(HDC handle, COLORREF colour) {
    DeviceContext* dc = FindDC(handle);
    if (!dc)
        return 0;
    return std::exchange(dc->state.textColour, colour);
}

COLORREF GetTextColor(HDC handle) {
    DeviceContext* dc = FindDC(handle);
    return dc ? dc->state.textColour : 0;
}

COLORREF SetBkColor(HDC handle, COLORREF colour) {
    DeviceContext* dc = FindDC(handle);
    if (!dc)
        return 0;
    return std::exchange(dc->state.bkColour, colour);
}

COLORREF GetBkColor(HDC handle) {
    DeviceContext* dc = FindDC(handle);
    return dc ? dc->state.bkColour : 0;
}

int SetBkMode(HDC handle, int mode) {
    DeviceContext* dc = FindDC(handle);
    // An unknown mode changes nothing and returns 0, the same as an unknown handle.
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    return std::exchange(dc->state.bkMode, mode);
}

int IntersectClipRect(HDC handle, int left, int top, int right, int bottom) {
    DeviceContext* dc = FindDC(handle);
    if (!dc)
        return ERROR;
    const RECT keep = CanvasRect(*dc, left, top, right, bottom);
    // Starts from what is drawable now, earlier clipping included, so repeated calls can only
    // shrink the area.
    std::vector<RECT> current = DrawableRects(*dc);
    std::vector<RECT> narrowed;
    for (const RECT& r : current) {
        RECT both;
        if (Intersect(r, keep, &both))
            narrowed.push_back(both);
    }
    dc->state.hasClip = true;
    dc->state.clip = std::move(narrowed);
    return RegionKind(dc->state.clip);
}

int ExcludeClipRect(HDC handle, int left, int top, int right, int bottom) {
    DeviceContext* dc = FindDC(handle);
    if (!dc)
        return ERROR;
    dc->state.clip = Subtract(DrawableRects(*dc), CanvasRect(*dc, left, top, right, bottom));
    // Set after DrawableRects has run. Set earlier on a context without clipping, the empty list
    // would count as a clip and leave nothing.
    dc->state.hasClip = true;
    return RegionKind(dc->state.clip);
}

int GetClipBox(HDC handle, RECT* rect) {
    DeviceContext* dc = FindDC(handle);
    if (!dc || !rect)
        return ERROR;
    std::vector<RECT> rects = DrawableRects(*dc);
    RECT box{0, 0, 0, 0};
    for (const RECT& r : rects) {
        // A box of zero width marks that no rectangle has been taken yet; the first one replaces
        // it, so that (0, 0) is not drawn into the union.
        if (box.left == box.right) {
            box = r;
            continue;
        }
        box = {std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
               std::max(box.bottom, r.bottom)};
    }
    const POINT o = dc->target.origin;
    *rect = rects.empty() ? RECT{0, 0, 0, 0}
                          : RECT{box.left - o.x, box.top - o.y, box.right - o.x, box.bottom - o.y};
    // Describes the rectangles, not the box: COMPLEXREGION tells the caller that the box may cover
    // more than can be drawn.
    return RegionKind(rects);
}
