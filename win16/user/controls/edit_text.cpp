/*
 * Turns a flat string into display lines and answers what an edit control asks of them: which line
 * holds an index, which index lies under a pixel, where the next word or character starts. LayOut
 * builds the table of lines that LineOf and IndexAtX read, so it must be run again after
 * ReplaceSelection changes the text. Positions are int indexes into the string, and the functions
 * keep no state between calls.
 */
#include "user/controls/edit_text.h"

#include <algorithm>
#include <cctype>

namespace win16::user::edit {

namespace {

int WidthOf(const CharWidths& widths, char c) {
    // char may be signed: without the cast 0xE9 would index the table at -23.
    return widths[static_cast<unsigned char>(c)];
}

bool IsBreak(char c) {
    return c == '\r' || c == '\n';
}

// The end of the hard line that starts at `from`, and the start of the next.
void HardLine(const std::string& text, int from, int* end, int* next) {
    int n = static_cast<int>(text.size());
    int i = from;
    while (i < n && !IsBreak(text[static_cast<std::size_t>(i)]))
        ++i;
    *end = i;
    // A lone "\r" or "\n" is a break of one character; with no break left, `next` is the text
    // size.
    if (i < n && text[static_cast<std::size_t>(i)] == '\r' && i + 1 < n &&
        text[static_cast<std::size_t>(i + 1)] == '\n')
        *next = i + 2;
    else
        *next = i < n ? i + 1 : n;
}

bool IsWordChar(char c) {
    return !std::isspace(static_cast<unsigned char>(c));
}

} // namespace

std::vector<Line> LayOut(const std::string& text, const CharWidths& widths, bool wrap, int width) {
    std::vector<Line> lines;
    int n = static_cast<int>(text.size());
    int pos = 0;
    while (true) {
        int hardEnd, hardNext;
        HardLine(text, pos, &hardEnd, &hardNext);
        int lineStart = pos;
        while (wrap) {
            // Find the first character that overflows the width.
            int x = 0, i = lineStart;
            while (i < hardEnd && x + WidthOf(widths, text[static_cast<std::size_t>(i)]) <= width)
                x += WidthOf(widths, text[static_cast<std::size_t>(i++)]);
            if (i >= hardEnd)
                break;
            // Spaces may hang past the edge; the line breaks after them.
            while (i < hardEnd && text[static_cast<std::size_t>(i)] == ' ')
                ++i;
            if (i >= hardEnd)
                break;
            // Backs up to just after the last space: at 10 pixels a character and width 50, "ab
            // cdefg" overflows at 5 and breaks at 3.
            int breakAt = i;
            while (breakAt > lineStart && text[static_cast<std::size_t>(breakAt - 1)] != ' ')
                --breakAt;
            // Taking at least one character keeps the loop moving when even the first is wider
            // than the line.
            if (breakAt == lineStart) // one word wider than the line: cut it
                breakAt = std::max(i, lineStart + 1);
            lines.push_back(Line{lineStart, breakAt, breakAt});
            lineStart = breakAt;
        }
        lines.push_back(Line{lineStart, hardEnd, hardNext});
        if (hardEnd >= n)
            break;
        pos = hardNext;
        if (pos >= n) { // a final break opens an empty last line
            lines.push_back(Line{n, n, n});
            break;
        }
    }
    return lines;
}

int LineOf(const std::vector<Line>& lines, int at) {
    // Finds the first line that starts after `at` and takes the one before; this needs starts in
    // ascending order, as LayOut makes them.
    auto it = std::upper_bound(lines.begin(), lines.end(), at,
                               [](int value, const Line& line) { return value < line.start; });
    int line = static_cast<int>(it - lines.begin()) - 1;
    return std::max(line, 0);
}

int Width(const std::string& text, int from, int to, const CharWidths& widths) {
    int x = 0;
    for (int i = from; i < to; ++i)
        x += WidthOf(widths, text[static_cast<std::size_t>(i)]);
    return x;
}

int IndexAtX(const std::string& text, const Line& line, int x, const CharWidths& widths) {
    int pos = 0;
    for (int i = line.start; i < line.end; ++i) {
        int w = WidthOf(widths, text[static_cast<std::size_t>(i)]);
        // The split is at the middle of the character: for a width of 10, an offset of 4 gives i
        // and 5 the next index.
        if (x < pos + (w + 1) / 2)
            return i;
        pos += w;
    }
    return line.end;
}

int PreviousWordStart(const std::string& text, int at) {
    int i = std::min(at, static_cast<int>(text.size()));
    // Skips the space before `at`, then the word: in "foo bar", 4 gives 0 and 6 gives 4.
    while (i > 0 && !IsWordChar(text[static_cast<std::size_t>(i - 1)]))
        --i;
    while (i > 0 && IsWordChar(text[static_cast<std::size_t>(i - 1)]))
        --i;
    return i;
}

int NextWordStart(const std::string& text, int at) {
    int n = static_cast<int>(text.size());
    int i = std::max(at, 0);
    while (i < n && IsWordChar(text[static_cast<std::size_t>(i)]))
        ++i;
    while (i < n && !IsWordChar(text[static_cast<std::size_t>(i)]))
        ++i;
    return i;
}

bool ReplaceSelection(std::string& text, Selection& sel, const std::string& insert, int limit) {
    int low = sel.low(), high = sel.high();
    // The selected text frees its own room: limit 10, size 8 and 3 selected leave room for 5.
    int room = limit - (static_cast<int>(text.size()) - (high - low));
    int take = std::clamp(static_cast<int>(insert.size()), 0, std::max(room, 0));
    // Never split a "\r\n" pair at the cut.
    if (take > 0 && take < static_cast<int>(insert.size()) &&
        insert[static_cast<std::size_t>(take - 1)] == '\r')
        --take;
    // With a selection the call goes on even when nothing fits, and then just deletes it.
    if (high == low && take == 0)
        return false;
    text.replace(static_cast<std::size_t>(low), static_cast<std::size_t>(high - low), insert, 0,
                 static_cast<std::size_t>(take));
    sel.anchor = sel.caret = low + take;
    return true;
}

int StepBack(const std::string& text, int at) {
    if (at <= 0)
        return 0;
    if (at >= 2 && text[static_cast<std::size_t>(at - 1)] == '\n' &&
        text[static_cast<std::size_t>(at - 2)] == '\r')
        return at - 2;
    return at - 1;
}

int StepForward(const std::string& text, int at) {
    int n = static_cast<int>(text.size());
    if (at >= n)
        return n;
    if (text[static_cast<std::size_t>(at)] == '\r' && at + 1 < n &&
        text[static_cast<std::size_t>(at + 1)] == '\n')
        return at + 2;
    return at + 1;
}

} // namespace win16::user::edit
