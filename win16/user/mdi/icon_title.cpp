// The title under a minimized document window's icon: a child window of the
// MDI client that the document window owns, so that walks over the client's
// children can tell it apart (GW_OWNER) and it goes with its window.
#include <algorithm>
#include <map>

#include "user/mdi/mdi_internal.h"
#include "user/wm/icon_layout.h"
#include "user/wm/window_object.h"
#include "win16/gdi.h"

namespace win16::user::mdi {
namespace {

constexpr char kTitleClass[] = "#32772";
// Clear space on either side of the text. TitleRect adds it to the measured width and Paint takes
// it off again.
constexpr int kPadding = 2;

std::map<HWND, HWND>& Titles() {
    return Mdi().titles;
}

// The owner is the link back from a title to its document window; ShowIconTitle sets it, since the
// map only leads the other way.
HWND OwnerOf(HWND title) {
    return GetWindow(title, GW_OWNER);
}

bool IsActiveChild(HWND child) {
    const ClientState* state = FindClient(ClientOf(child));
    return state && state->active == child;
}

// Paints background and text in one pass, which is why WM_ERASEBKGND reports the background as
// done. The colours follow the client's active window at the time of painting, so a change of
// active window needs RepaintIconTitle.
void Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT r;
    GetClientRect(hwnd, &r);
    const bool active = IsActiveChild(OwnerOf(hwnd));
    FillRect(dc, &r, GetSysColorBrush(active ? COLOR_ACTIVECAPTION : COLOR_APPWORKSPACE));
    char text[256];
    GetWindowText(hwnd, text, sizeof text);
    const HGDIOBJ old = SelectObject(dc, IconTitleFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_WINDOWTEXT));
    RECT inner{r.left + kPadding, r.top + 1, r.right - kPadding, r.bottom};
    DrawText(dc, text, -1, &inner, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    EndPaint(hwnd, &ps);
}

LRESULT TitleProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint(hwnd);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_LBUTTONDOWN:
            // A click on the title is a click on its icon.
            if (HWND owner = OwnerOf(hwnd))
                SendMessage(GetParent(hwnd), WM_MDIACTIVATE, owner, 0);
            return 0;
        case WM_LBUTTONDBLCLK:
            if (HWND owner = OwnerOf(hwnd))
                SendMessage(owner, WM_SYSCOMMAND, SC_RESTORE, 0);
            return 0;
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void RegisterTitleClass() {
    WNDCLASS wc{};
    if (GetClassInfo(0, kTitleClass, &wc))
        return;
    wc = WNDCLASS{};
    // Without CS_DBLCLKS the class would get no WM_LBUTTONDBLCLK, and a double click could not
    // restore the window.
    wc.style = CS_GLOBALCLASS | CS_DBLCLKS;
    wc.lpfnWndProc = TitleProc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = kTitleClass;
    RegisterClass(&wc);
}

// The title's rectangle in the client: centred under the icon, as wide as
// its text needs up to the icon spacing, on as many lines as it takes.
RECT TitleRect(HWND child, HWND title) {
    RECT icon;
    GetWindowRect(child, &icon);
    const HWND client = GetParent(child);
    POINT topLeft{icon.left, icon.top};
    ScreenToClient(client, &topLeft);
    const int iconWidth = icon.right - icon.left;
    const int iconHeight = icon.bottom - icon.top;
    char text[256];
    GetWindowText(title, text, sizeof text);
    HDC dc = GetDC(0);
    const HGDIOBJ old = SelectObject(dc, IconTitleFont());
    const int widest = GetSystemMetrics(SM_CXICONSPACING) - 2 * kPadding;
    RECT measure{0, 0, widest, 0};
    // DT_CALCRECT only measures. The font and the other flags match those in Paint, so lines break
    // at the same places.
    DrawText(dc, text, -1, &measure, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    SelectObject(dc, old);
    ReleaseDC(0, dc);
    const int width = std::min<int>(measure.right - measure.left, widest) + 2 * kPadding;
    const int height = measure.bottom - measure.top + 2;
    const int left = topLeft.x + iconWidth / 2 - width / 2;
    const int top = topLeft.y + iconHeight + 2;
    return RECT{left, top, left + width, top + height};
}

} // namespace

HWND IconTitleOf(HWND child) {
    auto it = Titles().find(child);
    if (it == Titles().end())
        return 0;
    if (!IsWindow(it->second)) {
        Titles().erase(it);
        return 0;
    }
    return it->second;
}

void ShowIconTitle(HWND child) {
    if (IconTitleOf(child)) {
        PlaceIconTitle(child);
        return;
    }
    RegisterTitleClass();
    char text[256];
    GetWindowText(child, text, sizeof text);
    // Created hidden and without a size: the text must be in the window before TitleRect can
    // measure it, and it is shown only once placed. WS_EX_NOPARENTNOTIFY keeps its creation and
    // destruction from reaching the client as WM_PARENTNOTIFY.
    const HWND title =
        CreateWindowEx(WS_EX_NOPARENTNOTIFY, kTitleClass, text, WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0,
                       0, GetParent(child), 0, 0, nullptr);
    if (!title)
        return;
    if (Window* w = FindWindowObject(title))
        w->owner = child;
    Titles()[child] = title;
    PlaceIconTitle(child);
    ShowWindow(title, SW_SHOWNA);
}

void PlaceIconTitle(HWND child) {
    const HWND title = IconTitleOf(child);
    if (!title)
        return;
    const RECT r = TitleRect(child, title);
    // Right behind its icon: whatever covers the icon covers the title, and
    // nothing that the icon lies over hides the title.
    SetWindowPos(title, child, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOACTIVATE);
    InvalidateRect(title, nullptr, TRUE);
}

void RemoveIconTitle(HWND child) {
    const HWND title = IconTitleOf(child);
    // The entry goes first, so a lookup made while the title is being destroyed finds none.
    Titles().erase(child);
    if (title)
        DestroyWindow(title);
}

void RepaintIconTitle(HWND child) {
    if (const HWND title = IconTitleOf(child))
        InvalidateRect(title, nullptr, TRUE);
}

} // namespace win16::user::mdi
