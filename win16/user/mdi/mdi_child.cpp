// DefMDIChildProc, the default procedure of a document window, and
// TranslateMDISysAccel, the document windows' keys.
#include "user/mdi/mdi_internal.h"

using namespace win16::user::mdi;

namespace {

// Gives document windows their default behaviour and turns the document keys into system commands
// for the active one. Messages that change a child's title, size, place or activation also update
// the client's ClientState, which StateOf finds afresh each time. Keys arrive as WM_SYSCOMMAND
// and, once the child's procedure passes them on, end in SysCommand, which hands next and close on
// as further messages.
constexpr int VK_OEM_MINUS = 0xBD;

ClientState* StateOf(HWND child) {
    return FindClient(ClientOf(child));
}

LRESULT SysCommand(HWND child, WPARAM command, LPARAM lParam) {
    const HWND client = ClientOf(child);
    switch (command & 0xFFF0) {
        case SC_NEXTWINDOW:
        case SC_PREVWINDOW:
            SendMessage(client, WM_MDINEXT, child, (command & 0xFFF0) == SC_PREVWINDOW);
            return 0;
        case SC_CLOSE:
            SendMessage(child, WM_CLOSE, 0, 0);
            return 0;
        default:
            break;
    }
    // The default handling runs first because its WM_SIZE lets ChildStateChanged record the new
    // state. It can also end the child, hence the IsWindow test and the late lookup of the state.
    const LRESULT result = DefWindowProc(child, WM_SYSCOMMAND, command, lParam);
    const WPARAM kind = command & 0xFFF0;
    if ((kind == SC_RESTORE || kind == SC_MAXIMIZE) && IsWindow(child))
        if (ClientState* state = StateOf(child))
            Activate(*state, child);
    return result;
}

void FillMaximizedSize(HWND child, MINMAXINFO* info) {
    const HWND client = ClientOf(child);
    if (!info || !client)
        return;
    const RECT r = MaximizedChildRect(client, child);
    info->ptMaxPosition = POINT{r.left, r.top};
    info->ptMaxSize = POINT{r.right - r.left, r.bottom - r.top};
    // The tracking limit is raised to the same size, since the maximized window is larger than the
    // client by its borders.
    info->ptMaxTrackSize = info->ptMaxSize;
}

} // namespace

LRESULT DefMDIChildProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETTEXT: {
            // The text must be stored first, because ChildRetitled reads the new title back from
            // the window.
            const LRESULT result = DefWindowProc(child, message, wParam, lParam);
            if (ClientState* state = StateOf(child))
                ChildRetitled(*state, child);
            return result;
        }
        case WM_CHILDACTIVATE:
            if (ClientState* state = StateOf(child))
                Activate(*state, child);
            return 0;
        case WM_GETMINMAXINFO:
            FillMaximizedSize(child, reinterpret_cast<MINMAXINFO*>(lParam));
            return 0;
        case WM_SIZE: {
            const LRESULT result = DefWindowProc(child, message, wParam, lParam);
            if (ClientState* state = StateOf(child))
                ChildStateChanged(*state, child);
            return result;
        }
        case WM_MOVE:
            // The title is a sibling of the icon, not part of it, so it has to be moved along.
            if (IsIconic(child))
                PlaceIconTitle(child);
            break;
        case WM_SYSCOMMAND:
            return SysCommand(child, wParam, lParam);
        case WM_CLOSE:
            if (HWND client = ClientOf(child)) {
                // The client forgets the child before destroying it. A window without an MDI
                // client falls through to the default close.
                SendMessage(client, WM_MDIDESTROY, child, 0);
                return 0;
            }
            break;
        case WM_SETFOCUS:
            // Activate records the child as active before it sets the focus, so the focus it sets
            // does not start a second round here.
            if (ClientState* state = StateOf(child); state && state->active != child)
                Activate(*state, child);
            break;
        case WM_NCLBUTTONDBLCLK:
            if (IsIconic(child) && wParam == HTCAPTION) {
                SendMessage(child, WM_SYSCOMMAND, SC_RESTORE, lParam);
                return 0;
            }
            break;
        default:
            break;
    }
    return DefWindowProc(child, message, wParam, lParam);
}

BOOL TranslateMDISysAccel(HWND client, const MSG* msg) {
    if (!msg ||
        (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN && msg->message != WM_SYSCHAR))
        return FALSE;
    ClientState* state = FindClient(client);
    if (!state || !state->active || !IsWindowEnabled(state->active))
        return FALSE;
    // Only keys meant for the frame and its document windows.
    const HWND frame = GetParent(client);
    if (msg->hwnd != frame && !IsChild(frame, msg->hwnd))
        return FALSE;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const int key = msg->wParam;
    WPARAM command = 0;
    LPARAM argument = 0;
    if (msg->message == WM_KEYDOWN && control && key == VK_F4) {
        command = SC_CLOSE;
    } else if (msg->message == WM_KEYDOWN && control && key == VK_F6) {
        command = shift ? SC_PREVWINDOW : SC_NEXTWINDOW;
    } else if ((msg->message == WM_SYSKEYDOWN && (key == VK_SUBTRACT || key == VK_OEM_MINUS)) ||
               (msg->message == WM_SYSCHAR && key == '-')) {
        // Alt+-: the key of the US layout, or whichever key has "-" on the
        // user's (the unshifted 6 on AZERTY).
        command = SC_KEYMENU;
        // The character tells the menu code which menu to open.
        argument = '-';
    } else {
        // FALSE leaves the message to the caller's normal translation and dispatch.
        return FALSE;
    }
    SendMessage(state->active, WM_SYSCOMMAND, command, argument);
    return TRUE;
}
