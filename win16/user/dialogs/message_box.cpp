// MessageBox: a modal box owned by the given window and centred on it, with
// the text word-wrapped beside an optional icon and a row of push buttons.
// Its owner's top-level window is disabled while the box is up; the box's
// colours are asked of the owner (WM_CTLCOLOR, CTLCOLOR_MSGBOX).
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "user/controls/control_common.h"
#include "user/dialogs/dialog_internal.h"
#include "win16/automation_message_box.h"
#include "win16/msgbox.h"

namespace win16::user {

// Shows a modal message box and returns the id of the button that ended it. MessageBox fills a Box
// on its own stack, measures it and passes its address as the creation parameter; the window
// procedure files that address under the window handle at WM_NCCREATE and drops it at
// WM_NCDESTROY. An accepted command ends in Finish, whose done flag stops the loop in RunModal.
// The automation functions read the same map to find an open box and post it the command of its
// default button. The window class has to be registered before a box can be created.
LRESULT MessageBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace win16::user

namespace win16::user::dialog {

struct ButtonSpec {
    WORD id;
    const char* text;
};

struct Box {
    HWND owner = 0;      // the window given: asked for the colours
    // Boxes() is ordered by handle, not by age, so AnswerMessageBox compares this number to find
    // the box opened last.
    unsigned serial = 0; // the order of opening
    UINT type = 0;
    std::string text;
    HICON icon = 0;
    RECT textRect{};
    std::vector<ButtonSpec> buttons;
    // Stays 0 when the loop ends on WM_QUIT without an answer; MessageBox then returns IDCANCEL.
    int result = 0;
    bool done = false;
};

} // namespace win16::user::dialog

namespace {

constexpr const char* kClassName = "#32770";
constexpr int kMargin = 12;
constexpr int kButtonGap = 8;

using win16::user::dialog::Box;
using win16::user::dialog::ButtonSpec;

std::map<HWND, Box*>& Boxes() {
    return win16::user::dialog::Dialogs().messageBoxes;
}

// The default case covers MB_OK and unknown types, so the list has at least one entry.
// DefaultButtonIndex and the calls to front() rely on that.
std::vector<ButtonSpec> ButtonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
        case MB_ABORTRETRYIGNORE:
            return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
        case MB_YESNOCANCEL:
            return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
        case MB_YESNO:
            return {{IDYES, "&Yes"}, {IDNO, "&No"}};
        case MB_RETRYCANCEL:
            return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
        default:
            return {{IDOK, "OK"}};
    }
}

LPCSTR IconOf(UINT type) {
    switch (type & MB_ICONMASK) {
        case MB_ICONHAND:
            return IDI_HAND;
        case MB_ICONQUESTION:
            return IDI_QUESTION;
        case MB_ICONEXCLAMATION:
            return IDI_EXCLAMATION;
        case MB_ICONASTERISK:
            return IDI_ASTERISK;
        default:
            return nullptr;
    }
}

bool HasButton(const Box& box, WORD id) {
    return std::any_of(box.buttons.begin(), box.buttons.end(),
                       [id](const ButtonSpec& b) { return b.id == id; });
}

// The owner may have been destroyed while the box is up, so it is checked at each call. An owner
// that answers 0 leaves the choice to the default colours.
HBRUSH Colours(const Box& box, HWND hwnd, HDC dc) {
    HBRUSH brush = 0;
    if (box.owner && IsWindow(box.owner))
        brush = static_cast<HBRUSH>(SendMessage(box.owner, WM_CTLCOLOR, static_cast<WPARAM>(dc),
                                                MAKELONG(hwnd, CTLCOLOR_MSGBOX)));
    return brush ? brush : win16::user::controls::DefaultColours(dc, CTLCOLOR_MSGBOX);
}

struct Metrics {
    int unitX = 8;
    int unitY = 16;
};

Metrics MeasureSystemFont(HDC dc) {
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    int width = LOWORD(GetTextExtent(dc, letters, 52));
    return Metrics{width / 52 + 1, std::max(tm.tmHeight, 1)};
}

// Lays out the box: the client size, the text rectangle and the buttons'
// size.
struct Layout {
    SIZE client{};
    SIZE button{};
    int buttonsTop = 0;
};

// Sizes everything from the system font and stores the text rectangle in the box for Paint. With 8
// by 16 units, a 32-pixel icon, one line of text and three short buttons, a button is 80 by 28,
// the row 3 * 88 - 8 = 256 wide, the text starts at x 56 and y 20, and the buttons at y 56 in a
// client area 96 high.
Layout Measure(Box& box) {
    HDC dc = GetDC(0);
    Metrics m = MeasureSystemFont(dc);
    // Text wraps at five eighths of the screen width, for example at 640 pixels on a screen 1024
    // wide.
    int maxText = GetSystemMetrics(SM_CXSCREEN) * 5 / 8;
    RECT text{0, 0, maxText, 0};
    if (!box.text.empty())
        DrawText(dc, box.text.c_str(), -1, &text, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    else
        text = RECT{0, 0, 0, m.unitY};
    Layout l;
    int buttonWidth = 40 * m.unitX / 4;
    // All buttons share the width of the widest label plus one unit on either side.
    for (const ButtonSpec& b : box.buttons)
        buttonWidth = std::max(
            buttonWidth, static_cast<int>(LOWORD(GetTextExtent(dc, b.text, -1))) + 2 * m.unitX);
    ReleaseDC(0, dc);
    l.button = SIZE{buttonWidth, 14 * m.unitY / 8};
    int iconSize = box.icon ? GetSystemMetrics(SM_CXICON) : 0;
    int textLeft = kMargin + (box.icon ? iconSize + kMargin : 0);
    int textWidth = text.right - text.left, textHeight = text.bottom - text.top;
    int row = static_cast<int>(box.buttons.size()) * (buttonWidth + kButtonGap) - kButtonGap;
    int width = std::max(textLeft + textWidth + kMargin, row + 2 * kMargin);
    // The taller of text and icon sets the height of the body, and the text is centred in it.
    int body = std::max(textHeight, iconSize);
    int textTop = kMargin + (body - textHeight) / 2;
    box.textRect = RECT{textLeft, textTop, textLeft + textWidth, textTop + textHeight};
    l.buttonsTop = kMargin + body + kMargin;
    l.client = SIZE{width, l.buttonsTop + l.button.cy + kMargin};
    return l;
}

RECT CentredOn(HWND owner, SIZE outer) {
    RECT around{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (owner && IsWindow(owner))
        GetWindowRect(owner, &around);
    int x = (around.left + around.right - outer.cx) / 2;
    int y = (around.top + around.bottom - outer.cy) / 2;
    // A box near the screen's edge is pushed back inside. The inner max keeps the upper bound from
    // going below 0 when the box is larger than the screen, since std::clamp needs ordered bounds;
    // such a box starts at 0.
    x = std::clamp(x, 0, std::max(0, GetSystemMetrics(SM_CXSCREEN) - outer.cx));
    y = std::clamp(y, 0, std::max(0, GetSystemMetrics(SM_CYSCREEN) - outer.cy));
    return RECT{x, y, x + outer.cx, y + outer.cy};
}

// The default-button bits count in steps of 0x100, so the shift gives a zero-based index. Asking
// for the third button of a two-button box gives min(2, 1) = 1, the last one.
int DefaultButtonIndex(const Box& box) {
    return std::min(static_cast<int>((box.type & MB_DEFMASK) >> 8),
                    static_cast<int>(box.buttons.size()) - 1);
}

void CreateButtons(HWND hwnd, const Box& box, const Layout& l) {
    int count = static_cast<int>(box.buttons.size());
    // The same row formula as in Measure; the two have to agree or the row would no longer fit the
    // client width worked out there.
    int row = count * (l.button.cx + kButtonGap) - kButtonGap;
    int x = (l.client.cx - row) / 2;
    int defaultIndex = DefaultButtonIndex(box);
    for (int i = 0; i < count; ++i) {
        // Only the first button opens a group, so the whole row forms one group for the dialog
        // keyboard handling.
        DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == 0 ? WS_GROUP : 0) |
                      (i == defaultIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        const ButtonSpec& b = box.buttons[static_cast<std::size_t>(i)];
        CreateWindow("BUTTON", b.text, style, x, l.buttonsTop, l.button.cx, l.button.cy, hwnd, b.id,
                     0, nullptr);
        x += l.button.cx + kButtonGap;
    }
    HWND first = GetDlgItem(hwnd, box.buttons[static_cast<std::size_t>(defaultIndex)].id);
    if (first)
        SendMessage(hwnd, WM_NEXTDLGCTL, static_cast<WPARAM>(first), TRUE);
}

void Paint(HWND hwnd, Box& box) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, Colours(box, hwnd, dc));
    if (box.icon)
        DrawIcon(dc, kMargin,
                 box.textRect.top +
                     (box.textRect.bottom - box.textRect.top - GetSystemMetrics(SM_CYICON)) / 2,
                 box.icon);
    SetBkMode(dc, TRANSPARENT);
    RECT text = box.textRect;
    DrawText(dc, box.text.c_str(), -1, &text, DT_WORDBREAK | DT_NOPREFIX);
    EndPaint(hwnd, &ps);
}

void Finish(Box& box, int result) {
    box.result = result;
    box.done = true;
}

// Takes messages for all of the program's windows, so the others go on painting while the box
// waits. Both conditions are tested after each message: the box may be answered, or its window
// destroyed by someone else.
void RunModal(HWND hwnd, Box& box) {
    MSG msg;
    while (!box.done && IsWindow(hwnd)) {
        if (!GetMessage(&msg, 0, 0, 0)) {
            PostQuitMessage(static_cast<int>(msg.wParam)); // the program's loop ends too
            break;
        }
        // Handles Tab, Enter, Escape and the button letters; what it has used must not be
        // dispatched a second time.
        if (!IsDialogMessage(hwnd, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
}

} // namespace

LRESULT win16::user::MessageBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A window of the class that MessageBox did not make is no box.
    if (message == WM_NCCREATE)
        if (auto* made = static_cast<Box*>(reinterpret_cast<CREATESTRUCT*>(lParam)->lpCreateParams))
            Boxes()[hwnd] = made;
    // Looked up after the WM_NCCREATE step, so that message already finds its box. Anything that
    // arrives earlier goes to DefDlgProc.
    auto it = Boxes().find(hwnd);
    Box* box = it == Boxes().end() ? nullptr : it->second;
    if (!box)
        return DefDlgProc(hwnd, message, wParam, lParam);
    switch (message) {
        case WM_NCDESTROY:
            // The map points at a Box on MessageBox's stack, so the entry has to go with the
            // window.
            Boxes().erase(hwnd);
            if (!box->done)
                Finish(*box, HasButton(*box, IDCANCEL) ? IDCANCEL : box->buttons.front().id);
            return DefDlgProc(hwnd, message, wParam, lParam);
        case WM_CTLCOLOR:
            return Colours(*box, hwnd, static_cast<HDC>(wParam));
        case WM_ERASEBKGND:
            // Paint fills the whole client area itself; erasing first would only add flicker.
            return 1;
        case WM_PAINT:
            Paint(hwnd, *box);
            return 0;
        case WM_COMMAND: {
            WORD id = wParam;
            if (HasButton(*box, id))
                Finish(*box, id);
            else if (id == IDCANCEL && box->buttons.size() == 1)
                Finish(*box, box->buttons.front().id); // Escape closes a box with one button
            return 0;
        }
        case WM_CLOSE:
            // A box with several buttons but no Cancel, such as Yes/No, ignores the close request
            // and waits for a button.
            if (HasButton(*box, IDCANCEL) || box->buttons.size() == 1)
                SendMessage(hwnd, WM_COMMAND, IDCANCEL, 0);
            return 0;
        default:
            return DefDlgProc(hwnd, message, wParam, lParam);
    }
}

namespace win16::user {

void RegisterMessageBoxClass() {
    WNDCLASS wc{};
    wc.style = CS_GLOBALCLASS | CS_SAVEBITS;
    wc.lpfnWndProc = MessageBoxProc;
    // DefDlgProc keeps its own state in these extra window bytes.
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = kClassName;
    RegisterClass(&wc);
}

} // namespace win16::user

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    if (owner && !IsWindow(owner))
        owner = 0;
    static unsigned opened = 0;
    Box box;
    box.serial = ++opened;
    box.owner = owner;
    box.type = type;
    box.text = text ? text : "";
    box.buttons = ButtonsOf(type);
    if (LPCSTR icon = IconOf(type))
        box.icon = LoadIcon(0, icon);
    Layout l = Measure(box);

    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    RECT outer{0, 0, l.client.cx, l.client.cy};
    // Measure gives the client size; the frame and caption are added here so that the inside keeps
    // that size.
    AdjustWindowRectEx(&outer, style, FALSE, WS_EX_DLGMODALFRAME);
    RECT at = CentredOn(owner, SIZE{outer.right - outer.left, outer.bottom - outer.top});

    HWND top = owner;
    // A child window cannot be disabled in place of its frame, so the search climbs to the first
    // window that is not a child.
    while (top && (GetWindowLong(top, GWL_STYLE) & WS_CHILD))
        top = GetParent(top);
    HWND focus = GetFocus();
    // Remembers whether this call does the disabling. A box opened over an already disabled owner
    // leaves it disabled on return.
    bool disabled = top && IsWindowEnabled(top);
    HWND hwnd =
        CreateWindowEx(WS_EX_DLGMODALFRAME, kClassName, caption ? caption : "Error", style, at.left,
                       at.top, at.right - at.left, at.bottom - at.top, top, 0, 0, &box);
    if (!hwnd)
        return 0;
    CreateButtons(hwnd, box, l);
    // Done after the window exists, so a failed creation returns with the owner untouched.
    if (disabled)
        EnableWindow(top, FALSE);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    MessageBeep(type & MB_ICONMASK);

    RunModal(hwnd, box);

    // The owner is enabled again before the box goes, so that it becomes the
    // active window.
    if (disabled)
        EnableWindow(top, TRUE);
    if (IsWindow(hwnd))
        DestroyWindow(hwnd);
    if (focus && IsWindow(focus))
        SetFocus(focus);
    return box.result ? box.result : IDCANCEL;
}

namespace win16::automation {

// An unknown handle and a box without text both give an empty string.
std::string MessageBoxText(HWND box) {
    auto it = Boxes().find(box);
    return it == Boxes().end() ? std::string() : it->second->text;
}

// Answers the newest box that is still open, as if its default button were pressed. The command is
// posted, so true means that it was queued; the box ends once its loop has fetched it.
bool AnswerMessageBox() {
    HWND latest = 0;
    const Box* waiting = nullptr;
    for (const auto& [hwnd, box] : Boxes())
        if (!box->done && (waiting == nullptr || box->serial > waiting->serial))
            latest = hwnd, waiting = box;
    if (waiting == nullptr)
        return false;
    const WORD id = waiting->buttons[static_cast<std::size_t>(DefaultButtonIndex(*waiting))].id;
    return PostMessage(latest, WM_COMMAND, id, 0) != FALSE;
}

} // namespace win16::automation
