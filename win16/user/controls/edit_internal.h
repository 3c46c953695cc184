// The edit control's state and the operations its files share: edit.cpp
// (messages), edit_keys.cpp (keyboard and clipboard), edit_paint.cpp
// (drawing and metrics), edit_scroll.cpp (layout, scrolling, the mouse).
#pragma once

#include <string>
#include <vector>

#include "user/controls/control_common.h"
#include "user/controls/edit_text.h"

namespace win16::user::controls::edit_control {

using win16::user::edit::CharWidths;
using win16::user::edit::Line;
using win16::user::edit::Selection;

constexpr int kDefaultLimit = 30000;

struct Edit {
    HWND hwnd = 0;
    DWORD style = 0;
    std::string text;
    Selection sel;
    int limit = kDefaultLimit;
    bool modified = false;
    bool focused = false;
    bool mouseSelecting = false;
    bool readOnly = false;

    // One level of undo: the text before the last change (a run of typed
    // characters counts as one change). Undoing twice redoes.
    std::string undoText;
    Selection undoSel;
    bool canUndo = false;
    bool typing = false; // the last change was a typed character

    HFONT font = 0;
    CharWidths widths{};
    int lineHeight = 16;
    int internalLeading = 0; // the font's room for accents above its capitals

    std::vector<Line> lines{Line{}};
    int layoutWidth = -1;
    int topLine = 0; // multi-line: the first line shown
    int xOffset = 0; // single-line: pixels scrolled to the left
    int goalX = -1;  // the column that Up and Down keep to
    int wheel = 0;   // wheel distance not yet turned into lines
};

bool IsMultiLine(const Edit& e);

// edit.cpp
void TextChanged(Edit& e); // lays out, scrolls to the caret, repaints, EN_CHANGE
void SelectionChanged(Edit& e, const Selection& before);
void SetText(Edit& e, const char* text);

// edit_keys.cpp
void OnKeyDown(Edit& e, WPARAM key);
void OnChar(Edit& e, char c);
void Copy(Edit& e);
void Cut(Edit& e);
void Paste(Edit& e);
// The selection made by the user becomes the desktop's (PRIMARY on X11);
// PasteSelection inserts the desktop's at the caret.
void OfferSelection(Edit& e);
void PasteSelection(Edit& e);
void Clear(Edit& e);
void Undo(Edit& e);

// edit_paint.cpp
void Paint(Edit& e, HDC dc);
void MeasureFont(Edit& e);
RECT FormatRect(const Edit& e);
// Caret position in client coordinates (top of the line).
POINT CaretPoint(const Edit& e);
void PlaceCaret(const Edit& e);

// edit_scroll.cpp
void Relayout(Edit& e);
int VisibleLines(const Edit& e);
// Brings the caret into view; true when the view moved.
bool ScrollToCaret(Edit& e);
void ScrollTo(Edit& e, int topLine);
void OnVScroll(Edit& e, WPARAM code, int thumb);
// The wheel: three lines a notch, finer wheels by their fraction of one.
void OnWheel(Edit& e, int distance);
void UpdateScrollBar(Edit& e);
int IndexAtPoint(const Edit& e, POINT p);

} // namespace win16::user::controls::edit_control
