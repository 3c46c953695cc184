// EDIT: single-line and multi-line text fields. This file answers the
// messages; the keyboard, painting and scrolling live beside it.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "user/controls/edit_internal.h"

namespace win16::user::controls {

namespace {

using namespace edit_control;

StateTable<Edit> Edits() {
    return StateTable<Edit>(Controls().edits);
}

int Length(const Edit& e) {
    return static_cast<int>(e.text.size());
}

// The length itself is a valid position: the caret after the last character.
int ClampIndex(const Edit& e, int at) {
    return std::clamp(at, 0, Length(e));
}

// The start becomes the anchor and the end the caret. In a text of 10 characters, 2 and 0xFFFF
// select from 2 to 10, and an end of 50 is also cut to 10. A start of 0xFFFF drops the selection
// and leaves the caret where it is.
void SetSelection(Edit& e, LPARAM lParam) {
    Selection before = e.sel;
    WORD start = LOWORD(lParam), end = HIWORD(lParam);
    if (start == 0xFFFF) {
        e.sel.anchor = e.sel.caret;
    } else {
        e.sel.anchor = ClampIndex(e, start);
        e.sel.caret = end == 0xFFFF ? Length(e) : ClampIndex(e, end);
    }
    SelectionChanged(e, before);
}

// A line number of -1, which arrives as 0xFFFF in 16 bits, means the line that holds the caret.
int LineArgument(const Edit& e, WPARAM wParam) {
    return static_cast<short>(wParam) == -1 ? win16::user::edit::LineOf(e.lines, e.sel.caret)
                                            : static_cast<int>(wParam);
}

// Copies one line without a terminator, so the caller must go by the returned count. A line that
// does not exist gives 0.
LRESULT GetLine(const Edit& e, WPARAM wParam, LPARAM lParam) {
    auto* buffer = reinterpret_cast<char*>(lParam);
    int line = static_cast<int>(wParam);
    if (!buffer || line < 0 || line >= static_cast<int>(e.lines.size()))
        return 0;
    WORD room;
    // The caller passes the buffer's size in its first two bytes, which must be read before the
    // text overwrites them. A size of 4 and a line of 10 characters copy 4.
    std::memcpy(&room, buffer, sizeof room);
    const Line& l = e.lines[static_cast<std::size_t>(line)];
    int n = std::min<int>(room, l.end - l.start);
    std::memcpy(buffer, e.text.data() + l.start, static_cast<std::size_t>(std::max(n, 0)));
    return std::max(n, 0);
}

// Starts a selection by mouse. With extend (Shift held) the anchor stays, so the selection grows
// from its old start to the point clicked; otherwise both ends move there.
void MouseDown(Edit& e, LPARAM lParam, bool extend) {
    if (GetFocus() != e.hwnd)
        SetFocus(e.hwnd);
    // Taking the focus notifies the parent, which may destroy the field.
    if (!IsWindow(e.hwnd))
        return;
    Selection before = e.sel;
    POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    e.sel.caret = IndexAtPoint(e, p);
    if (!extend)
        e.sel.anchor = e.sel.caret;
    e.goalX = -1;
    // The flag and the capture belong together: the capture brings in moves from outside the
    // field, and the flag tells MouseMove that they extend the selection. Button-up, WM_CANCELMODE
    // and focus loss end both.
    e.mouseSelecting = true;
    SetCapture(e.hwnd);
    SelectionChanged(e, before);
}

// The middle button pastes the desktop's selection where it is pressed, as
// every X11 program does.
void MiddleDown(Edit& e, LPARAM lParam) {
    if (GetFocus() != e.hwnd)
        SetFocus(e.hwnd);
    if (!IsWindow(e.hwnd) || e.readOnly)
        return;
    Selection before = e.sel;
    POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    // Both ends are put at the pointer, so the paste is inserted there and does not replace what
    // was selected before.
    e.sel.caret = e.sel.anchor = IndexAtPoint(e, p);
    e.goalX = -1;
    SelectionChanged(e, before);
    PasteSelection(e);
}

void MouseMove(Edit& e, LPARAM lParam) {
    if (!e.mouseSelecting)
        return;
    Selection before = e.sel;
    POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    e.sel.caret = IndexAtPoint(e, p);
    // Moves within one character change nothing, so they cause no scrolling or repainting.
    if (before.caret != e.sel.caret)
        SelectionChanged(e, before);
}

void SelectWord(Edit& e, LPARAM lParam) {
    Selection before = e.sel;
    POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    int at = IndexAtPoint(e, p);
    // The search backwards starts one past the clicked character, so that character counts as part
    // of the word; a click on a word's first letter would otherwise reach the word before.
    e.sel.anchor = win16::user::edit::PreviousWordStart(e.text, std::min(at + 1, Length(e)));
    int end = at;
    // Runs forward to the next space or the end of the text: in "one two", a click at 5 ends at 7.
    // A click on a space ends right there.
    while (end < Length(e) &&
           !std::isspace(static_cast<unsigned char>(e.text[static_cast<std::size_t>(end)])))
        ++end;
    e.sel.caret = end;
    SelectionChanged(e, before);
}

LRESULT Handle(Edit& e, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = e.hwnd;
    switch (message) {
        case WM_CREATE:
            // The order matters here and in WM_SETFONT: the lines are laid out with the measured
            // font, and the scroll bar follows from the lines.
            MeasureFont(e);
            Relayout(e);
            UpdateScrollBar(e);
            return 0;
        case WM_GETDLGCODE: {
            // A field that wants Enter for new lines takes it from the dialog.
            LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
            auto* msg = reinterpret_cast<const MSG*>(lParam);
            // Both styles are needed. A multi-line field without ES_WANTRETURN leaves Enter to the
            // dialog's default button.
            if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN &&
                (e.style & (ES_MULTILINE | ES_WANTRETURN)) == (ES_MULTILINE | ES_WANTRETURN))
                code |= DLGC_WANTMESSAGE;
            return code;
        }
        case WM_SETFONT:
            e.font = static_cast<HFONT>(wParam);
            MeasureFont(e);
            // A new font changes the line breaks even at the same width, so the recorded width is
            // given up before the new layout.
            e.layoutWidth = -1;
            Relayout(e);
            ScrollToCaret(e);
            UpdateScrollBar(e);
            if (LOWORD(lParam))
                InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        case WM_GETFONT:
            return e.font;
        case WM_SETTEXT:
            // The text is kept twice: DefWindowProc stores the window's own text, and SetText the
            // copy that the field edits.
            DefWindowProc(hwnd, message, wParam, lParam);
            SetText(e, reinterpret_cast<LPCSTR>(lParam));
            return TRUE;
        case WM_GETTEXT: {
            auto* buffer = reinterpret_cast<char*>(lParam);
            // With a size of 0 the count below would be -1.
            if (!buffer || wParam == 0)
                return 0;
            // Leaves one byte for the terminator: 10 characters with a wParam of 6 copy 5 and
            // return 5.
            int n = std::min(Length(e), static_cast<int>(wParam) - 1);
            std::memcpy(buffer, e.text.data(), static_cast<std::size_t>(n));
            buffer[n] = '\0';
            return n;
        }
        case WM_GETTEXTLENGTH:
            return Length(e);
        case WM_SETFOCUS:
            e.focused = true;
            // The caret is made on gaining the focus and destroyed on losing it, because the
            // system has one caret that the windows share. It is placed before it is shown, so it
            // does not flash at an old position.
            CreateCaret(hwnd, 0, 1, e.lineHeight);
            PlaceCaret(e);
            ShowCaret(hwnd);
            InvalidateRect(hwnd, nullptr, FALSE);
            Notify(hwnd, EN_SETFOCUS);
            GotFocus(hwnd);
            return 0;
        case WM_KILLFOCUS:
            e.focused = false;
            DestroyCaret();
            // A drag cut short by focus loss must release the mouse here, or the field would go on
            // receiving its messages.
            if (e.mouseSelecting) {
                e.mouseSelecting = false;
                if (GetCapture() == hwnd)
                    ReleaseCapture();
            }
            InvalidateRect(hwnd, nullptr, FALSE);
            Notify(hwnd, EN_KILLFOCUS);
            return 0;
        case WM_ENABLE:
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_SIZE:
            Relayout(e);
            ScrollToCaret(e);
            UpdateScrollBar(e);
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_LBUTTONDOWN:
            MouseDown(e, lParam, (wParam & MK_SHIFT) != 0);
            return 0;
        case WM_LBUTTONDBLCLK:
            SelectWord(e, lParam);
            OfferSelection(e);
            return 0;
        case WM_MBUTTONDOWN:
            MiddleDown(e, lParam);
            return 0;
        case WM_MOUSEMOVE:
            MouseMove(e, lParam);
            return 0;
        case WM_LBUTTONUP:
        // A cancelled drag ends like a finished one: what was selected so far stays and is offered
        // to the desktop.
        case WM_CANCELMODE:
            if (e.mouseSelecting) {
                e.mouseSelecting = false;
                if (GetCapture() == hwnd)
                    ReleaseCapture();
                OfferSelection(e);
            }
            return 0;
        case WM_KEYDOWN:
            OnKeyDown(e, wParam);
            // With Shift down the key may have changed the selection, so it is offered again.
            // GetKeyState is negative while a key is held.
            if (GetKeyState(VK_SHIFT) < 0)
                OfferSelection(e);
            return 0;
        case WM_CHAR:
            OnChar(e, static_cast<char>(wParam));
            return 0;
        case WM_VSCROLL:
            OnVScroll(e, wParam, static_cast<short>(LOWORD(lParam)));
            return 0;
        case WM_MOUSEWHEEL:
            // A single-line field has no lines to roll through, so the wheel gets the default
            // treatment.
            if (!IsMultiLine(e))
                return DefWindowProc(hwnd, message, wParam, lParam);
            OnWheel(e, static_cast<short>(wParam));
            return 0;
        case WM_COPY:
            Copy(e);
            return 0;
        case WM_CUT:
            Cut(e);
            return 0;
        case WM_PASTE:
            Paste(e);
            return 0;
        case WM_CLEAR:
            Clear(e);
            return 0;
        case WM_UNDO:
        case EM_UNDO:
            Undo(e);
            return e.canUndo;
        case WM_SYSCHAR: // Alt+Backspace
            if (wParam == '\b') {
                Undo(e);
                return 0;
            }
            return DefWindowProc(hwnd, message, wParam, lParam);
        case WM_ERASEBKGND:
            return 1; // the paint fills the whole control
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            Paint(e, dc);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case EM_GETSEL:
            return MAKELONG(static_cast<WORD>(e.sel.low()), static_cast<WORD>(e.sel.high()));
        case EM_SETSEL:
            SetSelection(e, lParam);
            return 0;
        case EM_LIMITTEXT:
            // A limit of 0 asks for the largest one, 65535 characters.
            e.limit = wParam ? static_cast<int>(wParam) : 0xFFFF;
            return 0;
        case EM_REPLACESEL: {
            auto* text = reinterpret_cast<LPCSTR>(lParam);
            // A replacement that reports no change causes no notification and leaves the modified
            // flag as it was.
            if (text && win16::user::edit::ReplaceSelection(e.text, e.sel, text, e.limit))
                TextChanged(e);
            return 0;
        }
        case EM_GETLINECOUNT:
            return static_cast<LRESULT>(e.lines.size());
        case EM_LINEINDEX: {
            // Answers the text position where the line starts, or -1 for a line past the end.
            int line = LineArgument(e, wParam);
            return line < static_cast<int>(e.lines.size())
                       ? e.lines[static_cast<std::size_t>(line)].start
                       : -1;
        }
        case EM_LINELENGTH: {
            // wParam is a character position and not a line number: any position within the second
            // line gives the second line's length. It is clamped first, so a position past the end
            // counts as the last one.
            int at = static_cast<short>(wParam) == -1 ? e.sel.caret : ClampIndex(e, wParam);
            const Line& l =
                e.lines[static_cast<std::size_t>(win16::user::edit::LineOf(e.lines, at))];
            return l.end - l.start;
        }
        case EM_LINEFROMCHAR: {
            int at = static_cast<short>(wParam) == -1 ? e.sel.caret : ClampIndex(e, wParam);
            return win16::user::edit::LineOf(e.lines, at);
        }
        case EM_GETLINE:
            return GetLine(e, wParam, lParam);
        case EM_GETFIRSTVISIBLELINE:
            return e.topLine;
        case EM_LINESCROLL:
            // The count is signed and relative to the top line: 3 scrolls forward three lines and
            // 0xFFFD, which is -3, back three.
            ScrollTo(e, e.topLine + static_cast<short>(LOWORD(lParam)));
            return TRUE;
        case EM_GETMODIFY:
            return e.modified;
        case EM_SETMODIFY:
            e.modified = wParam != 0;
            return 0;
        case EM_SETREADONLY:
            e.readOnly = wParam != 0;
            // The style must change along with the flag, because EditProc reads readOnly back from
            // the style at the next message and would undo the change.
            SetWindowLong(hwnd, GWL_STYLE,
                          static_cast<LONG_PTR>(e.readOnly ? (StyleOf(hwnd) | ES_READONLY)
                                                           : (StyleOf(hwnd) & ~ES_READONLY)));
            return TRUE;
        case EM_GETRECT:
            if (auto* rect = reinterpret_cast<RECT*>(lParam))
                *rect = FormatRect(e);
            return 0;
        case EM_CANUNDO:
            return e.canUndo && !e.readOnly;
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

namespace edit_control {

bool IsMultiLine(const Edit& e) {
    return (e.style & ES_MULTILINE) != 0;
}

// Called after a change to the text and selection. Layout, scrolling and scroll bar are brought up
// to date before the parent is told, so that its handlers can ask for lines and positions and get
// current answers.
void TextChanged(Edit& e) {
    e.modified = true;
    e.goalX = -1;
    Relayout(e);
    ScrollToCaret(e);
    UpdateScrollBar(e);
    InvalidateRect(e.hwnd, nullptr, FALSE);
    Notify(e.hwnd, EN_UPDATE);
    // The parent may destroy the field while handling EN_UPDATE.
    if (IsWindow(e.hwnd))
        Notify(e.hwnd, EN_CHANGE);
}

// Called after the selection has moved, with a copy of it from before. The scroll bar is updated
// only if showing the caret scrolled the text, and the field is repainted only if an end really
// moved.
void SelectionChanged(Edit& e, const Selection& before) {
    e.typing = false; // typing elsewhere is another change
    if (ScrollToCaret(e))
        UpdateScrollBar(e);
    if (before.anchor != e.sel.anchor || before.caret != e.sel.caret)
        InvalidateRect(e.hwnd, nullptr, FALSE);
}

// Puts in a whole new text, as the program does and not the user: nothing is left to undo and the
// field counts as unmodified. A null text empties it.
void SetText(Edit& e, const char* text) {
    e.text = text ? text : "";
    // The old positions may lie past the end of the new text, so selection and scrolling start
    // afresh before the layout.
    e.sel = Selection{};
    e.topLine = 0;
    e.xOffset = 0;
    e.goalX = -1;
    Relayout(e);
    UpdateScrollBar(e);
    InvalidateRect(e.hwnd, nullptr, FALSE);
    // Cleared before the notification, so a parent that asks EM_GETMODIFY in its EN_CHANGE handler
    // hears that nothing was modified.
    e.modified = false;
    e.canUndo = false;
    e.typing = false;
    Notify(e.hwnd, EN_CHANGE);
}

} // namespace edit_control

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    std::shared_ptr<Edit> e = Edits().find(hwnd);
    if (!e) {
        if (message != WM_NCCREATE)
            return DefWindowProc(hwnd, message, wParam, lParam);
        e = Edits().make(hwnd);
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
        e->hwnd = hwnd;
        // Style and first text come from the creation data. The text is only stored for now; its
        // layout waits for WM_CREATE.
        e->style = static_cast<DWORD>(cs->style);
        e->readOnly = (e->style & ES_READONLY) != 0;
        e->text = cs->lpszName ? cs->lpszName : "";
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        Edits().drop(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    // Read again for each message, so a style changed from outside with SetWindowLong takes effect
    // at the next one.
    e->style = StyleOf(hwnd);
    e->readOnly = (e->style & ES_READONLY) != 0;
    return Handle(*e, message, wParam, lParam);
}

} // namespace win16::user::controls
