// The menu bar of a top-level window: its items laid out in rows under the
// caption, drawn in the system font, and found again under the mouse.
#include <algorithm>

#include "user/menus/menu_window.h"
#include "user/wm/classic_painter.h"
#include "user/wm/nonclient.h"
#include "user/wm/nonclient_hooks.h"
#include "user/wm/paint.h"
#include "user/wm/window_object.h"
#include "win16/gdi.h"

namespace win16::user {
namespace {

// Space left and right of an item's text.
constexpr int kItemPadding = 8;

int RowHeight() {
    return GetSystemMetrics(SM_CYMENU);
}

// A line of the menu colour above the rows, below the caption's black line;
// with the black line below the rows, the bar is SM_CYMENU + 2 high.
int TopMargin() {
    return GetSystemMetrics(SM_CYBORDER);
}

// Used for the child's system box at the left and its restore box at the right, so that layout,
// painting and hit testing agree.
int BoxWidth() {
    return GetSystemMetrics(SM_CXSIZE);
}

int ItemWidth(const MenuItem& item) {
    if (item.flags & MF_BITMAP) // the maximized child's system-menu box
        return BoxWidth();
    // Measures the label without marks and shortcut, since those take no room on the bar. A text
    // 30 pixels wide makes an item of 46.
    return MenuTextExtent(MenuLabel(item.text)).cx + 2 * kItemPadding;
}

// Lays the items out in rows of `width` pixels; returns the number of rows.
int LayoutBar(Menu& menu, int width) {
    // The restore box takes its room from the first row only; later rows use the full width.
    const int restoreBox = menu.maximizedChild ? BoxWidth() : 0;
    int row = 0;
    int x = 0;
    std::size_t rowStart = 0;
    // Captures row and rowStart by reference, so it has to run before they move on to the next
    // row.
    auto finishRow = [&](std::size_t end) {
        // An MF_HELP item and those after it go to the row's right end.
        for (std::size_t i = rowStart; i < end; ++i) {
            if (!(menu.items[i].flags & MF_HELP))
                continue;
            const int limit = width - (row == 0 ? restoreBox : 0);
            // With a limit of 200 and a Help item at 110 to 150, the shift is 50 and the item ends
            // up at 160 to 200. A row already too wide gives a negative shift and stays where it
            // is.
            const int shift = limit - menu.items[end - 1].rect.right;
            for (std::size_t j = i; j < end && shift > 0; ++j)
                menu.items[j].rect = OffsetRectBy(menu.items[j].rect, shift, 0);
            break;
        }
    };
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        MenuItem& item = menu.items[i];
        const int w = ItemWidth(item);
        const int limit = width - (row == 0 ? restoreBox : 0);
        const bool forced = (item.flags & (MF_MENUBARBREAK | MF_MENUBREAK)) != 0;
        // The test for x keeps an item wider than the bar, or a break on the first item, from
        // leaving an empty row. At width 100, items of 60 and 50 make 110, so the second one
        // starts row 1.
        if (x > 0 && (forced || x + w > limit)) {
            finishRow(i);
            ++row;
            x = 0;
            rowStart = i;
        }
        // Relative to the bar's top left corner, so painting and hit testing add or subtract the
        // bar's position.
        item.rect =
            RECT{x, TopMargin() + row * RowHeight(), x + w, TopMargin() + (row + 1) * RowHeight()};
        x += w;
    }
    finishRow(menu.items.size());
    // An empty menu still counts as one row.
    return row + 1;
}

// Child windows have no bar here. `window` is filled in even if the menu handle turns out to be
// stale, so callers test the returned menu first.
Menu* BarMenu(HWND hwnd, Window** window = nullptr) {
    Window* w = FindWindowObject(hwnd);
    if (!w || (w->style & WS_CHILD) || !w->menu)
        return nullptr;
    if (window)
        *window = w;
    return FindMenu(w->menu);
}

// Lays the bar out again for the window's current width.
Menu* LaidOutBar(HWND hwnd, RECT* barOnScreen) {
    // The stored rectangles may be older than the last edit of the items or the last change of
    // width, so positions are worked out anew before they are used.
    RECT bar;
    if (!MenuBarOnScreen(hwnd, &bar))
        return nullptr;
    Menu* menu = BarMenu(hwnd);
    if (!menu)
        return nullptr;
    LayoutBar(*menu, bar.right - bar.left);
    *barOnScreen = bar;
    return menu;
}

void PaintItem(HDC dc, const MenuItem& item, const RECT& r, bool highlighted) {
    if (item.flags & MF_BITMAP) {
        // The maximized document window's system menu.
        classic::DrawSystemBox(dc, RECT{r.left, r.top, r.right - 1, r.bottom},
                               classic::SystemBar::Short);
        // Covers the full item, including the last column that the box leaves out.
        if (highlighted)
            InvertRect(dc, &r);
        return;
    }
    if (highlighted)
        classic::Fill(dc, r, COLOR_HIGHLIGHT);
    // A disabled item stays grey, also on the highlight bar.
    const int colour = item.isGrayed() ? COLOR_GRAYTEXT
                       : highlighted   ? COLOR_HIGHLIGHTTEXT
                                       : COLOR_MENUTEXT;
    SetTextColor(dc, GetSysColor(colour));
    RECT text = r;
    // The shortcut is cut off but the marks stay in, because DrawText turns them into the
    // underline of the mnemonic.
    const std::string shown = item.text.substr(0, item.text.find('\t'));
    DrawText(dc, shown.c_str(), static_cast<int>(shown.size()), &text,
             DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

} // namespace

// Every character counts here, marks included, so callers pass a label that MenuLabel has already
// cleaned.
SIZE MenuTextExtent(const std::string& label) {
    HDC dc = GetDC(0);
    SIZE size{0, 0};
    GetTextExtentPoint(dc, label.c_str(), static_cast<int>(label.size()), &size);
    ReleaseDC(0, dc);
    return size;
}

int MenuBarHeight(HWND hwnd, int windowWidth) {
    Window* w = nullptr;
    Menu* menu = BarMenu(hwnd, &w);
    if (!menu)
        return 0;
    const int frame = FrameThickness(w->style, w->exStyle);
    // The bar lies inside the frame on both sides. The lower bound of 1 keeps the width positive
    // for a very narrow window.
    const int rows = LayoutBar(*menu, std::max(windowWidth - 2 * frame, 1));
    // With 18-pixel rows and 1-pixel borders, two rows give 1 + 36 + 1 = 38.
    return TopMargin() + rows * RowHeight() + GetSystemMetrics(SM_CYBORDER);
}

void PaintMenuBar(HWND hwnd, HDC dc, const RECT& bar) {
    Menu* menu = BarMenu(hwnd);
    if (!menu)
        return;
    LayoutBar(*menu, bar.right - bar.left);
    const int line = GetSystemMetrics(SM_CYBORDER);
    classic::Fill(dc, RECT{bar.left, bar.top, bar.right, bar.bottom - line}, COLOR_MENU);
    classic::Fill(dc, RECT{bar.left, bar.bottom - line, bar.right, bar.bottom}, COLOR_WINDOWFRAME);
    // The saved state brings back the caller's clip region, text colour and background mode at the
    // end.
    const int saved = SaveDC(dc);
    // Leaves out the bottom line, so items that do not fit cannot paint over it.
    IntersectClipRect(dc, bar.left, bar.top, bar.right, bar.bottom - line);
    SetBkMode(dc, TRANSPARENT);
    const int highlighted = HighlightedBarItem(hwnd);
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        PaintItem(dc, item, OffsetRectBy(item.rect, bar.left, bar.top),
                  static_cast<int>(i) == highlighted);
    }
    if (menu->maximizedChild) {
        const int box = BoxWidth();
        // Its black line on the left, then the box.
        classic::DrawCaptionBox(dc,
                                RECT{bar.right - box + 1, bar.top + TopMargin(), bar.right,
                                     bar.top + TopMargin() + RowHeight()},
                                classic::CaptionGlyph::Restore, false);
    }
    RestoreDC(dc, saved);
}

bool MenuBarOnScreen(HWND hwnd, RECT* rect) {
    Window* w = FindWindowObject(hwnd);
    RECT bar;
    if (!w || !MenuBarRect(hwnd, &bar))
        return false;
    // MenuBarRect counts from the window's corner, so the window's place on the screen is added.
    const RECT onScreen = WindowRectOnScreen(*w);
    *rect = OffsetRectBy(bar, onScreen.left, onScreen.top);
    return true;
}

int BarItemAt(HWND hwnd, POINT screen) {
    RECT bar;
    Menu* menu = LaidOutBar(hwnd, &bar);
    if (!menu || !RectContains(bar, screen))
        return -1;
    // Item rectangles are relative to the bar. A point on the bar beside the items still gives -1.
    const POINT p{screen.x - bar.left, screen.y - bar.top};
    for (std::size_t i = 0; i < menu->items.size(); ++i)
        if (RectContains(menu->items[i].rect, p))
            return static_cast<int>(i);
    return -1;
}

RECT BarItemOnScreen(HWND hwnd, int index) {
    RECT bar;
    Menu* menu = LaidOutBar(hwnd, &bar);
    // An index out of range, or a window without a bar, gives an empty rectangle.
    if (!menu || index < 0 || static_cast<std::size_t>(index) >= menu->items.size())
        return RECT{0, 0, 0, 0};
    return OffsetRectBy(menu->items[static_cast<std::size_t>(index)].rect, bar.left, bar.top);
}

// Fails and leaves `rect` alone unless a document window is maximized in this frame. The area
// includes the box's black line on the left, so a press on that line counts too.
bool BarRestoreBoxOnScreen(HWND hwnd, RECT* rect) {
    RECT bar;
    Menu* menu = LaidOutBar(hwnd, &bar);
    if (!menu || !menu->maximizedChild)
        return false;
    *rect = RECT{bar.right - BoxWidth(), bar.top + TopMargin(), bar.right,
                 bar.top + TopMargin() + RowHeight()};
    return true;
}

} // namespace win16::user

using namespace win16::user;

HMENU GetMenu(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    return (w && !(w->style & WS_CHILD)) ? w->menu : HMENU{0};
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
    Window* w = FindWindowObject(hwnd);
    if (!w || (w->style & WS_CHILD) || (menu && !IsMenu(menu)))
        return FALSE;
    if (w->menu == menu)
        return TRUE;
    // Tracking finds the bar through the window's menu handle, so an open menu has to close while
    // the old handle is still in place.
    CloseMenus();
    // The old menu is only detached; destroying it is left to the caller.
    w->menu = menu;
    // Has the client area worked out again, since a bar may have come, gone or changed its number
    // of rows.
    SetWindowPos(hwnd, 0, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    DrawMenuBar(hwnd);
    return TRUE;
}

void DrawMenuBar(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    if (!w || (w->style & WS_CHILD) || !w->menu)
        return;
    // A change of the bar's rows changes the client area too.
    const RECT client = CalcClientRect(*w, w->rect);
    if (!SameRect(client, w->client)) {
        SetWindowPos(hwnd, 0, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        // Handlers run during SetWindowPos may destroy the window, so the object is looked up
        // again.
        w = FindWindowObject(hwnd);
        if (!w)
            return;
    }
    // Needed even if the client area stays the same, for instance when only a highlight or a check
    // mark changed.
    w->frameDue = true;
    PaintFrameNow(*w);
}
