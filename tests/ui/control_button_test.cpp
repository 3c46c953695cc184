// Push buttons and owner-drawn buttons under the mouse and the keyboard.
#include "control_fixture.h"

namespace {

using namespace win16::automation;
using ui::Command;
using ui::DrawItem;

class ButtonTest : public ui::ControlTest {
  protected:
    std::vector<Command> Clicks(WORD id) const {
        std::vector<Command> out;
        for (const Command& c : commands)
            if (c.id == id && c.code == BN_CLICKED)
                out.push_back(c);
        return out;
    }
};

TEST_F(ButtonTest, ClicksWhenReleasedOverTheButton) {
    HWND button = Add("BUTTON", "&Go", BS_PUSHBUTTON | WS_TABSTOP, 20, 20, 80, 30, 7);
    Click(button, 40, 15);
    EXPECT_EQ(Clicks(7), (std::vector<Command>{{7, BN_CLICKED, button}}));
    EXPECT_EQ(GetFocus(), button);

    // Pressed, then dragged off before the release: no click.
    commands.clear();
    POINT in = OnScreen(button, 40, 15), out = OnScreen(button, 40, 80);
    Drag(in.x, in.y, out.x, out.y);
    Settle();
    EXPECT_TRUE(Clicks(7).empty());

    // Space presses the focused button, and its release clicks.
    Key(VK_SPACE);
    EXPECT_EQ(Clicks(7).size(), 1u);
}

TEST_F(ButtonTest, LooksPressedWhileHeld) {
    HWND button = Add("BUTTON", "Go", BS_PUSHBUTTON, 20, 20, 80, 30, 7);
    POINT inner = OnScreen(button, 2, 2);
    EXPECT_COLOUR(Pixel(inner.x, inner.y), RGB(255, 255, 255)); // raised: light edge
    POINT at = CentreOf(button);
    Press(at.x, at.y);
    Settle();
    // Pressed (and, having the focus, the default button with its thicker
    // outline): a shadow line inside the outline.
    EXPECT_COLOUR(Pixel(inner.x, inner.y), RGB(128, 128, 128));
    EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0) & 0x0004, 0x0004);
    Release(at.x, at.y);
    Settle();
    EXPECT_COLOUR(Pixel(inner.x, inner.y), RGB(255, 255, 255));
}

TEST_F(ButtonTest, AnOwnerDrawnButtonIsDrawnByItsParentAtEveryChange) {
    HWND other = Add("BUTTON", "Other", BS_PUSHBUTTON | WS_TABSTOP, 150, 20, 80, 30, 8);
    HWND button = Add("BUTTON", "&L", BS_OWNERDRAW | WS_TABSTOP, 20, 20, 80, 30, 9);
    drawn.clear();
    Click(button, 10, 10);
    SetFocus(other);
    Settle();
    InvalidateRect(button, nullptr, TRUE);
    Settle();
    std::vector<DrawItem> expected = {
        {9, 0, ODA_FOCUS, ODS_FOCUS},                 // the press takes the focus
        {9, 0, ODA_SELECT, ODS_SELECTED | ODS_FOCUS}, // pressed
        {9, 0, ODA_SELECT, ODS_FOCUS},                // released
        {9, 0, ODA_FOCUS, 0},                         // the focus went
        {9, 0, ODA_DRAWENTIRE, 0},                    // drawn again whole
    };
    std::vector<DrawItem> got;
    for (const DrawItem& d : drawn)
        if (d.id == 9)
            got.push_back(d);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(Clicks(9).size(), 1u);
    // The parent drew on the button's surface: black while pressed, white now.
    POINT p = CentreOf(button);
    EXPECT_COLOUR(Pixel(p.x, p.y), RGB(255, 255, 255));
}

} // namespace
