// BUTTON: push buttons, the default push button (its outline two pixels
// thick) and owner-drawn buttons, which the parent draws on WM_DRAWITEM at
// every complete drawing, press, release, focus gain and focus loss.
#include <algorithm>

#include "user/controls/control_common.h"
#include "user/wm/classic_painter.h"

namespace win16::user::controls {

namespace {

// What the button remembers between messages. pressed is the look and tracking is the mouse's
// hold, and the two differ while the mouse is held but has slid off: the button rises yet goes
// down again when the pointer returns.
struct Button {
    HFONT font = 0;
    bool pressed = false;  // drawn down
    bool tracking = false; // the mouse holds it
    // Set from the space key's press to its release, so that auto-repeat does not press again and
    // a release clicks only if the press came here too.
    bool spaceDown = false;
    bool focused = false;
};

StateTable<Button> Buttons() {
    return StateTable<Button>(Controls().buttons);
}

// The kind is a number in the low four bits of the style, not a set of flags, so it is compared
// with == after masking.
DWORD Kind(HWND hwnd) {
    return StyleOf(hwnd) & 0x0F;
}
bool IsOwnerDrawn(HWND hwnd) {
    return Kind(hwnd) == BS_OWNERDRAW;
}

// Reports the state as it stands in b, so callers change b first and draw afterwards. The item
// lives on the stack and is valid only until the parent returns from the message.
void SendDrawItem(HWND hwnd, HDC dc, const Button& b, UINT action) {
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    item.itemAction = action;
    item.itemState = (b.pressed ? ODS_SELECTED : 0) | (b.focused ? ODS_FOCUS : 0) |
                     (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
    item.hwndItem = hwnd;
    item.hDC = dc;
    item.rcItem = ClientRectOf(hwnd);
    SendMessage(GetParent(hwnd), WM_DRAWITEM, static_cast<WPARAM>(item.CtlID),
                reinterpret_cast<LPARAM>(&item));
}

// Centres the text in the area; DT_CALCRECT measures without drawing, so the button's font must
// already be selected. In an area from 0 to 100, a text 40 wide spans 30 to 70, while one 120 wide
// starts at -10 and sticks out equally on both sides.
RECT TextBounds(HDC dc, const std::string& text, const RECT& area) {
    RECT bounds = area;
    DrawText(dc, text.c_str(), -1, &bounds, DT_CALCRECT | DT_SINGLELINE);
    int w = bounds.right - bounds.left, h = bounds.bottom - bounds.top;
    int x = area.left + (area.right - area.left - w) / 2;
    int y = area.top + (area.bottom - area.top - h) / 2;
    return RECT{x, y, x + w, y + h};
}

void DrawPush(HWND hwnd, HDC dc, const Button& b) {
    RECT client = ClientRectOf(hwnd);
    // The class draws on a surface clipped to the parent, so without this a long label would spill
    // onto the dialog.
    IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
    FillRect(dc, &client, AskColours(hwnd, dc, CTLCOLOR_BTN));
    bool isDefault = Kind(hwnd) == BS_DEFPUSHBUTTON;
    RECT face = classic::DrawPushButton(dc, client, b.pressed, isDefault);
    FontSelection font(dc, b.font);
    std::string text = TextOf(hwnd);
    RECT label = TextBounds(dc, text, face);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    // The label may overrun its measured rectangle, as DT_NOCLIP allows; the clip set above still
    // holds it inside the button.
    DrawText(dc, text.c_str(), -1, &label, DT_SINGLELINE | DT_NOCLIP);
    if (b.focused && !text.empty()) {
        // The frame stands two pixels off the label on the left and right but stays within the
        // face: a label from 30 to 70 gives 28 to 72, or 29 to 72 if the face begins at 29.
        RECT focus{std::max(label.left - 2, face.left), std::max(label.top, face.top),
                   std::min(label.right + 2, face.right), std::min(label.bottom, face.bottom)};
        classic::DrawFocusFrame(dc, focus);
    }
}

// Redraws the button now: owner-drawn ones through their parent with the
// action that caused it.
void Redraw(HWND hwnd, const Button& b, UINT action) {
    // A hidden button still keeps its new state in b, which the next WM_PAINT shows.
    if (!IsWindowVisible(hwnd))
        return;
    HDC dc = GetDC(hwnd);
    if (IsOwnerDrawn(hwnd))
        SendDrawItem(hwnd, dc, b, action);
    else
        DrawPush(hwnd, dc, b);
    ReleaseDC(hwnd, dc);
}

// Draws only on a change, so a stream of mouse moves inside the button causes no redrawing and
// sends an owner-drawn button's parent nothing.
void SetPressed(HWND hwnd, Button& b, bool pressed) {
    if (b.pressed == pressed)
        return;
    b.pressed = pressed;
    Redraw(hwnd, b, ODA_SELECT);
}

bool Inside(HWND hwnd, LPARAM lParam) {
    RECT r = ClientRectOf(hwnd);
    // Under capture the mouse can be left of or above the button, so the words are read as signed:
    // 0xFFFB is -5, not 65531.
    int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Ends the mouse's hold without a click. It also clears pressed, so a caller that needs the old
// value must read it first.
void EndTracking(HWND hwnd, Button& b) {
    b.tracking = false;
    if (GetCapture() == hwnd)
        ReleaseCapture();
    SetPressed(hwnd, b, false);
}

LRESULT DialogCode(HWND hwnd) {
    switch (Kind(hwnd)) {
        case BS_DEFPUSHBUTTON:
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_PUSHBUTTON:
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        default:
            return DLGC_BUTTON;
    }
}

} // namespace

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    std::shared_ptr<Button> b = Buttons().find(hwnd);
    if (!b) {
        if (message != WM_NCCREATE)
            return DefWindowProc(hwnd, message, wParam, lParam);
        // Creation then runs on through the switch to its default case, where DefWindowProc
        // answers it.
        b = Buttons().make(hwnd);
    }
    switch (message) {
        case WM_NCDESTROY:
            Buttons().drop(hwnd);
            return DefWindowProc(hwnd, message, wParam, lParam);
        case WM_GETDLGCODE:
            return DialogCode(hwnd);
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            if (IsOwnerDrawn(hwnd))
                SendDrawItem(hwnd, dc, *b, ODA_DRAWENTIRE);
            else
                DrawPush(hwnd, dc, *b);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_SETFOCUS:
            b->focused = true;
            Redraw(hwnd, *b, ODA_FOCUS);
            GotFocus(hwnd);
            return 0;
        case WM_KILLFOCUS:
            b->focused = false;
            b->spaceDown = false;
            // Losing the focus abandons a press by mouse or space: the button rises and no
            // BN_CLICKED is sent.
            if (b->tracking)
                EndTracking(hwnd, *b);
            else
                SetPressed(hwnd, *b, false);
            // Raising an owner-drawn button calls the parent, which may have destroyed the window
            // by now.
            if (IsWindow(hwnd))
                Redraw(hwnd, *b, ODA_FOCUS);
            return 0;
        case WM_LBUTTONDOWN:
            SetCapture(hwnd);
            // Set before the focus moves, because SetFocus runs other handlers that may cancel the
            // hold or destroy the button; both are checked before it is drawn down.
            b->tracking = true;
            if (GetFocus() != hwnd)
                SetFocus(hwnd);
            if (IsWindow(hwnd) && b->tracking)
                SetPressed(hwnd, *b, true);
            return 0;
        case WM_MOUSEMOVE:
            if (b->tracking)
                SetPressed(hwnd, *b, Inside(hwnd, lParam));
            return 0;
        case WM_LBUTTONUP:
            if (b->tracking) {
                // Decided before EndTracking clears pressed. The click is sent last, when the
                // capture is free and the button is up, since the parent may open a dialog or
                // destroy the button in answer.
                bool click = b->pressed && Inside(hwnd, lParam);
                EndTracking(hwnd, *b);
                if (click)
                    Notify(hwnd, BN_CLICKED);
            }
            return 0;
        case WM_CANCELMODE:
            if (b->tracking)
                EndTracking(hwnd, *b);
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_SPACE && !b->tracking && !b->spaceDown) {
                b->spaceDown = true;
                SetPressed(hwnd, *b, true);
            }
            return 0;
        case WM_KEYUP:
            if (wParam == VK_SPACE && b->spaceDown) {
                b->spaceDown = false;
                SetPressed(hwnd, *b, false);
                Notify(hwnd, BN_CLICKED);
            }
            return 0;
        case WM_CHAR:
            return 0;
        case BM_GETSTATE:
            // The two bits add up: a button both pressed and focused answers 0x000C.
            return (b->pressed ? 0x0004 : 0) | (b->focused ? 0x0008 : 0);
        case BM_SETSTATE:
            SetPressed(hwnd, *b, wParam != 0);
            return 0;
        case BM_SETSTYLE: {
            // Replaces the kind and keeps the other style bits: 0x50010001 with a wParam of 0
            // becomes 0x50010000.
            DWORD style = (StyleOf(hwnd) & ~0x0Fu) | (wParam & 0x0F);
            SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG_PTR>(style));
            if (LOWORD(lParam))
                Redraw(hwnd, *b, ODA_DRAWENTIRE);
            return 0;
        }
        case BM_GETCHECK:
        case BM_SETCHECK:
            return 0;
        default:
            if (auto r = CommonControlMessage(hwnd, b->font, message, wParam, lParam))
                return *r;
            return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace win16::user::controls
