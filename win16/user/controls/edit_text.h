// The edit control's text model: the text, the caret and the selection, and
// the text laid out into lines (hard breaks "\r\n" or "\n", and word wrap at
// a width). Pure code: widths come from a table of character advances.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace win16::user::edit {

using CharWidths = std::array<int, 256>;

struct Line {
    int start = 0; // first character
    int end = 0;   // one past the last character shown
    int next = 0;  // start of the next line (after the break)
};

// Lines of `text` no wider than `width` pixels (word-wrapped) when `wrap`;
// one line per hard break otherwise. There is always at least one line.
std::vector<Line> LayOut(const std::string& text, const CharWidths& widths, bool wrap, int width);

// The line that holds index `at` (an index at a soft break belongs to the
// line it starts).
int LineOf(const std::vector<Line>& lines, int at);
// Pixel width of text[from, to).
int Width(const std::string& text, int from, int to, const CharWidths& widths);
// The index in line `line` nearest to x pixels from its start.
int IndexAtX(const std::string& text, const Line& line, int x, const CharWidths& widths);

// Word boundaries for Ctrl+Left / Ctrl+Right: the start of the word before
// `at`, and the start of the word after it.
int PreviousWordStart(const std::string& text, int at);
int NextWordStart(const std::string& text, int at);

// The text with the caret and the selection (between the anchor and the
// caret).
struct Selection {
    int anchor = 0;
    int caret = 0;
    int low() const { return anchor < caret ? anchor : caret; }
    int high() const { return anchor < caret ? caret : anchor; }
    bool empty() const { return anchor == caret; }
};

// Replaces the selection by `insert`, keeping the text within `limit`
// characters (what does not fit is dropped); the caret ends after the
// insertion. Returns false when nothing changed.
bool ReplaceSelection(std::string& text, Selection& sel, const std::string& insert, int limit);

// The index before / after `at`, stepping over a "\r\n" pair as one.
int StepBack(const std::string& text, int at);
int StepForward(const std::string& text, int at);

} // namespace win16::user::edit
