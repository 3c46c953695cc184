// Windows, classes, messages, painting, input, focus and system metrics.
#pragma once

#include "win16/types.h"
#include "win16/virtual_keys.h"

// The program's entry; the layer's main (library win16_main) calls it.
int PASCAL WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show);

// ---------------------------------------------------------------------------
// Structures
// ---------------------------------------------------------------------------

struct WNDCLASS {
    // A combination of CS_* bits. UINT is 16 bits wide here, and the highest style, CS_GLOBALCLASS
    // (0x4000), still fits.
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    // Bytes reserved in each window of the class for the non-negative indexes of GetWindowWord and
    // GetWindowLong. The size has to cover the last offset plus the width stored there: a word at
    // offset 4 needs 6 bytes, a long at offset 4 needs 8.
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    // This name may be a MAKEINTRESOURCE value rather than text, so test it with IS_INTRESOURCE
    // before reading characters through it.
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

// One queued message, filled in by GetMessage or PeekMessage and then passed on to
// TranslateMessage and DispatchMessage. lParam is pointer-sized while wParam holds 16 bits, so a
// pointer can travel in lParam alone.
struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
using LPMSG = MSG*;

// Filled in by BeginPaint and handed back unchanged to EndPaint. As with every RECT here, the
// right and bottom of rcPaint lie just outside the area to paint.
struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[16];
};

// What the creation call was given, as the window procedure sees it through lParam of WM_NCCREATE
// and WM_CREATE. Size and position stand in the reverse order of CreateWindow's arguments (cy, cx,
// y, x), so initialise or copy the fields by name: a positional list in the order x, y, width,
// height would land in the wrong fields.
struct CREATESTRUCT {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    // For a WS_CHILD window this carries the child's integer id instead of a menu handle.
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    // Signed, although the WS_* constants are unsigned: a style with WS_POPUP (0x80000000) reads
    // as a negative number. Test bits with & and do not compare sizes.
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// Passed by pointer in lParam of WM_GETMINMAXINFO. The receiver changes the limits in place, so a
// field it leaves alone keeps the value it came with.
struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

// ---------------------------------------------------------------------------
// Messages
// ---------------------------------------------------------------------------

constexpr UINT WM_NULL = 0x0000;
// Arrives while CreateWindow is still running, so the caller has no handle yet. A result of -1
// makes the creation fail; 0 lets it go on.
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
// lParam packs x in the low word and y in the high word, both signed. LOWORD yields an unsigned
// WORD, so x = -5 comes out as 65531; cast it to a signed 16-bit type before widening it to int.
constexpr UINT WM_MOVE = 0x0003;
// wParam is one of the SIZE_* kinds and lParam packs the client width (low word) and height (high
// word). A client area of 640 by 480 arrives as MAKELONG(0x0280, 0x01E0) = 0x01E00280.
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETREDRAW = 0x000B;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUERYENDSESSION = 0x0011;
// Ends the message loop: GetMessage returns 0 when it takes this message out. It belongs to the
// queue, not to a window, so a window procedure should not wait for it.
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_QUERYOPEN = 0x0013;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SYSCOLORCHANGE = 0x0015;
constexpr UINT WM_ENDSESSION = 0x0016;
constexpr UINT WM_SHOWWINDOW = 0x0018;
// Asks the parent for a control's colours: wParam is the device context, the low word of lParam
// the control, and the result a brush for the background. The brush has to outlive the call, since
// the control paints with it afterwards.
constexpr UINT WM_CTLCOLOR = 0x0019;
constexpr UINT WM_WININICHANGE = 0x001A;
constexpr UINT WM_ACTIVATEAPP = 0x001C;
constexpr UINT WM_FONTCHANGE = 0x001D;
constexpr UINT WM_TIMECHANGE = 0x001E;
constexpr UINT WM_CANCELMODE = 0x001F;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_MOUSEACTIVATE = 0x0021;
constexpr UINT WM_CHILDACTIVATE = 0x0022;
constexpr UINT WM_GETMINMAXINFO = 0x0024;
constexpr UINT WM_PAINTICON = 0x0026;
constexpr UINT WM_ICONERASEBKGND = 0x0027;
constexpr UINT WM_NEXTDLGCTL = 0x0028;
constexpr UINT WM_DRAWITEM = 0x002B;
constexpr UINT WM_MEASUREITEM = 0x002C;
constexpr UINT WM_DELETEITEM = 0x002D;
constexpr UINT WM_VKEYTOITEM = 0x002E;
constexpr UINT WM_CHARTOITEM = 0x002F;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;
constexpr UINT WM_QUERYDRAGICON = 0x0037;
constexpr UINT WM_COMPAREITEM = 0x0039;
constexpr UINT WM_NCCREATE = 0x0081;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_NCCALCSIZE = 0x0083;
constexpr UINT WM_NCHITTEST = 0x0084;
constexpr UINT WM_NCPAINT = 0x0085;
constexpr UINT WM_NCACTIVATE = 0x0086;
constexpr UINT WM_GETDLGCODE = 0x0087;
// The non-client mouse messages run parallel to the client ones, each 0x0160 lower: 0x00A1 +
// 0x0160 = 0x0201, WM_LBUTTONDOWN. Here wParam holds the HT* hit code instead of MK_* bits, and
// lParam holds screen coordinates.
constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
constexpr UINT WM_NCLBUTTONUP = 0x00A2;
constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;
constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
constexpr UINT WM_NCRBUTTONUP = 0x00A5;
constexpr UINT WM_NCRBUTTONDBLCLK = 0x00A6;
constexpr UINT WM_NCMBUTTONDOWN = 0x00A7;
constexpr UINT WM_NCMBUTTONUP = 0x00A8;
constexpr UINT WM_NCMBUTTONDBLCLK = 0x00A9;
// A bound for the message filters of GetMessage and PeekMessage, together with WM_KEYLAST. It has
// the same value as WM_KEYDOWN, so the two cannot both be case labels of one switch.
constexpr UINT WM_KEYFIRST = 0x0100;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
// Made by TranslateMessage from a key press, so a loop that skips that call delivers WM_KEYDOWN
// but no characters.
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_DEADCHAR = 0x0103;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_SYSDEADCHAR = 0x0107;
constexpr UINT WM_KEYLAST = 0x0108;
constexpr UINT WM_INITDIALOG = 0x0110;
// In the 16-bit packing wParam is the whole item or control id, while lParam holds the control's
// handle in the low word and its notification code in the high word. The 32-bit API packs these
// differently, so code taken from there has to be adapted.
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_INITMENU = 0x0116;
constexpr UINT WM_INITMENUPOPUP = 0x0117;
constexpr UINT WM_MENUSELECT = 0x011F;
constexpr UINT WM_MENUCHAR = 0x0120;
constexpr UINT WM_ENTERIDLE = 0x0121;
constexpr UINT WM_MOUSEFIRST = 0x0200;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
// WM_MOUSEWHEEL is 0x020A, one past this bound, so a filter from WM_MOUSEFIRST to WM_MOUSELAST
// does not pick up the wheel.
constexpr UINT WM_MOUSELAST = 0x0209;
// The mouse wheel, as the later API has it (wParam: the signed distance,
// 120 a notch, positive away from the user; lParam: the screen position);
// sent to the focus window.
constexpr UINT WM_MOUSEWHEEL = 0x020A;
constexpr UINT WM_PARENTNOTIFY = 0x0210;
constexpr UINT WM_CUT = 0x0300;
constexpr UINT WM_COPY = 0x0301;
constexpr UINT WM_PASTE = 0x0302;
constexpr UINT WM_CLEAR = 0x0303;
constexpr UINT WM_UNDO = 0x0304;
// Start of the numbers for private messages. Their meaning belongs to the window class, so the
// same number can mean different things to two windows, and such a message is unfit for
// HWND_BROADCAST.
constexpr UINT WM_USER = 0x0400;

// WM_ACTIVATE states
constexpr WPARAM WA_INACTIVE = 0;
// Both active states are non-zero. Compare with WA_INACTIVE to learn whether the window gains
// activation; a test for WA_ACTIVE alone misses activation by a click.
constexpr WPARAM WA_ACTIVE = 1;
constexpr WPARAM WA_CLICKACTIVE = 2;

// WM_SIZE kinds
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;
constexpr WPARAM SIZE_MAXSHOW = 3;
constexpr WPARAM SIZE_MAXHIDE = 4;

// WM_MOUSEACTIVATE results
constexpr LRESULT MA_ACTIVATE = 1;
constexpr LRESULT MA_ACTIVATEANDEAT = 2;
constexpr LRESULT MA_NOACTIVATE = 3;
constexpr LRESULT MA_NOACTIVATEANDEAT = 4;

// WM_CTLCOLOR control types (high word of lParam)
constexpr WORD CTLCOLOR_MSGBOX = 0;
constexpr WORD CTLCOLOR_EDIT = 1;
constexpr WORD CTLCOLOR_LISTBOX = 2;
constexpr WORD CTLCOLOR_BTN = 3;
constexpr WORD CTLCOLOR_DLG = 4;
constexpr WORD CTLCOLOR_SCROLLBAR = 5;
constexpr WORD CTLCOLOR_STATIC = 6;

// Mouse key states (wParam of the client mouse messages)
constexpr WPARAM MK_LBUTTON = 0x0001;
// These are bits that combine: a left button held with Shift arrives as 0x0005. Test each with &,
// not with ==.
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;

// WM_NCHITTEST results
constexpr int HTERROR = -2;
// The negative results turn into large values when stored in the unsigned 16-bit WPARAM: -1
// becomes 0xFFFF and -2 becomes 0xFFFE. Cast back to a signed 16-bit type before comparing with
// these constants.
constexpr int HTTRANSPARENT = -1;
constexpr int HTNOWHERE = 0;
constexpr int HTCLIENT = 1;
constexpr int HTCAPTION = 2;
constexpr int HTSYSMENU = 3;
constexpr int HTGROWBOX = 4;
constexpr int HTSIZE = HTGROWBOX;
constexpr int HTMENU = 5;
constexpr int HTHSCROLL = 6;
constexpr int HTVSCROLL = 7;
constexpr int HTMINBUTTON = 8;
constexpr int HTREDUCE = HTMINBUTTON;
constexpr int HTMAXBUTTON = 9;
constexpr int HTZOOM = HTMAXBUTTON;
// The eight sizing edges and corners run from 10 to 17 without a gap, so a range test from HTLEFT
// to HTBOTTOMRIGHT recognises them. HTBORDER (18) lies outside that range because such a border
// does not resize the window.
constexpr int HTLEFT = 10;
constexpr int HTRIGHT = 11;
constexpr int HTTOP = 12;
constexpr int HTTOPLEFT = 13;
constexpr int HTTOPRIGHT = 14;
constexpr int HTBOTTOM = 15;
constexpr int HTBOTTOMLEFT = 16;
constexpr int HTBOTTOMRIGHT = 17;
constexpr int HTBORDER = 18;

// WM_SYSCOMMAND commands (the low four bits are the system's own)
constexpr WPARAM SC_SIZE = 0xF000;
// Mask wParam with 0xFFF0 before comparing it with a command: a move may arrive as 0xF012, and
// 0xF012 & 0xFFF0 = 0xF010. For the same reason, a program's own system menu ids need their low
// four bits clear, and they should stay below 0xF000.
constexpr WPARAM SC_MOVE = 0xF010;
constexpr WPARAM SC_MINIMIZE = 0xF020;
constexpr WPARAM SC_ICON = SC_MINIMIZE;
constexpr WPARAM SC_MAXIMIZE = 0xF030;
constexpr WPARAM SC_ZOOM = SC_MAXIMIZE;
constexpr WPARAM SC_NEXTWINDOW = 0xF040;
constexpr WPARAM SC_PREVWINDOW = 0xF050;
constexpr WPARAM SC_CLOSE = 0xF060;
constexpr WPARAM SC_VSCROLL = 0xF070;
constexpr WPARAM SC_HSCROLL = 0xF080;
constexpr WPARAM SC_MOUSEMENU = 0xF090;
constexpr WPARAM SC_KEYMENU = 0xF100;
constexpr WPARAM SC_ARRANGE = 0xF110;
constexpr WPARAM SC_RESTORE = 0xF120;
constexpr WPARAM SC_TASKLIST = 0xF130;

// ---------------------------------------------------------------------------
// Styles
// ---------------------------------------------------------------------------

constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
// Two bits, WS_BORDER | WS_DLGFRAME. A plain & with WS_CAPTION is also non-zero for a window with
// a mere border, so a caption test must read (style & WS_CAPTION) == WS_CAPTION.
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
// WS_GROUP and WS_TABSTOP reuse the bits of WS_MINIMIZEBOX and WS_MAXIMIZEBOX. The window's kind
// decides the meaning: the first pair is for controls, the second for windows with a caption.
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_TILED = WS_OVERLAPPED;
constexpr DWORD WS_ICONIC = WS_MINIMIZE;
constexpr DWORD WS_SIZEBOX = WS_THICKFRAME;
// Comes to 0x00CF0000. WS_VISIBLE is not part of it, so a window created with this style alone
// stays hidden until ShowWindow.
constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr DWORD WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU;
constexpr DWORD WS_CHILDWINDOW = WS_CHILD;

// The extended styles form a number space of their own, passed as CreateWindowEx's first argument
// and kept under GWL_EXSTYLE. Mixed into the ordinary style they would set unrelated low bits.
constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
constexpr DWORD WS_EX_NOPARENTNOTIFY = 0x00000004;
constexpr DWORD WS_EX_TOPMOST = 0x00000008;
constexpr DWORD WS_EX_ACCEPTFILES = 0x00000010;
constexpr DWORD WS_EX_TRANSPARENT = 0x00000020;

constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_KEYCVTWINDOW = 0x0004;
// Without this style the second press of a double click arrives as another WM_LBUTTONDOWN, and the
// *DBLCLK messages do not come.
constexpr UINT CS_DBLCLKS = 0x0008;
constexpr UINT CS_OWNDC = 0x0020;
constexpr UINT CS_CLASSDC = 0x0040;
constexpr UINT CS_PARENTDC = 0x0080;
constexpr UINT CS_NOKEYCVT = 0x0100;
constexpr UINT CS_NOCLOSE = 0x0200;
constexpr UINT CS_SAVEBITS = 0x0800;
constexpr UINT CS_BYTEALIGNCLIENT = 0x1000;
constexpr UINT CS_BYTEALIGNWINDOW = 0x2000;
constexpr UINT CS_GLOBALCLASS = 0x4000;

// A position or size that the system chooses (overlapped windows only).
constexpr int CW_USEDEFAULT = -32768;

// ---------------------------------------------------------------------------
// Windows and classes
// ---------------------------------------------------------------------------

// GetWindowLong / GetWindowWord offsets
constexpr int GWL_WNDPROC = -4;
// The prefix tells which accessor fits: GWW_* for the word functions, GWL_* for the long ones.
// Reading GWL_STYLE as a word could not return all its 32 bits.
constexpr int GWW_HINSTANCE = -6;
constexpr int GWW_HWNDPARENT = -8;
constexpr int GWW_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;

// GetClassWord / GetClassLong offsets
constexpr int GCW_HBRBACKGROUND = -10;
// Some of these offsets equal those of the window fields: -12 is also GWW_ID, -16 GWL_STYLE and
// -20 GWL_EXSTYLE. All are plain ints, so the compiler does not notice an index given to the wrong
// function.
constexpr int GCW_HCURSOR = -12;
constexpr int GCW_HICON = -14;
constexpr int GCW_HMODULE = -16;
constexpr int GCW_CBWNDEXTRA = -18;
constexpr int GCW_CBCLSEXTRA = -20;
constexpr int GCL_WNDPROC = -24;
constexpr int GCW_STYLE = -26;

// GetWindow relations
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;

// ShowWindow commands
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

// SetWindowPos flags and insert-after values
constexpr UINT SWP_NOSIZE = 0x0001;
// The SWP_NO* flags make SetWindowPos ignore the matching arguments. To have only the frame
// recomputed, combine SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED = 0x0027.
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_DRAWFRAME = SWP_FRAMECHANGED;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
constexpr UINT SWP_NOCOPYBITS = 0x0100;
constexpr UINT SWP_NOOWNERZORDER = 0x0200;
constexpr HWND HWND_TOP = 0;
constexpr HWND HWND_BOTTOM = 1;
// The same value as HWND_BROADCAST. The function decides the meaning: an insert-after position for
// SetWindowPos, all top-level windows for SendMessage and PostMessage.
constexpr HWND HWND_TOPMOST = 0xFFFF;
constexpr HWND HWND_NOTOPMOST = 0xFFFE;

// Has to succeed before CreateWindow can use the class name; the result is 0 on failure.
ATOM RegisterClass(const WNDCLASS* wc);
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* wc);
int GetClassName(HWND hwnd, LPSTR buffer, int size);
WORD GetClassWord(HWND hwnd, int index);
WORD SetClassWord(HWND hwnd, int index, WORD value);
LONG_PTR GetClassLong(HWND hwnd, int index);
// Changes the class shared by its windows, not just the given one. The value is LONG_PTR so that a
// procedure pointer fits on a 64-bit machine.
LONG_PTR SetClassLong(HWND hwnd, int index, LONG_PTR value);

// The window procedure already runs for WM_NCCREATE and WM_CREATE before this returns, so it must
// not rely on a variable that the caller sets from the result. With WS_CHILD, `menu` is the
// child's id. `param` reaches the procedure as lpCreateParams.
HWND CreateWindow(LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                    LPVOID param);
// WM_DESTROY reaches the window while its children still exist; WM_NCDESTROY comes last and is the
// place to free data attached to the window.
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
HWND GetDesktopWindow();
HWND GetParent(HWND hwnd);
HWND SetParent(HWND child, HWND newParent);
HWND GetWindow(HWND hwnd, UINT relation);
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam);
HWND WindowFromPoint(POINT pt);

BOOL ShowWindow(HWND hwnd, int command);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsIconic(HWND hwnd);
BOOL IsZoomed(HWND hwnd);
BOOL IsWindowEnabled(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL BringWindowToTop(HWND hwnd);
void GetWindowRect(HWND hwnd, LPRECT rect);
void GetClientRect(HWND hwnd, LPRECT rect);
void ClientToScreen(HWND hwnd, LPPOINT point);
void ScreenToClient(HWND hwnd, LPPOINT point);
// A window of 0 stands for the screen. A RECT can be converted as two points, with a count of 2.
void MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
void AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu);
void AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle);

BOOL SetWindowText(HWND hwnd, LPCSTR text);
// `size` counts the terminating NUL, so a buffer for the full text needs GetWindowTextLength + 1
// characters: 6 for "Hello". Longer text is cut.
int GetWindowText(HWND hwnd, LPSTR buffer, int size);
int GetWindowTextLength(HWND hwnd);

// Window words and longs: a negative index names a field of the window, a
// non-negative one a byte offset into the class's window extra bytes (longs
// there are 32 bits; GWL_WNDPROC carries a full procedure pointer).
WORD GetWindowWord(HWND hwnd, int index);
WORD SetWindowWord(HWND hwnd, int index, WORD value);
LONG_PTR GetWindowLong(HWND hwnd, int index);
// Returns the previous value. When replacing GWL_WNDPROC, keep that result: the new procedure
// needs it for CallWindowProc, to pass on the messages it does not handle.
LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value);

// Window properties, named by a string or by an integer atom (MAKEINTRESOURCE).
BOOL SetProp(HWND hwnd, LPCSTR name, HANDLE data);
// Returns 0 for a missing property, so a stored 0 cannot be told from none. HANDLE is 16 bits wide
// and cannot carry a pointer.
HANDLE GetProp(HWND hwnd, LPCSTR name);
HANDLE RemoveProp(HWND hwnd, LPCSTR name);
#define MAKEINTATOM(a) MAKEINTRESOURCE(a)

// ---------------------------------------------------------------------------
// Messages and the queue
// ---------------------------------------------------------------------------

// SendMessage and PostMessage to every top-level window.
constexpr HWND HWND_BROADCAST = 0xFFFF;

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
constexpr UINT PM_NOYIELD = 0x0002;

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Runs the window procedure before returning and hands back its result, so lParam may point to a
// local variable. PostMessage returns at once, and data it points to must live until the message
// is handled.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// With `first` and `last` both 0 there is no filter on the message number; otherwise both bounds
// are included.
BOOL GetMessage(LPMSG msg, HWND hwnd, UINT first, UINT last);
BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove);
void PostQuitMessage(int exitCode);
// Belongs before DispatchMessage in the loop. It leaves the message itself as it is and posts the
// character as a message of its own.
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
LONG GetMessageTime();

// Timers: WM_TIMER comes from the queue when nothing else waits there, once
// for each time the interval has passed; with a procedure, DispatchMessage
// calls it instead of the window's. A timer of no window gets a new id.
UINT SetTimer(HWND hwnd, UINT id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT id);

// The caret: one for the whole system, owned by the window with the focus,
// blinking every GetCaretBlinkTime() milliseconds. HideCaret calls nest:
// each needs its ShowCaret before it shows again.
BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
BOOL DestroyCaret();
BOOL HideCaret(HWND hwnd);
BOOL ShowCaret(HWND hwnd);
BOOL SetCaretPos(int x, int y);
BOOL GetCaretPos(LPPOINT point);
UINT GetCaretBlinkTime();
BOOL SetCaretBlinkTime(UINT milliseconds);

// ---------------------------------------------------------------------------
// Painting
// ---------------------------------------------------------------------------

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
// Pairs with BeginPaint, and both belong in the handling of WM_PAINT. BeginPaint marks the update
// region as painted; a handler that neither calls it nor passes the message to DefWindowProc gets
// WM_PAINT again and again.
void EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
// Only adds to the area waiting to be painted; a null `rect` means the whole client area.
// UpdateWindow then has WM_PAINT handled at once instead of when the queue is otherwise empty.
void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
void UpdateWindow(HWND hwnd);
HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
// Gives back a context from GetDC or GetWindowDC. One from BeginPaint goes back through EndPaint
// instead.
int ReleaseDC(HWND hwnd, HDC dc);

// ---------------------------------------------------------------------------
// Focus, activation, capture and input
// ---------------------------------------------------------------------------

HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
HWND SetCapture(HWND hwnd);
void ReleaseCapture();
HWND GetCapture();
void GetCursorPos(LPPOINT point);
UINT GetDoubleClickTime();

// The virtual keys are in win16/virtual_keys.h.

// The state of a key as of the message being processed (bit 15: down,
// bit 0: toggled), and as of now ("hardware" state: bit 15 down).
int GetKeyState(int virtualKey);
// Test for a held key with & 0x8000. Where int is 32 bits wide, bit 15 is not the sign bit, so a
// "less than 0" test works only if the result is sign-extended.
int GetAsyncKeyState(int virtualKey);

// ---------------------------------------------------------------------------
// Cursors, beeps, metrics and colours
// ---------------------------------------------------------------------------

#define IDC_ARROW MAKEINTRESOURCE(32512)
// Macros, because MAKEINTRESOURCE is not constexpr: it casts an integer to a pointer. The result
// is an id in pointer form, not text, and must not be read through.
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZE MAKEINTRESOURCE(32640)
#define IDC_ICON MAKEINTRESOURCE(32641)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)

// The system cursors only: an instance's own cursor resources are not used.
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
// Returns the previous cursor, so that a temporary one such as the wait cursor can be undone by
// setting the old one again.
HCURSOR SetCursor(HCURSOR cursor);

// -1 is the simple beep; 0 and the MB_ICON* values the default sound.
void MessageBeep(UINT type);

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CYVTHUMB = 9;
constexpr int SM_CXHTHUMB = 10;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXCURSOR = 13;
constexpr int SM_CYCURSOR = 14;
constexpr int SM_CYMENU = 15;
constexpr int SM_CXFULLSCREEN = 16;
constexpr int SM_CYFULLSCREEN = 17;
constexpr int SM_CYKANJIWINDOW = 18;
constexpr int SM_MOUSEPRESENT = 19;
constexpr int SM_CYVSCROLL = 20;
constexpr int SM_CXHSCROLL = 21;
constexpr int SM_DEBUG = 22;
constexpr int SM_SWAPBUTTON = 23;
// The indexes jump from 23 to 28, and the highest is 39. A table indexed by them needs 40 entries
// and has to cope with the unused numbers 24 to 27.
constexpr int SM_CXMIN = 28;
constexpr int SM_CYMIN = 29;
constexpr int SM_CXSIZE = 30;
constexpr int SM_CYSIZE = 31;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;
constexpr int SM_CXMINTRACK = 34;
constexpr int SM_CYMINTRACK = 35;
constexpr int SM_CXDOUBLECLK = 36;
constexpr int SM_CYDOUBLECLK = 37;
constexpr int SM_CXICONSPACING = 38;
constexpr int SM_CYICONSPACING = 39;
int GetSystemMetrics(int index);

constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_BACKGROUND = 1;
constexpr int COLOR_ACTIVECAPTION = 2;
constexpr int COLOR_INACTIVECAPTION = 3;
constexpr int COLOR_MENU = 4;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_MENUTEXT = 7;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_CAPTIONTEXT = 9;
constexpr int COLOR_ACTIVEBORDER = 10;
constexpr int COLOR_INACTIVEBORDER = 11;
constexpr int COLOR_APPWORKSPACE = 12;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_INACTIVECAPTIONTEXT = 19;
constexpr int COLOR_BTNHIGHLIGHT = 20;
// One more than the highest index (20), so it serves as an array size and as the exclusive end of
// a loop. A new colour has to raise it.
constexpr int COLOR_COUNT = 21;
// The result has red in the lowest byte, as RGB() builds it: RGB(255, 0, 0) is 0x000000FF. Take it
// apart with GetRValue, GetGValue and GetBValue.
COLORREF GetSysColor(int index);
// The layer keeps one solid brush per system colour; it must not be deleted.
HBRUSH GetSysColorBrush(int index);
