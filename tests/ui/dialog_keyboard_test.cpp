// The dialog manager: Tab order, mnemonics, Enter and Escape, the default
// button that follows the focus, arrows within groups, the focus kept across
// activations, WM_NEXTDLGCTL and the dialog item helpers.
#include "control_fixture.h"

namespace {

using namespace win16::automation;
using ui::Command;

class DialogTest : public ui::ControlTest {
  protected:
    // The order of the Add calls is the order Tab and the arrows follow, so moving one changes
    // what the tests expect. The clear comes last so that no command sent while the controls were
    // being made is counted.
    void SetUp() override {
        ControlTest::SetUp();
        Add("STATIC", "&Name", SS_LEFT, 10, 10, 60, 16, 100);
        name = Add("EDIT", "Ada", WS_BORDER | WS_TABSTOP, 80, 10, 150, 23, 701);
        Add("STATIC", "Birth &Date", SS_LEFT, 10, 40, 60, 16, 101);
        date = Add("EDIT", "", WS_BORDER | WS_TABSTOP, 80, 40, 80, 23, 702);
        disabled = Add("EDIT", "", WS_BORDER | WS_TABSTOP | WS_DISABLED, 170, 40, 60, 23, 703);
        picture = Add("BUTTON", "&L", BS_OWNERDRAW | WS_TABSTOP, 80, 70, 150, 23, 721);
        plain = Add("BUTTON", "&Plain", BS_PUSHBUTTON, 240, 70, 60, 23, 722);
        ok = Add("BUTTON", "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 80, 200, 80, 30, 517);
        cancel = Add("BUTTON", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, 180, 200, 80, 30, IDCANCEL);
        commands.clear();
    }
    // The low four bits of a button's style hold its type, so the other style bits must be masked
    // off before comparing.
    bool HasDefaultLook(HWND button) const {
        return (GetWindowLong(button, GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON;
    }
    // Leaves out the other notifications, such as those an edit field sends as it gains focus or
    // changes, so that tests can compare whole lists of clicks.
    std::vector<Command> Clicked() const {
        std::vector<Command> out;
        for (const Command& c : commands)
            if (c.code == BN_CLICKED)
                out.push_back(c);
        return out;
    }
    HWND name = 0, date = 0, disabled = 0, picture = 0, plain = 0, ok = 0, cancel = 0;
};

TEST_F(DialogTest, TabVisitsTheTabStopsInOrderAndSelectsAFieldsText) {
    SetFocus(name);
    Settle();
    // Five Tabs make a full round: the labels and plain have no WS_TABSTOP, disabled cannot take
    // the focus, and the fifth wraps from cancel to name.
    const HWND forward[] = {date, picture, ok, cancel, name};
    for (HWND expected : forward) {
        Key(VK_TAB);
        EXPECT_EQ(GetFocus(), expected);
    }
    // EM_GETSEL packs the start in the low word and the end in the high word; 0 and 3 cover all of
    // "Ada".
    LRESULT sel = SendMessage(name, EM_GETSEL, 0, 0);
    EXPECT_EQ(LOWORD(sel), 0);
    EXPECT_EQ(HIWORD(sel), 3);
    Key(VK_TAB, kShift);
    EXPECT_EQ(GetFocus(), cancel);
    Key(VK_TAB, kShift);
    EXPECT_EQ(GetFocus(), ok);
    // The search may start from a control that could not itself have the focus; it goes on from
    // that control's place in the order.
    EXPECT_EQ(GetNextDlgTabItem(dialog(), disabled, FALSE), picture);
}

TEST_F(DialogTest, MnemonicsMoveTheFocusOrPressTheButton) {
    SetFocus(ok);
    Settle();
    Key('D', kAlt); // a label gives the focus to the field after it
    EXPECT_EQ(GetFocus(), date);
    Type("n"); // in a field a letter is text
    EXPECT_EQ(ui::Text(date), "n");
    EXPECT_TRUE(Clicked().empty());

    // Alt makes C a mnemonic even though the focus is in a field, where the plain letter would be
    // typed.
    Key('C', kAlt);
    EXPECT_EQ(Clicked(), (std::vector<Command>{{IDCANCEL, BN_CLICKED, cancel}}));
    EXPECT_EQ(GetFocus(), cancel);
    commands.clear();
    // This relies on the focus that Alt+C left on cancel: a push button takes no text, so the
    // letter is matched against the mnemonics.
    Type("l"); // on a button a letter alone is enough
    EXPECT_EQ(Clicked(), (std::vector<Command>{{721, BN_CLICKED, picture}}));
    EXPECT_EQ(GetFocus(), picture);
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscapeCancels) {
    SetFocus(name);
    Settle();
    // From a field, Enter goes to the button with the default style, whose id here is 517 and not
    // IDOK, while Escape goes to IDCANCEL.
    Key(VK_RETURN);
    Key(VK_ESCAPE);
    std::vector<Command> expected = {{517, BN_CLICKED, ok}, {IDCANCEL, BN_CLICKED, cancel}};
    EXPECT_EQ(Clicked(), expected);

    // A focused push button is the default while it has the focus.
    commands.clear();
    SetFocus(cancel);
    Settle();
    EXPECT_TRUE(HasDefaultLook(cancel));
    EXPECT_FALSE(HasDefaultLook(ok));
    Key(VK_RETURN);
    EXPECT_EQ(Clicked(), (std::vector<Command>{{IDCANCEL, BN_CLICKED, cancel}}));
    // A field cannot be a default button, so the look returns to the dialog's own default.
    SetFocus(date);
    Settle();
    EXPECT_TRUE(HasDefaultLook(ok));
    EXPECT_FALSE(HasDefaultLook(cancel));

    EXPECT_EQ(SendMessage(dialog(), DM_GETDEFID, 0, 0), MAKELONG(517, DC_HASDEFID));
    // The new default takes the look at once, with the focus still in date, and needs no
    // WS_TABSTOP to be chosen.
    SendMessage(dialog(), DM_SETDEFID, 722, 0);
    EXPECT_TRUE(HasDefaultLook(plain));
    EXPECT_FALSE(HasDefaultLook(ok));
    commands.clear();
    Key(VK_RETURN);
    EXPECT_EQ(Clicked(), (std::vector<Command>{{722, BN_CLICKED, plain}}));
}

TEST_F(DialogTest, EnterWithoutADefaultButtonSendsOk) {
    // With ok gone, no button has the default style and none has the id IDOK, so the command
    // carries a null control handle.
    DestroyWindow(ok);
    SetFocus(name);
    Settle();
    Key(VK_RETURN);
    EXPECT_EQ(Clicked(), (std::vector<Command>{{IDOK, BN_CLICKED, 0}}));
}

// A group runs from a control with WS_GROUP up to the next one that has it: A, B and C here, with
// D starting another. B and C are reached without being tab stops.
TEST_F(DialogTest, ArrowsMoveWithinAGroup) {
    HWND a = Add("BUTTON", "A", BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 10, 120, 40, 23, 801);
    HWND b = Add("BUTTON", "B", BS_PUSHBUTTON, 60, 120, 40, 23, 802);
    HWND c = Add("BUTTON", "C", BS_PUSHBUTTON, 110, 120, 40, 23, 803);
    Add("BUTTON", "D", BS_PUSHBUTTON | WS_GROUP, 160, 120, 40, 23, 804);
    SetFocus(a);
    Settle();
    Key(VK_DOWN);
    EXPECT_EQ(GetFocus(), b);
    Key(VK_RIGHT);
    EXPECT_EQ(GetFocus(), c);
    Key(VK_DOWN); // the group ends before D: round to its start
    EXPECT_EQ(GetFocus(), a);
    // Going back from the first of the group wraps to its last, C, and not to the controls made
    // before A.
    Key(VK_UP);
    EXPECT_EQ(GetFocus(), c);
    // A field keeps the arrows for its caret.
    SetFocus(name);
    Settle();
    Key(VK_DOWN);
    EXPECT_EQ(GetFocus(), name);
}

TEST_F(DialogTest, KeepsTheFocusAcrossActivationAndMovesItOnRequest) {
    SetFocus(date);
    Settle();
    SetFocus(dialog());
    Settle();
    EXPECT_EQ(GetFocus(), date); // the dialog hands the focus back to its control

    // With a zero lParam, wParam gives the direction: 0 for the next tab stop, anything else for
    // the previous. Both ways step over the disabled field between date and picture.
    PostMessage(dialog(), WM_NEXTDLGCTL, 0, 0);
    Settle();
    EXPECT_EQ(GetFocus(), picture);
    PostMessage(dialog(), WM_NEXTDLGCTL, 1, 0);
    Settle();
    EXPECT_EQ(GetFocus(), date);
    // A nonzero lParam makes wParam the handle of the control to focus, so the tab order plays no
    // part.
    SendMessage(dialog(), WM_NEXTDLGCTL, static_cast<WPARAM>(cancel), TRUE);
    EXPECT_EQ(GetFocus(), cancel);
}

TEST_F(DialogTest, ItemHelpers) {
    EXPECT_EQ(GetDlgItem(dialog(), 702), date);
    EXPECT_EQ(GetDlgItem(dialog(), 999), 0);
    EXPECT_EQ(GetDlgCtrlID(date), 702);
    SetDlgItemText(dialog(), 702, "12/25/60");
    // Six bytes hold five characters and the terminating null, so "12/25/60" is cut to "12/25" and
    // the count returned is 5.
    char buffer[6];
    EXPECT_EQ(GetDlgItemText(dialog(), 702, buffer, sizeof buffer), 5);
    EXPECT_STREQ(buffer, "12/25");
    // An unknown id empties the buffer, so the "12/25" of the call before does not linger.
    EXPECT_EQ(GetDlgItemText(dialog(), 999, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
    // Only the copy was cut: the field still holds all eight characters.
    EXPECT_EQ(SendDlgItemMessage(dialog(), 702, WM_GETTEXTLENGTH, 0, 0), 8);
    EXPECT_EQ(SendDlgItemMessage(dialog(), 999, WM_GETTEXTLENGTH, 0, 0), 0);
}

} // namespace
