// The caret: one for the whole system, owned by one window, drawn by
// inverting its rectangle in the owner's client area and blinking on a timer
// of its own. Hidden while a window that may paint over it paints.
#include "user/wm/caret.h"

#include <algorithm>
#include <vector>

#include "user/wm/wm_state.h"
#include "win16/gdi.h"

using namespace win16::user;

namespace {

// Keeps one caret whose drawing and erasing are the same act, since inverting its rectangle twice
// restores the pixels. CreateCaret starts it with a hide count of 1, so ShowCaret has to run
// before it appears; a timer then calls Blink to flip it. The drawn flag records what is on the
// screen, phaseOn what the blink wants, and while hidden is above zero nothing is drawn.
Caret& TheCaret() {
    return Wm().caret;
}

UINT& BlinkTime() {
    return Wm().caretBlinkTime;
}

// The windows whose painting hid the caret, innermost last.
std::vector<HWND>& PaintsHidingCaret() {
    return Wm().paintsHidingCaret;
}

void Invert() {
    Caret& c = TheCaret();
    HDC dc = GetDC(c.owner);
    if (dc) {
        RECT client;
        GetClientRect(c.owner, &client);
        IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
        RECT r{c.pos.x, c.pos.y, c.pos.x + c.width, c.pos.y + c.height};
        InvertRect(dc, &r);
        ReleaseDC(c.owner, dc);
    }
    c.drawn = !c.drawn;
}

void Erase() {
    if (TheCaret().drawn)
        Invert();
}

void Blink(HWND, UINT, UINT, DWORD) {
    Caret& c = TheCaret();
    if (!IsWindow(c.owner)) {
        DestroyCaret();
        return;
    }
    c.phaseOn = !c.phaseOn;
    if (c.hidden == 0 && c.drawn != c.phaseOn)
        Invert();
}

// Shows the caret at once and starts its blink afresh, as after a move.
void ShowNow() {
    Caret& c = TheCaret();
    c.phaseOn = true;
    // The old timer has to go first, since its id is overwritten below and could no longer be
    // killed.
    if (c.timer)
        KillTimer(0, c.timer);
    c.timer = SetTimer(0, 0, BlinkTime(), Blink);
    if (c.hidden == 0 && !c.drawn)
        Invert();
}

bool Owns(HWND hwnd) {
    const Caret& c = TheCaret();
    return c.owner != 0 && (hwnd == 0 || hwnd == c.owner);
}

} // namespace

namespace win16::user {

void HideCaretForPaint(HWND painting) {
    const HWND owner = TheCaret().owner;
    // HideCaret comes last so that a window is listed only when the count really went up, which
    // gives ShowCaretAfterPaint one hide to undo per entry.
    if (owner && (owner == painting || IsChild(painting, owner)) && HideCaret(owner))
        PaintsHidingCaret().push_back(painting);
}

void ShowCaretAfterPaint(HWND painting) {
    auto& paints = PaintsHidingCaret();
    auto it = std::find(paints.rbegin(), paints.rend(), painting);
    if (it == paints.rend())
        return;
    // base() of a reverse iterator points one element past it, so stepping on first yields the
    // very entry found.
    paints.erase(std::next(it).base());
    ShowCaret(TheCaret().owner);
}

} // namespace win16::user

BOOL CreateCaret(HWND hwnd, HBITMAP, int width, int height) {
    if (!IsWindow(hwnd))
        return FALSE;
    DestroyCaret();
    Caret& c = TheCaret();
    c.owner = hwnd;
    c.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
    c.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
    c.pos = POINT{0, 0};
    c.hidden = 1;
    c.drawn = false;
    ShowNow();
    return TRUE;
}

BOOL DestroyCaret() {
    Caret& c = TheCaret();
    if (!c.owner)
        return FALSE;
    if (IsWindow(c.owner))
        Erase();
    if (c.timer)
        KillTimer(0, c.timer);
    c = Caret{};
    // A paint still under way then finds no entry and can't show a later caret that it never hid.
    PaintsHidingCaret().clear();
    return TRUE;
}

BOOL HideCaret(HWND hwnd) {
    if (!Owns(hwnd))
        return FALSE;
    Caret& c = TheCaret();
    if (c.hidden == 0)
        Erase();
    // Hides nest: after two of them, one ShowCaret leaves the count at 1 and the caret off.
    ++c.hidden;
    return TRUE;
}

BOOL ShowCaret(HWND hwnd) {
    Caret& c = TheCaret();
    if (!Owns(hwnd) || c.hidden == 0)
        return FALSE;
    if (--c.hidden == 0)
        ShowNow();
    return TRUE;
}

BOOL SetCaretPos(int x, int y) {
    Caret& c = TheCaret();
    if (!c.owner)
        return FALSE;
    if (c.pos.x == x && c.pos.y == y)
        return TRUE;
    // Invert works from pos, so the old place must be restored before pos changes.
    Erase();
    c.pos = POINT{x, y};
    if (c.hidden == 0)
        ShowNow();
    return TRUE;
}

BOOL GetCaretPos(LPPOINT point) {
    if (!point)
        return FALSE;
    *point = TheCaret().pos;
    return TRUE;
}

UINT GetCaretBlinkTime() {
    return BlinkTime();
}

BOOL SetCaretBlinkTime(UINT milliseconds) {
    BlinkTime() = std::max<UINT>(milliseconds, 1);
    if (TheCaret().owner)
        ShowNow();
    return TRUE;
}
