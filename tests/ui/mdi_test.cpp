// The MDI frame as a user handles it: a frame with menu 200 and three
// document windows; maximize and restore, icons and their titles, tile and
// cascade, the window list, Ctrl+F6 and Ctrl+F4, dragging and sizing, and
// closing them all.
#include <algorithm>
#include <cstring>
#include <string>

#include "menu_frame.h"
#include "user/menus/menu_window.h"

namespace {

using namespace win16::automation;

// These ids arrive as the wParam of WM_COMMAND. In menu 200's window popup they belong to
// positions 0, 1 and 2, which is what ChooseFromWindowMenu picks by.
constexpr WORD kTile = 288;
constexpr WORD kCascade = 289;
constexpr WORD kArrangeIcons = 290;
// Document windows are numbered from here, so the three of SetUp get 320, 321 and 322, both as
// window ids and as ids in the window list. The range must stay clear of the frame's own command
// ids, or FrameProc would take a list entry for a command.
constexpr UINT kFirstChild = 320;
constexpr DWORD kDocumentStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU |
                                 WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// Set while the frame handles WM_CREATE, and read by FrameProc, the message step and the tests. It
// is valid only once the frame exists.
HWND client = 0;
// The lParam from the MDICREATESTRUCT of the document created last; DocumentProc overwrites it at
// each creation.
LPARAM createdWith = 0;
// DocumentProc's answer to WM_QUERYOPEN. SetUp puts it back to true, so a test that stops halfway
// with it false does not spoil the next one.
bool mayOpen = true;

LRESULT CALLBACK FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            // The frame's menu is already attached at WM_CREATE, so its third popup can be handed
            // over here. The client appends the window list to that popup and numbers its children
            // from kFirstChild.
            CLIENTCREATESTRUCT ccs{GetSubMenu(GetMenu(hwnd), 2), kFirstChild};
            // The client starts with no size: DefFrameProc fits it to the frame on WM_SIZE.
            // MDIS_ALLCHILDSTYLES makes the client take the style given for a child as it stands,
            // here kDocumentStyle.
            client =
                CreateWindow("MDICLIENT", nullptr, WS_CHILD | WS_CLIPCHILDREN | MDIS_ALLCHILDSTYLES,
                             0, 0, 0, 0, hwnd, 0, 0, &ccs);
            ShowWindow(client, SW_SHOW);
            return 0;
        }
        case WM_COMMAND:
            // Logged before the id is looked at, so window-list choices and other commands that go
            // on to DefFrameProc are recorded as well.
            ui::Log().commands.push_back(wParam);
            if (wParam == kTile)
                SendMessage(client, WM_MDITILE, 0, 0);
            else if (wParam == kCascade)
                SendMessage(client, WM_MDICASCADE, 0, 0);
            else if (wParam == kArrangeIcons)
                SendMessage(client, WM_MDIICONARRANGE, 0, 0);
            else
                break;
            return 0;
        default:
            break;
    }
    // Needed for commands not handled above too: choosing the first document in the window list
    // sends 320, and it is DefFrameProc that activates the window. It also sizes the client, so it
    // takes the client's handle where DefWindowProc would not.
    return DefFrameProc(hwnd, client, message, wParam, lParam);
}

LRESULT CALLBACK DocumentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
            // For a window made through WM_MDICREATE, lpCreateParams points to the MDICREATESTRUCT
            // and not to the caller's data, which lies one step further in its lParam.
            const auto* mcs = static_cast<const MDICREATESTRUCT*>(cs->lpCreateParams);
            createdWith = mcs ? mcs->lParam : 0;
            return 0;
        }
        case WM_QUERYOPEN:
            // Zero keeps the window an icon; nonzero lets it open.
            return mayOpen;
        default:
            return DefMDIChildProc(hwnd, message, wParam, lParam);
    }
}

class MdiTest : public ui::UiTest {
  protected:
    // The order matters: the message step and both window classes must be in place before the
    // frame and its documents are made. Creating the frame sets client, which Create then sends
    // to.
    void SetUp() override {
        UiTest::SetUp();
        ui::Log() = ui::MenuLog{};
        mayOpen = true;
        // The program's loop: the document windows' keys first.
        SetMessageStep([](MSG& msg) {
            // A message that TranslateMDISysAccel takes is finished with. Dispatching it as well
            // would give the same keystroke to the focus window a second time. The client is read
            // anew for each message, so the step can be installed before the client exists.
            if (!TranslateMDISysAccel(client, &msg)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        });
        RegisterTestClass("TestFrame", FrameProc, GetSysColorBrush(COLOR_APPWORKSPACE));
        WNDCLASS wc{};
        wc.lpfnWndProc = DocumentProc;
        wc.hCursor = LoadCursor(0, IDC_ARROW);
        wc.hIcon = LoadIcon(0, IDI_APPLICATION);
        wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
        wc.lpszClassName = "TestDocument";
        ASSERT_NE(RegisterClass(&wc), 0);
        menu_ = LoadMenu(0, MAKEINTRESOURCE(200));
        frame_ = CreateWindow("TestFrame", "Zodikon", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 20, 20,
                              600, 420, 0, menu_, 0, nullptr);
        ShowWindow(frame_, SW_SHOWNORMAL);
        Settle();
        // The documents lie at (20,10), (60,40) and (100,70) in the client, each 240 by 160. The
        // 30-pixel step down leaves the caption of a lower window uncovered, so tests can click
        // its boxes. The last one made is active, and the stack from the top is 2, 1, 0.
        for (int i = 0; i < 3; ++i)
            docs_[i] = Create(("Document " + std::to_string(i + 1)).c_str(), 20 + 40 * i,
                              10 + 30 * i, 240, 160);
        Settle();
    }
    void TearDown() override {
        UiTest::TearDown();
        DestroyWindow(frame_);
        DestroyMenu(menu_);
    }
    HWND Create(const char* title, int x, int y, int cx, int cy, LPARAM data = 0) {
        // The structure and the title only need to live through SendMessage, which returns after
        // the child has been created.
        MDICREATESTRUCT mcs{
            "TestDocument", title, 0, x, y, cx, cy, static_cast<LONG>(kDocumentStyle), data};
        return static_cast<HWND>(
            SendMessage(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
    }
    // WM_MDIGETACTIVE packs two answers: the window in the low word and, in the high word, 1 when
    // it is maximized. With no document the result is 0.
    HWND Active() const { return LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0)); }
    static RECT Rect(HWND hwnd) {
        RECT r;
        GetWindowRect(hwnd, &r);
        return r;
    }
    static std::string Title(HWND hwnd) {
        char text[128];
        GetWindowText(hwnd, text, sizeof text);
        return text;
    }
    // A point of a window's frame: its caption boxes and borders.
    static POINT MaxBox(HWND hwnd) {
        const RECT r = Rect(hwnd);
        // The frame is 4 pixels wide and a caption box 18, so the centre of the rightmost box lies
        // 13 pixels in from the right edge and 13 down from the top.
        return POINT{r.right - 4 - 9, r.top + 4 + 9};
    }
    static POINT MinBox(HWND hwnd) {
        const RECT r = Rect(hwnd);
        // One box further left than MaxBox: 4 + 18 + 9 = 31 pixels in from the right edge.
        return POINT{r.right - 4 - 18 - 9, r.top + 4 + 9};
    }
    static POINT Caption(HWND hwnd) {
        const RECT r = Rect(hwnd);
        // Halfway across keeps clear of the boxes at both ends, so a press here drags the window.
        return POINT{(r.left + r.right) / 2, r.top + 12};
    }
    void ClickAtPoint(POINT p) {
        Click(p.x, p.y);
        Settle();
    }
    void ChooseFromWindowMenu(int index) {
        // Counted from the right because a maximized document puts its system menu in front: the
        // window popup is item 2 of 4 normally and item 3 of 5 then. In the popup, positions 0 to
        // 3 are its own items, 4 is the separator, and documents start at 5.
        ClickAtPoint(ui::BarItemCentre(frame_, GetMenuItemCount(menu_) - 2));
        ClickAtPoint(ui::OpenPopupItemCentre(index));
    }
    int OwnedChildren() const {
        int count = 0;
        // Documents and icon titles are both children of the client, but only a title has an
        // owner, namely its document. The count is therefore the number of icon titles.
        for (HWND h = GetWindow(client, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
            count += GetWindow(h, GW_OWNER) != 0;
        return count;
    }
    HMENU menu_ = 0;
    HWND frame_ = 0;
    HWND docs_[3] = {};
};

TEST_F(MdiTest, TheClientFillsTheFrameAndListsItsWindows) {
    RECT frameClient, clientRect;
    GetClientRect(frame_, &frameClient);
    GetClientRect(client, &clientRect);
    EXPECT_EQ(clientRect.right, frameClient.right);
    EXPECT_EQ(clientRect.bottom, frameClient.bottom);
    EXPECT_EQ(Active(), docs_[2]);
    const HMENU windowMenu = GetSubMenu(menu_, 2);
    // Four items of the popup's own, one separator, and three documents.
    ASSERT_EQ(GetMenuItemCount(windowMenu), 4 + 1 + 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(GetMenuItemID(windowMenu, 5 + i), kFirstChild + i);
        EXPECT_EQ(GetWindowWord(docs_[i], GWW_ID), kFirstChild + i);
        // GetMenuState returns several flags at once, so the check mark is masked out before
        // comparing. Only the active document, the last one created, carries it.
        const UINT checked = GetMenuState(windowMenu, 5 + i, MF_BYPOSITION) & MF_CHECKED;
        EXPECT_EQ(checked, i == 2 ? MF_CHECKED : 0u) << i;
    }
    char text[64];
    GetMenuString(windowMenu, 6, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&2 Document 2");
    ui::SaveShot("mdi-three-windows");
}

TEST_F(MdiTest, TheCreationDataReachesTheChildsCreation) {
    int data = 0;
    // CW_USEDEFAULT leaves place and size to the client. The address of a local serves as data
    // that cannot be mistaken for the 0 which SetUp's documents pass.
    const HWND made = Create("Data", CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                             reinterpret_cast<LPARAM>(&data));
    ASSERT_NE(made, 0);
    EXPECT_EQ(createdWith, reinterpret_cast<LPARAM>(&data));
    EXPECT_EQ(GetParent(made), client);
    EXPECT_EQ(Active(), made);
    EXPECT_EQ(GetFocus(), made);
}

TEST_F(MdiTest, MaximizingMergesTheCaptionAndPutsTheBoxesOnTheBar) {
    // This document is not the active one, so a single click has to activate it and maximize it.
    ClickAtPoint(MaxBox(docs_[1]));
    ASSERT_TRUE(IsZoomed(docs_[1]));
    EXPECT_EQ(Active(), docs_[1]);
    EXPECT_EQ(HIWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0)), 1);
    EXPECT_EQ(Title(frame_), "Zodikon - [Document 2]");
    // The bar has one item more, the child's system menu, in front.
    ASSERT_EQ(GetMenuItemCount(menu_), 5);
    // The bar holds the child's real system menu, not a copy: the handles are equal.
    EXPECT_EQ(GetSubMenu(menu_, 0), GetSystemMenu(docs_[1], FALSE));
    char text[32];
    // Position 1 of the normal bar has moved to 2 behind the system menu.
    GetMenuString(menu_, 2, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&Preferences");
    // The child's client area is the whole client; its caption is hidden.
    RECT childClient, clientRect;
    GetClientRect(docs_[1], &childClient);
    GetClientRect(client, &clientRect);
    EXPECT_EQ(childClient.right, clientRect.right);
    EXPECT_EQ(childClient.bottom, clientRect.bottom);
    ui::SaveShot("mdi-maximized");
    // Renaming the child renames the frame's caption with it.
    SetWindowText(docs_[1], "Renamed");
    EXPECT_EQ(Title(frame_), "Zodikon - [Renamed]");
    // The restore box at the bar's right end restores it.
    RECT restore;
    ASSERT_TRUE(win16::user::BarRestoreBoxOnScreen(frame_, &restore));
    ClickAtPoint(POINT{(restore.left + restore.right) / 2, (restore.top + restore.bottom) / 2});
    EXPECT_FALSE(IsZoomed(docs_[1]));
    // Restoring has to undo everything maximizing did: the extra bar item, the document's name in
    // the caption, and the size, back to the 240 pixels of SetUp.
    EXPECT_EQ(GetMenuItemCount(menu_), 4);
    EXPECT_EQ(Title(frame_), "Zodikon");
    EXPECT_EQ(Rect(docs_[1]).right - Rect(docs_[1]).left, 240);
}

TEST_F(MdiTest, AnotherWindowTakesOverTheMaximizedState) {
    SendMessage(client, WM_MDIMAXIMIZE, docs_[2], 0);
    ASSERT_TRUE(IsZoomed(docs_[2]));
    // Ctrl+F6 goes to the window below in the stack.
    PressKey(VK_F6, kControl);
    Settle();
    EXPECT_EQ(Active(), docs_[1]);
    // Being maximized passes to the window that becomes active, and the one left behind is
    // restored. The bar's first item and the frame's caption must follow to the new window.
    EXPECT_TRUE(IsZoomed(docs_[1]));
    EXPECT_FALSE(IsZoomed(docs_[2]));
    EXPECT_EQ(GetMenuItemCount(menu_), 5);
    EXPECT_EQ(GetSubMenu(menu_, 0), GetSystemMenu(docs_[1], FALSE));
    EXPECT_EQ(Title(frame_), "Zodikon - [Document 2]");
    // Alt+minus opens the maximized child's system menu from the bar.
    PressKey(VK_SUBTRACT, kAlt);
    Settle();
    ASSERT_NE(ui::OpenPopup(), 0);
    EXPECT_EQ(win16::user::PopupWindowMenu(ui::OpenPopup()), GetSystemMenu(docs_[1], FALSE));
    ui::SaveShot("mdi-maximized-system-menu");
    PressKey('R');
    Settle();
    EXPECT_FALSE(IsZoomed(docs_[1]));
    EXPECT_EQ(GetMenuItemCount(menu_), 4);
}

TEST_F(MdiTest, MinimizedWindowsBecomeIconsWithOwnedTitles) {
    ClickAtPoint(MinBox(docs_[2]));
    ClickAtPoint(MinBox(docs_[0]));
    ASSERT_TRUE(IsIconic(docs_[2]));
    ASSERT_TRUE(IsIconic(docs_[0]));
    EXPECT_EQ(OwnedChildren(), 2);
    // An icon's title is a window of its own, of class #32772 and with the document's text, so it
    // can be found by that text. It is a child of the client but owned by the document.
    const HWND title = FindByClass("#32772", "Document 3");
    ASSERT_NE(title, 0);
    EXPECT_EQ(GetParent(title), client);
    EXPECT_EQ(GetWindow(title, GW_OWNER), docs_[2]);
    // Icons sit along the client's bottom, their titles right below them.
    RECT clientRect;
    GetWindowRect(client, &clientRect);
    const RECT icon = Rect(docs_[2]);
    EXPECT_EQ(icon.right - icon.left, GetSystemMetrics(SM_CXICON));
    EXPECT_LT(icon.bottom, clientRect.bottom);
    EXPECT_GT(icon.top, clientRect.bottom - 2 * GetSystemMetrics(SM_CYICONSPACING));
    ui::SaveShot("mdi-icons");
    // Move one icon away by dragging it, then arrange them again.
    Drag(icon.left + 16, icon.top + 16, icon.left + 216, icon.top - 100);
    Settle();
    EXPECT_LT(Rect(docs_[2]).top, icon.top - 50);
    ChooseFromWindowMenu(2);
    ASSERT_FALSE(ui::Log().commands.empty());
    EXPECT_EQ(ui::Log().commands.back(), kArrangeIcons);
    EXPECT_EQ(Rect(docs_[2]).top, icon.top);
    const RECT titleRect = Rect(FindByClass("#32772", "Document 3"));
    // The title has followed the icon back, with a gap of 2 pixels between them.
    EXPECT_EQ(titleRect.top, Rect(docs_[2]).bottom + 2);
    // A double click on the icon opens it again, and its title goes.
    const RECT again = Rect(docs_[2]);
    DoubleClick(again.left + 16, again.top + 16);
    Settle();
    EXPECT_FALSE(IsIconic(docs_[2]));
    // The first document is still an icon, so its title remains.
    EXPECT_EQ(OwnedChildren(), 1);
}

// Icons and their whole titles (four lines at most) fit inside the client,
// in rows from the bottom up.
TEST_F(MdiTest, IconsAndTheirWholeTitlesFitInTheClient) {
    SetWindowText(docs_[0], "Mary's horoscope for 12/20/2026");
    RECT clientRect;
    GetWindowRect(client, &clientRect);
    // Enough icons for two rows.
    std::vector<HWND> all(docs_, docs_ + 3);
    // Eleven icons in all with SetUp's three. The names differ, because the titles are looked up
    // by their text below.
    for (int i = 0; i < 8; ++i)
        all.push_back(Create(("Birth Information " + std::to_string(i)).c_str(), 0, 0, 200, 100));
    Settle();
    for (HWND doc : all)
        SendMessage(doc, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    SendMessage(client, WM_MDIACTIVATE, docs_[0], 0);
    SendMessage(client, WM_MDIICONARRANGE, 0, 0);
    Settle();
    std::vector<int> rows;
    for (HWND doc : all) {
        const RECT icon = Rect(doc);
        char text[128];
        GetWindowText(doc, text, sizeof text);
        const RECT title = Rect(FindByClass("#32772", text));
        EXPECT_LE(title.bottom, clientRect.bottom) << text;
        EXPECT_GE(icon.top, clientRect.top) << text;
        EXPECT_EQ(title.top, icon.bottom + 2) << text;
        // Icons in one row share the same top, so the distinct tops are the rows.
        if (std::find(rows.begin(), rows.end(), icon.top) == rows.end())
            rows.push_back(icon.top);
    }
    ASSERT_EQ(rows.size(), 2u);
    // The long title takes four lines, and the row above clears it.
    const RECT longTitle = Rect(FindByClass("#32772", "Mary's horoscope for 12/20/2026"));
    EXPECT_GE(longTitle.bottom - longTitle.top, 4 * 12);
    // The tops of the two rows must be an icon, the 2-pixel gap and the long title apart. With an
    // icon of 32 pixels and a title of 48 that makes at least 82.
    EXPECT_GE(std::max(rows[0], rows[1]) - std::min(rows[0], rows[1]),
              GetSystemMetrics(SM_CYICON) + longTitle.bottom - longTitle.top + 2);
}

TEST_F(MdiTest, AnIconThatRefusesToOpenStaysAnIcon) {
    SendMessage(docs_[1], WM_SYSCOMMAND, SC_MINIMIZE, 0);
    mayOpen = false;
    // The client asks the document through WM_QUERYOPEN before opening it, and the refusal has to
    // leave it an icon.
    SendMessage(client, WM_MDIRESTORE, docs_[1], 0);
    EXPECT_TRUE(IsIconic(docs_[1]));
    mayOpen = true;
    SendMessage(client, WM_MDIRESTORE, docs_[1], 0);
    EXPECT_FALSE(IsIconic(docs_[1]));
}

TEST_F(MdiTest, TileAndCascadeFromTheWindowMenu) {
    ChooseFromWindowMenu(0);
    ASSERT_FALSE(ui::Log().commands.empty());
    EXPECT_EQ(ui::Log().commands.back(), kTile);
    RECT area;
    GetWindowRect(client, &area);
    // Three windows tile side by side over the whole client.
    int width = 0;
    for (HWND doc : docs_) {
        const RECT r = Rect(doc);
        EXPECT_EQ(r.top, area.top);
        EXPECT_EQ(r.bottom, area.bottom);
        width += r.right - r.left;
        for (HWND other : docs_) {
            const RECT o = Rect(other);
            if (other != doc) {
                // Two spans are apart when the greater left edge is not below the lesser right
                // edge. For 0 to 200 and 200 to 400 that is 200 against 200: touching is allowed,
                // overlapping is not.
                EXPECT_GE(std::max(r.left, o.left), std::min(r.right, o.right)) << "overlap";
            }
        }
    }
    EXPECT_EQ(width, area.right - area.left);
    ui::SaveShot("mdi-tiled");
    ChooseFromWindowMenu(1);
    EXPECT_EQ(ui::Log().commands.back(), kCascade);
    // Cascaded, each lies one caption further down and right; the active
    // window, on top, lies furthest.
    const RECT top = Rect(Active());
    for (HWND doc : docs_) {
        const RECT r = Rect(doc);
        // The offsets from the client's corner are equal across and down, so the windows lie on a
        // diagonal.
        EXPECT_EQ(r.left - area.left, r.top - area.top);
        EXPECT_LE(r.left, top.left);
    }
    // Without this, three windows piled up in the client's corner would pass the checks above.
    EXPECT_GT(top.left, area.left);
    ui::SaveShot("mdi-cascaded");
}

TEST_F(MdiTest, TheKeysSwitchAndCloseDocumentWindows) {
    // Ctrl+F6 walks the stack: the window below comes up, the one left goes under.
    PressKey(VK_F6, kControl);
    Settle();
    EXPECT_EQ(Active(), docs_[1]);
    PressKey(VK_F6, kControl);
    Settle();
    EXPECT_EQ(Active(), docs_[0]);
    PressKey(VK_F6, kControl);
    Settle();
    EXPECT_EQ(Active(), docs_[2]);
    PressKey(VK_F6, kControl | kShift);
    Settle();
    EXPECT_EQ(Active(), docs_[0]);
    PressKey(VK_F6, kControl);
    Settle();
    EXPECT_EQ(Active(), docs_[2]);
    PressKey(VK_F6, kControl);
    Settle();
    EXPECT_EQ(Active(), docs_[1]);
    PressKey(VK_F4, kControl);
    Settle();
    EXPECT_FALSE(IsWindow(docs_[1]));
    EXPECT_NE(Active(), 0);
    const HMENU windowMenu = GetSubMenu(menu_, 2);
    ASSERT_EQ(GetMenuItemCount(windowMenu), 4 + 1 + 2);
    char text[64];
    // The list closes up and is numbered anew: the third document moves from the digit 3 to 2.
    GetMenuString(windowMenu, 6, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&2 Document 3");
    // A window's entry in the list activates it.
    ChooseFromWindowMenu(5);
    EXPECT_EQ(Active(), docs_[0]);
    EXPECT_EQ(GetMenuState(windowMenu, 5, MF_BYPOSITION) & MF_CHECKED, MF_CHECKED);
}

TEST_F(MdiTest, ADocumentWindowIsDraggedByItsCaptionAndSizedByItsBorder) {
    const RECT before = Rect(docs_[0]);
    const POINT caption = Caption(docs_[0]);
    Drag(caption.x, caption.y, caption.x + 50, caption.y + 30);
    Settle();
    const RECT moved = Rect(docs_[0]);
    EXPECT_EQ(moved.left, before.left + 50);
    EXPECT_EQ(moved.top, before.top + 30);
    // The press on the caption also activates the window. That brings it to the top, so its right
    // border is free for the next drag.
    EXPECT_EQ(Active(), docs_[0]);
    // Gripped 2 pixels inside the right edge, within the 4-pixel border, and let go 38 beyond it:
    // 40 pixels of travel, so 240 becomes 280.
    Drag(moved.right - 2, (moved.top + moved.bottom) / 2, moved.right + 38,
         (moved.top + moved.bottom) / 2);
    Settle();
    const RECT sized = Rect(docs_[0]);
    EXPECT_EQ(sized.right - sized.left, 240 + 40);
    EXPECT_EQ(sized.left, moved.left);
}

TEST_F(MdiTest, ADoubleClickOnASystemBoxClosesItsWindow) {
    const RECT r = Rect(docs_[0]);
    DoubleClick(r.left + 12, r.top + 12);
    Settle();
    EXPECT_FALSE(IsWindow(docs_[0]));
    // The first click of the pair may open the system menu, but none may be left open.
    EXPECT_EQ(ui::OpenPopup(), 0);
    // Maximized, the box sits in front of the frame's bar.
    SendMessage(client, WM_MDIMAXIMIZE, docs_[1], 0);
    const POINT box = ui::BarItemCentre(frame_, 0);
    DoubleClick(box.x, box.y);
    Settle();
    EXPECT_FALSE(IsWindow(docs_[1]));
    // Unlike switching with Ctrl+F6, closing the maximized document does not pass the state on:
    // the remaining one is not maximized, so bar and caption are plain again.
    EXPECT_EQ(GetMenuItemCount(menu_), 4);
    EXPECT_EQ(Title(frame_), "Zodikon");
}

// The white inside of the system-menu box's bar: 10 pixels long on a
// top-level window, 6 on a document window.
int WhiteIn(const RECT& r) {
    int white = 0;
    // Right and bottom are exclusive, as usual for a RECT, and only pure white counts.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            white += PixelAt(x, y) == RGB(255, 255, 255);
    return white;
}

TEST_F(MdiTest, DocumentWindowsShowTheShortSystemBar) {
    const int f = GetSystemMetrics(SM_CXFRAME), size = GetSystemMetrics(SM_CXSIZE);
    const RECT frame = Rect(frame_), doc = Rect(docs_[2]);
    EXPECT_EQ(
        WhiteIn(RECT{frame.left + f, frame.top + f, frame.left + f + size - 1, frame.top + f + 18}),
        10);
    EXPECT_EQ(WhiteIn(RECT{doc.left + f, doc.top + f, doc.left + f + size - 1, doc.top + f + 18}),
              6);
    // Maximized, its box on the frame's menu bar keeps the short bar.
    SendMessage(client, WM_MDIMAXIMIZE, docs_[2], 0);
    Settle();
    EXPECT_EQ(WhiteIn(win16::user::BarItemOnScreen(frame_, 0)), 6);
}

// A disabled item is grey on the highlight bar too, and Enter on it does nothing.
TEST_F(MdiTest, AHighlightedDisabledItemStaysGreyAndIgnoresEnter) {
    PressKey(VK_SUBTRACT, kAlt);
    Settle();
    const HWND popup = ui::OpenPopup();
    ASSERT_NE(popup, 0);
    // Opening by key highlights the first item even when it is disabled. Restore is disabled here
    // because the document is neither maximized nor an icon.
    ASSERT_EQ(win16::user::HighlightedPopupItem(popup), 0) << "Restore, disabled";
    const RECT restore = win16::user::PopupItemOnScreen(popup, 0);
    int grey = 0, white = 0;
    for (int y = restore.top; y < restore.bottom; ++y)
        for (int x = restore.left; x < restore.right; ++x) {
            grey += PixelAt(x, y) == RGB(128, 128, 128);
            white += PixelAt(x, y) == RGB(255, 255, 255);
        }
    EXPECT_GT(grey, 20);
    // Grey text and not one white pixel: the highlight must not turn the item's text white.
    EXPECT_EQ(white, 0);
    ui::Log() = ui::MenuLog{};
    PressKey(VK_RETURN);
    Settle();
    EXPECT_EQ(ui::OpenPopup(), popup);
    EXPECT_TRUE(ui::Log().sysCommands.empty());
    // Enter left the menu open, so it is closed here before the test ends.
    PressKey(VK_ESCAPE);
    Settle();
}

TEST_F(MdiTest, TheSystemMenusMoveMovesTheWindowByTheKeys) {
    const RECT before = Rect(docs_[2]);
    PressKey(VK_SUBTRACT, kAlt);
    Settle();
    ASSERT_EQ(win16::user::PopupWindowMenu(ui::OpenPopup()), GetSystemMenu(docs_[2], FALSE));
    // M chooses Move, after which the arrow keys move the window by 8 pixels a press and Enter
    // puts it down.
    PressKey('M');
    PressKey(VK_RIGHT);
    PressKey(VK_DOWN);
    PressKey(VK_RETURN);
    Settle();
    EXPECT_EQ(ui::OpenPopup(), 0);
    EXPECT_EQ(Rect(docs_[2]).left, before.left + 8);
    EXPECT_EQ(Rect(docs_[2]).top, before.top + 8);
}

TEST_F(MdiTest, ClosingEveryWindowLeavesNoIconTitlesBehind) {
    SendMessage(docs_[0], WM_SYSCOMMAND, SC_MINIMIZE, 0);
    SendMessage(docs_[2], WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Settle();
    ASSERT_EQ(OwnedChildren(), 2);
    // As the program's Close All does: step over owned windows, destroy the rest.
    ShowWindow(client, SW_HIDE);
    // The search starts again from the first child in each round, because destroying a document
    // takes its icon title along and a remembered next window could be gone. The loop ends when no
    // window without an owner is left.
    for (;;) {
        HWND child = GetWindow(client, GW_CHILD);
        while (child && GetWindow(child, GW_OWNER))
            child = GetWindow(child, GW_HWNDNEXT);
        if (!child)
            break;
        SendMessage(client, WM_MDIDESTROY, child, 0);
    }
    ShowWindow(client, SW_SHOW);
    Settle();
    // A title that outlived its document would have been stepped over by the loop and would show
    // up here.
    EXPECT_EQ(GetWindow(client, GW_CHILD), 0);
    EXPECT_EQ(Active(), 0);
    // The separator goes with the last entry, leaving the popup's own four items.
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(menu_, 2)), 4);
}

TEST_F(MdiTest, SetMenuSwapsTheBarAndMovesTheWindowList) {
    const HMENU other = CreateMenu();
    const HMENU otherWindows = CreatePopupMenu();
    AppendMenu(otherWindows, MF_STRING, 900, "&Other");
    AppendMenu(other, MF_POPUP, otherWindows, "&Windows");
    // The low word is the new bar and the high word the popup that takes the window list. The
    // answer is the bar used before.
    const LRESULT previous = SendMessage(client, WM_MDISETMENU, 0, MAKELONG(other, otherWindows));
    EXPECT_EQ(previous, menu_);
    EXPECT_EQ(GetMenu(frame_), other);
    EXPECT_EQ(GetMenuItemCount(otherWindows), 1 + 1 + 3);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(menu_, 2)), 4);
    // The first bar goes back before the other is destroyed, so the frame is not left with a menu
    // that no longer exists.
    SendMessage(client, WM_MDISETMENU, 0, MAKELONG(menu_, GetSubMenu(menu_, 2)));
    EXPECT_EQ(GetMenu(frame_), menu_);
    EXPECT_EQ(GetMenuItemCount(otherWindows), 1);
    DestroyMenu(other);
}

} // namespace

// The frame of the program is small: a document window may cover the whole
// client while another is minimized over it. The title goes with its icon.
TEST_F(MdiTest, AnIconOverAWindowShowsItsTitle) {
    SetWindowPos(frame_, 0, 20, 20, 300, 300, SWP_NOZORDER);
    Settle();
    RECT area;
    GetClientRect(client, &area);
    SetWindowPos(docs_[0], 0, 0, 0, area.right, area.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessage(client, WM_MDIACTIVATE, docs_[2], 0);
    SendMessage(docs_[2], WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Settle();
    ASSERT_TRUE(IsIconic(docs_[2]));
    const HWND title = FindByClass("#32772", "Document 3");
    ASSERT_NE(title, 0);
    for (HWND shown : {docs_[2], title}) {
        const RECT r = Rect(shown);
        // WindowFromPoint gives the topmost window at the point, so the icon and its title must
        // both lie above the document that fills the client.
        EXPECT_EQ(WindowFromPoint(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}), shown)
            << Title(shown);
    }
    ui::SaveShot("mdi-icon-over-window");
}

// As the frame grows and shrinks, the icons keep to the client's bottom rows,
// their titles within view.
TEST_F(MdiTest, IconsFollowTheClientsBottomAsTheFrameIsSized) {
    for (HWND doc : docs_)
        SendMessage(doc, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    SendMessage(client, WM_MDIICONARRANGE, 0, 0);
    Settle();
    struct Size {
        int width;
        int height;
    };
    // The frame shrinks twice and then grows beyond its first size. Nothing asks for an
    // arrangement inside the loop, so the icons have to follow the sizing by themselves.
    for (Size size : {Size{600, 420}, Size{300, 260}, Size{240, 200}, Size{640, 470}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        SetWindowPos(frame_, 0, 0, 0, size.width, size.height, SWP_NOZORDER | SWP_NOMOVE);
        Settle();
        RECT clientRect;
        GetWindowRect(client, &clientRect);
        int lowest = clientRect.top;
        for (HWND doc : docs_) {
            const RECT icon = Rect(doc);
            const RECT title = Rect(FindByClass("#32772", Title(doc).c_str()));
            EXPECT_GE(icon.top, clientRect.top) << Title(doc);
            EXPECT_GE(icon.left, clientRect.left) << Title(doc);
            EXPECT_LE(icon.right, clientRect.right) << Title(doc);
            EXPECT_LE(title.bottom, clientRect.bottom) << Title(doc);
            EXPECT_EQ(title.top, icon.bottom + 2) << Title(doc);
            lowest = std::max<int>(lowest, title.bottom);
        }
        // The bottom row sits on the client's bottom edge.
        EXPECT_GT(lowest, clientRect.bottom - GetSystemMetrics(SM_CYICONSPACING));
    }
}
