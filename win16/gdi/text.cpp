// Text: TextOut, ExtTextOut and DrawText, measuring (GetTextExtent,
// GetTextMetrics), all in the font selected into the device context.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "gdi/font.h"
#include "gdi/paint.h"

using namespace win16::gdi;

namespace {

// A negative count means the text is NUL-terminated and is measured here. Null text gives 0
// whatever the count, so a caller can pair the result with an empty string.
int Length(LPCSTR text, int count) {
    if (!text)
        return 0;
    return count < 0 ? static_cast<int>(std::strlen(text)) : count;
}

// A caller's dx replaces the font's own advance, so it needs an entry for each character drawn.
// The cast keeps bytes above 127 from turning into negative glyph numbers.
int Advance(FontFace& font, const char* text, const int* dx, int i) {
    return dx ? dx[i] : font.glyph(static_cast<unsigned char>(text[i])).advance;
}

// Uses the font's own advances only; runs spaced by a dx array go through RunWidth instead.
int Measure(FontFace& font, const char* text, int count) {
    int width = 0;
    for (int i = 0; i < count; ++i)
        width += font.glyph(static_cast<unsigned char>(text[i])).advance;
    return width;
}

void FillSolid(const DeviceContext& dc, const PaintArea& area, const RECT& logical,
               COLORREF colour) {
    Brush brush;
    brush.colour = colour;
    FillPattern(dc, area, logical, brush, PATCOPY);
}

} // namespace

// The ink of one glyph with its pen position at (x, baseline), logical; only
// within the area's rectangles, wherever the glyph's box says it is.
void win16::gdi::DrawGlyph(const PaintArea& area, const Glyph& glyph, int x, int baseline,
                           std::uint32_t pixel) {
    // A glyph without ink, or whose bitmap size disagrees with its box, is skipped, because the
    // loops below index ink by width and height.
    if (glyph.ink.empty() || glyph.width <= 0 || glyph.height <= 0 ||
        glyph.ink.size() != static_cast<std::size_t>(glyph.width) * glyph.height)
        return;
    // The box is in canvas coordinates, and glyph.top counts upwards from the baseline. With a
    // canvas baseline of 20, top 9 and height 11 it covers rows 11 to 21.
    const RECT box{x + glyph.left + area.origin.x, baseline - glyph.top + area.origin.y,
                   x + glyph.left + glyph.width + area.origin.x,
                   baseline - glyph.top + glyph.height + area.origin.y};
    for (const RECT& clip : area.rects) {
        RECT r;
        if (!Intersect(clip, box, &r))
            continue;
        for (int cy = r.top; cy < r.bottom; ++cy) {
            // The offset is taken from the box, not from the clipped part: if the box starts at
            // row 11 and the clip at row 14, drawing begins with the fourth row of ink.
            const std::uint8_t* ink =
                glyph.ink.data() + static_cast<std::size_t>(cy - box.top) * glyph.width;
            std::uint32_t* row = area.canvas->row(cy);
            for (int cx = r.left; cx < r.right; ++cx)
                if (ink[cx - box.left])
                    row[cx] = pixel;
        }
    }
}

namespace {

// Draws a run of text with its cell's top-left corner at (x, top), logical;
// the background is the caller's. Returns the run's width.
int DrawRun(const DeviceContext& dc, const PaintArea& area, FontFace& font, int x, int top,
            const char* text, int count, const int* dx, bool underline) {
    const std::uint32_t pixel = DevicePixel(dc, dc.state.textColour);
    const int baseline = top + font.metrics.tmAscent;
    int pen = x;
    for (int i = 0; i < count; ++i) {
        // With nothing to paint the pen still moves on, so the returned width stays right.
        if (!area.empty())
            DrawGlyph(area, font.glyph(static_cast<unsigned char>(text[i])), pen, baseline, pixel);
        pen += Advance(font, text, dx, i);
    }
    // The underline spans the whole run, including any spacing from dx, as one bar.
    if (underline && pen > x && !area.empty()) {
        const int y = baseline + font.underlinePosition;
        Brush ink;
        ink.colour = dc.state.textColour;
        FillPattern(dc, area, RECT{x, y, pen, y + font.underlineThickness}, ink, PATCOPY);
    }
    return pen - x;
}

// Adds the same advances as DrawRun, so the background filled beforehand ends where the pen will.
int RunWidth(FontFace& font, const char* text, int count, const int* dx) {
    int width = 0;
    for (int i = 0; i < count; ++i)
        width += Advance(font, text, dx, i);
    return width;
}

// Paints in layers: the opaque rectangle, then the cells' background, then the ink. DrawRun sets
// ink pixels only, so a fill made after it would cover the text.
BOOL OutputText(HDC handle, int x, int y, UINT options, const RECT* rect, LPCSTR text, int count,
                const int* dx) {
    DeviceContext* dc = FindDC(handle);
    if (!dc)
        return FALSE;
    // Unlike DrawText, a negative count means no characters here. Null text also counts as empty,
    // yet an ETO_OPAQUE rectangle is still filled.
    count = text ? std::max(count, 0) : 0;
    FontFace& font = RealiseFont(CurrentFont(*dc));
    const int width = RunWidth(font, text, count, dx);
    const POINT at{x, y}; // the top-left corner of the first cell
    PaintArea area(*dc);
    if (rect && (options & ETO_OPAQUE))
        FillSolid(*dc, area, *rect, dc->state.bkColour);
    // Narrows the area for everything that follows, the cells' background as well as the glyphs.
    if (rect && (options & ETO_CLIPPED))
        area.intersect(*rect);
    if (dc->state.bkMode == OPAQUE && width > 0)
        FillSolid(*dc, area, RECT{at.x, at.y, at.x + width, at.y + font.metrics.tmHeight},
                  dc->state.bkColour);
    DrawRun(*dc, area, font, at.x, at.y, text, count, dx, font.metrics.tmUnderlined);
    return TRUE;
}

// ---------------------------------------------------------------------------
// DrawText
// ---------------------------------------------------------------------------

// One displayed line: its characters (prefixes and tabs resolved) and the
// positions of those underlined as mnemonics.
struct Line {
    std::string text;
    // Indexes into text, not into the source: "a&&b&c" becomes "a&bc" with index 3 underlined.
    std::vector<int> underlined;
};

struct Layout {
    std::vector<Line> lines;
    int widest = 0;
};

// Resolves '&' prefixes and tabs of one source line.
Line Prepare(FontFace& font, const char* text, int count, UINT format) {
    Line line;
    // Tab stops lie eight average characters apart; the minimum of 1 keeps the division below from
    // dividing by zero.
    const int tabWidth = 8 * std::max(1, font.metrics.tmAveCharWidth);
    for (int i = 0; i < count; ++i) {
        const char c = text[i];
        if (c == '&' && !(format & DT_NOPREFIX)) {
            if (i + 1 < count && text[i + 1] == '&') {
                line.text += '&';
                ++i;
            } else if (i + 1 < count) {
                // The current length is the index that the next appended character will get. A
                // lone '&' at the very end is dropped and marks nothing.
                line.underlined.push_back(static_cast<int>(line.text.size()));
            }
            continue;
        }
        if (c == '\t' && (format & DT_EXPANDTABS)) {
            const int at = Measure(font, line.text.data(), static_cast<int>(line.text.size()));
            // The next stop is strictly to the right: with stops every 48 pixels, a width of 20
            // goes to 48 and a width of 48 goes to 96.
            const int next = (at / tabWidth + 1) * tabWidth;
            // Spaces are added until the stop is reached, so the text can pass it by part of a
            // space. A font whose space has no advance would never get there, hence the second
            // condition.
            while (Measure(font, line.text.data(), static_cast<int>(line.text.size())) < next &&
                   font.glyph(' ').advance > 0)
                line.text += ' ';
            continue;
        }
        line.text += c;
    }
    return line;
}

// Splits a prepared line at spaces so that each piece fits the width; a word
// wider than the width stays whole on its own line.
void WrapLine(FontFace& font, Line line, int width, std::vector<Line>* out) {
    const std::string& s = line.text;
    std::size_t start = 0;
    while (true) {
        std::size_t end = s.size();
        if (Measure(font, s.data() + start, static_cast<int>(end - start)) > width) {
            std::size_t fit = std::string::npos;
            // Finds the last space whose preceding text still fits. With equal widths and room for
            // 8 characters, "one two three" breaks at index 7, giving "one two" and then "three".
            for (std::size_t i = start; i < s.size(); ++i) {
                if (s[i] != ' ')
                    continue;
                if (Measure(font, s.data() + start, static_cast<int>(i - start)) > width)
                    break;
                fit = i;
            }
            // Not even the first word fits, so the piece runs to the next space, or to the end of
            // the text.
            if (fit == std::string::npos) {
                fit = s.find(' ', start);
                if (fit == std::string::npos)
                    fit = s.size();
            }
            end = fit;
        }
        Line piece;
        std::size_t pieceEnd = end;
        // Trailing spaces are cut only where the line was broken; the last piece keeps its own.
        while (pieceEnd > start && s[pieceEnd - 1] == ' ' && end != s.size())
            --pieceEnd;
        piece.text = s.substr(start, pieceEnd - start);
        // Mnemonic positions are made relative to the piece; those on spaces that were cut are
        // dropped.
        for (int at : line.underlined)
            if (at >= static_cast<int>(start) && at < static_cast<int>(pieceEnd))
                piece.underlined.push_back(at - static_cast<int>(start));
        out->push_back(std::move(piece));
        if (end >= s.size())
            return;
        start = end;
        // Unless the text is used up, end stands on a space, so this step moves start forward and
        // the outer loop comes to an end.
        while (start < s.size() && s[start] == ' ')
            ++start;
        if (start >= s.size())
            return;
    }
}

// The mnemonic underline under character at of a line drawn from (x, top).
void UnderlineCharacter(const DeviceContext& dc, const PaintArea& area, FontFace& font, int x,
                        int top, const std::string& text, int at) {
    const int before = Measure(font, text.data(), at);
    const int advance = font.glyph(static_cast<unsigned char>(text[at])).advance;
    const int y = top + font.metrics.tmAscent + font.underlinePosition;
    Brush ink;
    ink.colour = dc.state.textColour;
    FillPattern(dc, area, RECT{x + before, y, x + before + advance, y + 1}, ink, PATCOPY);
}

// With DT_SINGLELINE the whole text is one line: CR and LF stay in it as characters and
// DT_WORDBREAK has no effect.
Layout LayOut(FontFace& font, const char* text, int count, const RECT& rect, UINT format) {
    Layout layout;
    const bool single = format & DT_SINGLELINE;
    int i = 0;
    while (true) {
        int end = count;
        if (!single) {
            end = i;
            while (end < count && text[end] != '\n' && text[end] != '\r')
                ++end;
        }
        Line line = Prepare(font, text + i, end - i, format);
        if ((format & DT_WORDBREAK) && !single)
            WrapLine(font, std::move(line), rect.right - rect.left, &layout.lines);
        else
            layout.lines.push_back(std::move(line));
        // Tested before the break is skipped, so a text ending in a break gets a final empty line:
        // "a\n" makes two lines, and an empty text makes one.
        if (end >= count)
            break;
        // A line ends at CR LF, LF or CR.
        if (text[end] == '\r' && end + 1 < count && text[end + 1] == '\n')
            ++end;
        i = end + 1;
    }
    // Measured after wrapping, so a word too long to wrap can make this wider than the rectangle.
    for (const Line& line : layout.lines)
        layout.widest = std::max(
            layout.widest, Measure(font, line.text.data(), static_cast<int>(line.text.size())));
    return layout;
}

} // namespace

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count) {
    return OutputText(dc, x, y, 0, nullptr, text, count, nullptr);
}

BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                const int* dx) {
    return OutputText(dc, x, y, options, rect, text, static_cast<int>(count), dx);
}

int DrawText(HDC handle, LPCSTR text, int count, RECT* rect, UINT format) {
    DeviceContext* dc = FindDC(handle);
    if (!dc || !rect)
        return 0;
    count = Length(text, count);
    FontFace& font = RealiseFont(CurrentFont(*dc));
    // The external leading only widens the step between lines; the background fill below covers
    // tmHeight alone.
    const int lineHeight = font.metrics.tmHeight +
                           ((format & DT_EXTERNALLEADING) ? font.metrics.tmExternalLeading : 0);
    const Layout layout = LayOut(font, text ? text : "", count, *rect, format);
    const int height = lineHeight * static_cast<int>(layout.lines.size());
    // Only the right and bottom edges are rewritten and nothing is drawn. When wrapping, the width
    // passed in has already set the line breaks.
    if (format & DT_CALCRECT) {
        rect->right = rect->left + layout.widest;
        rect->bottom = rect->top + height;
        return height;
    }
    int top = rect->top;
    // Vertical placement applies to single lines only, and DT_BOTTOM wins over DT_VCENTER. For a
    // rectangle from 10 to 40 and a line height of 16, the top is 24 at the bottom or 17 centred.
    if (format & DT_SINGLELINE) {
        if (format & DT_BOTTOM)
            top = rect->bottom - lineHeight;
        else if (format & DT_VCENTER)
            top = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    }
    PaintArea area(*dc);
    if (!(format & DT_NOCLIP))
        area.intersect(*rect);
    for (const Line& line : layout.lines) {
        const int n = static_cast<int>(line.text.size());
        const int width = Measure(font, line.text.data(), n);
        int x = rect->left;
        // A line wider than the rectangle starts left of it when centred: 130 pixels in 100 begin
        // 15 before the left edge, and are clipped there unless DT_NOCLIP is set.
        if (format & DT_CENTER)
            x = rect->left + (rect->right - rect->left - width) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - width;
        if (dc->state.bkMode == OPAQUE && width > 0)
            FillSolid(*dc, area, RECT{x, top, x + width, top + font.metrics.tmHeight},
                      dc->state.bkColour);
        DrawRun(*dc, area, font, x, top, line.text.data(), n, nullptr, font.metrics.tmUnderlined);
        for (int at : line.underlined)
            UnderlineCharacter(*dc, area, font, x, top, line.text, at);
        top += lineHeight;
    }
    return height;
}

// Width goes in the low word and height in the high word, each cut to 16 bits, so a width of 70000
// reads as 4464. The result is 0 when the extent cannot be taken.
DWORD GetTextExtent(HDC dc, LPCSTR text, int count) {
    SIZE size{0, 0};
    GetTextExtentPoint(dc, text, count, &size);
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(size.cx), static_cast<WORD>(size.cy)));
}

BOOL GetTextExtentPoint(HDC handle, LPCSTR text, int count, SIZE* size) {
    DeviceContext* dc = FindDC(handle);
    if (!dc || !size)
        return FALSE;
    FontFace& font = RealiseFont(CurrentFont(*dc));
    // A negative count measures as 0 here, and '&' and tabs count as ordinary characters, unlike
    // in DrawText.
    size->cx = Measure(font, text ? text : "", text ? std::max(count, 0) : 0);
    size->cy = font.metrics.tmHeight;
    return TRUE;
}

BOOL GetTextMetrics(HDC handle, TEXTMETRIC* metrics) {
    DeviceContext* dc = FindDC(handle);
    if (!dc || !metrics)
        return FALSE;
    *metrics = RealiseFont(CurrentFont(*dc)).metrics;
    return TRUE;
}

int GetTextFace(HDC handle, int size, LPSTR face) {
    DeviceContext* dc = FindDC(handle);
    if (!dc || !face || size <= 0)
        return 0;
    const FontFace& font = RealiseFont(CurrentFont(*dc));
    // strncpy writes no terminator when the name fills the space, so the last byte is set
    // separately. A size of 5 turns "System" into "Syst" and returns 4.
    std::strncpy(face, font.faceName, static_cast<std::size_t>(size) - 1);
    face[size - 1] = '\0';
    return static_cast<int>(std::strlen(face));
}
