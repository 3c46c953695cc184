// Menus as the user handles them: the frame's bar from menu 200, popups opened
// with the mouse and with Alt and the keys, check marks, the system menu; and
// the menu objects read from templates, good and malformed.
#include <cstring>
#include <vector>

#include "menu_frame.h"
#include "user/menus/menu_object.h"
#include "user/menus/menu_window.h"

namespace {

using namespace win16::automation;
using ui::Log;

// Command ids as menu 200 defines them; they have to change together with the resource.
constexpr WORD kExit = 257;
constexpr WORD kSerious = 292;
constexpr WORD kSilly = 293;
constexpr WORD kTile = 288;

// Every test starts with an empty log and a shown 400 by 300 frame at (40, 40) that carries menu
// 200. Fixed coordinates in the tests rely on that placement.
class MenuTest : public ui::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // The log is static and outlives a test, so it is emptied before the frame exists and can
        // receive its first message.
        Log() = ui::MenuLog{};
        RegisterTestClass("MenuFrame", ui::MenuFrameProc, GetSysColorBrush(COLOR_WINDOW));
        menu_ = LoadMenu(0, MAKEINTRESOURCE(200));
        ASSERT_NE(menu_, 0);
        frame_ = CreateWindow("MenuFrame", "Zodikon", WS_OVERLAPPEDWINDOW, 40, 40, 400, 300, 0,
                              menu_, 0, nullptr);
        ShowWindow(frame_, SW_SHOWNORMAL);
        Settle();
    }
    void TearDown() override {
        UiTest::TearDown();
        DestroyWindow(frame_);
        DestroyMenu(menu_);
    }
    // The item is looked up again on each call, so the click still lands after the frame was
    // resized or its bar wrapped.
    void ClickBar(int index) {
        const POINT p = ui::BarItemCentre(frame_, index);
        Click(p.x, p.y);
        Settle();
    }
    // A popup must already be open. Separators count in the index: in File, Exit is 4 because the
    // separator takes 3.
    void ClickPopupItem(int index) {
        const POINT p = ui::OpenPopupItemCentre(index);
        Click(p.x, p.y);
        Settle();
    }
    // Both stay 0 until SetUp fills them. TearDown runs even when the assertion in SetUp fails,
    // and then it sees these zeros.
    HMENU menu_ = 0;
    HWND frame_ = 0;
};

TEST_F(MenuTest, TheTemplateGivesTheFourPopupsAndTheirItems) {
    ASSERT_EQ(GetMenuItemCount(menu_), 4);
    const HMENU file = GetSubMenu(menu_, 0);
    EXPECT_EQ(GetMenuItemCount(file), 5);
    EXPECT_EQ(GetMenuItemID(file, 0), 260u);
    EXPECT_EQ(GetMenuState(file, 3, MF_BYPOSITION) & MF_SEPARATOR, MF_SEPARATOR);
    EXPECT_EQ(GetMenuItemID(file, 4), kExit);
    // A popup's state carries its item count in the high byte.
    EXPECT_EQ(GetMenuState(menu_, 2, MF_BYPOSITION), (4u << 8) | MF_POPUP);
    char text[32];
    // The returned length counts the ampersand but not the closing zero: 1 + 11 = 12.
    EXPECT_EQ(GetMenuString(menu_, 1, text, sizeof text, MF_BYPOSITION), 12);
    EXPECT_STREQ(text, "&Preferences");
    // By command, the popups are searched.
    EXPECT_EQ(GetMenuString(menu_, kSilly, text, 5, MF_BYCOMMAND), 4);
    EXPECT_STREQ(text, "Sill");
    // A popup item has no command id, which is reported as 0xFFFF.
    EXPECT_EQ(GetMenuItemID(menu_, 0), 0xFFFFu);
}

TEST_F(MenuTest, CheckAndEnableReportThePreviousState) {
    EXPECT_EQ(CheckMenuItem(menu_, kSerious, MF_BYCOMMAND | MF_CHECKED),
              static_cast<int>(MF_UNCHECKED));
    // Relies on the call before it: the item was just checked, so the state returned now is
    // MF_CHECKED.
    EXPECT_EQ(CheckMenuItem(menu_, kSerious, MF_BYCOMMAND | MF_UNCHECKED),
              static_cast<int>(MF_CHECKED));
    EXPECT_EQ(EnableMenuItem(menu_, kTile, MF_BYCOMMAND | MF_GRAYED), static_cast<int>(MF_ENABLED));
    // Compared without a mask, so graying must leave no other flag set on the item.
    EXPECT_EQ(GetMenuState(menu_, kTile, MF_BYCOMMAND), MF_GRAYED);
    // No item has the id 9999. The failure value differs by function: -1 from CheckMenuItem,
    // 0xFFFF from GetMenuState.
    EXPECT_EQ(CheckMenuItem(menu_, 9999, MF_BYCOMMAND | MF_CHECKED), -1);
    EXPECT_EQ(GetMenuState(menu_, 9999, MF_BYCOMMAND), 0xFFFFu);
    // The four popups sit at positions 0 to 3, so 4 is the first position out of range.
    EXPECT_EQ(GetMenuState(menu_, 4, MF_BYPOSITION), 0xFFFFu);
}

TEST_F(MenuTest, ItemsAreAddedChangedAndRemoved) {
    // The list goes from 10, separator to 9, 10, separator by the insertion at position 0.
    // ModifyMenu then replaces 10 where it stands, giving 9, 11, separator: still three items.
    const HMENU popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING, 10, "&Ten");
    AppendMenu(popup, MF_SEPARATOR, 0, nullptr);
    InsertMenu(popup, 0, MF_BYPOSITION | MF_STRING, 9, "&Nine");
    ModifyMenu(popup, 10, MF_BYCOMMAND | MF_STRING | MF_CHECKED, 11, "&Eleven");
    ASSERT_EQ(GetMenuItemCount(popup), 3);
    EXPECT_EQ(GetMenuItemID(popup, 0), 9u);
    EXPECT_EQ(GetMenuItemID(popup, 1), 11u);
    EXPECT_EQ(GetMenuState(popup, 11, MF_BYCOMMAND), MF_CHECKED);
    EXPECT_TRUE(RemoveMenu(popup, 9, MF_BYCOMMAND));
    // The first call took the item out, so the same id is no longer found.
    EXPECT_FALSE(RemoveMenu(popup, 9, MF_BYCOMMAND));
    // A popup appended to a bar is destroyed with it.
    const HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, popup, "&More");
    EXPECT_EQ(GetSubMenu(bar, 0), popup);
    DestroyMenu(bar);
    EXPECT_FALSE(IsMenu(popup));
}

TEST_F(MenuTest, MalformedTemplatesMakeNoMenu) {
    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
    };
    // Each entry must yield 0. The parser is given the exact byte count, so it has to stop at that
    // length and not at a terminator; the empty entry may even pass a null pointer with size 0.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"header only", {0, 0, 0, 0}},
        {"wrong version", {1, 0, 0, 0, 0x80, 0, 1, 0, 'A', 0}},
        {"offset past the end", {0, 0, 200, 0}},
        {"text without its end", {0, 0, 0, 0, 0x80, 0, 1, 0, 'A', 'B'}},
        {"popup without items", {0, 0, 0, 0, 0x90, 0, 'P', 0}},
        {"no item marked last", {0, 0, 0, 0, 0, 0, 1, 0, 'A', 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(win16::user::ParseMenuTemplate(c.bytes.data(), c.bytes.size()), 0) << c.what;
    // Nesting deeper than any menu needs is refused rather than followed.
    std::vector<BYTE> deep = {0, 0, 0, 0};
    for (int i = 0; i < 40; ++i)
        deep.insert(deep.end(), {0x90, 0, 'P', 0});
    EXPECT_EQ(win16::user::ParseMenuTemplate(deep.data(), deep.size()), 0);
    // A well-formed template after the bad ones shows that the parser does not simply refuse
    // everything. The menu it makes belongs to the test, which destroys it.
    const std::vector<BYTE> good = {0, 0, 0, 0, 0x80, 0, 7, 0, 'A', '&', 'b', 0};
    const HMENU made = win16::user::ParseMenuTemplate(good.data(), good.size());
    ASSERT_NE(made, 0);
    EXPECT_EQ(GetMenuItemID(made, 0), 7u);
    DestroyMenu(made);
}

TEST_F(MenuTest, TheBarTakesItsHeightFromTheClientArea) {
    RECT window, client;
    GetWindowRect(frame_, &window);
    GetClientRect(frame_, &client);
    // AdjustWindowRect works outwards from a client area, here with TRUE for a menu bar. Only
    // sizes are compared, because the client rectangle starts at (0, 0) and the window's does not.
    RECT adjusted = client;
    AdjustWindowRect(&adjusted, WS_OVERLAPPEDWINDOW, TRUE);
    EXPECT_EQ(adjusted.right - adjusted.left, window.right - window.left);
    EXPECT_EQ(adjusted.bottom - adjusted.top, window.bottom - window.top);
    // The bar lies just under the caption, white, with a black line below.
    const POINT file = ui::BarItemCentre(frame_, 0);
    EXPECT_EQ(SendMessage(frame_, WM_NCHITTEST, 0, MAKELONG(file.x, file.y)), HTMENU);
    // Ten pixels in from the right edge is past the last item, so this reads the bare bar.
    EXPECT_COLOUR(Pixel(window.right - 10, file.y), RGB(255, 255, 255));
    POINT origin{0, 0};
    ClientToScreen(frame_, &origin);
    // One pixel above the client origin is the bottom row of the bar, where the black line runs.
    EXPECT_COLOUR(Pixel(origin.x + 5, origin.y - 1), RGB(0, 0, 0));
}

TEST_F(MenuTest, ANarrowFrameWrapsItsBarIntoRows) {
    // SWP_NOMOVE makes the two zeros for the position ignored; only the size of 170 by 200 takes
    // effect.
    SetWindowPos(frame_, 0, 0, 0, 170, 200, SWP_NOMOVE | SWP_NOZORDER);
    Settle();
    RECT window, client;
    GetWindowRect(frame_, &window);
    GetClientRect(frame_, &client);
    const int frame = GetSystemMetrics(SM_CXFRAME);
    // The client rectangle starts at 0, so its bottom is its height. Taking that and both frame
    // edges from the window height leaves the caption and the bar.
    const int above = (window.bottom - window.top) - client.bottom - 2 * frame;
    // Each row adds SM_CYMENU, but the last 2 pixels are added once for the whole bar: a single
    // row takes SM_CYMENU + 2, as the SetMenu test measures.
    EXPECT_EQ(above, GetSystemMetrics(SM_CYCAPTION) - 1 + 2 * GetSystemMetrics(SM_CYMENU) + 2);
    // "&Help" starts the second row, and a click there opens it.
    const POINT file = ui::BarItemCentre(frame_, 0);
    const POINT help = ui::BarItemCentre(frame_, 3);
    EXPECT_EQ(help.y - file.y, GetSystemMetrics(SM_CYMENU));
    Click(help.x, help.y);
    Settle();
    ASSERT_FALSE(Log().popupsOpened.empty());
    EXPECT_EQ(Log().popupsOpened.back(), GetSubMenu(menu_, 3));
    ui::SaveShot("menu-two-rows");
}

TEST_F(MenuTest, AClickOpensThePopupAndAnItemSendsItsCommand) {
    ClickBar(0);
    const HWND popup = ui::OpenPopup();
    ASSERT_NE(popup, 0);
    EXPECT_EQ(Log().initMenus, 1);
    ASSERT_EQ(Log().popupsOpened.size(), 1u);
    EXPECT_EQ(Log().popupsOpened[0], GetSubMenu(menu_, 0));
    // The popup hangs under its bar item, and the frame stays active.
    RECT r;
    GetWindowRect(popup, &r);
    const POINT file = ui::BarItemCentre(frame_, 0);
    EXPECT_GT(r.top, file.y);
    // The popup begins left of the item's centre, so it lines up with the item and not with the
    // mouse.
    EXPECT_LT(r.left, file.x);
    EXPECT_EQ(GetActiveWindow(), frame_);
    ui::SaveShot("menu-file-open");
    ClickPopupItem(4);
    EXPECT_EQ(ui::OpenPopup(), 0);
    ASSERT_EQ(Log().commands.size(), 1u);
    EXPECT_EQ(Log().commands[0], kExit);
    // Choosing an item ends the menu exactly once, with one close mark.
    EXPECT_EQ(Log().selectionsEnded, 1);
}

// A window that comes up or is raised while a popup is open (the help
// viewer over the frame) stays beneath the popup.
TEST_F(MenuTest, AnOpenPopupStaysAboveWindowsShownOrRaisedAfterIt) {
    ClickBar(0);
    const HWND popup = ui::OpenPopup();
    ASSERT_NE(popup, 0);
    RECT r;
    GetWindowRect(popup, &r);
    // A point near the popup's lower edge, sampled before the second window exists so that its
    // colour can be compared afterwards.
    const POINT inside{(r.left + r.right) / 2, r.bottom - 3};
    const COLORREF before = Pixel(inside.x, inside.y);
    // Owned by the frame and placed 20 pixels left of and above the popup, so the two overlap and
    // the order between them matters.
    const HWND viewer = CreateWindow("MenuFrame", "Help", WS_OVERLAPPEDWINDOW, r.left - 20,
                                     r.top - 20, 300, 200, frame_, 0, 0, nullptr);
    ShowWindow(viewer, SW_SHOWNORMAL);
    Settle();
    // Takes the first visible window without a parent, which counts on ListWindows going from top
    // to bottom.
    auto topmostShown = [] {
        for (const auto& w : ListWindows())
            if (w.parent == 0 && w.visible)
                return w.hwnd;
        // Written as HWND{0} because both returns of the lambda must deduce the same type.
        return HWND{0};
    };
    EXPECT_EQ(topmostShown(), popup);
    // Raises the viewer and then the frame explicitly; showing a new window is only one of the
    // ways to come to the top.
    SetWindowPos(viewer, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    BringWindowToTop(frame_);
    Settle();
    EXPECT_EQ(topmostShown(), popup);
    EXPECT_COLOUR(Pixel(inside.x, inside.y), before);
    DestroyWindow(viewer);
}

TEST_F(MenuTest, TheMouseSlidesAlongTheBarAndAClickElsewhereCloses) {
    ClickBar(0);
    const POINT window = ui::BarItemCentre(frame_, 2);
    // No button is pressed: while a popup is open, moving over another bar item is enough to
    // switch to its popup.
    MoveMouse(window.x, window.y);
    Settle();
    ASSERT_NE(ui::OpenPopup(), 0);
    EXPECT_EQ(Log().popupsOpened.back(), GetSubMenu(menu_, 2));
    // Clicking a separator chooses nothing; a click outside closes the menu.
    Click(300, 250);
    Settle();
    EXPECT_EQ(ui::OpenPopup(), 0);
    EXPECT_TRUE(Log().commands.empty());
    // The menu must give the mouse capture back on closing, or later mouse input would keep going
    // to the capturing window.
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(MenuTest, AltAndTheArrowKeysWalkTheBar) {
    PressKey(VK_MENU);
    Settle();
    // Alt alone highlights the first item without opening it.
    EXPECT_EQ(ui::OpenPopup(), 0);
    const POINT file = ui::BarItemCentre(frame_, 0);
    // The probe, 18 pixels left of and 6 below the item's centre, lies inside the item but off its
    // letters. It therefore shows the background: the highlight colour when selected, white when
    // not.
    EXPECT_COLOUR(Pixel(file.x - 18, file.y + 6), GetSysColor(COLOR_HIGHLIGHT));
    ui::SaveShot("menu-alt");
    // Left wraps round to the last item; F10 leaves the bar, and enters it again.
    PressKey(VK_LEFT);
    Settle();
    EXPECT_COLOUR(Pixel(file.x - 18, file.y + 6), RGB(255, 255, 255));
    PressKey(VK_F10);
    PressKey(VK_F10);
    Settle();
    EXPECT_COLOUR(Pixel(file.x - 18, file.y + 6), GetSysColor(COLOR_HIGHLIGHT));
    // Right moves from File to Preferences, and Down opens that popup with its first item
    // selected.
    PressKey(VK_RIGHT);
    PressKey(VK_DOWN);
    Settle();
    ASSERT_NE(ui::OpenPopup(), 0);
    EXPECT_EQ(Log().popupsOpened.back(), GetSubMenu(menu_, 1));
    // One more Down moves from the first item to the second, so Return sends kSilly and not
    // kSerious.
    PressKey(VK_DOWN);
    PressKey(VK_RETURN);
    Settle();
    ASSERT_EQ(Log().commands.size(), 1u);
    EXPECT_EQ(Log().commands[0], kSilly);
    EXPECT_EQ(ui::OpenPopup(), 0);
}

TEST_F(MenuTest, F10EntersAndLeavesTheBar) {
    const POINT file = ui::BarItemCentre(frame_, 0);
    PressKey(VK_F10);
    Settle();
    EXPECT_COLOUR(Pixel(file.x - 18, file.y + 6), GetSysColor(COLOR_HIGHLIGHT));
    PressKey(VK_F10);
    Settle();
    EXPECT_COLOUR(Pixel(file.x - 18, file.y + 6), RGB(255, 255, 255));
    // Leaving the bar sends the close mark even though no popup was ever opened.
    EXPECT_EQ(Log().selectionsEnded, 1);
}

TEST_F(MenuTest, MnemonicsOpenAndChooseAndEscapeStepsBack) {
    PressKey('W', kAlt);
    Settle();
    ASSERT_NE(ui::OpenPopup(), 0);
    EXPECT_EQ(Log().popupsOpened.back(), GetSubMenu(menu_, 2));
    // Escape closes the popup but keeps the bar; a second Escape leaves the menu.
    PressKey(VK_ESCAPE);
    Settle();
    EXPECT_EQ(ui::OpenPopup(), 0);
    // Still 0, as the close mark is sent when the whole menu is left, not when a popup closes.
    EXPECT_EQ(Log().selectionsEnded, 0);
    PressKey(VK_ESCAPE);
    Settle();
    EXPECT_EQ(Log().selectionsEnded, 1);
    // Alt+F then X: File, Exit.
    PressKey('F', kAlt);
    // Pressed without Alt, since an open popup takes plain letters as mnemonics.
    PressKey('X');
    Settle();
    ASSERT_EQ(Log().commands.size(), 1u);
    EXPECT_EQ(Log().commands[0], kExit);
    // Keys reach the frame again once the menu is closed.
    PressKey(VK_MENU);
    // The first Alt enters the bar and the second leaves it, so Alt+P below starts with no menu
    // active.
    PressKey(VK_MENU);
    Settle();
    EXPECT_FALSE(ui::OpenPopup());
    PressKey('P', kAlt);
    Settle();
    EXPECT_NE(ui::OpenPopup(), 0);
}

TEST_F(MenuTest, ACheckedItemShowsItsMark) {
    CheckMenuItem(menu_, kSerious, MF_BYCOMMAND | MF_CHECKED);
    EnableMenuItem(menu_, kSilly, MF_BYCOMMAND | MF_GRAYED);
    ClickBar(1);
    ASSERT_NE(ui::OpenPopup(), 0);
    ui::SaveShot("menu-preferences-checked");
    const RECT serious = win16::user::PopupItemOnScreen(ui::OpenPopup(), 0);
    const RECT silly = win16::user::PopupItemOnScreen(ui::OpenPopup(), 1);
    // Counts the black pixels in the leftmost columns of an item, where the check mark is drawn.
    // The comparison adds 1 for each match and 0 otherwise.
    auto blackIn = [](const RECT& r, int columns) {
        int count = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.left + columns; ++x)
                count += Pixel(x, y) == RGB(0, 0, 0);
        return count;
    };
    EXPECT_GT(blackIn(serious, 14), 8);
    // The unchecked item must leave its mark column free, which shows that the black counted above
    // comes from the mark.
    EXPECT_EQ(blackIn(silly, 14), 0);
    // The grayed item cannot be chosen.
    ClickPopupItem(1);
    EXPECT_TRUE(Log().commands.empty());
    // Works only because the click on the grayed item left the popup open; otherwise there would
    // be no item to locate.
    ClickPopupItem(0);
    ASSERT_EQ(Log().commands.size(), 1u);
    EXPECT_EQ(Log().commands[0], kSerious);
}

TEST_F(MenuTest, TheSystemMenuFitsTheWindowsState) {
    RECT r;
    GetWindowRect(frame_, &r);
    // Aims at the system menu box in the upper left corner of the caption.
    Click(r.left + 10, r.top + 12);
    Settle();
    const HWND popup = ui::OpenPopup();
    ASSERT_NE(popup, 0);
    // FALSE asks for the window's own system menu; TRUE would reset it to the default. The same
    // handle is read again below, after the window's state has changed.
    const HMENU system = GetSystemMenu(frame_, FALSE);
    EXPECT_EQ(GetMenuState(system, SC_RESTORE, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    EXPECT_EQ(GetMenuState(system, SC_MAXIMIZE, MF_BYCOMMAND) & MF_GRAYED, 0u);
    ui::SaveShot("menu-system");
    // Maximize by its mnemonic.
    PressKey('X');
    Settle();
    EXPECT_TRUE(IsZoomed(frame_));
    ASSERT_FALSE(Log().sysCommands.empty());
    // The window is really zoomed because MenuFrameProc passes WM_SYSCOMMAND on after logging it.
    EXPECT_EQ(Log().sysCommands.back(), SC_MAXIMIZE);
    // Opens the system menu again, this time over a maximized window, so Maximize must now be the
    // grayed item.
    PressKey(VK_SPACE, kAlt);
    Settle();
    EXPECT_EQ(GetMenuState(system, SC_MAXIMIZE, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    PressKey('R');
    Settle();
    EXPECT_FALSE(IsZoomed(frame_));
}

TEST_F(MenuTest, AWindowGetsItsClassMenuAndDestroysIt) {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszMenuName = MAKEINTRESOURCE(200);
    wc.lpszClassName = "WithClassMenu";
    ASSERT_NE(RegisterClass(&wc), 0);
    // The menu argument is 0, so the window loads the menu named by its class. The test holds no
    // handle of its own to free.
    const HWND w =
        CreateWindow("WithClassMenu", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, 0, 0, 0, nullptr);
    const HMENU menu = GetMenu(w);
    ASSERT_NE(menu, 0);
    EXPECT_EQ(GetMenuItemCount(menu), 4);
    DestroyWindow(w);
    EXPECT_FALSE(IsMenu(menu));
}

TEST_F(MenuTest, SetMenuChangesTheBarAndTheClientArea) {
    RECT before, after;
    GetClientRect(frame_, &before);
    // Detaching a menu does not destroy it, so menu_ can be put back below.
    SetMenu(frame_, 0);
    GetClientRect(frame_, &after);
    // At the frame's normal width the four items fit in one row, so the client area grows by one
    // SM_CYMENU and the 2 extra pixels.
    EXPECT_EQ(after.bottom - before.bottom, GetSystemMetrics(SM_CYMENU) + 2);
    EXPECT_EQ(GetMenu(frame_), 0);
    SetMenu(frame_, menu_);
    GetClientRect(frame_, &after);
    EXPECT_EQ(after.bottom, before.bottom);
}

} // namespace
