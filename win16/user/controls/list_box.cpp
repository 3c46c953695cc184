// LISTBOX: a single-selection list of texts (or of owner-drawn items of a
// fixed height, measured with WM_MEASUREITEM when the list is made), with a
// window scroll bar, the keyboard (arrows, pages, Home, End, type-ahead) and
// the mouse (click, drag, double click).
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "user/controls/control_common.h"
#include "win16/kernel.h"

namespace win16::user::controls {

namespace {

constexpr DWORD kTypeAheadPause = 1000; // milliseconds that end a typed prefix
// Pixels between an item's left edge and its text; the highlight and the focus rectangle still
// span the whole width.
constexpr int kTextIndent = 2;

struct Item {
    // Stays empty in an owner-drawn list without LBS_HASSTRINGS, where data carries the item
    // instead.
    std::string text;
    DWORD data = 0;
};

// The state of one list window, made at WM_NCCREATE and dropped at WM_NCDESTROY. Positions are
// item indices, so code that inserts or removes items must move selected, caret and top along with
// them.
struct ListBox {
    HWND hwnd = 0;
    DWORD style = 0;
    std::vector<Item> items;
    // -1 means no selection; the caret keeps a place of its own, so the keyboard still has a
    // starting point.
    int selected = -1;
    int caret = 0; // the item with the focus rectangle
    int top = 0;
    int itemHeight = 16;
    HFONT font = 0;
    bool focused = false;
    // Cleared by WM_SETREDRAW: changes still update the state, but DrawItemNow and Repaint then do
    // nothing.
    bool redraw = true;
    // True from the button press until its release, WM_CANCELMODE or the loss of focus; mouse
    // moves select only while it is set.
    bool tracking = false;
    bool hasBar = false; // made with WS_VSCROLL: the bar shows when there is more to see
    std::string typed;
    DWORD typedAt = 0;
};

StateTable<ListBox> Lists() {
    return StateTable<ListBox>(Controls().lists);
}

// Both owner-draw styles are handled alike: one height, asked for once, serves all the items.
bool OwnerDrawn(const ListBox& l) {
    return (l.style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}
// Decides what the lParam of an insertion means (a text to copy or a bare 32-bit value), and with
// it what LB_GETTEXT returns and whether sorting and type-ahead apply.
bool KeepsStrings(const ListBox& l) {
    return !OwnerDrawn(l) || (l.style & LBS_HASSTRINGS);
}
int Count(const ListBox& l) {
    return static_cast<int>(l.items.size());
}
bool Valid(const ListBox& l, int i) {
    return i >= 0 && i < Count(l);
}

// Counts whole items: a client area 100 pixels high with items of 16 gives 6, and the 4 pixels
// left over show part of a seventh. Never less than 1, so that paging and scrolling still move in
// a very low window.
int VisibleItems(const ListBox& l) {
    RECT c = ClientRectOf(l.hwnd);
    return std::max(1, (c.bottom - c.top) / l.itemHeight);
}

// The largest top that leaves no empty room at the end: 10 items with 6 visible give 4. It is 0
// when everything fits.
int MaxTop(const ListBox& l) {
    return std::max(0, Count(l) - VisibleItems(l));
}

// Client coordinates, with no check that the item is in view: with top 5 and a height of 16, item
// 2 starts at y = -48.
RECT ItemRect(const ListBox& l, int i) {
    RECT c = ClientRectOf(l.hwnd);
    int y = (i - l.top) * l.itemHeight;
    return RECT{c.left, y, c.right, y + l.itemHeight};
}

// The extra 1 takes in the item that may be cut off at the bottom edge.
bool Shown(const ListBox& l, int i) {
    return Valid(l, i) && i >= l.top && i < l.top + VisibleItems(l) + 1;
}

void NotifyIf(const ListBox& l, WORD code) {
    if (l.style & LBS_NOTIFY)
        Notify(l.hwnd, code);
}

// The item state is read from the list at the time of the call, so callers set selected, caret and
// focused before they draw. SendMessage returns after the parent has handled the message, which is
// why the structure can live on the stack.
void DrawOwnerItem(ListBox& l, HDC dc, int i, UINT action) {
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTBOX;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(l.hwnd));
    item.itemID = static_cast<UINT>(i);
    item.itemAction = action;
    item.itemState = (i == l.selected ? ODS_SELECTED : 0) |
                     (l.focused && i == l.caret ? ODS_FOCUS : 0) |
                     (IsWindowEnabled(l.hwnd) ? 0 : ODS_DISABLED);
    item.hwndItem = l.hwnd;
    item.hDC = dc;
    item.rcItem = ItemRect(l, i);
    item.itemData = l.items[static_cast<std::size_t>(i)].data;
    SendMessage(GetParent(l.hwnd), WM_DRAWITEM, static_cast<WPARAM>(item.CtlID),
                reinterpret_cast<LPARAM>(&item));
}

// Expects the DC to hold the font, the transparent mode and the colours from AskColours already.
void DrawTextItem(ListBox& l, HDC dc, int i, HBRUSH background) {
    RECT r = ItemRect(l, i);
    bool selected = i == l.selected;
    FillRect(dc, &r, selected ? GetSysColorBrush(COLOR_HIGHLIGHT) : background);
    // The colour chosen by the parent is put back after a highlighted item; otherwise the items
    // painted after it with the same DC would keep the highlight colour.
    COLORREF text = GetTextColor(dc);
    if (selected)
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    const std::string& s = l.items[static_cast<std::size_t>(i)].text;
    TextOut(dc, r.left + kTextIndent, r.top, s.c_str(), static_cast<int>(s.size()));
    SetTextColor(dc, text);
    if (l.focused && i == l.caret)
        DrawFocusRect(dc, &r);
}

// Redraws one item at once (a selection or focus change).
void DrawItemNow(ListBox& l, int i, UINT action) {
    // Skipping is harmless to the state, which the caller has already changed; a later paint shows
    // it.
    if (!l.redraw || !IsWindowVisible(l.hwnd) || !Shown(l, i))
        return;
    HDC dc = GetDC(l.hwnd);
    RECT c = ClientRectOf(l.hwnd);
    // The rectangle of a partly visible item runs past the client area.
    IntersectClipRect(dc, c.left, c.top, c.right, c.bottom);
    // The owner draws with the list's font, as when the whole list paints.
    FontSelection font(dc, l.font);
    if (OwnerDrawn(l)) {
        DrawOwnerItem(l, dc, i, action);
    } else {
        HBRUSH brush = AskColours(l.hwnd, dc, CTLCOLOR_LISTBOX);
        SetBkMode(dc, TRANSPARENT);
        DrawTextItem(l, dc, i, brush);
    }
    ReleaseDC(l.hwnd, dc);
}

// Fills the whole client area first, so the room below the last item gets the background too.
void Paint(ListBox& l, HDC dc) {
    RECT c = ClientRectOf(l.hwnd);
    IntersectClipRect(dc, c.left, c.top, c.right, c.bottom);
    HBRUSH brush = AskColours(l.hwnd, dc, CTLCOLOR_LISTBOX);
    FillRect(dc, &c, brush);
    FontSelection font(dc, l.font);
    SetBkMode(dc, TRANSPARENT);
    // One past the last item to draw, including a cut-off one: 20 items, top 5 and 6 visible give
    // 12, so items 5 to 11 are drawn.
    int last = std::min(Count(l), l.top + VisibleItems(l) + 1);
    for (int i = l.top; i < last; ++i) {
        if (OwnerDrawn(l)) {
            DrawOwnerItem(l, dc, i, ODA_DRAWENTIRE);
            // The focus comes as a second call with its own action, for owners that draw the focus
            // rectangle only when they see ODA_FOCUS.
            if (l.focused && i == l.caret)
                DrawOwnerItem(l, dc, i, ODA_FOCUS);
        } else {
            DrawTextItem(l, dc, i, brush);
        }
    }
}

// Brings the bar in line with MaxTop and top; call it after either may have changed. Values are
// compared first, so that a bar that is already right is not set and redrawn again.
void UpdateScrollBar(ListBox& l) {
    if (!l.hasBar)
        return;
    int maxTop = MaxTop(l);
    int lo, hi;
    GetScrollRange(l.hwnd, SB_VERT, &lo, &hi);
    // The range goes before the position, because a position is held to the range in force when it
    // is set.
    if (lo != 0 || hi != maxTop)
        SetScrollRange(l.hwnd, SB_VERT, 0, maxTop, l.redraw);
    if (GetScrollPos(l.hwnd, SB_VERT) != l.top)
        SetScrollPos(l.hwnd, SB_VERT, l.top, l.redraw);
}

// Queues a repaint of the whole list, where DrawItemNow draws a single item at once.
void Repaint(ListBox& l) {
    if (l.redraw)
        InvalidateRect(l.hwnd, nullptr, TRUE);
}

// Takes any number, so callers may step past either end (top - 1 at the top stays 0). When nothing
// moves, nothing is repainted; Select relies on this to tell whether the view scrolled.
void ScrollTo(ListBox& l, int top) {
    top = std::clamp(top, 0, MaxTop(l));
    if (top == l.top)
        return;
    l.top = top;
    UpdateScrollBar(l);
    Repaint(l);
}

// Scrolls as little as possible: with 6 visible and top 0, showing item 8 sets top to 3, which
// puts it in the last whole row.
void ShowItem(ListBox& l, int i) {
    if (!Valid(l, i))
        return;
    if (i < l.top)
        ScrollTo(l, i);
    else if (i >= l.top + VisibleItems(l))
        ScrollTo(l, i - VisibleItems(l) + 1);
}

// Moves the selection and the focus rectangle to item i (-1: no selection),
// drawing the items that change as the owner expects them: the focus off,
// the selection, the focus on again (a selection drawing may cover the
// focus rectangle of its item).
void Select(ListBox& l, int i) {
    // The old values are kept because the drawing below needs to know which items change, and the
    // fields are overwritten on the way.
    int oldSelected = l.selected, oldCaret = l.caret;
    if (i == oldSelected && (i < 0 || i == oldCaret))
        return;
    // Also true when the caret is already on item i but the item is not selected: its focus is
    // taken off, the selection drawn, and the focus put back.
    const bool focusMoves = l.focused && Valid(l, oldCaret) && (oldCaret != i || i != oldSelected);
    if (focusMoves) {
        // No item matches -1, so the old item is drawn without its focus state.
        l.caret = -1;
        DrawItemNow(l, oldCaret, ODA_FOCUS);
    }
    // Set before the old item is redrawn, so that it comes out unselected.
    l.selected = i;
    if (Valid(l, oldSelected) && oldSelected != i)
        DrawItemNow(l, oldSelected, ODA_SELECT);
    if (Valid(l, i)) {
        l.caret = i;
        int before = l.top;
        ShowItem(l, i);
        // If showing the item scrolled the list, ScrollTo has already asked for a full repaint and
        // single drawings would be wasted.
        if (before == l.top) {
            if (i != oldSelected)
                DrawItemNow(l, i, ODA_SELECT);
            if (l.focused && (focusMoves || i != oldCaret))
                DrawItemNow(l, i, ODA_FOCUS);
        }
    } else {
        l.caret = Valid(l, oldCaret) ? oldCaret : 0;
    }
}

// Selection by keyboard or mouse, which tells the parent; LB_SETCURSEL and LB_SELECTSTRING call
// Select directly and send no notification.
void UserSelect(ListBox& l, int i) {
    i = std::clamp(i, 0, Count(l) - 1);
    if (!Valid(l, i))
        return;
    // Compared before Select overwrites the old value. A drag that stays on one item therefore
    // sends no repeated LBN_SELCHANGE.
    bool changed = i != l.selected;
    Select(l, i);
    if (changed)
        NotifyIf(l, LBN_SELCHANGE);
}

int ItemAt(const ListBox& l, int y) {
    // Rounds down for negative y as well: with a height of 16, y = -1 and -16 give row -1 and -17
    // gives -2, where plain division would turn -1 into row 0. The result may lie outside the
    // list, so callers check or clamp it.
    int row = y >= 0 ? y / l.itemHeight : -1 - (-y - 1) / l.itemHeight;
    return l.top + row;
}

// Looks at every item once, beginning after `after` and wrapping round, so `after` itself comes
// last: 5 items and after = 3 give the order 4, 0, 1, 2, 3. Passing -1 starts at item 0. Returns
// -1 when nothing matches or the list is empty.
int FindPrefix(const ListBox& l, int after, const std::string& prefix, bool exact) {
    int n = Count(l);
    for (int k = 1; k <= n; ++k) {
        int i = (after + k + n) % n;
        const std::string& s = l.items[static_cast<std::size_t>(i)].text;
        if (exact ? s.size() != prefix.size() : s.size() < prefix.size())
            continue;
        bool same = true;
        for (std::size_t c = 0; c < prefix.size() && same; ++c)
            same = SameLetter(s[c], prefix[c]);
        if (same)
            return i;
    }
    return -1;
}

void TypeAhead(ListBox& l, char c) {
    // Characters below 0x20, such as Enter, Tab and Backspace, are not part of a prefix.
    if (!KeepsStrings(l) || Count(l) == 0 || static_cast<unsigned char>(c) < 0x20)
        return;
    DWORD now = GetTickCount();
    // Unsigned subtraction gives the right gap even when the tick count has wrapped round to zero.
    if (now - l.typedAt > kTypeAheadPause)
        l.typed.clear();
    l.typedAt = now;
    // The same letter again steps through the items it starts; more letters
    // narrow the search to a longer beginning.
    bool repeat = l.typed.size() == 1 && SameLetter(l.typed[0], c);
    if (!repeat)
        l.typed += c;
    // A single letter searches from the item after the caret, so it moves on; a longer prefix
    // tests the caret's own item first. With the caret on 3, "b" starts at item 4, and a following
    // "a" tests "ba" from the item then reached, which stays selected if it still fits.
    int from = repeat || l.typed.size() == 1 ? l.caret : l.caret - 1;
    int found = FindPrefix(l, from, l.typed, false);
    if (found >= 0)
        UserSelect(l, found);
}

void KeyDown(ListBox& l, WPARAM key) {
    // One item less than a full view, so that a page keeps an item of the previous one in sight.
    int page = std::max(1, VisibleItems(l) - 1);
    // Without a selection the caret is the starting point, and the first arrow key selects that
    // item instead of stepping away from it.
    int at = Valid(l, l.selected) ? l.selected : l.caret;
    switch (key) {
        case VK_UP:
        case VK_LEFT:
            UserSelect(l, Valid(l, l.selected) ? at - 1 : at);
            break;
        case VK_DOWN:
        case VK_RIGHT:
            UserSelect(l, Valid(l, l.selected) ? at + 1 : at);
            break;
        case VK_PRIOR:
            UserSelect(l, at - page);
            break;
        case VK_NEXT:
            UserSelect(l, at + page);
            break;
        case VK_HOME:
            UserSelect(l, 0);
            break;
        case VK_END:
            UserSelect(l, Count(l) - 1);
            break;
        default:
            break;
    }
}

// Scrolls the view alone; the selection and the caret stay where they are, even out of sight.
void VScroll(ListBox& l, WPARAM code, int thumb) {
    int page = std::max(1, VisibleItems(l) - 1);
    switch (code) {
        case SB_LINEUP:
            ScrollTo(l, l.top - 1);
            break;
        case SB_LINEDOWN:
            ScrollTo(l, l.top + 1);
            break;
        case SB_PAGEUP:
            ScrollTo(l, l.top - page);
            break;
        case SB_PAGEDOWN:
            ScrollTo(l, l.top + page);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            ScrollTo(l, thumb);
            break;
        case SB_TOP:
            ScrollTo(l, 0);
            break;
        case SB_BOTTOM:
            ScrollTo(l, MaxTop(l));
            break;
        default:
            break;
    }
}

// Sets itemHeight, which the layout divides by, so both ways of getting it keep it at 1 or more.
void MeasureItems(ListBox& l) {
    HDC dc = GetDC(0);
    {
        // The inner block ends the font's selection before the DC is released.
        FontSelection font(dc, l.font);
        TEXTMETRIC tm{};
        GetTextMetrics(dc, &tm);
        l.itemHeight = std::max(1, tm.tmHeight);
    }
    ReleaseDC(0, dc);
    if (l.style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) {
        MEASUREITEMSTRUCT m{};
        m.CtlType = ODT_LISTBOX;
        m.CtlID = static_cast<UINT>(GetDlgCtrlID(l.hwnd));
        m.itemWidth = static_cast<UINT>(ClientRectOf(l.hwnd).right);
        // The font's height is offered first, and stands if the parent leaves the field alone.
        m.itemHeight = static_cast<UINT>(l.itemHeight);
        SendMessage(GetParent(l.hwnd), WM_MEASUREITEM, static_cast<WPARAM>(m.CtlID),
                    reinterpret_cast<LPARAM>(&m));
        l.itemHeight = std::clamp(static_cast<int>(m.itemHeight), 1, 255);
    }
}

// A list without LBS_NOINTEGRALHEIGHT shows whole items only: its height
// shrinks to a multiple of the item height.
void FitHeight(ListBox& l) {
    if (l.style & LBS_NOINTEGRALHEIGHT)
        return;
    RECT c = ClientRectOf(l.hwnd);
    int h = c.bottom - c.top;
    // A client height of 100 with items of 16 leaves 4, so the window becomes 4 pixels lower.
    int extra = h % l.itemHeight;
    // A list lower than one item keeps its height; it would otherwise shrink to nothing.
    if (extra == 0 || h < l.itemHeight)
        return;
    RECT w;
    GetWindowRect(l.hwnd, &w);
    // The surplus of the client area is taken from the window's outer height, since the frame
    // stays the same.
    SetWindowPos(l.hwnd, 0, 0, 0, w.right - w.left, w.bottom - w.top - extra,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Returns the index where the item ended up, which in a sorted list need not be the one asked for.
LRESULT Insert(ListBox& l, int at, LPARAM lParam) {
    Item item;
    if (KeepsStrings(l)) {
        auto* text = reinterpret_cast<LPCSTR>(lParam);
        item.text = text ? text : "";
    } else {
        item.data = static_cast<DWORD>(lParam);
    }
    // LB_ADDSTRING passes -1 to append; an index past the end appends too.
    if (at < 0 || at > Count(l))
        at = Count(l);
    // Sorting overrides the given position, for LB_INSERTSTRING as well. The comparison ignores
    // case, and an equal text goes after those already there.
    if ((l.style & LBS_SORT) && KeepsStrings(l)) {
        at = 0;
        while (at < Count(l) && strcasecmp(l.items[static_cast<std::size_t>(at)].text.c_str(),
                                           item.text.c_str()) <= 0)
            ++at;
    }
    l.items.insert(l.items.begin() + at, std::move(item));
    // Keeps the selection on the same item: with item 2 selected, an insertion at 1 makes it 3. No
    // selection (-1) is below any position and stays.
    if (l.selected >= at)
        ++l.selected;
    // The count already includes the new item, so the first item of an empty list leaves the caret
    // on 0.
    if (l.caret >= at && Count(l) > 1)
        ++l.caret;
    UpdateScrollBar(l);
    Repaint(l);
    return at;
}

// Returns the number of items left. Deleting the selected item clears the selection without a
// notification.
LRESULT Delete(ListBox& l, int at) {
    if (!Valid(l, at))
        return LB_ERR;
    l.items.erase(l.items.begin() + at);
    if (l.selected == at)
        l.selected = -1;
    else if (l.selected > at)
        --l.selected;
    // A caret on the deleted item stays at its index, now held by the next item; on the last item
    // it steps back. In a list of 5, deleting 2 leaves caret 2, while deleting 4 moves caret 4 to
    // 3.
    if (l.caret >= Count(l) || l.caret > at)
        l.caret = std::max(0, l.caret - 1);
    // Fewer items may lower MaxTop; top is corrected before the scroll bar reads it.
    l.top = std::clamp(l.top, 0, MaxTop(l));
    UpdateScrollBar(l);
    Repaint(l);
    return Count(l);
}

// The caller's buffer must have room for the text and its terminating zero; the returned length,
// like that of LB_GETTEXTLEN, leaves the zero out. Without strings the item's value is copied
// instead.
LRESULT CopyText(const ListBox& l, int at, LPARAM lParam) {
    auto* buffer = reinterpret_cast<char*>(lParam);
    if (!Valid(l, at) || !buffer)
        return LB_ERR;
    const Item& item = l.items[static_cast<std::size_t>(at)];
    if (!KeepsStrings(l)) {
        std::memcpy(buffer, &item.data, sizeof item.data);
        return sizeof item.data;
    }
    std::memcpy(buffer, item.text.c_str(), item.text.size() + 1);
    return static_cast<LRESULT>(item.text.size());
}

void MouseSelect(ListBox& l, LPARAM lParam) {
    // Signed, because a captured mouse above the client area reports a negative y.
    int y = static_cast<short>(HIWORD(lParam));
    RECT c = ClientRectOf(l.hwnd);
    // Outside the list each mouse message scrolls by one item; no timer is involved, so a mouse
    // held still does not scroll.
    if (y < c.top)
        ScrollTo(l, l.top - 1);
    else if (y >= c.bottom)
        ScrollTo(l, l.top + 1);
    int i = std::clamp(ItemAt(l, y), l.top, std::min(Count(l), l.top + VisibleItems(l)) - 1);
    if (Valid(l, i))
        UserSelect(l, i);
}

// Item indices arrive in wParam as signed 16-bit numbers, so that -1 keeps its meaning; the casts
// below must stay.
LRESULT Handle(ListBox& l, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = l.hwnd;
    switch (message) {
        case WM_CREATE:
            // The order matters: fitting needs the item height, and the scroll range needs the
            // final window height.
            MeasureItems(l);
            FitHeight(l);
            UpdateScrollBar(l);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_SETFONT:
            l.font = static_cast<HFONT>(wParam);
            // An owner-drawn list keeps the height agreed when it was made.
            if (!OwnerDrawn(l))
                MeasureItems(l);
            UpdateScrollBar(l);
            if (LOWORD(lParam))
                Repaint(l);
            return 0;
        case WM_SETTEXT:
        case WM_ENABLE: // a list shows no window text and looks the same disabled
            return DefWindowProc(hwnd, message, wParam, lParam);
        case WM_SETREDRAW:
            l.redraw = wParam != 0;
            return DefWindowProc(hwnd, message, wParam, lParam);
        case WM_SIZE:
            // A higher window shows more items and lowers MaxTop: with 20 items, going from 6 to
            // 10 visible brings top from 14 down to 10.
            l.top = std::clamp(l.top, 0, MaxTop(l));
            UpdateScrollBar(l);
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            Paint(l, dc);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_SETFOCUS:
            // Set before drawing, which reads it to decide whether the item shows the focus.
            l.focused = true;
            if (Valid(l, l.caret))
                DrawItemNow(l, l.caret, ODA_FOCUS);
            NotifyIf(l, LBN_SETFOCUS);
            GotFocus(hwnd);
            return 0;
        case WM_KILLFOCUS:
            l.focused = false;
            if (l.tracking) {
                l.tracking = false;
                // The capture may belong to another window by now, which must not lose it.
                if (GetCapture() == hwnd)
                    ReleaseCapture();
            }
            if (Valid(l, l.caret))
                DrawItemNow(l, l.caret, ODA_FOCUS);
            NotifyIf(l, LBN_KILLFOCUS);
            return 0;
        case WM_LBUTTONDOWN:
            if (GetFocus() != hwnd)
                SetFocus(hwnd);
            // SetFocus sends messages to this window and others, and one of their handlers may
            // destroy the list.
            if (!IsWindow(hwnd))
                return 0;
            l.tracking = true;
            SetCapture(hwnd);
            MouseSelect(l, lParam);
            return 0;
        case WM_MOUSEMOVE:
            if (l.tracking)
                MouseSelect(l, lParam);
            return 0;
        case WM_LBUTTONUP:
        case WM_CANCELMODE:
            if (l.tracking) {
                l.tracking = false;
                if (GetCapture() == hwnd)
                    ReleaseCapture();
            }
            return 0;
        case WM_LBUTTONDBLCLK: {
            int i = ItemAt(l, static_cast<short>(HIWORD(lParam)));
            // Unlike a single click, a double click in the empty room below the last item is
            // ignored, not moved to the nearest item.
            if (Valid(l, i) && i < l.top + VisibleItems(l) + 1) {
                UserSelect(l, i);
                NotifyIf(l, LBN_DBLCLK);
            }
            return 0;
        }
        case WM_KEYDOWN:
            KeyDown(l, wParam);
            return 0;
        case WM_CHAR:
            TypeAhead(l, static_cast<char>(wParam));
            return 0;
        case WM_VSCROLL:
            VScroll(l, wParam, static_cast<short>(LOWORD(lParam)));
            return 0;
        case WM_MOUSEWHEEL:
            // A positive distance scrolls up: 120 / 40 lowers top by 3.
            ScrollTo(l, l.top - static_cast<short>(wParam) / 40); // three items a notch
            return 0;
        case LB_ADDSTRING:
            return Insert(l, -1, lParam);
        case LB_INSERTSTRING:
            return Insert(l, static_cast<short>(wParam), lParam);
        case LB_DELETESTRING:
            return Delete(l, static_cast<short>(wParam));
        case LB_RESETCONTENT:
            l.items.clear();
            l.selected = -1;
            l.caret = 0;
            // Set directly and not through ScrollTo, so the bar and the repaint follow by hand.
            l.top = 0;
            UpdateScrollBar(l);
            Repaint(l);
            return 0;
        case LB_SETCURSEL: {
            int i = static_cast<short>(wParam);
            // Any index outside the list, -1 included, clears the selection and returns LB_ERR.
            Select(l, Valid(l, i) ? i : -1);
            return Valid(l, i) ? i : LB_ERR;
        }
        case LB_GETCURSEL:
            return Valid(l, l.selected) ? l.selected : LB_ERR;
        case LB_GETSEL:
            return Valid(l, static_cast<short>(wParam)) ? static_cast<short>(wParam) == l.selected
                                                        : LB_ERR;
        case LB_GETTEXT:
            return CopyText(l, static_cast<short>(wParam), lParam);
        case LB_GETTEXTLEN: {
            int i = static_cast<short>(wParam);
            if (!Valid(l, i))
                return LB_ERR;
            return KeepsStrings(l)
                       ? static_cast<LRESULT>(l.items[static_cast<std::size_t>(i)].text.size())
                       : static_cast<LRESULT>(sizeof(DWORD));
        }
        case LB_GETCOUNT:
            return Count(l);
        case LB_GETTOPINDEX:
            return l.top;
        case LB_SETTOPINDEX:
            if (!Valid(l, static_cast<short>(wParam)))
                return LB_ERR;
            // Near the end the list stops at MaxTop, so the item asked for is in view but not
            // necessarily first.
            ScrollTo(l, static_cast<short>(wParam));
            return LB_OKAY;
        case LB_GETITEMDATA: {
            int i = static_cast<short>(wParam);
            return Valid(l, i) ? static_cast<LRESULT>(l.items[static_cast<std::size_t>(i)].data)
                               : LB_ERR;
        }
        case LB_SETITEMDATA: {
            int i = static_cast<short>(wParam);
            if (!Valid(l, i))
                return LB_ERR;
            l.items[static_cast<std::size_t>(i)].data = static_cast<DWORD>(lParam);
            return LB_OKAY;
        }
        case LB_GETITEMRECT: {
            int i = static_cast<short>(wParam);
            auto* rect = reinterpret_cast<RECT*>(lParam);
            if (!Valid(l, i) || !rect)
                return LB_ERR;
            *rect = ItemRect(l, i);
            return LB_OKAY;
        }
        case LB_GETITEMHEIGHT:
            return l.itemHeight;
        case LB_FINDSTRING:
        case LB_SELECTSTRING: {
            auto* text = reinterpret_cast<LPCSTR>(lParam);
            if (!text || Count(l) == 0)
                return LB_ERR;
            int start = static_cast<short>(wParam);
            // The search begins after the given item and comes back to it last; an invalid index
            // such as -1 searches from the first item.
            int found = FindPrefix(l, Valid(l, start) ? start : -1, text, false);
            if (found >= 0 && message == LB_SELECTSTRING)
                Select(l, found);
            return found >= 0 ? found : LB_ERR;
        }
        default:
            if (auto r = CommonControlMessage(hwnd, l.font, message, wParam, lParam))
                return *r;
            return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Holding a shared pointer keeps the state alive while Handle runs, even if a nested message
    // destroys the window and drops its entry from the table.
    std::shared_ptr<ListBox> l = Lists().find(hwnd);
    if (!l) {
        // Messages that arrive before WM_NCCREATE have no state to work on yet.
        if (message != WM_NCCREATE)
            return DefWindowProc(hwnd, message, wParam, lParam);
        l = Lists().make(hwnd);
        l->hwnd = hwnd;
        l->style = static_cast<DWORD>(reinterpret_cast<CREATESTRUCT*>(lParam)->style);
        // Remembered from creation, whereas style is read anew for each message.
        l->hasBar = (l->style & WS_VSCROLL) != 0;
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        Lists().drop(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    // A program may change the style bits while the window lives.
    l->style = StyleOf(hwnd);
    return Handle(*l, message, wParam, lParam);
}

} // namespace win16::user::controls
