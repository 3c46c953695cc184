// Document windows from the compiled templates: size, style, place and
// controls; the window procedure's close, colours, icon and item heights.
#include <cstring>

#include "dialogs/mdi_dialog.h"
#include "graphics/decorated_controls.h"
#include "records/birth_record.h"
#include "resources/ids.h"
#include "shell/shell.h"
#include "shell_program.h"

namespace ui {
namespace {

class DocumentWindowTest : public ProgramTest {};

// Gives the window's outer rectangle in its parent's client coordinates: the MDI client area for a
// document, the dialog for a control. The corners are converted one by one because ScreenToClient
// takes a single point.
RECT InClient(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    ScreenToClient(GetParent(window), &corners[0]);
    ScreenToClient(GetParent(window), &corners[1]);
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// Template 490 is 188 x 111 units in 10-point bold Arial: 8 x 15 pixels a
// unit, so 376 x 208 pixels, enlarged by the template's own frame.
TEST_F(DocumentWindowTest, BirthInformationWindowFollowsItsTemplate) {
    StartProgram();
    HWND info = Document(IDM_BIRTH_INFO);
    ASSERT_NE(info, 0);
    // The maximized and minimized bits are masked out, since they tell the window's present state
    // and not what the template asked for.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(info, GWL_STYLE)) & ~(WS_MAXIMIZE | WS_MINIMIZE),
              0x54CF00C0u);
    // A horizontal unit is a quarter of 8 pixels and a vertical one an eighth of 15: 188 * 8 / 4 =
    // 376, and 111 * 15 / 8 = 208.125, which becomes 208.
    RECT expected{0, 0, 376, 208};
    AdjustWindowRect(&expected, 0x80C800C0, FALSE);
    RECT place = InClient(info);
    EXPECT_EQ(place.left, 0);
    EXPECT_EQ(place.top, 0);
    // Only the sizes are compared, because AdjustWindowRect grows the rectangle outwards and so
    // moves its left and top below zero.
    EXPECT_EQ(place.right - place.left, expected.right - expected.left);
    EXPECT_EQ(place.bottom - place.top, expected.bottom - expected.top);

    // The name field at 34, 6, 123 x 12 units; 22.5 pixels round up.
    RECT name = InClient(GetDlgItem(info, IDC_NAME));
    // By the same units 34 gives 68 and 123 gives 246 across; down, 6 gives 11.25, so 11, and 12
    // gives 22.5, so 23.
    EXPECT_EQ(name.left, 68);
    EXPECT_EQ(name.top, 11);
    EXPECT_EQ(name.right - name.left, 246);
    EXPECT_EQ(name.bottom - name.top, 23);
    EXPECT_EQ(GetWindowLong(GetDlgItem(info, IDC_NAME), GWL_EXSTYLE) & WS_EX_NOPARENTNOTIFY,
              static_cast<LONG_PTR>(WS_EX_NOPARENTNOTIFY));
    // A saved procedure that differs from the one now in the field shows that the edit control has
    // been subclassed.
    EXPECT_NE(OldEditProc, nullptr);
    EXPECT_NE(GetWindowLong(GetDlgItem(info, IDC_NAME), GWL_WNDPROC),
              reinterpret_cast<LONG_PTR>(OldEditProc));
}

TEST_F(DocumentWindowTest, EveryWindowOpensAtTheClientsCorner) {
    StartProgram();
    // The earlier windows stay open, so the staggered placing that MDI uses by default would show
    // as an offset.
    for (WORD kind : {IDM_GET_FILE, IDM_ABOUT, IDM_BIRTH_PLACE}) {
        Command(kind);
        RECT place = InClient(Document(kind));
        EXPECT_EQ(place.left, 0) << kind;
        EXPECT_EQ(place.top, 0) << kind;
    }
}

TEST_F(DocumentWindowTest, FileListsAndMapLeaveTheFrameAlone) {
    StartProgram();
    RECT before;
    // Taken once, before the loop, so each window is held against the frame as it was at the start
    // and small shifts cannot add up unseen.
    GetWindowRect(FrameWindow, &before);
    for (WORD kind : {IDM_GET_FILE, IDM_DELETE_FILE, IDM_BIRTH_PLACE}) {
        Command(kind);
        RECT after;
        GetWindowRect(FrameWindow, &after);
        // RECT is four integers of one size without padding, so comparing the bytes compares the
        // coordinates.
        EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0) << kind;
    }
}

TEST_F(DocumentWindowTest, MaximizedFrameStaysMaximized) {
    StartProgram();
    ShowWindow(FrameWindow, SW_SHOWMAXIMIZED);
    Settle();
    Command(IDM_ABOUT);
    EXPECT_TRUE(IsZoomed(FrameWindow));
}

TEST_F(DocumentWindowTest, ClosingTheBirthInformationWindowKeepsItsFields) {
    StartProgram();
    HWND info = Document(IDM_BIRTH_INFO);
    SetDlgItemText(info, IDC_NAME, "Ann");
    SetDlgItemText(info, IDC_BIRTH_DATE, "01/02/70");
    SetDlgItemText(info, IDC_BIRTH_TIME, "10:15");
    // Posted, because closing asks a question and a sent message would not return until it was
    // answered.
    PostMessage(info, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(SettleAnswering(IDNO), "Save the birth information of Ann?");
    EXPECT_FALSE(IsWindow(info));
    // Answering No declines the saving, yet the typed fields must still reach the record in
    // memory, which outlives the window.
    EXPECT_STREQ(BirthRecord.name, "Ann");
    EXPECT_STREQ(BirthRecord.birthDate, "01/02/70");
    EXPECT_STREQ(BirthRecord.birthTime, "10:15");
    for (const OpenDialogSlot& slot : OpenDialogTable)
        EXPECT_NE(slot.window, info);
}

TEST_F(DocumentWindowTest, CloseGoesThroughAnEnabledCancelButtonOnly) {
    StartProgram();
    Command(IDM_GET_FILE);
    HWND list = Document(IDM_GET_FILE);
    ASSERT_NE(GetDlgItem(list, IDCANCEL), 0);
    // With Cancel disabled, WM_CLOSE must leave the window open; once it is enabled again, the
    // same message closes it.
    EnableWindow(GetDlgItem(list, IDCANCEL), FALSE);
    SendMessage(list, WM_CLOSE, 0, 0);
    Settle();
    EXPECT_TRUE(IsWindow(list));
    EnableWindow(GetDlgItem(list, IDCANCEL), TRUE);
    SendMessage(MdiClientWindow, WM_MDIMAXIMIZE, list, 0);
    Settle();
    // The fifth entry is the maximized window's system menu. It belongs to that window, so closing
    // must take it off the bar and leave four.
    ASSERT_EQ(GetMenuItemCount(GetMenu(FrameWindow)), 5);
    SendMessage(list, WM_CLOSE, 0, 0);
    Settle();
    EXPECT_FALSE(IsWindow(list));
    EXPECT_EQ(GetMenuItemCount(GetMenu(FrameWindow)), 4);
}

TEST_F(DocumentWindowTest, ControlsAreBlackOnGreyAndTheWindowKeepsItsBackground) {
    StartProgram();
    HWND info = Document(IDM_BIRTH_INFO);
    HDC dc = GetDC(info);
    for (WORD type : {CTLCOLOR_EDIT, CTLCOLOR_LISTBOX, CTLCOLOR_BTN, CTLCOLOR_STATIC}) {
        // Odd colours are set first in each round, so the grey and black read back can only come
        // from this message and not from the round before.
        SetBkColor(dc, RGB(1, 2, 3));
        SetTextColor(dc, RGB(4, 5, 6));
        // WM_CTLCOLOR carries the device context in wParam, and in lParam the control in the low
        // word and its type in the high word.
        auto brush = static_cast<HBRUSH>(SendMessage(info, WM_CTLCOLOR, dc, MAKELONG(info, type)));
        EXPECT_EQ(brush, FaceBrush) << type;
        EXPECT_COLOUR(GetBkColor(dc), RGB(192, 192, 192));
        EXPECT_COLOUR(GetTextColor(dc), RGB(0, 0, 0));
    }
    // These types are put to DIALOGPROC directly, so the result is its own answer. It gives no
    // brush for the dialog's background or for scroll bars.
    EXPECT_EQ(DIALOGPROC(info, WM_CTLCOLOR, dc, MAKELONG(info, CTLCOLOR_MSGBOX)), FaceBrush);
    EXPECT_EQ(DIALOGPROC(info, WM_CTLCOLOR, dc, MAKELONG(info, CTLCOLOR_DLG)), 0);
    EXPECT_EQ(DIALOGPROC(info, WM_CTLCOLOR, dc, MAKELONG(info, CTLCOLOR_SCROLLBAR)), 0);
    ReleaseDC(info, dc);
}

TEST_F(DocumentWindowTest, WindowIconMessagesAndSharedValues) {
    StartProgram();
    HWND info = Document(IDM_BIRTH_INFO);
    auto first = static_cast<HICON>(SendMessage(info, WM_GETWINDOWICON, 0, 0));
    EXPECT_NE(first, 0);
    // Setting an icon returns the one it replaces. 77 is a mere number and no icon, so the real
    // one is put back at once.
    EXPECT_EQ(SendMessage(info, WM_SETWINDOWICON, 77, 0), first);
    EXPECT_EQ(SendMessage(info, WM_GETWINDOWICON, 0, 0), 77);
    SendMessage(info, WM_SETWINDOWICON, first, 0);
    EXPECT_EQ(GetProp(info, MAKEINTATOM(FrameWindowAtom)), FrameWindow);
    // The division drops the fraction: for icons 32 pixels high, 32 * 66 / 100 is 21.12 and gives
    // 21. Other icon heights are held to the formula alone.
    EXPECT_EQ(ListItemHeight, GetSystemMetrics(SM_CYICON) * 66 / 100);
    if (GetSystemMetrics(SM_CYICON) == 32) {
        EXPECT_EQ(ListItemHeight, 21);
    }
    EXPECT_NE(ListIcon, 0);
}

// Closing one window leaves the icon that the others show.
TEST_F(DocumentWindowTest, ClosingAWindowKeepsTheOthersIcon) {
    StartProgram();
    Command(IDM_ABOUT);
    HWND info = Document(IDM_BIRTH_INFO);
    // The handle is fetched while both windows are open, then drawn after About is gone; drawing
    // succeeds only if the icon still exists.
    auto icon = static_cast<HICON>(SendMessage(info, WM_GETWINDOWICON, 0, 0));
    SendMessage(MdiClientWindow, WM_MDIDESTROY, Document(IDM_ABOUT), 0);
    Settle();
    ASSERT_EQ(Document(IDM_ABOUT), 0);
    HDC dc = GetDC(info);
    EXPECT_TRUE(DrawIcon(dc, 0, 0, icon));
    ReleaseDC(info, dc);
}

TEST_F(DocumentWindowTest, ActivationPutsTheFocusIntoTheWindow) {
    StartProgram();
    // Opening Get File takes the activation away from Birth Information, so the message below has
    // a real change to make.
    Command(IDM_GET_FILE);
    HWND info = Document(IDM_BIRTH_INFO);
    SendMessage(MdiClientWindow, WM_MDIACTIVATE, info, 0);
    Settle();
    HWND focus = GetFocus();
    // Either the window or one of its controls may hold the focus.
    EXPECT_TRUE(focus == info || IsChild(info, focus));
}

TEST_F(DocumentWindowTest, UnknownTemplateMakesNoWindow) {
    StartProgram();
    // A template number that the resources lack must give 0, and the count stays at the one window
    // opened by the start.
    EXPECT_EQ(CreateMdiDialog(1, MAKEINTRESOURCE(999), MdiClientWindow, DIALOGPROC,
                              MAKELONG(FrameWindow, 999)),
              0);
    EXPECT_EQ(DocumentCount(), 1);
}

} // namespace
} // namespace ui

namespace ui {
namespace {

// Leaves everything to the default handling, so the windows below get their sizes from their
// styles and arguments alone.
LRESULT PlainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The frame is made as tall as the new window's client area plus twice the
// distance from the frame's top to the window's, less 12, and centred.
class FitFrameTest : public UiTest {};

TEST_F(FitFrameTest, FitsAndCentresTheFrame) {
    RegisterTestClass("FitPlain", PlainProc);
    struct Case {
        int windowRight;
        RECT expected;
    };
    // Both frames start at 170, 90, 300 pixels square, with the window's top at 130. The height
    // becomes 208 + 2 * (130 - 90) - 12 = 276, centred on 480 lines from 102 to 378. A window
    // ending at 400 fits inside, so the width stays 300. One ending at 500 passes the frame's
    // right edge at 470, and the frame becomes 500 - 170 + 4 = 334 wide, from 153 to 487.
    const Case cases[] = {{400, {170, 102, 470, 378}}, {500, {153, 102, 487, 378}}};
    for (const Case& c : cases) {
        HWND frame = CreateWindow("FitPlain", "", WS_POPUP | WS_THICKFRAME | WS_VISIBLE, 170, 90,
                                  300, 300, 0, 0, 0, nullptr);
        RECT client;
        GetClientRect(frame, &client);
        // The expected numbers count on this border: 300 - 2 * 4 = 292.
        ASSERT_EQ(client.right, 292) << "the frame's border is not 4 pixels";
        POINT corner{0, 0};
        ClientToScreen(frame, &corner);
        // The document area, placed so that the new window's top is at 130.
        HWND area = CreateWindow("FitPlain", "", WS_CHILD | WS_VISIBLE, 0, 130 - corner.y, 292, 250,
                                 frame, 0, 0, nullptr);
        // The width is reckoned from the client's left edge on the screen, 174, so that the right
        // edge falls on windowRight: 400 - 174 = 226.
        HWND window = CreateWindow("FitPlain", "", WS_CHILD | WS_VISIBLE, 0, 0,
                                   c.windowRight - corner.x, 208, area, 0, 0, nullptr);
        FitFrameToDialog(window);
        RECT placed;
        GetWindowRect(frame, &placed);
        EXPECT_EQ(placed.left, c.expected.left) << c.windowRight;
        EXPECT_EQ(placed.top, c.expected.top) << c.windowRight;
        EXPECT_EQ(placed.right, c.expected.right) << c.windowRight;
        EXPECT_EQ(placed.bottom, c.expected.bottom) << c.windowRight;
        // Destroying the frame takes its child windows with it, so the next case starts from a new
        // frame.
        DestroyWindow(frame);
    }
}

} // namespace
} // namespace ui
