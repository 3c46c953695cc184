// The two picture buttons of the Birth Information window: the quiet picture
// at a complete drawing, the lit one on a raised frame at every focus change
// and on a pressed frame at every change of the pressed state.
#include <vector>

#include "records/birth_info_window.h"
#include "shell/shell.h"
#include "shell_program.h"

namespace ui {
namespace {

namespace automation = win16::automation;

constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Grey = RGB(128, 128, 128);

class PictureButtonTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        StartProgram();
        info_ = Document(IDM_BIRTH_INFO);
        ASSERT_NE(info_, 0);
    }
    // What the button shows: its middle row, and its top-left and right-edge
    // pixels that tell a raised frame from a pressed one.
    struct Look {
        std::vector<COLORREF> middle;
        COLORREF topLeft, rightEdge;
        bool raised() const { return topLeft == White && rightEdge == Grey; }
        bool pressed() const { return topLeft == Grey && rightEdge == White; }
    };
    Look LookOf(WORD id) {
        HWND button = GetDlgItem(info_, id);
        RECT r;
        GetClientRect(button, &r);
        HDC dc = GetDC(button);
        Look look;
        for (int x = 0; x < r.right; ++x)
            look.middle.push_back(GetPixel(dc, x, r.bottom / 2));
        look.topLeft = GetPixel(dc, 0, 0);
        look.rightEdge = GetPixel(dc, r.right - 1, r.bottom / 2);
        ReleaseDC(button, dc);
        return look;
    }
    void Focus(WORD id) {
        SetFocus(GetDlgItem(info_, id));
        Settle();
    }

    HWND info_ = 0;
};

TEST_F(PictureButtonTest, FocusChangesLightThePictureUntilItIsDrawnAfresh) {
    for (WORD id : {IDC_HOROSCOPE_BUTTON, IDC_BIRTHPLACE_BUTTON}) {
        Look quiet = LookOf(id);
        EXPECT_TRUE(quiet.raised()) << id;
        Focus(id);
        Look lit = LookOf(id);
        EXPECT_TRUE(lit.raised()) << id;
        EXPECT_NE(lit.middle, quiet.middle) << id << ": the lit picture";
        Focus(IDC_NAME);
        EXPECT_EQ(LookOf(id).middle, lit.middle) << id << ": still lit after losing the focus";
        InvalidateRect(GetDlgItem(info_, id), nullptr, TRUE);
        Settle();
        EXPECT_EQ(LookOf(id).middle, quiet.middle) << id << ": quiet again";
    }
}

TEST_F(PictureButtonTest, PressingShowsThePressedFrameWithTheLitPicture) {
    Look quiet = LookOf(IDC_HOROSCOPE_BUTTON);
    POINT centre = automation::CentreOf(GetDlgItem(info_, IDC_HOROSCOPE_BUTTON));
    automation::Press(centre.x, centre.y);
    Settle();
    Look down = LookOf(IDC_HOROSCOPE_BUTTON);
    EXPECT_TRUE(down.pressed());
    EXPECT_NE(down.middle, quiet.middle);
    // Coming up is a selection change too, and draws the same pressed look:
    // here the mouse leaves the button before it is let go, so there is no
    // click.
    POINT away = automation::CentreOf(GetDlgItem(info_, IDC_SUN_SIGN_TEXT));
    automation::MoveMouse(away.x, away.y);
    automation::Release(away.x, away.y);
    Settle();
    EXPECT_TRUE(LookOf(IDC_HOROSCOPE_BUTTON).pressed());
    EXPECT_EQ(LookOf(IDC_HOROSCOPE_BUTTON).middle, down.middle);
    Focus(IDC_NAME);
    EXPECT_TRUE(LookOf(IDC_HOROSCOPE_BUTTON).raised()) << "a focus change draws it raised";
}

} // namespace
} // namespace ui
