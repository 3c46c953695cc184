// The window procedure of every document window: an MDI child that behaves
// as a dialog box and hosts owner-drawn controls. It hands the window's
// messages to the window's dialog procedure in a fixed order with the
// default MDI, dialog and window handling.
#include "dialogs/mdi_dialog.h"
#include "dialogs/owner_draw.h"
#include "dialogs/procedure_entry.h"
#include "graphics/birthplace_map.h"
#include "program/program.h"
#include "records/birth_info_window.h"
#include "resources/ids.h"

static LPCSTR const WindowIconProp = MAKEINTATOM(WindowIconAtom);

// The window keeps its procedure as a 32-bit entry in its extra bytes, which CreateMdiDialogWindow
// stores and DialogProcedureOf turns back into a pointer.
static DLGPROC DialogProcedure(HWND window) {
    return DialogProcedureOf(static_cast<DWORD>(GetWindowLong(window, DialogProcedureOffset)));
}

// The window's parent is the MDI client, and the client's parent is the frame.
static HWND FrameOf(HWND window) {
    return GetParent(GetParent(window));
}

// A window without a procedure answers 0, which MDIDIALOGPROC takes as a message left to
// DefDlgProc.
static LRESULT CallDialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DLGPROC procedure = DialogProcedure(window);
    return procedure != nullptr ? procedure(window, message, wParam, lParam) : 0;
}

static HFONT FontOrSystemFont(HFONT font) {
    return font != 0 ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

// For an MDI child, lpCreateParams points to the MDICREATESTRUCT, whose lParam here carries the
// DialogCreateData. The procedure and the kind must be stored before the first message goes to the
// dialog procedure, which looks up both.
static void CreateMdiDialogWindow(HWND window, const CREATESTRUCT* create) {
    auto* request = static_cast<const MDICREATESTRUCT*>(create->lpCreateParams);
    auto* data = reinterpret_cast<const DialogCreateData*>(request->lParam);
    SetWindowLong(window, DialogProcedureOffset, DialogProcedureEntry(data->dialogProcedure));
    SetWindowWord(window, DialogFontOffset, data->font);
    SetWindowWord(window, DialogMenuOffset, data->menu);
    SetWindowWord(window, DialogKindOffset, HIWORD(data->creationArgument));
    if (data->menu != 0) {
        // The submenu kept for the MDI window list is the last but one: a menu of five items gives
        // position 3. A menu with a single item gives -1, which becomes 0.
        int position = GetMenuItemCount(data->menu) - 2;
        SetWindowWord(window, DialogWindowMenuOffset,
                      GetSubMenu(data->menu, position < 0 ? 0 : position));
    }
    CallDialogProcedure(window, WM_SETFONT, FontOrSystemFont(data->font), 0);
    // Owner-drawn lists ask for their item height while they are created.
    ListItemHeight = GetSystemMetrics(SM_CYICON) * 66 / 100;
    IconWidth = GetSystemMetrics(SM_CXICON);
    CreateDialogControls(window, data->firstItem, data->templateEnd, data->itemCount, data->font,
                         data->unitWidth, data->unitHeight);
    ListIcon = LoadIcon(create->hInstance, "ODICON");
    // Comes after the controls exist, because DIALOGPROC fills lists and fields on this message.
    // The argument's low word is the frame, its high word the kind.
    CallDialogProcedure(window, WM_INITDIALOG, 0, data->creationArgument);
}

// A window with a "Cancel" or "OK" button (id 2) closes through it, and not
// at all while it is disabled.
static LRESULT CloseMdiDialog(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND client = GetParent(window);
    HWND cancel = GetDlgItem(window, IDCANCEL);
    if (cancel != 0) {
        // While the button is disabled, the close request is dropped. Otherwise the command goes
        // the same way as a press of the button, and MdiDialogCommand asks about unsaved typing
        // there.
        if (IsWindowEnabled(cancel)) {
            SendMessage(client, WM_MDIRESTORE, window, 0);
            CallDialogProcedure(window, WM_COMMAND, IDCANCEL, 0);
        }
        return 0;
    }
    // Typing not saved is not thrown away unasked.
    if (GetDialogKind(window) == IDM_BIRTH_INFO && !IsClosing(window) && !MayCloseBirthInfo(window))
        return 0;
    // Once marked, the window is not asked about unsaved typing a second time.
    MarkClosing(window);
    SendMessage(client, WM_MDIRESTORE, window, 0);
    return DefMDIChildProc(window, message, wParam, lParam);
}

// Asks the dialog procedure for a background brush and erases with it. DIALOGPROC answers 0 for
// CTLCOLOR_DLG, so its windows are erased with the class background.
static LRESULT EraseMdiDialog(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (DialogProcedure(window) == nullptr)
        return DefWindowProc(window, message, wParam, lParam);
    auto brush = static_cast<HBRUSH>(
        CallDialogProcedure(window, WM_CTLCOLOR, wParam, MAKELONG(window, CTLCOLOR_DLG)));
    if (brush == 0)
        return DefWindowProc(window, message, wParam, lParam);
    // DefWindowProc erases with the class brush, so the brush is swapped in for this one call. The
    // class is shared by other windows and must get its own brush back.
    WORD classBrush = SetClassWord(window, GCW_HBRBACKGROUND, brush);
    LRESULT result = DefWindowProc(window, message, wParam, lParam);
    SetClassWord(window, GCW_HBRBACKGROUND, classBrush);
    return result;
}

// Lends the window's own icon to the class while the default procedure paints, then puts the class
// icon back. A window without one shows the class icon.
static LRESULT PaintMinimizedIcon(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    HICON icon = GetProp(window, WindowIconProp);
    if (icon == 0)
        return DefMDIChildProc(window, message, wParam, lParam);
    WORD classIcon = SetClassWord(window, GCW_HICON, icon);
    LRESULT result = DefMDIChildProc(window, message, wParam, lParam);
    SetClassWord(window, GCW_HICON, classIcon);
    return result;
}

// Goes by control id alone, without asking for the window's kind, so these ids must stay distinct
// across all document windows.
static void DrawOwnerDrawnItem(const DRAWITEMSTRUCT* item) {
    switch (item->CtlID) {
        case IDC_HOROSCOPE_BUTTON:
            DrawHoroscopeButton(item);
            break;
        case IDC_BIRTHPLACE_BUTTON:
            DrawBirthplaceButton(item);
            break;
        case IDC_DELETE_LIST:
        case IDC_GET_LIST:
            DrawFileListItem(item);
            break;
        case IDC_DAY_BACK:
            DrawDownArrowButton(item);
            break;
        case IDC_DAY_FORWARD:
            DrawUpArrowButton(item);
            break;
    }
}

// Asks the frame to show this window's menu: the menu handle is in the low word, its window
// submenu in the high word. An argument of 0 asks for the frame's own menu; a window without a
// menu sends the same, as both its words are 0.
static void ActivateMdiDialog(HWND window, bool active) {
    HWND frame = FrameOf(window);
    if (!active) {
        PostMessage(frame, WM_COMMAND, IDM_SET_FRAME_MENU, 0);
        return;
    }
    PostMessage(frame, WM_COMMAND, IDM_SET_FRAME_MENU,
                MAKELONG(GetWindowWord(window, DialogMenuOffset),
                         GetWindowWord(window, DialogWindowMenuOffset)));
    if (!IsIconic(window))
        SetFocus(window);
}

// Hands the previous icon back to the sender and does not destroy it.
static HICON SetWindowIcon(HWND window, HICON icon) {
    HICON old = GetProp(window, WindowIconProp);
    SetProp(window, WindowIconProp, icon);
    if (IsIconic(window))
        UpdateWindow(window);
    return old;
}

static void DestroyMdiDialog(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The dialog procedure hears of the end first, while the font, menu and properties still
    // exist.
    CallDialogProcedure(window, message, wParam, lParam);
    if (HFONT font = GetWindowWord(window, DialogFontOffset))
        DeleteObject(font);
    if (HMENU menu = GetWindowWord(window, DialogMenuOffset)) {
        // The frame's own menu must be back before this one goes.
        SendMessage(FrameOf(window), WM_COMMAND, IDM_SET_FRAME_MENU, 0);
        // The request above is sent, not posted as in ActivateMdiDialog, so the frame has handled
        // it by the time the menu is destroyed.
        DestroyMenu(menu);
    }
    // Windows expects a window's properties to be removed before the window is gone, and this is
    // its last message.
    if (GetProp(window, WindowIconProp) != 0)
        RemoveProp(window, WindowIconProp);
    RemoveProp(window, MAKEINTATOM(ClosingAtom));
    RemoveOpenDialog(window);
}

LRESULT MDIDIALOGPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            CreateMdiDialogWindow(window, reinterpret_cast<const CREATESTRUCT*>(lParam));
            return 0;
        case WM_MOVE:
        case WM_SIZE:
        case WM_GETMINMAXINFO: {
            // The default goes first, so the dialog procedure sees the finished move or size, or
            // can still change the limits filled in for WM_GETMINMAXINFO. Its own answer is
            // ignored.
            LRESULT result = DefMDIChildProc(window, message, wParam, lParam);
            CallDialogProcedure(window, message, wParam, lParam);
            return result;
        }
        case WM_CLOSE:
            return CloseMdiDialog(window, message, wParam, lParam);
        case WM_ERASEBKGND:
            return EraseMdiDialog(window, message, wParam, lParam);
        case WM_PAINTICON:
            return PaintMinimizedIcon(window, message, wParam, lParam);
        case WM_DRAWITEM:
            DrawOwnerDrawnItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return 1;
        case WM_MEASUREITEM:
            // The height that CreateMdiDialogWindow worked out before making the controls: for an
            // icon 32 high, 32 * 66 / 100 = 21.
            reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight =
                static_cast<UINT>(ListItemHeight);
            return DefMDIChildProc(window, message, wParam, lParam);
        case WM_NCDESTROY:
            DestroyMdiDialog(window, message, wParam, lParam);
            return DefDlgProc(window, message, wParam, lParam);
        case WM_LBUTTONDOWN:
            // The mouse position is signed: the word 0xFFFF means -1, not 65535.
            if (GetDialogKind(window) == IDM_BIRTH_PLACE)
                PickBirthplace(window, static_cast<short>(LOWORD(lParam)),
                               static_cast<short>(HIWORD(lParam)));
            return DefMDIChildProc(window, message, wParam, lParam);
        // The MDI default needs these for its own handling of child windows, so they bypass the
        // dialog procedure and DefDlgProc.
        case WM_SETTEXT:
        case WM_CHILDACTIVATE:
        case WM_SYSCOMMAND:
        case WM_MENUCHAR:
            return DefMDIChildProc(window, message, wParam, lParam);
        case WM_MDIACTIVATE:
            ActivateMdiDialog(window, wParam != 0);
            return 0;
        case WM_SETWINDOWICON:
            return SetWindowIcon(window, wParam);
        case WM_GETWINDOWICON:
            return GetProp(window, WindowIconProp);
    }
    // The dialog procedure's 16-bit answer, widened with its sign.
    auto result = static_cast<short>(CallDialogProcedure(window, message, wParam, lParam));
    // An answer other than 0, such as the brush for WM_CTLCOLOR, is final. DIALOGPROC returns 0
    // even for messages it has handled, WM_PAINT and WM_COMMAND among them, so these go on to
    // DefDlgProc as well.
    if (result != 0)
        return result;
    return DefDlgProc(window, message, wParam, lParam);
}
