// STATIC: text (left, centred or right, word-wrapped unless told not to),
// an icon, or a filled or framed rectangle. Mouse clicks pass through it to
// the window behind.
#include "user/controls/control_common.h"
#include "user/wm/classic_painter.h"

namespace win16::user::controls {

namespace {

// The icon stays 0 unless the control is SS_ICON and its icon was loaded at WM_CREATE.
struct Static {
    HFONT font = 0;
    HICON icon = 0;
};

StateTable<Static> Statics() {
    return StateTable<Static>(Controls().statics);
}

// The low four style bits hold one number, not separate flags, so the result is compared with ==
// and not tested bit by bit.
DWORD Kind(HWND hwnd) {
    return StyleOf(hwnd) & 0x0F;
}

// Turns the style into DrawText flags. SS_NOPREFIX makes an ampersand print as itself instead of
// underlining the next letter. Kinds not listed here are treated as left-aligned, wrapped text.
UINT TextFormat(DWORD style) {
    UINT format = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
    switch (style & 0x0F) {
        case SS_CENTER:
            return format | DT_CENTER | DT_WORDBREAK;
        case SS_RIGHT:
            return format | DT_RIGHT | DT_WORDBREAK;
        case SS_SIMPLE:
        case SS_LEFTNOWORDWRAP:
            return format | DT_LEFT | DT_SINGLELINE;
        default:
            return format | DT_LEFT | DT_WORDBREAK;
    }
}

// The rectangle and frame kinds use system colours and return before AskColours, so the colour
// query is made just for icons and text.
void Paint(HWND hwnd, HDC dc, const Static& s) {
    RECT client = ClientRectOf(hwnd);
    IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
    switch (Kind(hwnd)) {
        case SS_BLACKRECT:
            classic::Fill(dc, client, COLOR_WINDOWFRAME);
            return;
        case SS_GRAYRECT:
            classic::Fill(dc, client, COLOR_BTNSHADOW);
            return;
        case SS_WHITERECT:
            classic::Fill(dc, client, COLOR_WINDOW);
            return;
        case SS_BLACKFRAME:
            classic::Frame(dc, client, COLOR_WINDOWFRAME);
            return;
        case SS_GRAYFRAME:
            classic::Frame(dc, client, COLOR_BTNSHADOW);
            return;
        case SS_WHITEFRAME:
            classic::Frame(dc, client, COLOR_WINDOW);
            return;
        default:
            break;
    }
    HBRUSH brush = AskColours(hwnd, dc, CTLCOLOR_STATIC);
    FillRect(dc, &client, brush);
    if (Kind(hwnd) == SS_ICON) {
        if (s.icon)
            DrawIcon(dc, 0, 0, s.icon);
        return;
    }
    FontSelection font(dc, s.font);
    SetBkMode(dc, TRANSPARENT);
    // Set after AskColours, so that the gray of a disabled control replaces the text colour chosen
    // there.
    if (!IsWindowEnabled(hwnd))
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    std::string text = TextOf(hwnd);
    DrawText(dc, text.c_str(), -1, &client, TextFormat(StyleOf(hwnd)));
}

// On success the window takes the system icon size and keeps its place. If the load fails, the
// size stays and Paint draws just the background.
void LoadIconFromText(HWND hwnd, Static& s, LPCSTR name) {
    if (!name || !*name)
        return;
    HINSTANCE instance = GetWindowWord(hwnd, GWW_HINSTANCE);
    s.icon = LoadIcon(instance, name);
    if (s.icon)
        SetWindowPos(hwnd, 0, 0, 0, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    std::shared_ptr<Static> s = Statics().find(hwnd);
    if (!s) {
        if (message != WM_NCCREATE)
            return DefWindowProc(hwnd, message, wParam, lParam);
        s = Statics().make(hwnd);
    }
    switch (message) {
        case WM_CREATE:
            // The window text given at creation names the icon resource, so it is read from the
            // CREATESTRUCT.
            if (Kind(hwnd) == SS_ICON)
                LoadIconFromText(hwnd, *s, reinterpret_cast<CREATESTRUCT*>(lParam)->lpszName);
            return 0;
        case WM_NCDESTROY:
            Statics().drop(hwnd);
            return DefWindowProc(hwnd, message, wParam, lParam);
        case WM_NCHITTEST:
            return HTTRANSPARENT;
        case WM_GETDLGCODE:
            // Marks the control as a label for the dialog manager: TakeMnemonic passes the focus
            // on from it, and GetNextDlgGroupItem skips it.
            return DLGC_STATIC;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            Paint(hwnd, dc, *s);
            EndPaint(hwnd, &ps);
            return 0;
        }
        default:
            // An empty result means that the shared handler did not take the message, which then
            // goes to DefWindowProc; otherwise its value is the answer.
            if (auto r = CommonControlMessage(hwnd, s->font, message, wParam, lParam))
                return *r;
            return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace win16::user::controls
