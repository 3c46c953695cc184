// COMBOBOX, the least a dialog needs: a field that shows the selected item
// with a drop-down arrow beside it. The arrow keys and clicks on the arrow
// step through the items; the list itself does not drop down.
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "user/controls/control_common.h"
#include "user/wm/classic_painter.h"

namespace win16::user::controls {

namespace {

// The items are the control's own copies of the strings. selected is an index into them or -1 for
// none, and the messages that insert or delete items shift it so that it stays on the same item.
struct ComboBox {
    HWND hwnd = 0;
    std::vector<std::string> items;
    int selected = -1;
    HFONT font = 0;
    bool focused = false;
};

StateTable<ComboBox> Combos() {
    return StateTable<ComboBox>(Controls().combos);
}

int Count(const ComboBox& c) {
    return static_cast<int>(c.items.size());
}
bool Valid(const ComboBox& c, int i) {
    return i >= 0 && i < Count(c);
}

// The height of one line of text plus 6 pixels, so a font 16 high gives 22. It is measured on the
// screen's DC, and font 0 stands for the system font.
int FieldHeight(const ComboBox& c) {
    HDC dc = GetDC(0);
    int h;
    {
        // The inner block ends the selection before the DC is released, so the DC goes back with
        // its old font.
        FontSelection font(dc, c.font);
        TEXTMETRIC tm{};
        GetTextMetrics(dc, &tm);
        h = tm.tmHeight + 6;
    }
    ReleaseDC(0, dc);
    return h;
}

// The arrow takes the right end of the field at full height, as wide as a scroll bar: with a width
// of 16, a client area from 0 to 100 gives 84 to 100. A narrower control is all arrow.
RECT ArrowBox(const RECT& client) {
    int size = std::min(GetSystemMetrics(SM_CXVSCROLL), client.right - client.left);
    return RECT{client.right - size, client.top, client.right, client.bottom};
}

void Paint(ComboBox& c, HDC dc) {
    RECT client = ClientRectOf(c.hwnd);
    IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
    // Asking also sets the text and background colours on the DC, so it must come before the
    // highlight colour that a focused field puts in their place.
    HBRUSH brush = AskColours(c.hwnd, dc, CTLCOLOR_EDIT);
    FillRect(dc, &client, brush);
    classic::Frame(dc, client, COLOR_WINDOWFRAME);
    RECT arrow = ArrowBox(client);
    classic::Frame(dc, arrow, COLOR_WINDOWFRAME);
    RECT face{arrow.left + 1, arrow.top + 1, arrow.right - 1, arrow.bottom - 1};
    classic::DrawRaisedBox(dc, face, false);
    classic::DrawArrow(dc, face, classic::Arrow::Down, COLOR_BTNTEXT);
    // Leaves the outer frame and one more pixel free, and stops short of the arrow's frame, so the
    // highlight does not paint over either.
    RECT field{client.left + 2, client.top + 2, arrow.left - 1, client.bottom - 2};
    if (c.focused) {
        FillRect(dc, &field, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    if (Valid(c, c.selected)) {
        FontSelection font(dc, c.font);
        SetBkMode(dc, TRANSPARENT);
        RECT text{field.left + 1, field.top, field.right, field.bottom};
        const std::string& s = c.items[static_cast<std::size_t>(c.selected)];
        // DT_NOPREFIX shows an '&' in an item as itself instead of underlining the next letter.
        DrawText(dc, s.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    if (c.focused)
        classic::DrawFocusFrame(dc, field);
}

// Moves the selection for the user's keys and clicks. Steps past an end stop there: with three
// items and the last selected, a request for 3 becomes 2, which is already selected, so nothing is
// repainted or notified.
void Choose(ComboBox& c, int i, bool notify) {
    i = std::clamp(i, 0, Count(c) - 1);
    if (!Valid(c, i) || i == c.selected)
        return;
    // Stored before the parent hears of it, so a CB_GETCURSEL sent from its CBN_SELCHANGE handler
    // gets the new index.
    c.selected = i;
    InvalidateRect(c.hwnd, nullptr, FALSE);
    if (notify)
        Notify(c.hwnd, CBN_SELCHANGE);
}

// Looks for an item that begins with the prefix, ignoring case, from the one after `after` round
// to `after` itself. With three items, 1 tries 2, 0, 1, and -1 tries 0, 1, 2. Adding the count
// before the remainder keeps the index from going negative.
int Find(const ComboBox& c, int after, LPCSTR prefix) {
    if (!prefix)
        return CB_ERR;
    std::size_t n = std::strlen(prefix);
    for (int k = 1; k <= Count(c); ++k) {
        int i = (after + k + Count(c)) % Count(c);
        if (strncasecmp(c.items[static_cast<std::size_t>(i)].c_str(), prefix, n) == 0)
            return i;
    }
    return CB_ERR;
}

LRESULT Handle(ComboBox& c, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = c.hwnd;
    switch (message) {
        case WM_CREATE: {
            RECT w;
            GetWindowRect(hwnd, &w);
            // Keeps the width asked for and replaces the height with that of the field, since no
            // list drops down to fill the rest.
            SetWindowPos(hwnd, 0, 0, 0, w.right - w.left, FieldHeight(c),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_GETDLGCODE:
            // Claims the arrow keys, which the dialog would otherwise use to move between
            // controls.
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_SETFONT:
            c.font = static_cast<HFONT>(wParam);
            if (LOWORD(lParam))
                InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_GETFONT:
            return c.font;
        case WM_ERASEBKGND:
            // Paint fills the whole client area, so erasing first would only flicker.
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            Paint(c, dc);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            c.focused = message == WM_SETFOCUS;
            InvalidateRect(hwnd, nullptr, FALSE);
            Notify(hwnd, c.focused ? CBN_SETFOCUS : CBN_KILLFOCUS);
            // The parent may have destroyed the control while handling the notification.
            if (c.focused && IsWindow(hwnd))
                GotFocus(hwnd);
            return 0;
        case WM_LBUTTONDOWN: {
            if (GetFocus() != hwnd)
                SetFocus(hwnd);
            RECT arrow = ArrowBox(ClientRectOf(hwnd));
            // A click on the arrow wraps round, unlike the keys: with three items, 2 goes on to 0,
            // and no selection (-1) also gives 0. A click on the field itself just takes the
            // focus.
            if (static_cast<short>(LOWORD(lParam)) >= arrow.left && Count(c) > 0)
                Choose(c, (c.selected + 1) % Count(c), true);
            return 0;
        }
        case WM_KEYDOWN:
            if (wParam == VK_UP || wParam == VK_LEFT)
                Choose(c, c.selected - 1, true);
            else if (wParam == VK_DOWN || wParam == VK_RIGHT)
                Choose(c, Valid(c, c.selected) ? c.selected + 1 : 0, true);
            else if (wParam == VK_HOME)
                Choose(c, 0, true);
            else if (wParam == VK_END)
                Choose(c, Count(c) - 1, true);
            return 0;
        case WM_CHAR: {
            char s[2] = {static_cast<char>(wParam), 0};
            // The search begins after the current item, so typing the same letter again walks
            // through the items that start with it.
            int i = Count(c) ? Find(c, c.selected, s) : CB_ERR;
            if (i != CB_ERR)
                Choose(c, i, true);
            return 0;
        }
        case WM_GETTEXT: {
            auto* buffer = reinterpret_cast<char*>(lParam);
            // A size of 0 must leave here, as the subtraction below would wrap round to a huge
            // count.
            if (!buffer || wParam == 0)
                return 0;
            std::string s =
                Valid(c, c.selected) ? c.items[static_cast<std::size_t>(c.selected)] : "";
            // One byte is kept for the terminator: "Courier" with a wParam of 5 copies "Cour" and
            // returns 4.
            std::size_t n = std::min<std::size_t>(s.size(), wParam - 1u);
            std::memcpy(buffer, s.data(), n);
            buffer[n] = '\0';
            return static_cast<LRESULT>(n);
        }
        case WM_GETTEXTLENGTH:
            return Valid(c, c.selected)
                       ? static_cast<LRESULT>(c.items[static_cast<std::size_t>(c.selected)].size())
                       : 0;
        case CB_ADDSTRING:
        case CB_INSERTSTRING: {
            auto* text = reinterpret_cast<LPCSTR>(lParam);
            // The index is a signed 16-bit value, so 0xFFFF is -1, which like any index out of
            // range appends the item.
            int at = message == CB_ADDSTRING ? Count(c) : static_cast<short>(wParam);
            if (at < 0 || at > Count(c))
                at = Count(c);
            c.items.insert(c.items.begin() + at, text ? text : "");
            // Follows the selected item when it moves down: with 2 selected, an insertion at 1
            // makes it 3. No selection stays -1, because `at` is not negative.
            if (c.selected >= at)
                ++c.selected;
            return at;
        }
        case CB_DELETESTRING: {
            int i = static_cast<short>(wParam);
            if (!Valid(c, i))
                return CB_ERR;
            c.items.erase(c.items.begin() + i);
            // Deleting the selected item leaves no selection, and deleting one before it moves the
            // index down: with 3 selected, deleting 1 makes it 2.
            if (c.selected == i)
                c.selected = -1;
            else if (c.selected > i)
                --c.selected;
            InvalidateRect(hwnd, nullptr, FALSE);
            return Count(c);
        }
        case CB_RESETCONTENT:
            c.items.clear();
            c.selected = -1;
            InvalidateRect(hwnd, nullptr, FALSE);
            return CB_OKAY;
        case CB_GETCOUNT:
            return Count(c);
        case CB_GETCURSEL:
            return Valid(c, c.selected) ? c.selected : CB_ERR;
        case CB_SETCURSEL: {
            int i = static_cast<short>(wParam);
            // An index out of range, such as -1, clears the selection and answers CB_ERR. The
            // parent is not notified, as the change comes from the program and not from the user.
            c.selected = Valid(c, i) ? i : -1;
            InvalidateRect(hwnd, nullptr, FALSE);
            return Valid(c, i) ? i : CB_ERR;
        }
        case CB_GETLBTEXT: {
            int i = static_cast<short>(wParam);
            auto* buffer = reinterpret_cast<char*>(lParam);
            if (!Valid(c, i) || !buffer)
                return CB_ERR;
            const std::string& s = c.items[static_cast<std::size_t>(i)];
            // The message carries no buffer size, so the caller must have room for the length from
            // CB_GETLBTEXTLEN plus the terminator.
            std::memcpy(buffer, s.c_str(), s.size() + 1);
            return static_cast<LRESULT>(s.size());
        }
        case CB_GETLBTEXTLEN: {
            int i = static_cast<short>(wParam);
            return Valid(c, i) ? static_cast<LRESULT>(c.items[static_cast<std::size_t>(i)].size())
                               : CB_ERR;
        }
        case CB_FINDSTRING:
        case CB_SELECTSTRING: {
            if (Count(c) == 0)
                return CB_ERR;
            int start = static_cast<short>(wParam);
            // A start that is no item, such as -1, searches from the first one. CB_FINDSTRING just
            // reports the match, while CB_SELECTSTRING also selects it, without notifying the
            // parent.
            int i = Find(c, Valid(c, start) ? start : -1, reinterpret_cast<LPCSTR>(lParam));
            if (i != CB_ERR && message == CB_SELECTSTRING) {
                c.selected = i;
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return i;
        }
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    std::shared_ptr<ComboBox> c = Combos().find(hwnd);
    if (!c) {
        if (message != WM_NCCREATE)
            return DefWindowProc(hwnd, message, wParam, lParam);
        c = Combos().make(hwnd);
        // Set at once, since the handlers take their window from the state.
        c->hwnd = hwnd;
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        Combos().drop(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    return Handle(*c, message, wParam, lParam);
}

} // namespace win16::user::controls
