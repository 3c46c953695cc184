/*
 * Keeps the one set of per-window control states and the helpers through which controls reach
 * their parent and the window manager. Colours and notifications go to the parent by SendMessage,
 * so the parent's code runs before the helper returns and may destroy the control; callers that go
 * on working check for that. The focus listener is a single pointer beside the states, and
 * ResetControls leaves it as it is.
 */
#include "user/controls/control_common.h"

#include <cctype>
#include <string>

namespace win16::user::controls {

// Built on the first call, so it does not depend on the order in which static objects are
// initialised.
ControlsState& Controls() {
    static ControlsState state;
    return state;
}

// Assigns into the same object, so references to it stay valid. A state that a running procedure
// still holds lives until that procedure returns.
void ResetControls() {
    Controls() = ControlsState{};
}

void Notify(HWND control, WORD code) {
    HWND parent = GetParent(control);
    // The id travels in wParam, the control in the low word of lParam and the code in the high
    // word. Without a parent the notification is dropped.
    if (parent)
        SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(control)),
                    MAKELONG(control, code));
}

HBRUSH DefaultColours(HDC dc, WORD type) {
    if (type == CTLCOLOR_SCROLLBAR) {
        SetBkColor(dc, RGB(255, 255, 255));
        SetTextColor(dc, RGB(0, 0, 0));
        return GetSysColorBrush(COLOR_SCROLLBAR);
    }
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return GetSysColorBrush(COLOR_WINDOW);
}

HBRUSH AskColours(HWND control, HDC dc, WORD type) {
    HWND parent = GetParent(control);
    HBRUSH brush = 0;
    if (parent)
        brush = static_cast<HBRUSH>(
            SendMessage(parent, WM_CTLCOLOR, static_cast<WPARAM>(dc), MAKELONG(control, type)));
    return brush ? brush : DefaultColours(dc, type);
}

// Remembers the font it replaces and puts it back at the end, so the object must go out of scope
// before its DC is released.
FontSelection::FontSelection(HDC dc, HFONT font)
    : dc_(dc), old_(SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT))) {}

FontSelection::~FontSelection() {
    if (old_)
        SelectObject(dc_, old_);
}

std::optional<LRESULT> CommonControlMessage(HWND hwnd, HFONT& font, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    switch (message) {
        case WM_SETFONT:
            font = static_cast<HFONT>(wParam);
            if (LOWORD(lParam))
                InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        case WM_GETFONT:
            return font;
        case WM_SETTEXT: {
            // The new text is stored first, so the repaint that follows reads it and not the old
            // one.
            LRESULT r = DefWindowProc(hwnd, message, wParam, lParam);
            InvalidateRect(hwnd, nullptr, TRUE);
            return r;
        }
        case WM_ENABLE:
            InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        case WM_ERASEBKGND:
            return 1; // the paint covers the whole client area
        default:
            return std::nullopt;
    }
}

// "&File" gives 'F', and "A && &B" skips the pair and gives 'B'. An '&' at the very end gives 0,
// the terminator after it.
char Mnemonic(LPCSTR text) {
    if (!text)
        return 0;
    for (const char* p = text; *p; ++p) {
        if (*p != '&')
            continue;
        if (p[1] == '&') {
            ++p; // "&&" is a plain ampersand
            continue;
        }
        return static_cast<char>(std::toupper(static_cast<unsigned char>(p[1])));
    }
    return 0;
}

bool SameLetter(char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) ==
           std::toupper(static_cast<unsigned char>(b));
}

std::string TextOf(HWND hwnd) {
    int n = GetWindowTextLength(hwnd);
    // One byte more than the length, for the terminator that GetWindowText writes; the string is
    // then cut to the count really copied.
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    int got = GetWindowText(hwnd, text.data(), n + 1);
    text.resize(static_cast<std::size_t>(std::max(got, 0)));
    return text;
}

DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
}

RECT ClientRectOf(HWND hwnd) {
    // Stays an empty rectangle if the call fails.
    RECT r{0, 0, 0, 0};
    GetClientRect(hwnd, &r);
    return r;
}

namespace {
// Null until a listener is set, and GotFocus then does nothing.
void (*focusListener)(HWND control) = nullptr;
} // namespace

void GotFocus(HWND control) {
    if (focusListener)
        focusListener(control);
}

void SetFocusListener(void (*listener)(HWND control)) {
    focusListener = listener;
}

} // namespace win16::user::controls
