// Popup menus on the screen: each open popup is a top-level window of its
// own ("#32768") that shows one menu's items and never takes the activation.
// Which item is highlighted is the tracking's business (menu_tracking.cpp);
// this file lays the items out, paints them and finds them under the mouse.
#include <algorithm>
#include <map>

#include "user/menus/menu_window.h"
#include "user/menus/menus_state.h"
#include "user/wm/classic_painter.h"
#include "user/wm/region.h"
#include "win16/gdi.h"

namespace win16::user {
namespace {

constexpr char kPopupClass[] = "#32768";
constexpr int kBorder = 1;
// Layout adds the columns left to right: check mark, labels, a gap and the shortcuts if any item
// has one, then the right margin.
constexpr int kCheckColumn = 16; // the check mark's column at the left
constexpr int kRightMargin = 16; // room for a submenu's arrow
constexpr int kShortcutGap = 16;
constexpr int kSeparatorHeight = 8;

std::map<HWND, PopupState>& Popups() {
    return Menus().popups;
}

int ItemHeight() {
    return GetSystemMetrics(SM_CYMENU);
}

// Lays the items out in one column; returns the size of the window.
SIZE Layout(PopupState& state) {
    // A menu that no longer exists gives a window of just the two borders, 2 by 2 pixels, and
    // leaves the shortcut column untouched.
    Menu* menu = FindMenu(state.menu);
    if (!menu)
        return SIZE{2 * kBorder, 2 * kBorder};
    int labels = 0;
    int shortcuts = 0;
    // The widest label and the widest shortcut are measured apart, so they may come from different
    // items and the shortcuts still line up.
    for (const MenuItem& item : menu->items) {
        labels = std::max<int>(labels, MenuTextExtent(MenuLabel(item.text)).cx);
        shortcuts = std::max<int>(shortcuts, MenuTextExtent(MenuShortcut(item.text)).cx);
    }
    // With labels 60 wide and shortcuts 40, inner is 16 + 60 + 16 + 40 + 16 = 148 and the window
    // is 150 wide. The shortcut column then starts at 93.
    const int inner =
        kCheckColumn + labels + (shortcuts ? kShortcutGap + shortcuts : 0) + kRightMargin;
    int y = kBorder;
    // The rectangles are kept in the menu's items, in client coordinates, not in the popup's
    // state. Painting and hit testing both read them there, so changed items need a new layout
    // first.
    for (MenuItem& item : menu->items) {
        const int h = item.isSeparator() ? kSeparatorHeight : ItemHeight();
        item.rect = RECT{kBorder, y, kBorder + inner, y + h};
        y += h;
    }
    // This is set even when no item has a shortcut; PaintItem reads it only for items that have
    // one.
    state.shortcutColumn = kBorder + kCheckColumn + labels + kShortcutGap;
    // y began below the top border, so only the bottom one is missing: items of 20, 8 and 20
    // pixels take y from 1 to 49, and the window is 50 high.
    return SIZE{inner + 2 * kBorder, y + kBorder};
}

void PaintItem(HDC dc, const PopupState& state, const MenuItem& item, bool highlighted) {
    const RECT& r = item.rect;
    if (item.isSeparator()) {
        const int y = (r.top + r.bottom) / 2;
        classic::Fill(dc, RECT{r.left, y, r.right, y + 1}, COLOR_WINDOWFRAME);
        return;
    }
    // An item without the highlight needs no fill, because Paint has already covered the whole
    // client area with the menu colour.
    if (highlighted)
        classic::Fill(dc, r, COLOR_HIGHLIGHT);
    // A disabled item stays grey, also on the highlight bar.
    const int colour = item.isGrayed() ? COLOR_GRAYTEXT
                       : highlighted   ? COLOR_HIGHLIGHTTEXT
                                       : COLOR_MENUTEXT;
    const int centreY = (r.top + r.bottom) / 2;
    if (item.flags & MF_CHECKED)
        classic::DrawCheckMark(dc, r.left + 4, centreY, colour);
    if (item.isPopup())
        classic::DrawSubmenuArrow(dc, r.right, centreY, colour);
    SetTextColor(dc, GetSysColor(colour));
    // Without a tab, find gives npos and substr takes the whole text. An ampersand stays in, for
    // DrawText to turn into the underlined mnemonic.
    const std::string label = item.text.substr(0, item.text.find('\t'));
    RECT text{r.left + kCheckColumn, r.top, r.right, r.bottom};
    DrawText(dc, label.c_str(), static_cast<int>(label.size()), &text,
             DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    const std::string shortcut = MenuShortcut(item.text);
    if (!shortcut.empty()) {
        RECT right{state.shortcutColumn, r.top, r.right, r.bottom};
        // DT_NOPREFIX makes an ampersand in a shortcut show as itself, unlike in the label.
        DrawText(dc, shortcut.c_str(), static_cast<int>(shortcut.size()), &right,
                 DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}

void Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    // BeginPaint and EndPaint run even for a window without an entry: they validate the update
    // region, and without them WM_PAINT would keep coming.
    HDC dc = BeginPaint(hwnd, &ps);
    RECT all;
    GetClientRect(hwnd, &all);
    auto it = Popups().find(hwnd);
    if (it != Popups().end()) {
        classic::Fill(dc, all, COLOR_MENU);
        classic::Frame(dc, all, COLOR_WINDOWFRAME);
        SetBkMode(dc, TRANSPARENT);
        if (const Menu* menu = FindMenu(it->second.menu))
            for (std::size_t i = 0; i < menu->items.size(); ++i)
                PaintItem(dc, it->second, menu->items[i],
                          static_cast<int>(i) == it->second.highlighted);
    }
    EndPaint(hwnd, &ps);
}

LRESULT PopupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint(hwnd);
            return 0;
        // Nonzero says the background is done; Paint fills it all itself, so erasing first would
        // only flicker.
        case WM_ERASEBKGND:
            return 1;
        // The click still arrives, but the program's window keeps the activation.
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        // This also catches a popup destroyed along with its owner, where HidePopupWindow is not
        // what ended it.
        case WM_NCDESTROY:
            Popups().erase(hwnd);
            break;
        default:
            break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// Called on every show; once the class is known, the lookup ends it at once.
void RegisterPopupClass() {
    WNDCLASS wc{};
    if (GetClassInfo(0, kPopupClass, &wc))
        return;
    wc = WNDCLASS{};
    wc.style = CS_GLOBALCLASS | CS_SAVEBITS;
    wc.lpfnWndProc = PopupProc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = kPopupClass;
    RegisterClass(&wc);
}

// Keeps the popup on the screen: it opens upward or leftward where it
// would not fit.
POINT FitOnScreen(POINT at, SIZE size, int avoidLeft) {
    // On a screen 640 wide, a popup 150 wide at x 600 goes to 350 if avoidLeft is 500, its right
    // edge touching that line. If avoidLeft is 100 there is no room to the left, and it goes to
    // 490, flush with the screen's edge.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    if (at.x + size.cx > width)
        at.x = avoidLeft >= size.cx ? avoidLeft - size.cx : width - size.cx;
    if (at.y + size.cy > height)
        at.y = height - size.cy;
    // A popup larger than the screen starts at 0, so its first items stay visible and the far end
    // is cut off.
    return POINT{std::max(at.x, 0), std::max(at.y, 0)};
}

} // namespace

HWND ShowPopupWindow(HMENU menu, POINT at, int avoidLeft, HWND owner) {
    RegisterPopupClass();
    PopupState state;
    state.menu = menu;
    // The layout comes before the window because its size and place are needed to create it.
    const SIZE size = Layout(state);
    const POINT place = FitOnScreen(at, size, avoidLeft);
    const HWND hwnd = CreateWindowEx(WS_EX_TOPMOST, kPopupClass, "", WS_POPUP, place.x, place.y,
                                     size.cx, size.cy, owner, 0, 0, nullptr);
    if (!hwnd)
        return 0;
    // The entry must be there before the window is shown, or the first WM_PAINT would find no menu
    // and draw nothing.
    Popups()[hwnd] = state;
    // SW_SHOWNA shows the popup without activating it, and UpdateWindow paints it before this
    // returns.
    ShowWindow(hwnd, SW_SHOWNA);
    UpdateWindow(hwnd);
    return hwnd;
}

void HidePopupWindow(HWND popup) {
    if (IsWindow(popup))
        DestroyWindow(popup);
    // Normally WM_NCDESTROY has erased the entry already; erasing a missing key does nothing, and
    // a window that was gone beforehand leaves none behind.
    Popups().erase(popup);
}

HMENU PopupWindowMenu(HWND popup) {
    auto it = Popups().find(popup);
    return it == Popups().end() ? HMENU{0} : it->second.menu;
}

// Separators and grey items are found too, so the caller must judge whether the item can be
// chosen. A point on the border gives -1.
int PopupItemAt(HWND popup, POINT screen) {
    auto it = Popups().find(popup);
    const Menu* menu = it == Popups().end() ? nullptr : FindMenu(it->second.menu);
    if (!menu)
        return -1;
    ScreenToClient(popup, &screen);
    for (std::size_t i = 0; i < menu->items.size(); ++i)
        if (RectContains(menu->items[i].rect, screen))
            return static_cast<int>(i);
    return -1;
}

RECT PopupItemOnScreen(HWND popup, int index) {
    auto it = Popups().find(popup);
    const Menu* menu = it == Popups().end() ? nullptr : FindMenu(it->second.menu);
    if (!menu || index < 0 || static_cast<std::size_t>(index) >= menu->items.size())
        return RECT{0, 0, 0, 0};
    RECT r = menu->items[static_cast<std::size_t>(index)].rect;
    POINT origin{0, 0};
    ClientToScreen(popup, &origin);
    return OffsetRectBy(r, origin.x, origin.y);
}

int HighlightedPopupItem(HWND popup) {
    auto it = Popups().find(popup);
    return it == Popups().end() ? -1 : it->second.highlighted;
}

// An unchanged index returns early, so mouse moves within one item cause no repaint. -1 matches no
// item and so clears the highlight.
void SetPopupHighlight(HWND popup, int index) {
    auto it = Popups().find(popup);
    if (it == Popups().end() || it->second.highlighted == index)
        return;
    it->second.highlighted = index;
    RepaintPopup(popup);
}

void RepaintPopup(HWND popup) {
    InvalidateRect(popup, nullptr, FALSE);
    UpdateWindow(popup);
}

void RelayoutPopup(HWND popup) {
    auto it = Popups().find(popup);
    if (it == Popups().end())
        return;
    // The new item rectangles must be in place before the resize and repaint that use them. The
    // popup keeps its position, its place in the Z order and its activation state.
    const SIZE size = Layout(it->second);
    SetWindowPos(popup, 0, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RepaintPopup(popup);
}

} // namespace win16::user
