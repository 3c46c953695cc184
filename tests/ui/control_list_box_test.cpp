// List boxes: the items, the keyboard, type-ahead, the mouse, the
// notifications, and owner-drawn items of a measured height.
#include "control_fixture.h"

namespace {

using namespace win16::automation;
using ui::Command;
using ui::DrawItem;

const char* const kSigns[] = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                              "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

class ListBoxTest : public ui::ControlTest {
  protected:
    HWND MakeList(DWORD style = LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, WORD id = 30) {
        HWND list = Add("LISTBOX", "", style, 20, 20, 160, 100, id);
        for (const char* s : kSigns)
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        Settle();
        return list;
    }
    static int Selected(HWND list) {
        return static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0));
    }
    static std::string ItemText(HWND list, int i) {
        char buffer[64] = "";
        SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }
    int Count(WORD code) const {
        int n = 0;
        for (const Command& c : commands)
            n += c.code == code && c.id == 30;
        return n;
    }
};

TEST_F(ListBoxTest, KeepsItsItems) {
    HWND list = MakeList();
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 12);
    EXPECT_EQ(ItemText(list, 11), "Pisces");
    EXPECT_EQ(SendMessage(list, LB_GETTEXTLEN, 8, 0), 11);
    EXPECT_EQ(SendMessage(list, LB_GETTEXT, 12, 0), LB_ERR);
    EXPECT_EQ(Selected(list), LB_ERR);

    EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 3, 0), 3);
    EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 1, 0), 11);
    EXPECT_EQ(Selected(list), 2); // the selection follows its item
    EXPECT_EQ(ItemText(list, 2), "Cancer");
    SendMessage(list, LB_DELETESTRING, 2, 0);
    EXPECT_EQ(Selected(list), LB_ERR);
    EXPECT_EQ(
        SendMessage(list, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("sco")),
        5);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 0, 0), LB_ERR);
}

TEST_F(ListBoxTest, TheKeysMoveTheSelectionAndTypingFindsAnItem) {
    HWND list = MakeList();
    SetFocus(list);
    commands.clear();
    Key(VK_DOWN);
    EXPECT_EQ(Selected(list), 0);
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(Selected(list), 2);
    Key(VK_END);
    EXPECT_EQ(Selected(list), 11);
    EXPECT_GT(SendMessage(list, LB_GETTOPINDEX, 0, 0), 0); // scrolled to show it
    Key(VK_HOME);
    EXPECT_EQ(Selected(list), 0);
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 0);
    EXPECT_EQ(Count(LBN_SELCHANGE), 5);
    Key(VK_HOME);
    EXPECT_EQ(Count(LBN_SELCHANGE), 5); // no change, no notification

    Type("c");
    EXPECT_EQ(ItemText(list, Selected(list)), "Cancer");
    Type("c");
    EXPECT_EQ(ItemText(list, Selected(list)), "Capricorn"); // the same letter steps on
    AdvanceTicks(2000);
    Type("sc");
    EXPECT_EQ(ItemText(list, Selected(list)), "Scorpio"); // letters typed together narrow it
}

TEST_F(ListBoxTest, ClicksSelectAndADoubleClickTellsTheParent) {
    HWND list = MakeList();
    int h = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
    Click(list, 20, h * 2 + 2);
    EXPECT_EQ(GetFocus(), list);
    EXPECT_EQ(Selected(list), 2);
    EXPECT_EQ(Count(LBN_SELCHANGE), 1);
    DoubleClick(list, 20, h + 2);
    EXPECT_EQ(Selected(list), 1);
    EXPECT_EQ(Count(LBN_DBLCLK), 1);

    // Scrolled by its bar, the list shows later items under the same place.
    RECT r;
    GetWindowRect(list, &r);
    win16::automation::Click(r.right - 6, r.bottom - 6);
    Settle();
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 1);
}

TEST_F(ListBoxTest, OwnerDrawnItemsAreMeasuredOnceAndDrawnAtEachChange) {
    measuredHeight = 21;
    HWND list = Add("LISTBOX", "",
                    LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP, 20,
                    20, 160, 75, 30);
    EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, 0), 21);
    RECT client;
    GetClientRect(list, &client);
    EXPECT_EQ(client.bottom, 63); // whole items only: three of 21 pixels
    for (const char* s : {"Ada", "Grace", "Edsger", "Barbara"})
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    EXPECT_EQ(ItemText(list, 1), "Grace");
    Settle();
    SetFocus(list);
    Settle();
    drawn.clear();
    Key(VK_DOWN);
    Key(VK_DOWN);
    std::vector<DrawItem> expected = {
        // No selection yet: the first Down selects the item with the focus,
        // taking the focus off it and putting it back around the selection.
        {30, 0, ODA_FOCUS, 0},
        {30, 0, ODA_SELECT, ODS_SELECTED | ODS_FOCUS},
        {30, 0, ODA_FOCUS, ODS_SELECTED | ODS_FOCUS},
        // The second moves the focus off it, deselects it, and selects and
        // focuses the next.
        {30, 0, ODA_FOCUS, ODS_SELECTED},
        {30, 0, ODA_SELECT, 0},
        {30, 1, ODA_SELECT, ODS_SELECTED | ODS_FOCUS},
        {30, 1, ODA_FOCUS, ODS_SELECTED | ODS_FOCUS},
    };
    EXPECT_EQ(drawn, expected);
}

} // namespace
