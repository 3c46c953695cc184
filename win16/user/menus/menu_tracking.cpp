// An open menu: the bar item highlighted, the chain of popups hanging from
// it, and what the mouse and the keys do to them. The menu does not run a
// loop of its own: while it is open, the input queue hands it every mouse
// and key message first (the menuInput hook), so the program's own loop
// goes on as usual and never sees them.
#include <algorithm>

#include "user/menus/menu_window.h"
#include "user/menus/menus_state.h"
#include "user/wm/nonclient.h"
#include "user/wm/nonclient_hooks.h"
#include "user/wm/window_object.h"

namespace win16::user {
namespace {

// Tracks one open menu in a single shared state, from the hook that opens it to the command posted
// for the chosen item. MouseMenuHook and KeyMenuHook call Begin, which takes the capture, and then
// highlight a bar item or open a popup. From then on TakeInput hands keys and mouse messages to
// KeyDown, MouseMove, ButtonDown and ButtonUp, which grow and shrink the stack of open popups,
// root first. Choose calls End before it posts the command, so the menu is gone when the program
// acts on it. Messages sent to the owner on the way can end tracking, so several steps look at the
// state again afterwards.
constexpr int VK_OEM_MINUS = 0xBD;

MenuTracking& State() {
    return Menus().tracking;
}

// Gives nullptr while a system menu is open on its own. The menu is looked up anew at each call,
// so a bar that has been destroyed is not found.
Menu* Bar() {
    MenuTracking& t = State();
    return t.onBar ? FindMenu(GetMenu(t.owner)) : nullptr;
}

// The root of a popup chain: a system menu sends WM_SYSCOMMAND to its window.
HWND CommandTarget(HMENU root, bool* system) {
    // A maximized child's system menu hangs from the frame's bar, yet its commands go to the child
    // and not to the frame.
    const HWND window = SystemMenuOwner(root);
    *system = window != 0;
    return window ? window : State().owner;
}

// For a popup item the first argument is the popup's handle, otherwise the command. MenuItem keeps
// both in id, so TellItem can pass that on as it is.
void TellSelection(UINT idOrPopup, UINT flags, HMENU menu) {
    MenuTracking& t = State();
    if (IsWindow(t.owner))
        SendMessage(t.owner, WM_MENUSELECT, static_cast<WPARAM>(idOrPopup),
                    MAKELONG(static_cast<WORD>(flags), menu));
}

void TellItem(HMENU menu, int index) {
    const Menu* m = FindMenu(menu);
    if (!m || index < 0 || static_cast<std::size_t>(index) >= m->items.size())
        return;
    const MenuItem& item = m->items[static_cast<std::size_t>(index)];
    UINT flags = item.flags;
    // Set for items inside a system menu and also for the bar item that opens one.
    if (SystemMenuOwner(menu) || (item.isPopup() && SystemMenuOwner(item.popup())))
        flags |= MF_SYSMENU;
    TellSelection(item.id, flags, menu);
}

void RepaintBar() {
    MenuTracking& t = State();
    if (t.onBar)
        DrawMenuBar(t.owner);
}

// Keeps the first `level` popups and closes the others, deepest first. With three open, level 1
// leaves the root popup.
void ClosePopupsFrom(std::size_t level) {
    MenuTracking& t = State();
    while (t.popups.size() > level) {
        HidePopupWindow(t.popups.back().window);
        t.popups.pop_back();
    }
}

// Closes everything and returns to the idle state. It does nothing when no menu is open, so
// callers need not check first.
void End() {
    MenuTracking& t = State();
    if (!t.active)
        return;
    ClosePopupsFrom(0);
    // These are copied because the state is cleared before they are used.
    const HWND owner = t.owner;
    const bool onBar = t.onBar;
    // The capture is released only if it is still the menu's own; another window may have taken it
    // in the meantime.
    if (GetCapture() == t.capture)
        ReleaseCapture();
    if (t.previousCapture && IsWindow(t.previousCapture))
        SetCapture(t.previousCapture);
    // Cleared before any message goes out, so a handler that closes menus again finds nothing
    // active. This also clears swallowKeyUp and the remembered system box, so whoever needs those
    // sets them after End.
    t = MenuTracking{};
    if (IsWindow(owner)) {
        // Flags of 0xFFFF with a menu of 0 tell the program that the menu has closed.
        SendMessage(owner, WM_MENUSELECT, 0, MAKELONG(0xFFFF, 0));
        // The bar item is no longer tracked, so this repaint removes its highlight.
        if (onBar)
            DrawMenuBar(owner);
    }
}

void Choose(HMENU root, const MenuItem& item, POINT mouse, bool byMouse) {
    bool system = false;
    // The target is taken before End, which clears the owner it may depend on.
    const HWND target = CommandTarget(root, &system);
    const UINT id = item.id;
    End();
    if (!IsWindow(target))
        return;
    // Posted and not sent, so the command reaches the program through its own loop. A system
    // command picked with the mouse also carries the screen position; one picked by key carries 0.
    if (system)
        PostMessage(target, WM_SYSCOMMAND, static_cast<WPARAM>(id),
                    byMouse ? MAKELONG(static_cast<WORD>(mouse.x), static_cast<WORD>(mouse.y)) : 0);
    else
        PostMessage(target, WM_COMMAND, static_cast<WPARAM>(id), 0);
}

void Begin(HWND owner, bool onBar, HMENU first) {
    MenuTracking& t = State();
    if (t.active)
        End();
    t.active = true;
    t.owner = owner;
    t.onBar = onBar;
    // Read after an earlier menu has ended, so it is the program's own capture that End later puts
    // back.
    t.previousCapture = GetCapture();
    Window* w = FindWindowObject(owner);
    // Input is captured by the top-level window, even if the menu belongs to a child.
    t.capture = w ? TopLevelOf(*w).handle : owner;
    SetCapture(t.capture);
    SendMessage(owner, WM_INITMENU, first, 0);
}

// Opens `popup` below or beside the rectangle it hangs from.
void OpenPopupAt(HMENU popup, int indexInParent, const RECT& from, bool beside) {
    MenuTracking& t = State();
    const HWND systemOwner = SystemMenuOwner(popup);
    // The system menu is brought up to date first, so the program's WM_INITMENUPOPUP handler has
    // the last word on its items.
    if (systemOwner)
        PrepareSystemMenu(systemOwner, popup);
    SendMessage(t.owner, WM_INITMENUPOPUP, popup,
                MAKELONG(static_cast<WORD>(indexInParent), systemOwner ? 1 : 0));
    // The handler may have closed the menu or destroyed this popup.
    if (!t.active || !IsMenu(popup))
        return;
    const POINT at = beside ? POINT{from.right, from.top} : POINT{from.left, from.bottom};
    const HWND window = ShowPopupWindow(popup, at, from.left, t.owner);
    // Added only if a window was made. Callers look at the size of the stack to learn whether the
    // popup opened.
    if (window)
        t.popups.push_back(OpenPopup{popup, window});
}

void HighlightBarItem(int index, bool open) {
    MenuTracking& t = State();
    Menu* bar = Bar();
    if (!bar || index < 0 || static_cast<std::size_t>(index) >= bar->items.size())
        return;
    ClosePopupsFrom(0);
    // Set before the repaint, because PaintMenuBar asks HighlightedBarItem which item to draw
    // highlighted.
    t.barItem = index;
    RepaintBar();
    TellItem(GetMenu(t.owner), index);
    const MenuItem& item = bar->items[static_cast<std::size_t>(index)];
    // A grayed item gets the highlight, but its popup stays shut.
    if (open && item.isPopup() && !item.isGrayed())
        OpenPopupAt(item.popup(), index, BarItemOnScreen(t.owner, index), false);
}

int ItemCount(HMENU menu) {
    const Menu* m = FindMenu(menu);
    return m ? static_cast<int>(m->items.size()) : 0;
}

// Points into the menu's items, so the result holds only until that menu changes. An index of -1
// gives nullptr, which lets callers pass on a failed hit test directly.
const MenuItem* ItemOf(HMENU menu, int index) {
    const Menu* m = FindMenu(menu);
    if (!m || index < 0 || static_cast<std::size_t>(index) >= m->items.size())
        return nullptr;
    return &m->items[static_cast<std::size_t>(index)];
}

void HighlightPopupItem(std::size_t level, int index) {
    MenuTracking& t = State();
    if (level >= t.popups.size())
        return;
    // While the highlight stays on the same item, its open submenu is left alone. A change closes
    // the deeper popups, which belonged to the old item.
    if (HighlightedPopupItem(t.popups[level].window) != index) {
        ClosePopupsFrom(level + 1);
        SetPopupHighlight(t.popups[level].window, index);
        if (index >= 0)
            TellItem(t.popups[level].menu, index);
    }
}

void OpenSubmenu(std::size_t level, int index) {
    MenuTracking& t = State();
    const MenuItem* item = ItemOf(t.popups[level].menu, index);
    if (!item || !item->isPopup() || item->isGrayed())
        return;
    // The mouse calls this on every move over the item, so a submenu already open must not be
    // built again.
    if (t.popups.size() > level + 1 && t.popups[level + 1].menu == item->popup())
        return;
    ClosePopupsFrom(level + 1);
    OpenPopupAt(item->popup(), index, PopupItemOnScreen(t.popups[level].window, index), true);
    // Tests whether the submenu really opened; the program may have prevented it.
    if (t.popups.size() > level + 1)
        HighlightPopupItem(level + 1, -1);
}

// The next item that can be highlighted, going `step` (+1 or -1) from `from`.
int NextSelectable(HMENU menu, int from, int step) {
    const int count = ItemCount(menu);
    for (int n = 1; n <= count; ++n) {
        // The second modulo makes negative results positive: with 5 items, going -1 from 0 gives
        // 4. Starting at -1 with step 1 gives the first item, and starting at the count with step
        // -1 the last.
        const int i = ((from + step * n) % count + count) % count;
        const MenuItem* item = ItemOf(menu, i);
        // Grayed items can be highlighted too; they just cannot be chosen.
        if (item && !item->isSeparator())
            return i;
    }
    return -1;
}

// The item whose mnemonic is `letter`, or -1.
int ItemWithMnemonic(HMENU menu, char letter) {
    for (int i = 0; i < ItemCount(menu); ++i) {
        const MenuItem* item = ItemOf(menu, i);
        // `letter` must be upper case, as MenuMnemonic returns it. The first match wins, grayed or
        // not.
        if (item && !item->isSeparator() && MenuMnemonic(item->text) == letter)
            return i;
    }
    return -1;
}

// The first popup decides where a command goes, so this has to be read before End empties the
// stack.
HMENU RootMenu() {
    MenuTracking& t = State();
    return t.popups.empty() ? HMENU{0} : t.popups.front().menu;
}

// Enter on (or the mnemonic of) an item of the deepest popup.
void ActivatePopupItem(std::size_t level, int index, POINT mouse, bool byMouse) {
    MenuTracking& t = State();
    const MenuItem* item = ItemOf(t.popups[level].menu, index);
    if (!item || item->isSeparator())
        return;
    if (item->isPopup()) {
        // Opening by key also highlights the submenu's first item, unlike opening by mouse.
        OpenSubmenu(level, index);
        if (t.popups.size() > level + 1)
            HighlightPopupItem(level + 1, NextSelectable(t.popups[level + 1].menu, -1, 1));
        return;
    }
    // A grayed item is not chosen, and the menu stays open.
    if (item->isGrayed())
        return;
    // Choose closes the popups and sends messages on the way, so it is given a copy and not a
    // pointer into the menu.
    const MenuItem chosen = *item;
    Choose(RootMenu(), chosen, mouse, byMouse);
}

void ActivateBarItem(int index) {
    MenuTracking& t = State();
    Menu* bar = Bar();
    if (!bar || index < 0 || static_cast<std::size_t>(index) >= bar->items.size())
        return;
    const MenuItem item = bar->items[static_cast<std::size_t>(index)];
    if (item.isPopup()) {
        HighlightBarItem(index, true);
        // Empty if the item is grayed or its popup did not open.
        if (!t.popups.empty())
            HighlightPopupItem(0, NextSelectable(t.popups[0].menu, -1, 1));
    } else if (!item.isGrayed()) {
        // A root of 0 stands for the bar itself, so the command goes to the owner as WM_COMMAND.
        Choose(0, item, POINT{0, 0}, false);
    }
}

// --- Keys ------------------------------------------------------------------

char LetterOf(int vk) {
    // Virtual key codes of letters and digits equal their character codes, so they can be returned
    // directly.
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return static_cast<char>(vk);
    if (vk == VK_SUBTRACT || vk == VK_OEM_MINUS)
        return '-';
    return 0;
}

void MoveAlongBar(int step) {
    MenuTracking& t = State();
    // Read before HighlightBarItem closes the popups. If one was open, the next item's popup
    // opens; otherwise only the highlight moves.
    const bool wasOpen = !t.popups.empty();
    const int next = NextSelectable(GetMenu(t.owner), t.barItem, step);
    if (next < 0)
        return;
    HighlightBarItem(next, wasOpen);
    if (wasOpen && !t.popups.empty())
        HighlightPopupItem(0, NextSelectable(t.popups[0].menu, -1, 1));
}

void KeyDown(int vk) {
    MenuTracking& t = State();
    // This is 0 both for one open popup and for none, so code that uses it as an index has to
    // check the stack first.
    const std::size_t deepest = t.popups.empty() ? 0 : t.popups.size() - 1;
    const int highlighted = t.popups.empty() ? -1 : HighlightedPopupItem(t.popups[deepest].window);
    switch (vk) {
        case VK_MENU:
        case VK_F10:
            End();
            // End clears the whole state, so the key is noted after it. TakeInput then drops the
            // release of this key, which would otherwise reach the program without its press.
            State().swallowKeyUp = vk;
            return;
        case VK_ESCAPE:
            // Escape closes one level at a time. The last popup of a bar closes back to the
            // highlighted bar item, and the next Escape ends tracking; a system menu without a bar
            // ends at once.
            if (t.popups.size() > 1 || (t.popups.size() == 1 && t.onBar)) {
                ClosePopupsFrom(deepest);
                if (t.popups.empty())
                    TellItem(GetMenu(t.owner), t.barItem);
            } else {
                End();
            }
            return;
        case VK_LEFT:
            // In a submenu Left goes back one level. From the first popup it moves to the
            // neighbouring bar item.
            if (t.popups.size() > 1)
                ClosePopupsFrom(deepest);
            else if (t.onBar)
                MoveAlongBar(-1);
            return;
        case VK_RIGHT: {
            const MenuItem* item =
                t.popups.empty() ? nullptr : ItemOf(t.popups[deepest].menu, highlighted);
            // Right enters a submenu if the highlighted item has one, and otherwise moves along
            // the bar.
            if (item && item->isPopup())
                ActivatePopupItem(deepest, highlighted, POINT{0, 0}, false);
            else if (t.onBar)
                MoveAlongBar(1);
            return;
        }
        case VK_UP:
        case VK_DOWN:
            if (t.popups.empty()) {
                ActivateBarItem(t.barItem);
            } else {
                const int step = vk == VK_DOWN ? 1 : -1;
                // With nothing highlighted, Down starts before the first item and Up after the
                // last. In a menu of 5 items Up starts at 5 and so reaches item 4.
                const int from = highlighted >= 0
                                     ? highlighted
                                     : (step > 0 ? -1 : ItemCount(t.popups[deepest].menu));
                HighlightPopupItem(deepest, NextSelectable(t.popups[deepest].menu, from, step));
            }
            return;
        case VK_RETURN:
            if (t.popups.empty())
                ActivateBarItem(t.barItem);
            else if (highlighted >= 0)
                ActivatePopupItem(deepest, highlighted, POINT{0, 0}, false);
            return;
        default:
            break;
    }
    const char letter = LetterOf(vk);
    if (!letter)
        return;
    // A letter is looked up in the deepest popup only, or in the bar when no popup is open. If
    // nothing matches, it beeps and the menu stays open.
    if (!t.popups.empty()) {
        const int index = ItemWithMnemonic(t.popups[deepest].menu, letter);
        if (index >= 0) {
            // Highlighting first closes a submenu left open by another item.
            HighlightPopupItem(deepest, index);
            ActivatePopupItem(deepest, index, POINT{0, 0}, false);
        } else {
            MessageBeep(0);
        }
    } else if (t.onBar) {
        const int index = ItemWithMnemonic(GetMenu(t.owner), letter);
        if (index >= 0)
            ActivateBarItem(index);
        else
            MessageBeep(0);
    }
}

// --- The mouse -------------------------------------------------------------

// Which open popup (deepest first) lies under the point, or -1.
int PopupLevelAt(POINT screen) {
    MenuTracking& t = State();
    // The index is lowered right after the comparison, so level 0 is still visited and the
    // unsigned counter does not wrap inside the loop.
    for (std::size_t i = t.popups.size(); i-- > 0;) {
        RECT r;
        GetWindowRect(t.popups[i].window, &r);
        if (RectContains(r, screen))
            return static_cast<int>(i);
    }
    return -1;
}

void MouseMove(POINT screen, bool buttonHeld) {
    MenuTracking& t = State();
    const int level = PopupLevelAt(screen);
    if (level >= 0) {
        const std::size_t l = static_cast<std::size_t>(level);
        int index = PopupItemAt(t.popups[l].window, screen);
        const MenuItem* item = ItemOf(t.popups[l].menu, index);
        // Over a separator the highlight is cleared, which also closes a deeper popup.
        if (item && item->isSeparator())
            index = -1;
        HighlightPopupItem(l, index);
        // A submenu opens as soon as the mouse is over its item, without a click.
        if (index >= 0)
            OpenSubmenu(l, index);
        return;
    }
    if (t.onBar) {
        const int bar = BarItemAt(t.owner, screen);
        // After Alt alone has highlighted the bar, merely moving the mouse changes nothing. The
        // highlight follows it once a popup is open or the button is held.
        if (bar >= 0 && bar != t.barItem && (buttonHeld || !t.popups.empty()))
            HighlightBarItem(bar, true);
    }
}

void ButtonDown(POINT screen) {
    MenuTracking& t = State();
    if (PopupLevelAt(screen) >= 0) {
        // A press on a popup only moves the highlight; the choice is made when the button is
        // released.
        MouseMove(screen, true);
        return;
    }
    if (t.onBar) {
        RECT restore;
        if (BarRestoreBoxOnScreen(t.owner, &restore) && RectContains(restore, screen)) {
            // Read before End, which clears the owner that leads to this menu.
            const HWND child = FindMenu(GetMenu(t.owner))->maximizedChild;
            End();
            PostMessage(child, WM_SYSCOMMAND, SC_RESTORE, 0);
            return;
        }
        const int bar = BarItemAt(t.owner, screen);
        if (bar >= 0) {
            // A second press on the open item closes the menu again.
            if (bar == t.barItem && !t.popups.empty())
                End();
            else
                HighlightBarItem(bar, true);
            return;
        }
    }
    // A press outside the popups and bar items closes the menu. TakeInput still reports it as
    // taken, so the window below does not get the click.
    End();
}

void ButtonUp(POINT screen) {
    MenuTracking& t = State();
    const int level = PopupLevelAt(screen);
    if (level >= 0) {
        const std::size_t l = static_cast<std::size_t>(level);
        const int index = PopupItemAt(t.popups[l].window, screen);
        const MenuItem* item = ItemOf(t.popups[l].menu, index);
        // Releasing the button over a popup item, a separator or a grayed item leaves the menu
        // open.
        if (item && !item->isPopup() && !item->isSeparator() && !item->isGrayed()) {
            const MenuItem chosen = *item;
            Choose(RootMenu(), chosen, screen, true);
        }
        return;
    }
    if (t.onBar) {
        const int bar = BarItemAt(t.owner, screen);
        // The release must be on the item that is highlighted. Dragging from another item onto a
        // plain command highlights it through MouseMove first, so that works as well.
        const MenuItem* item = Bar() ? ItemOf(GetMenu(t.owner), bar) : nullptr;
        // A bar item without a popup is a command of its own.
        if (item && !item->isPopup() && !item->isGrayed() && bar == t.barItem) {
            const MenuItem chosen = *item;
            Choose(0, chosen, screen, true);
        }
    }
}

// Has to follow Begin, because ending an earlier menu clears these fields. The time is that of the
// message being handled, the press that opened the menu.
void RememberSystemBox(const RECT& box, HWND window) {
    MenuTracking& t = State();
    t.systemBox = box;
    t.systemWindow = window;
    t.openedAt = static_cast<DWORD>(GetMessageTime());
}

bool IsDoubleClickOnSystemBox(const MSG& msg) {
    const MenuTracking& t = State();
    const bool press = msg.message == WM_LBUTTONDOWN || msg.message == WM_LBUTTONDBLCLK ||
                       msg.message == WM_NCLBUTTONDOWN || msg.message == WM_NCLBUTTONDBLCLK;
    // The unsigned difference stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 it is 32
    // milliseconds.
    return press && t.systemWindow && RectContains(t.systemBox, msg.pt) &&
           msg.time - t.openedAt <= GetDoubleClickTime();
}

// Returning true means the menu has used the message and the program does not see it.
bool TakeInput(MSG* msg) {
    MenuTracking& t = State();
    const UINT m = msg->message;
    if (!t.active) {
        // With no menu open, one key release can still be owed from the key that closed the last
        // one.
        if (t.swallowKeyUp && (m == WM_SYSKEYUP || m == WM_KEYUP) &&
            msg->wParam == t.swallowKeyUp) {
            t.swallowKeyUp = 0;
            return true;
        }
        return false;
    }
    // The owner was destroyed while its menu was open; the message itself goes on to the program.
    if (!IsWindow(t.owner)) {
        End();
        return false;
    }
    if (m == WM_KEYDOWN || m == WM_SYSKEYDOWN) {
        KeyDown(msg->wParam);
        return true;
    }
    // Other key messages are taken too, or characters typed for the menu would reach the program.
    if (m >= WM_KEYFIRST && m <= WM_KEYLAST) {
        if ((m == WM_SYSKEYUP || m == WM_KEYUP) && msg->wParam == t.swallowKeyUp)
            t.swallowKeyUp = 0;
        return true;
    }
    // Tested before the ordinary mouse handling, which would see the second press as a plain one
    // and merely close the menu or leave it open.
    if (IsDoubleClickOnSystemBox(*msg)) {
        // Taken before End clears it.
        const HWND window = t.systemWindow;
        End();
        PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    }
    const bool mouse = (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) ||
                       (m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK);
    // Paint, timer and other messages pass through, so the program keeps running behind its open
    // menu.
    if (!mouse)
        return false;
    // The nonclient mouse messages have the same order as the client ones, so a shift maps them:
    // WM_NCLBUTTONDOWN, 0xA1, becomes 0x201, WM_LBUTTONDOWN. Both kinds are then handled alike
    // through the screen position in msg->pt.
    const UINT client = m < WM_MOUSEFIRST ? m - WM_NCMOUSEMOVE + WM_MOUSEMOVE : m;
    switch (client) {
        case WM_MOUSEMOVE:
            MouseMove(msg->pt, GetKeyState(VK_LBUTTON) < 0);
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
            ButtonDown(msg->pt);
            break;
        case WM_LBUTTONUP:
            ButtonUp(msg->pt);
            break;
        default:
            break;
    }
    return true;
}

// The window whose bar Alt and the mnemonics open: the top-level window.
HWND TopLevelHandle(HWND hwnd) {
    Window* w = FindWindowObject(hwnd);
    return w ? TopLevelOf(*w).handle : HWND{0};
}

// Opens a window's system menu as a popup of its own, below its system box.
void OpenSystemMenuOf(HWND hwnd, bool byMouse) {
    const HMENU menu = GetSystemMenu(hwnd, FALSE);
    Window* w = FindWindowObject(hwnd);
    if (!menu || !w)
        return;
    Begin(hwnd, false, menu);
    RECT r = WindowRectOnScreen(*w);
    RECT box = r;
    // A minimized window has no caption, so its menu hangs from the whole icon.
    if (!(w->style & WS_MINIMIZE)) {
        const int frame = FrameThickness(w->style, w->exStyle);
        box = RECT{r.left + frame, r.top + frame, r.left + frame + GetSystemMetrics(SM_CXSIZE),
                   r.top + frame + GetSystemMetrics(SM_CYCAPTION) - 1};
    }
    OpenPopupAt(menu, 0, box, false);
    if (byMouse)
        RememberSystemBox(box, hwnd);
    // If the program kept the popup from opening, tracking ends here; otherwise the capture would
    // stay taken with no menu on the screen.
    if (State().popups.empty())
        End();
    else
        HighlightPopupItem(0, NextSelectable(menu, -1, 1));
}

// A maximized MDI child shows its system menu as the first item of the bar.
bool OpensFromBar(HWND child, HWND* frame) {
    const HWND top = TopLevelHandle(child);
    const Menu* bar = FindMenu(GetMenu(top));
    // `frame` is set only when the bar shows this very child, not another document window.
    if (!bar || bar->maximizedChild != child)
        return false;
    *frame = top;
    return true;
}

// Begin comes first, since ActivateBarItem finds the bar through the owner that Begin sets.
void OpenBarAtItem(HWND top, int index) {
    Begin(top, true, GetMenu(top));
    ActivateBarItem(index);
}

void MouseMenuHook(HWND hwnd, int hit, POINT screen) {
    if (hit == HTSYSMENU) {
        HWND frame = 0;
        if (OpensFromBar(hwnd, &frame)) {
            OpenBarAtItem(frame, 0);
            // The box is noted after the bar item has opened, so the reset inside Begin cannot
            // wipe it. The window noted is the child, which a double click then closes.
            RememberSystemBox(BarItemOnScreen(frame, 0), hwnd);
        } else {
            OpenSystemMenuOf(hwnd, true);
        }
        return;
    }
    const HWND top = TopLevelHandle(hwnd);
    if (!GetMenu(top))
        return;
    Begin(top, true, GetMenu(top));
    // The press that opens the bar is treated like a later one: it opens the item under it,
    // restores a maximized child, or ends tracking if it hits nothing.
    ButtonDown(screen);
    // The maximized child's system box in front of the bar closes it on a double click.
    const Menu* bar = FindMenu(GetMenu(top));
    if (bar && bar->maximizedChild && BarItemAt(top, screen) == 0)
        RememberSystemBox(BarItemOnScreen(top, 0), bar->maximizedChild);
}

void KeyMenuHook(HWND hwnd, int key) {
    const HWND top = TopLevelHandle(hwnd);
    if (key == '-' || key == ' ') {
        // Space means the top-level window's system menu, and '-' that of the window itself, such
        // as a document window.
        HWND target = key == ' ' ? top : hwnd;
        HWND frame = 0;
        if (key == '-' && OpensFromBar(target, &frame))
            OpenBarAtItem(frame, 0);
        else
            OpenSystemMenuOf(target, false);
        return;
    }
    const HMENU bar = GetMenu(top);
    if (!bar) {
        // Without a bar, Alt alone opens the system menu; other letters do nothing.
        if (key == 0)
            OpenSystemMenuOf(top, false);
        return;
    }
    if (key == 0) {
        Begin(top, true, bar);
        // Alt alone highlights the first real item (past a maximized child's box).
        const Menu* menu = FindMenu(bar);
        HighlightBarItem(menu && menu->maximizedChild && menu->items.size() > 1 ? 1 : 0, false);
        return;
    }
    // Mnemonics are compared in upper case, so 'f' becomes 'F'.
    const char letter = static_cast<char>(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key);
    const int index = ItemWithMnemonic(bar, letter);
    // Looked up before Begin, so an unknown letter beeps without taking the capture or sending
    // WM_INITMENU.
    if (index < 0) {
        MessageBeep(0);
        return;
    }
    Begin(top, true, bar);
    ActivateBarItem(index);
}

} // namespace

// The mouse, key and input functions above are private to this code and are reached from outside
// only through these hooks, so no menu opens before this has run.
void InstallMenuHooks() {
    Hooks().menuBarHeight = MenuBarHeight;
    Hooks().paintMenuBar = PaintMenuBar;
    Hooks().mouseMenu = MouseMenuHook;
    Hooks().keyMenu = KeyMenuHook;
    Hooks().menuInput = TakeInput;
    Hooks().loadMenu = LoadMenu;
    Hooks().destroyMenu = DestroyMenu;
    Hooks().cancelMenus = End;
}

// A menu can change while its popup is on the screen, for instance from a timer. Only popups are
// handled here; a bar is redrawn by DrawMenuBar.
void MenuContentsChanged(HMENU menu) {
    for (const OpenPopup& p : State().popups)
        if (p.menu == menu)
            RelayoutPopup(p.window);
}

// DestroyMenu calls this when the handle is already out of the table. Losing one menu of the open
// chain, or the bar itself, ends tracking as a whole, since the remaining popups would hang from
// nothing.
void MenuDestroyed(HMENU menu) {
    MenuTracking& t = State();
    if (!t.active)
        return;
    const bool involved = std::any_of(t.popups.begin(), t.popups.end(),
                                      [menu](const OpenPopup& p) { return p.menu == menu; }) ||
                          (t.onBar && GetMenu(t.owner) == menu);
    if (involved)
        End();
}

// Painting asks this for each bar, so a window whose bar is not being tracked gets -1 and no
// highlight.
int HighlightedBarItem(HWND hwnd) {
    const MenuTracking& t = State();
    return (t.active && t.onBar && t.owner == hwnd) ? t.barItem : -1;
}

void CloseMenus() {
    End();
}

} // namespace win16::user
