// The combo box that a dialog template may name: it shows the chosen item,
// and the arrow keys and its arrow step through the items.
#include "control_fixture.h"

namespace {

using ui::Command;

class ComboBoxTest : public ui::ControlTest {};

TEST_F(ComboBoxTest, ShowsTheChosenItemAndStepsThroughTheItems) {
    HWND combo = Add("COMBOBOX", "", CBS_DROPDOWNLIST | WS_TABSTOP, 20, 20, 120, 100, 50);
    RECT r;
    GetWindowRect(combo, &r);
    EXPECT_LT(r.bottom - r.top, 40); // the field only; the list's room is not shown
    for (const char* s : {"Serious", "Silly"})
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, 1, 0), 1);
    EXPECT_EQ(ui::Text(combo), "Silly");
    char item[16];
    EXPECT_EQ(SendMessage(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(item)), 7);
    EXPECT_STREQ(item, "Serious");

    SetFocus(combo);
    Settle();
    commands.clear();
    Key(VK_UP);
    EXPECT_EQ(ui::Text(combo), "Serious");
    Key(VK_UP);                            // already the first
    Click(combo, r.right - r.left - 5, 5); // on the arrow
    EXPECT_EQ(ui::Text(combo), "Silly");
    std::vector<Command> changes;
    for (const Command& c : commands)
        if (c.code == CBN_SELCHANGE)
            changes.push_back(c);
    EXPECT_EQ(changes,
              (std::vector<Command>{{50, CBN_SELCHANGE, combo}, {50, CBN_SELCHANGE, combo}}));
    SendMessage(combo, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(ui::Text(combo), "");
}

} // namespace
