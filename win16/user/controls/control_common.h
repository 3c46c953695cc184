// What the standard controls share: their per-window state, the messages they
// send their parent (notifications, colours, owner drawing), their font and
// the mnemonic of a text.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "win16/controls.h"
#include "win16/dialog.h"
#include "win16/gdi.h"
#include "win16/window.h"

namespace win16::user::controls {

// The controls' whole state: each class's per-window states, made at
// WM_NCCREATE and dropped at WM_NCDESTROY. The state types are each class's
// own, so the tables hold them untyped; StateTable gives a class its own.
using ControlStates = std::map<HWND, std::shared_ptr<void>>;
struct ControlsState {
    ControlStates buttons, edits, statics, lists, combos, scrollBars;
};
ControlsState& Controls();
void ResetControls();

// A class's states. A procedure holds the state it works on for the length
// of its call, so a control destroyed by its parent in the middle of a
// notification is freed only when that call returns.
template <class State>
class StateTable {
  public:
    explicit StateTable(ControlStates& states) : states_(states) {}
    std::shared_ptr<State> find(HWND hwnd) {
        auto it = states_.find(hwnd);
        return it == states_.end() ? nullptr : std::static_pointer_cast<State>(it->second);
    }
    std::shared_ptr<State> make(HWND hwnd) {
        auto state = std::make_shared<State>();
        states_[hwnd] = state;
        return state;
    }
    void drop(HWND hwnd) { states_.erase(hwnd); }

  private:
    ControlStates& states_;
};

// WM_COMMAND to the parent in the 16-bit packing.
void Notify(HWND control, WORD code);
// WM_CTLCOLOR to the parent; with no answer, the default colours of `type`
// are set on the DC and their brush returned.
HBRUSH AskColours(HWND control, HDC dc, WORD type);
HBRUSH DefaultColours(HDC dc, WORD type);

// The font of a control (0: the system font) selected into a DC for the
// lifetime of the object.
class FontSelection {
  public:
    FontSelection(HDC dc, HFONT font);
    ~FontSelection();
    FontSelection(const FontSelection&) = delete;
    FontSelection& operator=(const FontSelection&) = delete;

  private:
    HDC dc_;
    HGDIOBJ old_;
};

// The messages that the controls which paint all of themselves from their
// text and font answer alike: WM_SETFONT keeps `font` (repainting when
// lParam asks), WM_GETFONT returns it, WM_SETTEXT and WM_ENABLE repaint,
// WM_ERASEBKGND erases nothing. Empty for any other message.
std::optional<LRESULT> CommonControlMessage(HWND hwnd, HFONT& font, UINT message, WPARAM wParam,
                                            LPARAM lParam);

// The character after a single '&' in the text, upper-cased; 0 for none.
char Mnemonic(LPCSTR text);
bool SameLetter(char a, char b);

// The control's text, read through the window manager.
std::string TextOf(HWND hwnd);
DWORD StyleOf(HWND hwnd);
RECT ClientRectOf(HWND hwnd);

// The window procedures of the classes (registered once, on first use).
LRESULT ButtonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT EditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT StaticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ListBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ScrollBarProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ComboBoxProc(HWND, UINT, WPARAM, LPARAM);

} // namespace win16::user::controls

namespace win16::user::controls {
// A control got the keyboard focus: tells the dialog manager, which is
// plugged in at start-up (StartUser) and moves the default-button look.
void GotFocus(HWND control);
void SetFocusListener(void (*listener)(HWND control));
} // namespace win16::user::controls

namespace win16::user {
// Registers BUTTON, EDIT, STATIC, LISTBOX, SCROLLBAR and COMBOBOX.
void RegisterControlClasses();
} // namespace win16::user
