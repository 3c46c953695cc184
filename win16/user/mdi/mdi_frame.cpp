// DefFrameProc: what the frame of an MDI client does by default.
#include "user/mdi/mdi_internal.h"

using namespace win16::user::mdi;

namespace {

// A command of the window list activates that window, restoring an icon.
bool ActivateListed(ClientState& state, WORD id) {
    if (id < state.firstChildId)
        return false;
    // An id maps to a child by its distance from firstChildId: with firstChildId 100 and three
    // children, 100 to 102 match. For other ids the false result lets DefFrameProc pass the
    // WM_COMMAND on to DefWindowProc.
    const std::size_t index = id - state.firstChildId;
    if (index >= state.children.size())
        return false;
    const HWND child = state.children[index];
    if (IsIconic(child))
        SendMessage(child, WM_SYSCOMMAND, SC_RESTORE, 0);
    // SendMessage may run program code that destroys the client, so its record is looked up again
    // and `state` is not used after the restore.
    if (ClientState* again = FindClient(state.client))
        Activate(*again, child);
    return true;
}

} // namespace

LRESULT DefFrameProc(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam) {
    RegisterClasses();
    // With no record, the cases below do nothing of their own and the message goes to
    // DefWindowProc.
    ClientState* state = IsWindow(client) ? FindClient(client) : nullptr;
    switch (message) {
        case WM_COMMAND:
            if (state && ActivateListed(*state, wParam))
                return 0;
            break;
        case WM_SIZE:
            if (state && wParam != SIZE_MINIMIZED)
                FitClientToFrame(frame, client);
            break;
        case WM_SETFOCUS:
            if (state) {
                SetFocus(client);
                return 0;
            }
            break;
        case WM_NCACTIVATE:
            // The active document window's caption follows the frame's.
            if (state && state->active && IsWindow(state->active))
                SendMessage(state->active, WM_NCACTIVATE, wParam, 0);
            break;
        case WM_SETTEXT:
            // The caption on show is merged with the child's title, so the new text goes in as the
            // frame's own part of it.
            if (state && state->maximized) {
                SetFrameBaseTitle(*state, reinterpret_cast<LPCSTR>(lParam));
                return TRUE;
            }
            break;
        default:
            break;
    }
    return DefWindowProc(frame, message, wParam, lParam);
}
