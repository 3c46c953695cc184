// The dialog manager. A dialog is any window whose procedure passes what it
// does not handle to DefDlgProc; the manager keeps, per dialog, the control
// that had the focus last and the default button. IsDialogMessage gives such
// a window the keyboard interface of dialogs.
#include <map>
#include <vector>

#include "user/controls/control_common.h"
#include "user/dialogs/dialog_internal.h"

namespace {

using win16::user::dialog::DialogState;

std::map<HWND, DialogState>& DialogTable() {
    return win16::user::dialog::Dialogs().dialogs;
}

// Looks up without adding an entry, unlike the operator[] in DefDlgProc. A window that has not
// passed a message to DefDlgProc is therefore no dialog to ControlGotFocus or PressEnter.
DialogState* FindDialog(HWND dlg) {
    auto it = DialogTable().find(dlg);
    return it == DialogTable().end() ? nullptr : &it->second;
}

// Asks a control which keys it wants and what kind it is. IsDialogMessage passes the message
// along, so that the answer can depend on the key; the other callers ask with a null message.
LRESULT CodeOf(HWND control, const MSG* msg = nullptr) {
    return SendMessage(control, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(msg));
}

// The dialog's controls in tab order (the z-order, first created first).
std::vector<HWND> Controls(HWND dlg) {
    // The list is a snapshot, so callers can send messages while they walk it even if the handlers
    // change the z-order.
    std::vector<HWND> list;
    for (HWND h = GetWindow(dlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        list.push_back(h);
    return list;
}

bool Usable(HWND control) {
    return IsWindowVisible(control) && IsWindowEnabled(control);
}
DWORD Style(HWND control) {
    return static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
}
// Stricter than IsChild, which also accepts windows nested deeper, such as the edit field inside a
// combo box.
bool IsDirectChild(HWND dlg, HWND control) {
    return control && GetParent(control) == dlg;
}

// The default button's id: set by DM_SETDEFID, or else the button that was
// made BS_DEFPUSHBUTTON, found before the look starts to move with the focus.
WORD DefaultId(HWND dlg, DialogState& state) {
    // A search that finds no default button leaves defIdKnown false, so the next call searches
    // again until ControlGotFocus or DM_SETDEFID settles it.
    if (!state.defIdKnown) {
        for (HWND h : Controls(dlg))
            if (CodeOf(h) & DLGC_DEFPUSHBUTTON) {
                state.defId = static_cast<WORD>(GetDlgCtrlID(h));
                state.defIdKnown = true;
                break;
            }
    }
    return state.defId;
}

// Controls that report neither push-button code are left alone, since BM_SETSTYLE is meant for
// buttons. A button that already has the wanted look gets no message and is not redrawn.
void SetButtonLook(HWND button, bool isDefault) {
    LRESULT code = CodeOf(button);
    bool now = (code & DLGC_DEFPUSHBUTTON) != 0;
    if (!(code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) || now == isDefault)
        return;
    SendMessage(button, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

// Gives the default look to `button` alone (0: to no button).
void MoveDefaultLook(HWND dlg, HWND button) {
    for (HWND h : Controls(dlg))
        if (h != button)
            SetButtonLook(h, false);
    if (button)
        SetButtonLook(button, true);
}

// The focus as the keyboard moves it: an edit control's text is selected.
void DialogFocus(HWND control) {
    if (!control)
        return;
    // The 16-bit EM_SETSEL takes the start in the low word and the end in the high word, so 0 to
    // 0xFFFF selects all the text.
    if (CodeOf(control) & DLGC_HASSETSEL)
        SendMessage(control, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
    SetFocus(control);
}

void RestoreFocus(HWND dlg, DialogState& state) {
    if (IsIconic(dlg)) // a minimized dialog keeps the keys itself
        return;
    // The remembered control may have been destroyed, hidden or disabled since. The first usable
    // tab stop then takes its place, because a search from control 0 starts at the head of the
    // list.
    HWND target = state.savedFocus;
    if (!IsWindow(target) || !IsChild(dlg, target) || !Usable(target))
        target = GetNextDlgTabItem(dlg, 0, FALSE);
    if (target)
        DialogFocus(target);
}

// Reads the parameters of WM_NEXTDLGCTL: with a nonzero low word in lParam, wParam is the control
// to focus; otherwise wParam is the direction, nonzero for backwards. TakeKey calls it with the
// second form for Tab.
void NextControl(HWND dlg, WPARAM wParam, LPARAM lParam) {
    HWND target;
    if (LOWORD(lParam))
        target = static_cast<HWND>(wParam);
    else
        target = GetNextDlgTabItem(dlg, GetFocus(), wParam != 0);
    if (target && IsChild(dlg, target))
        DialogFocus(target);
}

// Sends what a clicked button would send. The control may be 0, as when Escape is pressed in a
// dialog without an IDCANCEL button.
void SendCommand(HWND dlg, WORD id, HWND control) {
    SendMessage(dlg, WM_COMMAND, id, MAKELONG(control, BN_CLICKED));
}

// A focused button that has the default look is pressed first. Otherwise the id from DefaultId is
// used, or IDOK when there is none.
void PressEnter(HWND dlg, HWND focus) {
    if (IsDirectChild(dlg, focus) && (CodeOf(focus) & DLGC_DEFPUSHBUTTON)) {
        SendCommand(dlg, static_cast<WORD>(GetDlgCtrlID(focus)), focus);
        return;
    }
    WORD id = IDOK;
    if (DialogState* state = FindDialog(dlg))
        if (WORD defId = DefaultId(dlg, *state))
            id = defId;
    HWND button = GetDlgItem(dlg, id);
    // A disabled default button beeps and sends no command. A missing button still sends its id,
    // so a dialog can answer Enter without having the button.
    if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    SendCommand(dlg, id, button);
}

// The control whose mnemonic is `letter`, searched from the one after the
// focus onwards.
HWND FindMnemonic(HWND dlg, HWND focus, char letter) {
    // The search wraps and tries the focused control last. With five controls and the focus at
    // index 3, start is 4 and the order is 4, 0, 1, 2, 3. Repeating a letter thus steps through
    // the controls that share it.
    std::vector<HWND> list = Controls(dlg);
    std::size_t start = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == focus)
            start = i + 1;
    for (std::size_t k = 0; k < list.size(); ++k) {
        HWND h = list[(start + k) % list.size()];
        if (!Usable(h) || !(CodeOf(h) & (DLGC_BUTTON | DLGC_STATIC)))
            continue;
        // With SS_NOPREFIX an ampersand in the label is plain text, so it marks no mnemonic. The
        // bit is tested for statics alone because low style bits mean other things in other
        // classes.
        if ((CodeOf(h) & DLGC_STATIC) && (Style(h) & SS_NOPREFIX))
            continue;
        char m = win16::user::controls::Mnemonic(win16::user::controls::TextOf(h).c_str());
        if (m && win16::user::controls::SameLetter(m, letter))
            return h;
    }
    return 0;
}

// Returns true when some control owns the letter, which tells IsDialogMessage that the key is used
// up. If the focus is not on a direct child, the search begins at the first control.
bool TakeMnemonic(HWND dlg, char letter) {
    HWND focus = GetFocus();
    HWND h = FindMnemonic(dlg, IsDirectChild(dlg, focus) ? focus : 0, letter);
    if (!h)
        return false;
    if (CodeOf(h) & DLGC_STATIC) {
        // A label hands the focus on to the control that it labels.
        std::vector<HWND> list = Controls(dlg);
        // Finds the label's place, then takes the first usable control after it that is not a
        // static. There is no wrapping; if none follows, the focus stays and the key still counts
        // as taken.
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == h) {
                for (std::size_t k = i + 1; k < list.size(); ++k)
                    if (Usable(list[k]) && !(CodeOf(list[k]) & DLGC_STATIC)) {
                        DialogFocus(list[k]);
                        break;
                    }
                break;
            }
        return true;
    }
    DialogFocus(h);
    // Moving the focus sends messages whose handlers may destroy the control, so the handle is
    // checked again before the click is reported.
    if (IsWindow(h))
        SendCommand(dlg, static_cast<WORD>(GetDlgCtrlID(h)), h);
    return true;
}

// True means that the key is used up, even if no control could take the focus. False sends it on
// to the focused control through Deliver.
bool TakeKey(HWND dlg, const MSG& msg, LRESULT code) {
    switch (msg.wParam) {
        case VK_TAB:
            if (code & DLGC_WANTTAB)
                return false;
            NextControl(dlg, (GetKeyState(VK_SHIFT) & 0x8000) ? 1 : 0, 0);
            return true;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
            if (code & DLGC_WANTARROWS)
                return false;
            bool back = msg.wParam == VK_LEFT || msg.wParam == VK_UP;
            HWND focus = GetFocus();
            if (HWND next = GetNextDlgGroupItem(dlg, IsDirectChild(dlg, focus) ? focus : 0, back))
                DialogFocus(next);
            return true;
        }
        case VK_RETURN:
            PressEnter(dlg, GetFocus());
            return true;
        case VK_ESCAPE:
            SendCommand(dlg, IDCANCEL, GetDlgItem(dlg, IDCANCEL));
            return true;
        default:
            return false;
    }
}

// TranslateMessage posts the WM_CHAR for a key press, and the message loop later brings it back to
// IsDialogMessage.
void Deliver(const MSG* msg) {
    TranslateMessage(msg);
    DispatchMessage(msg);
}

} // namespace

namespace win16::user::dialog {

DialogsState& Dialogs() {
    static DialogsState state;
    return state;
}

// Drops every entry, so no DialogState reference or pointer may be held across this call.
void ResetDialogs() {
    Dialogs() = DialogsState{};
}

// DefaultId must run before the look moves, or it would find the focused button instead of the
// real default. For example, with OK as default, focusing Cancel gives Cancel the look, and
// focusing an edit control then gives it back to OK.
void ControlGotFocus(HWND control) {
    HWND dlg = GetParent(control);
    DialogState* state = FindDialog(dlg);
    if (!state)
        return;
    WORD defId = DefaultId(dlg, *state);
    state->defIdKnown = true; // from now on the look moves, so the search would mislead
    state->savedFocus = control;
    if (CodeOf(control) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
        MoveDefaultLook(dlg, control);
    else
        MoveDefaultLook(dlg, defId ? GetDlgItem(dlg, defId) : 0);
}

} // namespace win16::user::dialog

LRESULT DefDlgProc(HWND dlg, UINT message, WPARAM wParam, LPARAM lParam) {
    // Handled before the table access below, which would otherwise create the entry again for a
    // window that is going away.
    if (message == WM_NCDESTROY) {
        DialogTable().erase(dlg);
        return DefWindowProc(dlg, message, wParam, lParam);
    }
    // The first message creates the entry, and that is what makes the window a dialog here. A
    // std::map reference stays valid while other dialogs are added, until this entry is erased.
    DialogState& state = DialogTable()[dlg];
    switch (message) {
        case WM_SETFOCUS:
            RestoreFocus(dlg, state);
            return 0;
        case WM_ACTIVATE:
            // Remembers the focus when the dialog loses activation, so that RestoreFocus can
            // return it on the next activation. IsChild lets nested windows be remembered too.
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus && IsChild(dlg, focus))
                    state.savedFocus = focus;
            } else {
                RestoreFocus(dlg, state);
            }
            return 0;
        case WM_NEXTDLGCTL:
            NextControl(dlg, wParam, lParam);
            return 0;
        case DM_GETDEFID: {
            WORD id = DefaultId(dlg, state);
            return id ? MAKELONG(id, DC_HASDEFID) : 0;
        }
        case DM_SETDEFID: {
            state.defId = wParam;
            state.defIdKnown = true;
            HWND focus = GetFocus();
            // A focused push button keeps the look although the default id has changed. The new
            // default gets it from ControlGotFocus when the focus moves to something other than a
            // push button.
            if (!IsDirectChild(dlg, focus) ||
                !(CodeOf(focus) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
                MoveDefaultLook(dlg, wParam ? GetDlgItem(dlg, wParam) : 0);
            return TRUE;
        }
        case WM_CTLCOLOR:
            return win16::user::controls::DefaultColours(static_cast<HDC>(wParam), HIWORD(lParam));
        default:
            return DefWindowProc(dlg, message, wParam, lParam);
    }
}

// TRUE means that the message has been dealt with, dispatching included, so the caller must not
// dispatch it again. FALSE leaves it to the caller, as for windows outside the dialog.
BOOL IsDialogMessage(HWND dlg, LPMSG msg) {
    if (!msg || !IsWindow(dlg))
        return FALSE;
    if (msg->hwnd != dlg && !IsChild(dlg, msg->hwnd))
        return FALSE;
    // A minimized dialog has no controls to move between.
    if (IsIconic(dlg))
        return FALSE;
    switch (msg->message) {
        case WM_KEYDOWN: {
            LRESULT code = CodeOf(msg->hwnd, msg);
            // A control that answers DLGC_WANTMESSAGE gets the key itself, before Tab, Enter,
            // Escape or the arrows are considered.
            if (!(code & DLGC_WANTMESSAGE) && TakeKey(dlg, *msg, code))
                return TRUE;
            break;
        }
        case WM_CHAR: {
            LRESULT code = CodeOf(msg->hwnd, msg);
            if (code & (DLGC_WANTCHARS | DLGC_WANTMESSAGE))
                break;
            // The characters of the keys that the dialog itself answers.
            if (msg->wParam == '\t' || msg->wParam == '\r' || msg->wParam == 27)
                return TRUE;
            // When the focused control wants no characters, as with a button, a letter works as a
            // mnemonic without Alt.
            if (TakeMnemonic(dlg, static_cast<char>(msg->wParam)))
                return TRUE;
            break;
        }
        case WM_SYSCHAR:
            // Alt with a letter is tried without asking the focused control, so mnemonics also
            // work from an edit control. An unmatched letter is delivered as usual.
            if (TakeMnemonic(dlg, static_cast<char>(msg->wParam)))
                return TRUE;
            break;
        default:
            break;
    }
    Deliver(msg);
    return TRUE;
}

HWND GetDlgItem(HWND dlg, int id) {
    // Searches direct children and returns the first match if ids repeat. The id is cut to 16
    // bits, so -1 looks for 0xFFFF.
    for (HWND h = GetWindow(dlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (GetDlgCtrlID(h) == static_cast<WORD>(id))
            return h;
    return 0;
}

void SetDlgItemText(HWND dlg, int id, LPCSTR text) {
    if (HWND h = GetDlgItem(dlg, id))
        SetWindowText(h, text);
}

int GetDlgItemText(HWND dlg, int id, LPSTR buffer, int size) {
    HWND h = GetDlgItem(dlg, id);
    if (!buffer || size <= 0)
        return 0;
    // Emptied before the control is checked, so a missing control leaves an empty string and not
    // old contents.
    buffer[0] = '\0';
    if (!h)
        return 0;
    return static_cast<int>(
        SendMessage(h, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

LRESULT SendDlgItemMessage(HWND dlg, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND h = GetDlgItem(dlg, id);
    return h ? SendMessage(h, message, wParam, lParam) : 0;
}

HWND GetNextDlgTabItem(HWND dlg, HWND control, BOOL previous) {
    std::vector<HWND> list = Controls(dlg);
    if (list.empty())
        return 0;
    // A control that is not in the list gets a start that makes the first step land on index 0
    // going forwards, or on the last index going backwards.
    std::size_t n = list.size(), at = previous ? 0 : n - 1;
    for (std::size_t i = 0; i < n; ++i)
        if (list[i] == control)
            at = i;
    for (std::size_t k = 1; k <= n; ++k) {
        // With four controls and a start at index 1, forwards tries 2, 3, 0, 1 and backwards 0, 3,
        // 2, 1. Adding n before subtracting k keeps the unsigned value from wrapping below zero.
        // The start comes last, so a lone tab stop returns itself.
        HWND h = list[previous ? (at + n - k) % n : (at + k) % n];
        if (Usable(h) && (Style(h) & WS_TABSTOP))
            return h;
    }
    return 0;
}

HWND GetNextDlgGroupItem(HWND dlg, HWND control, BOOL previous) {
    std::vector<HWND> list = Controls(dlg);
    std::size_t n = list.size(), at = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (list[i] == control)
            at = i;
    if (n == 0)
        return 0;
    // The group runs from a WS_GROUP control to the one before the next.
    std::size_t first = at;
    while (first > 0 && !(Style(list[first]) & WS_GROUP))
        --first;
    // Starts one past the control, so that its own WS_GROUP does not end the group at once.
    std::size_t end = at + 1;
    while (end < n && !(Style(list[end]) & WS_GROUP))
        ++end;
    std::size_t size = end - first;
    // Wraps inside the group. With groups starting at 2 and 5 and the control at index 3, first is
    // 2 and size is 3: forwards tries 4, 2, 3 and backwards 2, 4, 3.
    for (std::size_t k = 1; k <= size; ++k) {
        std::size_t offset = (at - first + (previous ? size - k : k)) % size;
        HWND h = list[first + offset];
        if (Usable(h) && !(CodeOf(h) & DLGC_STATIC))
            return h;
    }
    return 0;
}
