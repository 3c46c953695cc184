// Message boxes: modal over their owner, centred on it, answered by the
// keyboard, in the colours the owner gives them.
#include <cstdlib>

#include "control_fixture.h"

namespace {

using namespace win16::automation;

class MessageBoxTest : public ui::ControlTest {
  protected:
    static HWND Box() { return FindByClass("#32770"); }
    // With ZODIKON_SCREENSHOTS set, the screen while the box is up.
    static void KeepScreenshot(const char* name) {
        if (const char* dir = std::getenv("ZODIKON_SCREENSHOTS")) {
            std::string base = std::string(dir) + "/" + name;
            WriteScreenshot((base + ".png").c_str(), 1);
            WriteScreenshot((base + "@2x.png").c_str(), 2);
        }
    }
};

TEST_F(MessageBoxTest, IsModalOverItsOwnerAndAnsweredByEnter) {
    greyBrush = CreateSolidBrush(RGB(192, 192, 192));
    HWND field = Add("EDIT", "", WS_BORDER | WS_TABSTOP, 20, 20, 200, 23, 701);
    SetFocus(field);
    Settle();
    int beeps = BeepCount();
    bool checked = false;
    WhenIdle([&] {
        HWND box = Box();
        ASSERT_NE(box, 0);
        checked = true;
        EXPECT_FALSE(IsWindowEnabled(dialog()));
        EXPECT_EQ(ui::Text(box), ""); // an empty caption stays empty
        RECT b, d;
        GetWindowRect(box, &b);
        GetWindowRect(dialog(), &d);
        EXPECT_NEAR((b.left + b.right) / 2, (d.left + d.right) / 2, 1);
        EXPECT_NEAR((b.top + b.bottom) / 2, (d.top + d.bottom) / 2, 1);
        // The owner chose the box's background.
        EXPECT_NE(std::find(colourTypes.begin(), colourTypes.end(), CTLCOLOR_MSGBOX),
                  colourTypes.end());
        POINT corner{3, 3};
        ClientToScreen(box, &corner);
        EXPECT_COLOUR(Pixel(corner.x, corner.y), RGB(192, 192, 192));
        KeepScreenshot("MessageBox");
        // A click on the owner's field does not reach it; it beeps.
        POINT inField = CentreOf(field);
        win16::automation::Click(inField.x, inField.y);
        WhenIdle([box, field] {
            EXPECT_NE(GetFocus(), field);
            EXPECT_TRUE(IsChild(box, GetFocus()));
            PressKey(VK_RETURN);
        });
    });
    EXPECT_EQ(MessageBox(dialog(), "Please enter a name", "", MB_OK), IDOK);
    EXPECT_TRUE(checked);
    EXPECT_EQ(Box(), 0);
    EXPECT_TRUE(IsWindowEnabled(dialog()));
    EXPECT_EQ(GetFocus(), field);
    EXPECT_EQ(BeepCount(), beeps + 2); // the box's own, and the click on its owner
}

TEST_F(MessageBoxTest, ItsOwnerComesBackActiveAllAlongItsCaption) {
    HWND frame = CreateWindow("TestDialog", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 120, 100,
                              380, 270, 0, 0, 0, nullptr);
    Settle();
    WhenIdle([] { PressKey(VK_RETURN); });
    MessageBox(frame, "Sorry, I can't use this date", "", MB_OK);
    Settle();
    RECT r;
    GetWindowRect(frame, &r);
    // Away from the title, at both ends of the caption.
    for (int x : {r.left + 40, r.right - 60})
        EXPECT_COLOUR(Pixel(x, r.top + 8), GetSysColor(COLOR_ACTIVECAPTION)) << x;
}

TEST_F(MessageBoxTest, EscapeAndMnemonicsAnswerByTheButtonsItHas) {
    struct Case {
        UINT type;
        std::vector<int> keys; // pressed one per idle turn; letters are typed
        int answer;
    };
    const Case cases[] = {
        {MB_OK, {VK_ESCAPE}, IDOK},
        {MB_OKCANCEL, {VK_ESCAPE}, IDCANCEL},
        {MB_YESNO, {VK_ESCAPE, 'N'}, IDNO}, // no Cancel: Escape does nothing
        {MB_YESNOCANCEL | MB_DEFBUTTON2, {VK_RETURN}, IDNO},
        {MB_RETRYCANCEL | MB_ICONEXCLAMATION, {'R'}, IDRETRY},
    };
    for (const Case& c : cases) {
        for (int key : c.keys)
            WhenIdle([key] {
                if (key >= 'A' && key <= 'Z')
                    TypeText(std::string(1, static_cast<char>(key - 'A' + 'a')));
                else
                    PressKey(key);
            });
        EXPECT_EQ(MessageBox(dialog(), "Go on?", "Question", c.type), c.answer) << c.type;
        EXPECT_EQ(Box(), 0);
    }
}

// A run that does not care about the answers (fuzzing) has every box that
// waits answered by its default button, a box opened inside another's
// wait first; without asking, a box that waits with nothing to come is
// still the test's fault.
TEST_F(MessageBoxTest, AnsweredByTheirDefaultButtonWhenAskedFor) {
    AnswerMessageBoxes(true);
    EXPECT_EQ(MessageBox(dialog(), "Go on?", "Question", MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);
    EXPECT_EQ(MessageBox(dialog(), "Go on?", "Question", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
    EXPECT_EQ(MessageBox(dialog(), "Go on?", "Question", MB_RETRYCANCEL), IDRETRY);
    int inner = 0;
    WhenIdle([&] { inner = MessageBox(dialog(), "Inner", "", MB_YESNO | MB_DEFBUTTON2); });
    EXPECT_EQ(MessageBox(dialog(), "Outer", "", MB_OK), IDOK);
    EXPECT_EQ(inner, IDNO);
    EXPECT_EQ(Box(), 0);
    AnswerMessageBoxes(false);
    EXPECT_DEATH(MessageBox(dialog(), "Nobody answers", "", MB_OK), "none will come");
}

// A window of the dialog class made by something other than MessageBox (a
// dialog template naming the class) is no box: it leaves nothing that a
// later box, answered by its default button, would trip over.
TEST_F(MessageBoxTest, AWindowOfTheClassThatIsNoBoxIsPassedOver) {
    const HWND stranger =
        CreateWindow("#32770", "Not a box", WS_POPUP, 0, 0, 50, 50, dialog(), 0, 0, nullptr);
    ASSERT_NE(stranger, 0);
    DestroyWindow(stranger);
    AnswerMessageBoxes(true);
    EXPECT_EQ(MessageBox(dialog(), "Go on?", "Question", MB_OKCANCEL), IDOK);
    AnswerMessageBoxes(false);
}

TEST_F(MessageBoxTest, WrapsALongTextAndDisablesTheTopLevelWindowOfAChildOwner) {
    HWND child = Add("STATIC", "", SS_LEFT, 10, 10, 50, 20, 5);
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "word ";
    WhenIdle([&] {
        HWND box = Box();
        ASSERT_NE(box, 0);
        RECT b;
        GetWindowRect(box, &b);
        EXPECT_LE(b.right - b.left, 500); // unwrapped, the text would be three times as wide
        EXPECT_GT(b.bottom - b.top, 100); // several lines
        EXPECT_FALSE(IsWindowEnabled(dialog()));
        KeepScreenshot("MessageBoxLong");
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(MessageBox(child, text.c_str(), "Long", MB_OK | MB_ICONASTERISK), IDOK);
    EXPECT_TRUE(IsWindowEnabled(dialog()));
}

} // namespace
