// The "MDICLIENT" window: it holds the document windows, keeps one of them
// active, lists them at the end of the frame's window popup, and arranges
// them (tile, cascade, icons) on request.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "user/mdi/mdi_internal.h"
#include "user/menus/menu_object.h"
#include "user/menus/menu_window.h"
#include "user/wm/icon_layout.h"
#include "user/wm/region.h"
#include "win16/gdi.h"

namespace win16::user::mdi {
namespace {

// Keeps one ClientState for each MDICLIENT window and changes it as ClientProc hands the WM_MDI
// messages to the helpers. Activate moves the active window, ChildStateChanged follows minimizing
// and maximizing, and Forget drops a child that is leaving; RebuildList then brings the window
// popup and the child ids back into step. Window calls and sent messages can run code that ends
// the client, so helpers that go on using the state after them find it again by handle. The state
// is entered at WM_CREATE and erased at WM_NCDESTROY.
constexpr char kClientClass[] = "MDICLIENT";
// The window list names the first nine document windows.
constexpr std::size_t kListedWindows = 9;

// A std::map leaves its other entries in place on insert and erase, so a ClientState pointer holds
// until its own client's entry goes or ResetMdi clears them all.
std::map<HWND, ClientState>& Clients() {
    return Mdi().clients;
}

HWND FrameOf(const ClientState& state) {
    return GetParent(state.client);
}

DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
}

// Titles longer than 255 characters are cut to fit the buffer.
std::string TitleOf(HWND hwnd) {
    char text[256];
    GetWindowText(hwnd, text, sizeof text);
    return text;
}

// --- The window list -------------------------------------------------------

void RemoveList(ClientState& state) {
    // A negative base means that no list is in the popup.
    if (state.windowMenuBase < 0 || !IsMenu(state.windowMenu))
        return;
    // Removing at one fixed position shifts the rest up: with base 4 and 7 items, position 4 is
    // removed three times. Whatever follows the base counts as list, so the list has to stay last
    // in the popup.
    while (GetMenuItemCount(state.windowMenu) > state.windowMenuBase)
        RemoveMenu(state.windowMenu, static_cast<UINT>(state.windowMenuBase), MF_BYPOSITION);
    state.windowMenuBase = -1;
}

// The list names each window after its number, "&1 Birth Information", and
// checks the active one. Children carry their list id as their own id.
void RebuildList(ClientState& state) {
    RemoveList(state);
    // Ids follow the order in the list and are given to children beyond the ninth too, even
    // without a popup. With firstChildId 100 three children get 100, 101 and 102; when the first
    // goes, the other two become 100 and 101.
    for (std::size_t i = 0; i < state.children.size(); ++i)
        SetWindowWord(state.children[i], GWW_ID, static_cast<WORD>(state.firstChildId + i));
    if (!IsMenu(state.windowMenu) || state.children.empty())
        return;
    // The base is taken before the separator is added, so that RemoveList takes the separator away
    // as well.
    state.windowMenuBase = GetMenuItemCount(state.windowMenu);
    AppendMenu(state.windowMenu, MF_SEPARATOR, 0, nullptr);
    for (std::size_t i = 0; i < state.children.size() && i < kListedWindows; ++i) {
        char label[300];
        std::snprintf(label, sizeof label, "&%zu %s", i + 1, TitleOf(state.children[i]).c_str());
        const UINT check = state.children[i] == state.active ? MF_CHECKED : MF_UNCHECKED;
        AppendMenu(state.windowMenu, MF_STRING | check, static_cast<UINT>(state.firstChildId + i),
                   label);
    }
}

// --- The frame's bar while a child is maximized -----------------------------

void PutChildBoxesOnBar(ClientState& state, HWND child) {
    // Puts the child's system menu on the frame's bar as its first item. The bar's maximizedChild
    // field records whose it is, which also makes a second call for the same child do nothing.
    const HWND frame = FrameOf(state);
    Menu* bar = FindMenu(GetMenu(frame));
    const HMENU system = GetSystemMenu(child, FALSE);
    if (!bar || !system || bar->maximizedChild == child)
        return;
    InsertMenu(GetMenu(frame), 0, MF_BYPOSITION | MF_POPUP | MF_BITMAP, system, nullptr);
    bar->maximizedChild = child;
    DrawMenuBar(frame);
}

// Takes the bar by handle because SetMenus must clear the old bar before the frame gets its new
// one.
void TakeChildBoxesOffBar(ClientState& state, HMENU barHandle) {
    Menu* bar = FindMenu(barHandle);
    if (!bar || !bar->maximizedChild)
        return;
    // The flag test spares an ordinary first item. RemoveMenu only detaches the popup; deleting it
    // would destroy a system menu that the child still uses.
    if (!bar->items.empty() && (bar->items[0].flags & MF_BITMAP))
        RemoveMenu(barHandle, 0, MF_BYPOSITION);
    bar->maximizedChild = 0;
    (void)state;
}

// --- Placement -------------------------------------------------------------

RECT ClientArea(const ClientState& state) {
    RECT r;
    GetClientRect(state.client, &r);
    return r;
}

bool HasIcons(const ClientState& state) {
    return std::any_of(state.children.begin(), state.children.end(),
                       [](HWND h) { return IsIconic(h); });
}

// The document windows that tile and cascade arrange: shown and not
// minimized, in z-order (topmost first).
std::vector<HWND> ArrangedChildren(const ClientState& state) {
    std::vector<HWND> result;
    // The client's children include the icon titles as well, so each window is checked against the
    // list of document windows.
    for (HWND h = GetWindow(state.client, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (std::find(state.children.begin(), state.children.end(), h) != state.children.end() &&
            IsWindowVisible(h) && !IsIconic(h))
            result.push_back(h);
    return result;
}

// Restoring sends WM_SIZE, through which ChildStateChanged clears the maximized state and takes
// the boxes off the bar. Tile and Cascade need this done before they set sizes of their own.
void RestoreMaximized(ClientState& state) {
    if (state.maximized && IsWindow(state.maximized))
        ShowWindow(state.maximized, SW_SHOWNOACTIVATE);
}

RECT AreaAboveIcons(const ClientState& state) {
    RECT area = ClientArea(state);
    // In a client lower than one icon row the area shrinks to zero height instead of turning
    // upside down.
    if (HasIcons(state))
        area.bottom = std::max(area.top, area.bottom - IconRowHeight());
    return area;
}

void Tile(ClientState& state, WPARAM how) {
    RestoreMaximized(state);
    const std::vector<HWND> windows = ArrangedChildren(state);
    const int count = static_cast<int>(windows.size());
    if (count == 0)
        return;
    const RECT area = AreaAboveIcons(state);
    const bool horizontal = how & MDITILE_HORIZONTAL;
    // Lines of windows side by side (columns, or rows when horizontal); the
    // last lines take one window more when the count does not divide.
    const int perLine = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(count))));
    const int lines = count / perLine;
    const int longer = count - lines * perLine;
    const int across = horizontal ? area.bottom - area.top : area.right - area.left;
    const int along = horizontal ? area.right - area.left : area.bottom - area.top;
    int index = 0;
    for (int line = 0; line < lines; ++line) {
        const int inLine = perLine + (line >= lines - longer ? 1 : 0);
        // Multiplying before dividing makes each line end exactly where the next begins: 100
        // pixels over 3 lines give the edges 0, 33, 66 and 100, with no gap left by rounding.
        const int from = across * line / lines;
        const int to = across * (line + 1) / lines;
        for (int k = 0; k < inLine; ++k, ++index) {
            const int start = along * k / inLine;
            const int end = along * (k + 1) / inLine;
            // Lines are rows when horizontal and columns otherwise, so the two axes trade places
            // here.
            RECT r = horizontal ? RECT{start, from, end, to} : RECT{from, start, to, end};
            r = OffsetRectBy(r, area.left, area.top);
            SetWindowPos(windows[static_cast<std::size_t>(index)], 0, r.left, r.top,
                         r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

// One step is about a caption and a frame edge, which leaves the title bar of the window behind in
// view.
int CascadeStep() {
    return GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME) - 1;
}

void Cascade(ClientState& state) {
    RestoreMaximized(state);
    const std::vector<HWND> windows = ArrangedChildren(state);
    if (windows.empty())
        return;
    const RECT area = AreaAboveIcons(state);
    const int step = CascadeStep();
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // Room for this many steps before the windows would get too small.
    const int steps =
        std::max(1, std::min<int>(static_cast<int>(windows.size()), (height / 2) / step + 1));
    // All windows share the size that lets the last step end at the area's edge. With height 300,
    // step 23 and ten windows, steps is 150 / 23 + 1 = 7 and cy is 300 - 138 = 162.
    const int cx = width - step * (steps - 1);
    const int cy = height - step * (steps - 1);
    int n = 0;
    // From the bottom of the z-order up, so that the active window ends at
    // the last step, on top.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it, ++n) {
        // The offset wraps once the steps are used up: with 7 steps the eighth window starts at
        // the corner again.
        const int offset = (n % steps) * step;
        SetWindowPos(*it, 0, area.left + offset, area.top + offset, cx, cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Icons take slots in the order of the child list, and only minimized windows count, so there are
// no gaps between them. Each title is placed again even if its icon did not move.
void ArrangeIcons(ClientState& state) {
    const RECT area = ClientArea(state);
    int slot = 0;
    for (HWND child : state.children) {
        if (!IsIconic(child))
            continue;
        const POINT at = IconSlotPosition(area, slot);
        SetWindowPos(child, 0, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        PlaceIconTitle(child);
        ++slot;
    }
}

// Where a window asked at CW_USEDEFAULT goes: one step further down and
// right than the last, three quarters of the client's size.
RECT DefaultPlace(const ClientState& state, const MDICREATESTRUCT& request) {
    const RECT area = ClientArea(state);
    const int step = CascadeStep();
    const int n = static_cast<int>(state.children.size());
    // Steps stay within the top quarter of the client. With height 400 and step 23 that is 100 /
    // 23 + 1 = 5 places, so the sixth window starts at offset 0 again.
    const int steps = std::max(1, ((area.bottom - area.top) / 4) / step + 1);
    const int offset = (n % steps) * step;
    int x = request.x, y = request.y, cx = request.cx, cy = request.cy;
    // A default x decides y as well, and a default cx decides cy, so the values requested for y
    // and cy are then ignored.
    if (x == CW_USEDEFAULT) {
        x = offset;
        y = offset;
    }
    if (cx == CW_USEDEFAULT) {
        cx = (area.right - area.left) * 3 / 4;
        cy = (area.bottom - area.top) * 3 / 4;
    }
    return RECT{x, y, x + cx, y + cy};
}

// --- Requests --------------------------------------------------------------

HWND CreateChild(ClientState& state, const MDICREATESTRUCT* request) {
    if (!request || !request->szClass)
        return 0;
    DWORD style = static_cast<DWORD>(request->style);
    if (!(StyleOf(state.client) & MDIS_ALLCHILDSTYLES))
        style |= WS_OVERLAPPEDWINDOW;
    style |= WS_CHILD | WS_CLIPSIBLINGS;
    // While a child is maximized, a new one is maximized too unless it asks to be minimized.
    const bool maximize = (style & WS_MAXIMIZE) || (state.maximized && !(style & WS_MINIMIZE));
    const bool minimize = (style & WS_MINIMIZE) != 0;
    const bool visible = (style & WS_VISIBLE) != 0;
    // The window is created hidden and in its normal state, so that it is in the child list before
    // ShowWindow sends the messages that change its state.
    style &= ~(WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE);
    const RECT place = DefaultPlace(state, *request);
    // This is the id that RebuildList gives to the last place in the list, so the child has its
    // right id from its first message.
    const UINT id = static_cast<UINT>(state.firstChildId + state.children.size());
    const HWND client = state.client;
    const HWND child =
        CreateWindowEx(0, request->szClass, request->szTitle, style, place.left, place.top,
                       place.right - place.left, place.bottom - place.top, client, id,
                       request->hOwner, const_cast<MDICREATESTRUCT*>(request));
    // Creation runs the child's own procedure, which may have ended the client; from here on only
    // the state found again is used.
    ClientState* again = FindClient(client);
    if (!child || !again)
        return 0;
    if (std::find(again->children.begin(), again->children.end(), child) == again->children.end())
        again->children.push_back(child);
    RebuildList(*again);
    // Minimize wins if both states were asked for.
    if (minimize)
        ShowWindow(child, SW_SHOWMINNOACTIVE);
    else if (maximize)
        ShowWindow(child, SW_SHOWMAXIMIZED);
    else if (visible)
        ShowWindow(child, SW_SHOWNA);
    if (IsWindow(child) && (again = FindClient(client)))
        Activate(*again, child);
    return IsWindow(child) ? child : 0;
}

// The next document window to activate once `leaving` goes: the topmost other
// one that is shown.
HWND NextToActivate(const ClientState& state, HWND leaving) {
    // Minimized windows qualify too, since an icon can be the active document window.
    for (HWND h = GetWindow(state.client, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (h != leaving && IsWindowVisible(h) &&
            std::find(state.children.begin(), state.children.end(), h) != state.children.end())
            return h;
    return 0;
}

// A child is going away, by WM_MDIDESTROY or by DestroyWindow.
void Forget(ClientState& state, HWND child) {
    // WM_MDIDESTROY calls this before DestroyWindow, whose WM_PARENTNOTIFY then calls it again.
    // The second call finds the child gone from the list and stops here.
    auto at = std::find(state.children.begin(), state.children.end(), child);
    if (at == state.children.end())
        return;
    const HWND client = state.client;
    if (state.maximized == child) {
        TakeChildBoxesOffBar(state, GetMenu(FrameOf(state)));
        // Cleared before the title is shown, so that the frame gets its base title back. Activate
        // below then finds nothing maximized and leaves the next window in the state it has.
        state.maximized = 0;
        ShowFrameTitle(state);
        DrawMenuBar(FrameOf(state));
    }
    RemoveIconTitle(child);
    ClientState* again = FindClient(client);
    if (!again)
        return;
    std::erase(again->children, child);
    if (again->active == child) {
        // With no active window recorded, Activate sends no deactivation messages to the child
        // that is leaving.
        again->active = 0;
        const HWND next = NextToActivate(*again, child);
        if (next)
            Activate(*again, next);
    }
    if ((again = FindClient(client)))
        RebuildList(*again);
}

void Next(ClientState& state, HWND from, bool previous) {
    if (!from)
        from = state.active;
    std::vector<HWND> order;
    for (HWND h = GetWindow(state.client, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (IsWindowVisible(h) &&
            std::find(state.children.begin(), state.children.end(), h) != state.children.end())
            order.push_back(h);
    if (order.size() < 2 || !from)
        return;
    // In the order A, B, C with A active, going forward picks B and then sinks A, giving B, C, A,
    // so C comes next. Going back picks C from the bottom and Activate raises it, giving C, A, B,
    // so B is next.
    const HWND target =
        previous ? order.back() : (order.front() == from ? order[1] : order.front());
    Activate(state, target);
    // The window left goes to the bottom, so that Next walks them all.
    if (!previous && IsWindow(from))
        SetWindowPos(from, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

LRESULT SetMenus(ClientState& state, WPARAM refreshOnly, LPARAM lParam) {
    const HWND frame = FrameOf(state);
    const HMENU old = GetMenu(frame);
    // A refresh only renews the list; the handles in lParam are not looked at.
    if (refreshOnly) {
        RebuildList(state);
        return old;
    }
    // Both menu handles fit in one LPARAM because handles are 16 bits wide here.
    const HMENU frameMenu = LOWORD(lParam);
    const HMENU windowMenu = HIWORD(lParam);
    if (windowMenu && windowMenu != state.windowMenu) {
        // The list must leave the old popup before the handle changes, because windowMenuBase is a
        // position in that popup.
        RemoveList(state);
        state.windowMenu = windowMenu;
    }
    if (frameMenu && frameMenu != old && IsMenu(frameMenu)) {
        const HWND maximized = state.maximized;
        // The system menu comes off the old bar before the swap and goes onto the new one after
        // it, because PutChildBoxesOnBar works on whichever menu the frame has at that moment.
        TakeChildBoxesOffBar(state, old);
        SetMenu(frame, frameMenu);
        if (maximized)
            PutChildBoxesOnBar(state, maximized);
    }
    RebuildList(state);
    return old;
}

LRESULT ClientProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until WM_CREATE has stored the state, so messages that arrive earlier need the checks
    // below.
    ClientState* state = FindClient(hwnd);
    switch (message) {
        case WM_CREATE: {
            auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
            ClientState made;
            made.client = hwnd;
            if (cs && cs->lpCreateParams) {
                const auto* ccs = static_cast<const CLIENTCREATESTRUCT*>(cs->lpCreateParams);
                made.windowMenu = ccs->hWindowMenu;
                made.firstChildId = ccs->idFirstChild;
            }
            Clients()[hwnd] = made;
            // Icons erase with their parent's class background: the workspace colour.
            if (!GetClassWord(hwnd, GCW_HBRBACKGROUND))
                SetClassWord(hwnd, GCW_HBRBACKGROUND, GetSysColorBrush(COLOR_APPWORKSPACE));
            return 0;
        }
        case WM_MDICREATE:
            return state ? CreateChild(*state, reinterpret_cast<const MDICREATESTRUCT*>(lParam))
                         : 0;
        case WM_MDIDESTROY:
            if (state && std::find(state->children.begin(), state->children.end(), wParam) !=
                             state->children.end()) {
                // Forgetting first passes activation on while the child still exists, and a handle
                // that is not a listed document window is not destroyed.
                Forget(*state, wParam);
                DestroyWindow(wParam);
            }
            return 0;
        case WM_MDIACTIVATE:
            if (state && IsChild(hwnd, wParam))
                Activate(*state, wParam);
            return 0;
        case WM_MDIGETACTIVE:
            // The low word is the active window; the high word is 1 if that window is also the
            // maximized one.
            return state ? MAKELONG(state->active,
                                    state->maximized && state->maximized == state->active)
                         : 0;
        case WM_MDIRESTORE:
            // Sent as a system command, so the child treats it just like a choice from its own
            // system menu, activation included.
            if (IsChild(hwnd, wParam))
                SendMessage(wParam, WM_SYSCOMMAND, SC_RESTORE, 0);
            return 0;
        case WM_MDIMAXIMIZE:
            if (IsChild(hwnd, wParam))
                SendMessage(wParam, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
            return 0;
        case WM_MDINEXT:
            if (state)
                Next(*state, wParam, lParam != 0);
            return 0;
        case WM_MDITILE:
            if (state)
                Tile(*state, wParam);
            return 0;
        case WM_MDICASCADE:
            if (state)
                Cascade(*state);
            return 0;
        case WM_MDIICONARRANGE:
            if (state)
                ArrangeIcons(*state);
            return 0;
        case WM_MDISETMENU:
            return state ? SetMenus(*state, wParam, lParam) : 0;
        case WM_PARENTNOTIFY:
            // Catches children destroyed directly, without WM_MDIDESTROY.
            if (state && wParam == WM_DESTROY)
                Forget(*state, LOWORD(lParam));
            return 0;
        case WM_SIZE:
            // A maximized child keeps filling the client.
            if (state && state->maximized && IsZoomed(state->maximized)) {
                const RECT r = MaximizedChildRect(hwnd, state->maximized);
                // The child's own WM_SIZE handling runs inside this call, so the state is looked
                // up again before the icons are arranged.
                SetWindowPos(state->maximized, 0, r.left, r.top, r.right - r.left, r.bottom - r.top,
                             SWP_NOZORDER | SWP_NOACTIVATE);
            }
            // The icons keep to the bottom rows of the new size, in view.
            if ((state = FindClient(hwnd)) && HasIcons(*state))
                ArrangeIcons(*state);
            return 0;
        case WM_SETFOCUS:
            // The client does not keep the focus itself while a document window is active.
            if (state && state->active && IsWindow(state->active))
                SetFocus(state->active);
            return 0;
        case WM_ERASEBKGND: {
            RECT r;
            GetClientRect(hwnd, &r);
            FillRect(wParam, &r, GetSysColorBrush(COLOR_APPWORKSPACE));
            return 1;
        }
        case WM_DESTROY:
            // The popup is not part of this window and can outlive it, so the list items are taken
            // out.
            if (state)
                RemoveList(*state);
            return 0;
        case WM_NCDESTROY:
            // The state pointer refers to the entry erased here and must not be used afterwards.
            Clients().erase(hwnd);
            break;
        default:
            break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

// Built on first use. It holds the icon titles' map as well as the clients, so both are shared by
// all MDI code.
MdiState& Mdi() {
    static MdiState state;
    return state;
}

// Only the records are dropped and no window is destroyed. Any ClientState pointer still held
// becomes invalid.
void ResetMdi() {
    Mdi() = MdiState{};
}

// Returns null for any window that is not a registered client, 0 included, so callers can pass on
// what ClientOf gives without a check.
ClientState* FindClient(HWND client) {
    auto it = Clients().find(client);
    return it == Clients().end() ? nullptr : &it->second;
}

HWND ClientOf(HWND child) {
    // GetParent returns the owner for a window without WS_CHILD, and an owner must not be taken
    // for a client.
    const HWND parent = (StyleOf(child) & WS_CHILD) ? GetParent(child) : HWND{0};
    ClientState* state = FindClient(parent);
    if (!state || !IsWindow(parent))
        return 0;
    return parent;
}

void Activate(ClientState& state, HWND child) {
    // The messages and the focus change below can lead back here through WM_SETFOCUS or
    // WM_CHILDACTIVATE. Such nested calls end at once, and the activation under way is finished
    // first.
    if (state.activating || !IsWindow(child))
        return;
    const HWND client = state.client;
    const HWND old = state.active;
    state.activating = true;
    if (old != child) {
        // Set before any message goes out, so that a handler asking WM_MDIGETACTIVE, or an icon
        // title being painted, already sees the new window.
        state.active = child;
        if (IsWindow(old)) {
            SendMessage(old, WM_NCACTIVATE, FALSE, 0);
            SendMessage(old, WM_MDIACTIVATE, FALSE, MAKELONG(child, old));
            RepaintIconTitle(old);
        }
    }
    // Returning without clearing the activating flag is harmless, as the flag has gone with the
    // state.
    ClientState* again = FindClient(client);
    if (!again)
        return;
    // A maximized window hands its state on to the one activated instead.
    const HWND maximized = again->maximized;
    if (IsWindow(child)) {
        // Raised even if it was active already, so activating the same window again still brings
        // it to the top.
        SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        if (IsIconic(child))
            PlaceIconTitle(child); // the title comes up with its icon
    }
    // An icon does not take over the maximized state: it becomes active while the other window
    // stays maximized.
    if (maximized && maximized != child && IsWindow(child) && !IsIconic(child)) {
        ShowWindow(child, SW_SHOWMAXIMIZED);
        if (IsWindow(maximized))
            ShowWindow(maximized, SW_SHOWNOACTIVATE);
    }
    // The activation messages go out only on a real change.
    if ((again = FindClient(client)) && old != child && IsWindow(child)) {
        SendMessage(child, WM_NCACTIVATE, TRUE, 0);
        SendMessage(child, WM_MDIACTIVATE, TRUE, MAKELONG(child, old));
        RepaintIconTitle(child);
        const HWND focus = GetFocus();
        // The focus moves only while the frame is the active window, and a control inside the
        // child that already has it keeps it.
        if (GetActiveWindow() == GetParent(client) && focus != child && !IsChild(child, focus))
            SetFocus(child);
    }
    if ((again = FindClient(client))) {
        again->activating = false;
        RebuildList(*again);
    }
}

void ChildStateChanged(ClientState& state, HWND child) {
    const HWND client = state.client;
    const HWND frame = FrameOf(state);
    const bool zoomed = IsZoomed(child);
    if (zoomed && state.maximized != child) {
        const HWND previous = state.maximized;
        // Only the step from none to one maximized window saves the frame's title. When one takes
        // over from another, the frame's text already carries a document name and would be a wrong
        // base.
        if (previous)
            TakeChildBoxesOffBar(state, GetMenu(frame));
        else
            state.frameTitle = TitleOf(frame);
        // Recorded before the previous window is restored below, so that window's own WM_SIZE
        // finds itself no longer the maximized one and leaves the bar and the frame's title alone.
        state.maximized = child;
        PutChildBoxesOnBar(state, child);
        ShowFrameTitle(state);
        // Only one window is maximized at a time.
        if (IsWindow(previous) && IsZoomed(previous))
            ShowWindow(previous, SW_SHOWNOACTIVATE);
    } else if (!zoomed && state.maximized == child) {
        TakeChildBoxesOffBar(state, GetMenu(frame));
        state.maximized = 0;
        ShowFrameTitle(state);
        DrawMenuBar(frame);
    }
    if (!FindClient(client))
        return;
    // Runs on every size change. ShowIconTitle only moves a title that exists, and RemoveIconTitle
    // does nothing if there is none.
    if (IsIconic(child))
        ShowIconTitle(child);
    else
        RemoveIconTitle(child);
}

RECT MaximizedChildRect(HWND client, HWND child) {
    RECT r;
    GetClientRect(client, &r);
    const DWORD style = StyleOf(child);
    // Grows the client's rectangle by the child's borders and caption, so that these fall outside
    // and the child's contents fill the client. With a 400 by 300 client, a 4 pixel frame and a 20
    // pixel caption the result is -4, -24, 404, 304.
    AdjustWindowRectEx(&r, style & ~(WS_MAXIMIZE | WS_MINIMIZE), FALSE,
                       static_cast<DWORD>(GetWindowLong(child, GWL_EXSTYLE)));
    return r;
}

// Carries a new title to the three places that may show it: the window list, the frame's title
// while the child is maximized, and the title under its icon.
void ChildRetitled(ClientState& state, HWND child) {
    RebuildList(state);
    if (state.maximized == child)
        ShowFrameTitle(state);
    if (HWND title = IconTitleOf(child))
        SetWindowText(title, TitleOf(child).c_str());
}

void ShowFrameTitle(ClientState& state) {
    const HWND frame = FrameOf(state);
    // A base of "Editor" and a maximized "Notes" give "Editor - [Notes]". With nothing maximized
    // the base alone is put back, and an empty base leaves the frame's text as it is.
    std::string shown = state.frameTitle;
    if (state.maximized)
        shown += " - [" + TitleOf(state.maximized) + "]";
    else if (shown.empty())
        return;
    // The frame's own WM_SETTEXT would take this for its new base title.
    DefWindowProc(frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(shown.c_str()));
    // The frame's own text is the base title again, and the next maximize reads it from there.
    if (!state.maximized)
        state.frameTitle.clear();
}

void SetFrameBaseTitle(ClientState& state, LPCSTR title) {
    state.frameTitle = title ? title : "";
    ShowFrameTitle(state);
}

void FitClientToFrame(HWND frame, HWND client) {
    RECT r;
    GetClientRect(frame, &r);
    // A client rectangle starts at 0, 0, so right and bottom are its width and height.
    MoveWindow(client, 0, 0, r.right, r.bottom, TRUE);
}

void RegisterClasses() {
    WNDCLASS wc{};
    // The class is registered once, and later calls find it and return.
    if (GetClassInfo(0, kClientClass, &wc))
        return;
    wc = WNDCLASS{};
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = ClientProc;
    wc.lpszClassName = kClientClass;
    RegisterClass(&wc);
}

} // namespace win16::user::mdi
