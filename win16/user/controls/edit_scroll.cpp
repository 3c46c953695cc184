// Laying out the edit control's text, keeping the caret in view, scrolling
// by lines and pages and with the scroll bar, and finding the character at a
// point of the control.
#include <algorithm>

#include "user/controls/edit_internal.h"
#include "user/controls/scroll_bar_internal.h"

namespace win16::user::controls::edit_control {

namespace {

using win16::user::edit::Width;

// Relayout splits the text into lines after a change of text, font or size, and the rest works on
// e.lines. A multi-line control scrolls by whole lines through topLine, kept between 0 and MaxTop;
// a single-line one scrolls by pixels through xOffset. ScrollToCaret moves the view to the caret,
// while ScrollTo moves it without regard to the caret, for the bar, the wheel and the page keys.
// IndexAtPoint goes the other way, from a point to a text index.
int MaxTop(const Edit& e) {
    return std::max(0, static_cast<int>(e.lines.size()) - VisibleLines(e));
}

bool Wraps(const Edit& e) {
    return IsMultiLine(e) && !(e.style & ES_AUTOHSCROLL);
}

} // namespace

void Relayout(Edit& e) {
    RECT format = FormatRect(e);
    int width = format.right - format.left;
    e.lines = win16::user::edit::LayOut(e.text, e.widths, Wraps(e), width);
    e.layoutWidth = width;
    // Fewer lines may leave the top line too far down: with 10 visible, a top of 30 becomes 5 when
    // 15 lines remain.
    e.topLine = std::clamp(e.topLine, 0, MaxTop(e));
}

int VisibleLines(const Edit& e) {
    if (!IsMultiLine(e))
        return 1;
    RECT format = FormatRect(e);
    return std::max(1, (format.bottom - format.top) / e.lineHeight);
}

bool ScrollToCaret(Edit& e) {
    if (IsMultiLine(e)) {
        int line = win16::user::edit::LineOf(e.lines, e.sel.caret);
        int top = e.topLine;
        if (line < top)
            top = line;
        else if (line >= top + VisibleLines(e))
            top = line - VisibleLines(e) + 1;
        top = std::clamp(top, 0, MaxTop(e));
        if (top == e.topLine)
            return false;
        e.topLine = top;
        InvalidateRect(e.hwnd, nullptr, FALSE);
        return true;
    }
    RECT format = FormatRect(e);
    int room = std::max(1, format.right - format.left);
    int caretX = Width(e.text, 0, e.sel.caret, e.widths);
    int total = Width(e.text, 0, static_cast<int>(e.text.size()), e.widths);
    // The caret may stand just right of the last character of a full field.
    int offset = e.xOffset;
    // With room 90, offset 0 and the caret at 100, the offset becomes 100 - 90 + 30 = 40.
    if (caretX - offset > room)
        offset = caretX - room + room / 3; // a third of a field ahead, as typing goes on
    else if (caretX < offset)
        offset = std::max(0, caretX - room / 3);
    // The view does not run past the end of the text: if the text is 100 wide in room 90, that 40
    // is cut to 10. After a deletion this also pulls the text back to the right.
    offset = std::clamp(offset, 0, std::max(0, total - room));
    if (caretX < offset)
        offset = caretX;
    if (offset == e.xOffset)
        return false;
    e.xOffset = offset;
    InvalidateRect(e.hwnd, nullptr, FALSE);
    return true;
}

void ScrollTo(Edit& e, int topLine) {
    int top = std::clamp(topLine, 0, MaxTop(e));
    if (top == e.topLine)
        return;
    e.topLine = top;
    InvalidateRect(e.hwnd, nullptr, FALSE);
    UpdateScrollBar(e);
}

void OnVScroll(Edit& e, WPARAM code, int thumb) {
    if (!IsMultiLine(e))
        return;
    int page = std::max(1, VisibleLines(e) - 1);
    switch (code) {
        case SB_LINEUP:
            ScrollTo(e, e.topLine - 1);
            break;
        case SB_LINEDOWN:
            ScrollTo(e, e.topLine + 1);
            break;
        case SB_PAGEUP:
            ScrollTo(e, e.topLine - page);
            break;
        case SB_PAGEDOWN:
            ScrollTo(e, e.topLine + page);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            // The bar's range is 0 to MaxTop, so the thumb position is itself a top line.
            ScrollTo(e, thumb);
            break;
        case SB_TOP:
            ScrollTo(e, 0);
            break;
        case SB_BOTTOM:
            ScrollTo(e, MaxTop(e));
            break;
        default:
            break;
    }
}

void OnWheel(Edit& e, int distance) {
    constexpr int kNotch = 120, kLinesPerNotch = 3;
    e.wheel += distance;
    int lines = e.wheel * kLinesPerNotch / kNotch;
    // Takes off just the distance that became lines and keeps the rest. Two moves of 30 give no
    // line and then one: 60 * 3 / 120 is 1, which uses 40 and leaves 20.
    e.wheel -= lines * kNotch / kLinesPerNotch;
    if (lines)
        ScrollTo(e, e.topLine - lines);
}

void UpdateScrollBar(Edit& e) {
    if (!(GetWindowLong(e.hwnd, GWL_STYLE) & WS_VSCROLL))
        return;
    scrollbars::BarState state{0, MaxTop(e), e.topLine};
    scrollbars::BarState now = scrollbars::WindowBar(e.hwnd, SB_VERT);
    // The bar is set only when something differs, which spares a redraw at each keystroke.
    if (now.minimum != state.minimum || now.maximum != state.maximum ||
        now.position != state.position)
        scrollbars::SetWindowBar(e.hwnd, SB_VERT, state, TRUE);
}

int IndexAtPoint(const Edit& e, POINT p) {
    RECT format = FormatRect(e);
    int line = 0;
    if (IsMultiLine(e)) {
        int dy = p.y - format.top;
        // Rounds down above the rectangle as well: with lines of 16, a dy of -1 is one row up,
        // where plain division would give 0. Dragging above the first visible line thus reaches
        // the line before it.
        int rows = dy >= 0 ? dy / e.lineHeight : -((-dy + e.lineHeight - 1) / e.lineHeight);
        line = std::clamp(e.topLine + rows, 0, static_cast<int>(e.lines.size()) - 1);
    }
    const Line& l = e.lines[static_cast<std::size_t>(line)];
    int left = format.left;
    // The same alignment as LineLeft uses in drawing; the two must agree, or clicks would land
    // beside the characters shown.
    if (e.style & (ES_CENTER | ES_RIGHT)) {
        int room = (format.right - format.left) - Width(e.text, l.start, l.end, e.widths);
        if (room > 0)
            left += (e.style & ES_CENTER) ? room / 2 : room;
    }
    return win16::user::edit::IndexAtX(e.text, l, p.x - left + e.xOffset, e.widths);
}

} // namespace win16::user::controls::edit_control
