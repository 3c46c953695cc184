/*
 * One function-local object holds the state, and both clearing functions reach it through Wm().
 * ForgetWindow picks out entries by a window's handle, while ResetWindowManager replaces the
 * object but carries two tables across. Both delete surface DCs while the map still lists them.
 */
#include "user/wm/wm_state.h"

#include <algorithm>

#include "backend/input_queue.h"
#include "gdi/surface.h"

namespace win16::user {

WindowManagerState& Wm() {
    static WindowManagerState state;
    return state;
}

void ForgetWindow(Window& w) {
    WindowManagerState& wm = Wm();
    const HWND hwnd = w.handle;
    std::erase_if(wm.posted.messages, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
    std::erase_if(wm.timers, [hwnd](const Timer& t) { return t.hwnd == hwnd; });
    if (wm.input.lastMouseWindow == hwnd)
        wm.input.lastMouseWindow = 0;
    if (wm.input.lastPress.hwnd == hwnd)
        wm.input.lastPress = LastPress{};
    if (wm.tracking.hwnd == hwnd)
        wm.tracking = Tracking{};
    w.update.clear();
    w.frameDue = w.eraseDue = false;
    for (auto it = wm.openDCs.begin(); it != wm.openDCs.end();) {
        if (it->second.window == hwnd) {
            gdi::DeleteSurfaceDC(it->first);
            // The count sits on the top-level window, so closing a child's DC lowers its top
            // level's count, if that window is still in the table.
            if (Window* top = wm.windows.find(it->second.topLevel))
                --top->openDCs;
            it = wm.openDCs.erase(it);
        } else {
            ++it;
        }
    }
    wm.dirtyTopLevels.erase(hwnd);
}

void ResetWindowManager() {
    WindowManagerState& wm = Wm();
    for (auto& [dc, open] : wm.openDCs)
        gdi::DeleteSurfaceDC(dc);
    std::vector<std::unique_ptr<WindowClass>> system;
    for (auto& c : wm.classes)
        if (c->style & CS_GLOBALCLASS) {
            c->windowCount = 0;
            // This leaves a null pointer in wm.classes, which must not be walked again before the
            // assignment below replaces it.
            system.push_back(std::move(c));
        }
    backend::ClearInput();
    // Moved out and later back, so that the fresh state does not restart the handle numbering.
    HandleTable<Window> windows = std::move(wm.windows);
    windows.removeAll();
    wm = WindowManagerState{};
    wm.windows = std::move(windows);
    wm.classes = std::move(system);
}

} // namespace win16::user
