// SendMessage and CallWindowProc: the way every file of the layer talks to a
// window. A window destroyed inside a call is freed when the calls return.
#include "user/wm/send_message.h"

#include <vector>

#include "user/wm/window_object.h"
#include "user/wm/wm_state.h"

using namespace win16::user;

namespace {

void BuryTheDead() {
    if (Wm().sendDepth == 0)
        Wm().graveyard.clear();
}

} // namespace

namespace win16::user {

void KeepAliveUntilSendsReturn(std::unique_ptr<Window> w) {
    if (w)
        Wm().graveyard.push_back(std::move(w));
    BuryTheDead();
}

} // namespace win16::user

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!proc)
        return 0;
    ++Wm().sendDepth;
    LRESULT result = proc(hwnd, message, wParam, lParam);
    --Wm().sendDepth;
    BuryTheDead();
    return result;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd == HWND_BROADCAST) {
        std::vector<HWND> tops = Desktop().children;
        for (HWND h : tops)
            SendMessage(h, message, wParam, lParam);
        return 0;
    }
    Window* w = FindWindowObject(hwnd);
    if (!w || w->parent == 0)
        return 0;
    return CallWindowProc(w->proc, hwnd, message, wParam, lParam);
}
