// The edit control's keyboard: caret movement (with Shift extending the
// selection), deleting, typing, and the clipboard through the backend.
#include <algorithm>
#include <cctype>

#include "backend/backend.h"
#include "user/controls/edit_internal.h"

namespace win16::user::controls::edit_control {

namespace {

using win16::user::edit::LineOf;

// OnKeyDown handles the movement and editing keys, and OnChar handles typed characters and the
// Ctrl codes that arrive as characters. Movement goes through MoveCaret, which ends in
// SelectionChanged; edits go through Insert or DeleteRange, which refuse read-only fields, keep an
// undo record and end in TextChanged. The undo record is a full copy of text and selection, and
// e.typing tells whether the next typed character may join it. Text bound for the desktop or
// coming from it passes through ToClipboard or FromClipboard, which translate the line ends.
bool Held(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

int Length(const Edit& e) {
    return static_cast<int>(e.text.size());
}

const Line& LineAt(const Edit& e, int line) {
    return e.lines[static_cast<std::size_t>(line)];
}

// Measured from the start of the caret's line, without alignment or scrolling, which is the
// measure IndexAtX is given in IndexOnLine.
int CaretX(const Edit& e) {
    const Line& l = LineAt(e, LineOf(e.lines, e.sel.caret));
    return win16::user::edit::Width(e.text, l.start, e.sel.caret, e.widths);
}

// The index on `line` below or above the caret, at the column kept in goalX.
int IndexOnLine(Edit& e, int line) {
    if (e.goalX < 0)
        e.goalX = CaretX(e);
    // Up on the first line and Down on the last stay on that line.
    line = std::clamp(line, 0, static_cast<int>(e.lines.size()) - 1);
    return win16::user::edit::IndexAtX(e.text, LineAt(e, line), e.goalX, e.widths);
}

// keepGoal is for vertical moves; other moves forget the column, so the next Up or Down measures
// it again.
void MoveCaret(Edit& e, int to, bool extend, bool keepGoal = false) {
    Selection before = e.sel;
    e.sel.caret = std::clamp(to, 0, Length(e));
    if (!extend)
        e.sel.anchor = e.sel.caret;
    if (!keepGoal)
        e.goalX = -1;
    SelectionChanged(e, before);
}

// Keeps the text as it is before a change, for Undo; typed characters that
// follow each other are one change.
void RememberForUndo(Edit& e, bool typing) {
    if (typing && e.typing && e.canUndo)
        return;
    // This has to happen before the caller touches the text or the selection. There is one record,
    // so the earlier one is overwritten.
    e.undoText = e.text;
    e.undoSel = e.sel;
    e.canUndo = true;
    e.typing = typing;
}

void DeleteRange(Edit& e, int from, int to) {
    // An empty range, say 4 to 4, stops here, so it neither overwrites the undo record nor
    // notifies the parent.
    if (e.readOnly || from >= to)
        return;
    RememberForUndo(e, false);
    // ReplaceSelection works on the selection, so the range is made the selection first. The
    // user's own selection is already in the undo record.
    e.sel.anchor = from;
    e.sel.caret = to;
    win16::user::edit::ReplaceSelection(e.text, e.sel, "", e.limit);
    TextChanged(e);
}

// The given range counts only when nothing is selected; Backspace and Delete pass the character on
// their side of the caret.
void DeleteSelectionOr(Edit& e, int from, int to) {
    if (!e.sel.empty())
        DeleteRange(e, e.sel.low(), e.sel.high());
    else
        DeleteRange(e, from, to);
}

void Insert(Edit& e, const std::string& text, bool typed = false) {
    if (e.readOnly) {
        MessageBeep(0);
        return;
    }
    // ReplaceSelection changes the text in place, so the old state is copied first, but it becomes
    // the undo record only once the replacement has succeeded. A refused insertion leaves the
    // previous record intact.
    std::string before = e.text;
    Selection beforeSel = e.sel;
    if (!win16::user::edit::ReplaceSelection(e.text, e.sel, text, e.limit)) {
        MessageBeep(0);
        Notify(e.hwnd, EN_MAXTEXT);
        return;
    }
    // A run of typing keeps the record of its first character: "abc" typed into an empty field
    // stores "" once, and one Undo removes all three.
    if (!(typed && beforeSel.empty() && e.typing && e.canUndo)) {
        e.undoText = std::move(before);
        e.undoSel = beforeSel;
        e.canUndo = true;
    }
    // Typing over a selection does not start a run, so the next character gets a record of its
    // own.
    e.typing = typed && beforeSel.empty();
    TextChanged(e);
}

// The cast matters for characters above 0x7F, as toupper and tolower are undefined for negative
// values. With both styles set, upper case wins.
char Convert(const Edit& e, char c) {
    auto u = static_cast<unsigned char>(c);
    if (e.style & ES_UPPERCASE)
        return static_cast<char>(std::toupper(u));
    if (e.style & ES_LOWERCASE)
        return static_cast<char>(std::tolower(u));
    return c;
}

std::string SelectedText(const Edit& e) {
    return e.text.substr(static_cast<std::size_t>(e.sel.low()),
                         static_cast<std::size_t>(e.sel.high() - e.sel.low()));
}

// The desktop's clipboard holds lines ended by "\n"; the control's text ends
// them with "\r\n". A single-line control takes the first line only.
std::string FromClipboard(const Edit& e, const std::string& in) {
    std::string out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        char c = in[i];
        if (c == '\r' || c == '\n') {
            if (!IsMultiLine(e))
                break;
            // A "\r\n" pair counts as one line end; a lone "\r" or "\n" counts too. "a\nb" becomes
            // "a\r\nb".
            if (c == '\r' && i + 1 < in.size() && in[i + 1] == '\n')
                ++i;
            out += "\r\n";
        } else if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') {
            out += Convert(e, c);
        }
    }
    return out;
}

std::string ToClipboard(const std::string& in) {
    std::string out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        // Only a "\r" right before "\n" is dropped: "a\r\nb" becomes "a\nb", while a lone "\r"
        // stays.
        if (in[i] == '\r' && i + 1 < in.size() && in[i + 1] == '\n')
            continue;
        out += in[i];
    }
    return out;
}

} // namespace

void Copy(Edit& e) {
    // The text of a password field is not handed to the clipboard.
    if (e.sel.empty() || (e.style & ES_PASSWORD))
        return;
    win16::backend::Current().setClipboardText(ToClipboard(SelectedText(e)));
}

void Cut(Edit& e) {
    if (e.readOnly || e.sel.empty())
        return;
    // The copy comes first, because the deletion takes the selected text away.
    Copy(e);
    DeleteRange(e, e.sel.low(), e.sel.high());
}

void Paste(Edit& e) {
    std::string text = FromClipboard(e, win16::backend::Current().clipboardText());
    // With nothing usable on the clipboard the selection stays, where inserting an empty text
    // would have deleted it.
    if (!text.empty())
        Insert(e, text);
}

void OfferSelection(Edit& e) {
    // An empty selection leaves the desktop's as it was. The window is checked because callers
    // come here after key handling, whose notifications may have destroyed it.
    if (e.sel.empty() || (e.style & ES_PASSWORD) || !IsWindow(e.hwnd))
        return;
    win16::backend::Current().setSelectionText(ToClipboard(SelectedText(e)));
}

void PasteSelection(Edit& e) {
    std::string text = FromClipboard(e, win16::backend::Current().selectionText());
    if (!text.empty())
        Insert(e, text);
}

void Undo(Edit& e) {
    if (!e.canUndo || e.readOnly)
        return;
    // The swap leaves the undone state as the new record and canUndo set, so a second Undo brings
    // it back.
    std::swap(e.text, e.undoText);
    std::swap(e.sel, e.undoSel);
    // Ends the run of typing, so the next character makes a fresh record.
    e.typing = false;
    TextChanged(e);
}

void Clear(Edit& e) {
    if (!e.sel.empty())
        DeleteRange(e, e.sel.low(), e.sel.high());
}

void OnKeyDown(Edit& e, WPARAM key) {
    bool shift = Held(VK_SHIFT), ctrl = Held(VK_CONTROL);
    int caret = e.sel.caret;
    int line = LineOf(e.lines, caret);
    bool multi = IsMultiLine(e);
    switch (key) {
        case VK_LEFT:
            MoveCaret(e,
                      ctrl ? win16::user::edit::PreviousWordStart(e.text, caret)
                           : win16::user::edit::StepBack(e.text, caret),
                      shift);
            break;
        case VK_RIGHT:
            MoveCaret(e,
                      ctrl ? win16::user::edit::NextWordStart(e.text, caret)
                           : win16::user::edit::StepForward(e.text, caret),
                      shift);
            break;
        case VK_UP:
        case VK_DOWN: {
            // With a single line, Up and Down act as Left and Right.
            if (!multi) {
                MoveCaret(e,
                          key == VK_UP ? win16::user::edit::StepBack(e.text, caret)
                                       : win16::user::edit::StepForward(e.text, caret),
                          shift);
                break;
            }
            int to = IndexOnLine(e, line + (key == VK_UP ? -1 : 1));
            MoveCaret(e, to, shift, true);
            break;
        }
        case VK_PRIOR:
        case VK_NEXT: {
            if (!multi)
                break;
            // A page is one line less than the view, so one line of context remains: 10 visible
            // lines move by 9. It is at least one line.
            int page = std::max(1, VisibleLines(e) - 1) * (key == VK_PRIOR ? -1 : 1);
            int to = IndexOnLine(e, line + page);
            // View and caret move by the same number of lines, which keeps the caret's row on the
            // screen except near the ends of the text.
            ScrollTo(e, e.topLine + page);
            MoveCaret(e, to, shift, true);
            break;
        }
        case VK_HOME:
            MoveCaret(e, ctrl ? 0 : LineAt(e, line).start, shift);
            break;
        case VK_END:
            MoveCaret(e, ctrl ? Length(e) : LineAt(e, line).end, shift);
            break;
        case VK_DELETE:
            if (shift)
                Cut(e);
            else
                DeleteSelectionOr(e, caret, win16::user::edit::StepForward(e.text, caret));
            break;
        case VK_INSERT:
            if (ctrl)
                Copy(e);
            else if (shift)
                Paste(e);
            break;
        default:
            break;
    }
}

void OnChar(Edit& e, char c) {
    switch (c) {
        case 8: // Backspace
            // DeleteRange would refuse silently, so the beep is given here.
            if (e.readOnly)
                MessageBeep(0);
            else
                DeleteSelectionOr(e, win16::user::edit::StepBack(e.text, e.sel.caret), e.sel.caret);
            return;
        case 3: // Ctrl+C
            Copy(e);
            return;
        case 24: // Ctrl+X
            Cut(e);
            return;
        case 22: // Ctrl+V
            Paste(e);
            return;
        case 26: // Ctrl+Z
            Undo(e);
            return;
        case '\r':
            // Inserted as not typed, so a new line is an undo step of its own and ends the run of
            // typing.
            if (IsMultiLine(e))
                Insert(e, "\r\n");
            return;
        default:
            break;
    }
    // Other control codes, such as Tab and Escape, put nothing into the text.
    if (static_cast<unsigned char>(c) < 0x20)
        return;
    Insert(e, std::string(1, Convert(e, c)), true);
}

} // namespace win16::user::controls::edit_control
