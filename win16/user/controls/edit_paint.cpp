// Drawing the edit control: the background and colours that the parent
// chooses (WM_CTLCOLOR), the visible lines, the selection while the control
// has the focus, and the place of the system caret (which blinks by itself).
#include <algorithm>

#include "user/controls/edit_internal.h"

namespace win16::user::controls::edit_control {

namespace {

// The text keeps 4 pixels from the left and right of the client area: a
// field may carry a sunken frame drawn inside its border, two lines deep on
// the left (2 and 3 pixels in) and one on the right (4 in), and the text
// stays clear of it.
constexpr int kMarginX = 4;
constexpr int kMultiLineMarginY = 2;

using win16::user::edit::Width;

// Where a line's first character is drawn, left of any scrolling.
int LineLeft(const Edit& e, const Line& line, const RECT& format) {
    if (!(e.style & (ES_CENTER | ES_RIGHT)))
        return format.left;
    int room = (format.right - format.left) - Width(e.text, line.start, line.end, e.widths);
    // A line wider than the rectangle starts at the left edge, so its beginning is not pushed out
    // of view. In 100 pixels, a line of 40 is moved by 30 when centred and by 60 when aligned
    // right.
    if (room <= 0)
        return format.left;
    return format.left + ((e.style & ES_CENTER) ? room / 2 : room);
}

void DrawRun(HDC dc, const Edit& e, int from, int to, int x, int y) {
    if (to > from)
        TextOut(dc, x, y, e.text.data() + from, to - from);
}

void DrawLine(HDC dc, const Edit& e, const Line& line, int x, int y, bool showSelection,
              COLORREF textColour) {
    // Clamping cuts the selection to this line: 5 to 20 on a line from 10 to 30 gives 10 to 20. A
    // line outside the selection gets two equal ends and no band. With the selection hidden both
    // are the line's end, so the first run draws it all.
    int low = showSelection ? std::clamp(e.sel.low(), line.start, line.end) : line.end;
    int high = showSelection ? std::clamp(e.sel.high(), line.start, line.end) : line.end;
    SetTextColor(dc, textColour);
    DrawRun(dc, e, line.start, low, x, y);
    int selX = x + Width(e.text, line.start, low, e.widths);
    if (high > low) {
        int selW = Width(e.text, low, high, e.widths);
        RECT band{selX, y, selX + selW, y + e.lineHeight};
        FillRect(dc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        DrawRun(dc, e, low, high, selX, y);
        SetTextColor(dc, textColour);
        selX += selW;
    }
    DrawRun(dc, e, high, line.end, selX, y);
}

} // namespace

void MeasureFont(Edit& e) {
    HDC dc = GetDC(0);
    {
        FontSelection font(dc, e.font);
        TEXTMETRIC tm{};
        GetTextMetrics(dc, &tm);
        e.lineHeight = std::max(tm.tmHeight, 1);
        e.internalLeading = std::clamp(tm.tmInternalLeading, 0, e.lineHeight - 1);
        for (int c = 0; c < 256; ++c) {
            char ch = static_cast<char>(c);
            e.widths[static_cast<std::size_t>(c)] = LOWORD(GetTextExtent(dc, &ch, 1));
        }
    }
    ReleaseDC(0, dc);
}

RECT FormatRect(const Edit& e) {
    RECT client = ClientRectOf(e.hwnd);
    RECT r{client.left + kMarginX, client.top, client.right - kMarginX, client.bottom};
    if (IsMultiLine(e)) {
        // Whole lines only: a line that does not fit is not shown in part.
        r.top += kMultiLineMarginY;
        int lines = std::max(1, (client.bottom - r.top) / e.lineHeight);
        r.bottom = std::min(client.bottom, r.top + lines * e.lineHeight);
    } else {
        // The letters (the line without the font's internal leading above
        // them) are centred, so that descenders clear a frame drawn as deep
        // at the bottom as at the top.
        r.top += std::max(0, (client.bottom - client.top - e.lineHeight - e.internalLeading) / 2);
        r.bottom = std::min(client.bottom, r.top + e.lineHeight);
    }
    r.right = std::max(r.right, r.left);
    return r;
}

// The point may lie outside the format rectangle when the caret's line or column is scrolled away;
// PlaceCaret deals with that.
POINT CaretPoint(const Edit& e) {
    RECT format = FormatRect(e);
    int lineIndex = win16::user::edit::LineOf(e.lines, e.sel.caret);
    const Line& line = e.lines[static_cast<std::size_t>(lineIndex)];
    int x =
        LineLeft(e, line, format) - e.xOffset + Width(e.text, line.start, e.sel.caret, e.widths);
    int y = format.top + (lineIndex - e.topLine) * e.lineHeight;
    return POINT{x, y};
}

void Paint(Edit& e, HDC dc) {
    RECT client = ClientRectOf(e.hwnd);
    IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
    HBRUSH brush = AskColours(e.hwnd, dc, CTLCOLOR_EDIT);
    FillRect(dc, &client, brush);
    // Read after AskColours, which gives the parent its chance to set the text colour in this dc.
    COLORREF textColour = IsWindowEnabled(e.hwnd) ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
    FontSelection font(dc, e.font);
    SetBkMode(dc, TRANSPARENT);

    RECT format = FormatRect(e);
    // Saved so that the narrower clipping to the format rectangle can be undone after the lines.
    int saved = SaveDC(dc);
    IntersectClipRect(dc, format.left, format.top, format.right, format.bottom);
    bool showSelection = e.focused || (e.style & ES_NOHIDESEL);
    int y = format.top;
    for (std::size_t i = static_cast<std::size_t>(e.topLine); i < e.lines.size(); ++i) {
        if (y >= format.bottom)
            break;
        const Line& line = e.lines[i];
        DrawLine(dc, e, line, LineLeft(e, line, format) - e.xOffset, y, showSelection, textColour);
        y += e.lineHeight;
    }
    RestoreDC(dc, saved);

    // A repaint follows changes of text, selection and scrolling, so this keeps the system caret
    // in step with them.
    if (e.focused)
        PlaceCaret(e);
}

// The system caret where the text's caret is; out of sight when that is
// scrolled out of the format rectangle.
void PlaceCaret(const Edit& e) {
    const RECT format = FormatRect(e);
    const POINT caret = CaretPoint(e);
    // The right edge counts as inside, because the caret may stand just after the last character
    // of a full field.
    const bool inView = caret.x >= format.left - 1 && caret.x <= format.right &&
                        caret.y >= format.top && caret.y < format.bottom;
    constexpr int kOutOfSight = -1000;
    // Moving the caret far away instead of hiding it leaves the count of HideCaret and ShowCaret
    // calls alone.
    SetCaretPos(inView ? caret.x : kOutOfSight, inView ? caret.y : kOutOfSight);
}

} // namespace win16::user::controls::edit_control
