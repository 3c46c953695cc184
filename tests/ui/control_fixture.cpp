/*
 * Hosts controls in a real dialog window and records what they send to it, so that tests can
 * compare notifications, drawing requests and colour requests with what they expect. SetUp clears
 * the records, creates the dialog and routes messages through IsDialogMessage; the helpers then
 * add controls and send input, settling after each step so that the records are complete when a
 * test reads them. The records are static because the window procedure has no fixture object to
 * reach.
 */
#include "control_fixture.h"

namespace ui {

std::vector<Command> ControlTest::commands;
std::vector<DrawItem> ControlTest::drawn;
std::vector<WORD> ControlTest::colourTypes;
HBRUSH ControlTest::greyBrush = 0;
UINT ControlTest::measuredHeight = 0;

LRESULT ControlTest::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            // The 16-bit packing: the id is in wParam, the notification code in the high word of
            // lParam and the control's window in the low word.
            commands.push_back({wParam, HIWORD(lParam), LOWORD(lParam)});
            return 0;
        case WM_DRAWITEM: {
            auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            drawn.push_back({d->CtlID, d->itemID, d->itemAction, d->itemState});
            FillRect(d->hDC, &d->rcItem,
                     GetStockObject((d->itemState & ODS_SELECTED) ? BLACK_BRUSH : WHITE_BRUSH));
            return TRUE;
        }
        case WM_MEASUREITEM:
            // Zero leaves the item height as the control proposed it.
            if (measuredHeight)
                reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = measuredHeight;
            return TRUE;
        case WM_CTLCOLOR:
            colourTypes.push_back(HIWORD(lParam));
            // The dialog itself and scroll bars keep their default colours even when a test sets a
            // brush.
            if (greyBrush && HIWORD(lParam) != CTLCOLOR_DLG &&
                HIWORD(lParam) != CTLCOLOR_SCROLLBAR) {
                SetBkColor(static_cast<HDC>(wParam), RGB(192, 192, 192));
                SetTextColor(static_cast<HDC>(wParam), RGB(0, 0, 0));
                return greyBrush;
            }
            break;
        default:
            break;
    }
    return DefDlgProc(hwnd, message, wParam, lParam);
}

void ControlTest::SetUp() {
    UiTest::SetUp();
    commands.clear();
    drawn.clear();
    colourTypes.clear();
    greyBrush = 0;
    measuredHeight = 0;
    // DefDlgProc keeps its own data in the window's extra bytes, so the class must reserve
    // DLGWINDOWEXTRA.
    RegisterTestClass("TestDialog", DialogProc, GetStockObject(LTGRAY_BRUSH), 0, DLGWINDOWEXTRA);
    dialog_ =
        CreateWindow("TestDialog", "Controls", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 100,
                     80, 400, 300, 0, 0, 0, nullptr);
    ASSERT_NE(dialog_, 0);
    HWND dlg = dialog_;
    win16::automation::SetMessageStep([dlg](MSG& msg) {
        if (!IsDialogMessage(dlg, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    });
    Settle();
}

void ControlTest::TearDown() {
    UiTest::TearDown();
    // Deleted only after the base teardown, so nothing painted during it can use a dead brush.
    if (greyBrush)
        DeleteObject(greyBrush);
    greyBrush = 0;
}

HWND ControlTest::Add(const char* cls, const char* text, DWORD style, int x, int y, int w, int h,
                      WORD id, DWORD exStyle) {
    HWND h2 = CreateWindowEx(exStyle, cls, text, style | WS_CHILD | WS_VISIBLE, x, y, w, h, dialog_,
                             id, 0, nullptr);
    EXPECT_NE(h2, 0) << cls;
    Settle();
    return h2;
}

void ControlTest::Key(int vk, unsigned modifiers) {
    win16::automation::PressKey(vk, modifiers);
    Settle();
}

void ControlTest::Type(const std::string& text) {
    win16::automation::TypeText(text);
    Settle();
}

void ControlTest::Click(HWND control, int x, int y) {
    ClickAt(control, x, y);
}

void ControlTest::DoubleClick(HWND control, int x, int y) {
    POINT p = OnScreen(control, x, y);
    win16::automation::DoubleClick(p.x, p.y);
    Settle();
}

std::string Text(HWND hwnd) {
    // Longer texts are cut to 8191 characters.
    char buffer[8192];
    GetWindowText(hwnd, buffer, sizeof buffer);
    return buffer;
}

} // namespace ui
