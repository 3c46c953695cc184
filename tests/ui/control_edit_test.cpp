// Edit fields as a user meets them: typing, moving and selecting with the
// keys and the mouse, the clipboard, the notifications, a subclass that
// passes and injects characters, and a long read-only text that scrolls.
#include <string>

#include "control_fixture.h"

namespace {

using namespace win16::automation;

// Fields made by AddField without changes share one rectangle, so tests that hold two of them
// switch with SetFocus rather than with the mouse.
class EditTest : public ui::ControlTest {
  protected:
    HWND AddField(const char* text = "", WORD id = 10) {
        return Add("EDIT", text, WS_BORDER | WS_TABSTOP, 20, 20, 200, 23, id);
    }
    // EM_GETSEL answers with the start in the low word and the end in the high word, the end being
    // one past the last selected character. An equal pair is a bare caret.
    static std::pair<int, int> Selection(HWND edit) {
        LRESULT sel = SendMessage(edit, EM_GETSEL, 0, 0);
        return {LOWORD(sel), HIWORD(sel)};
    }
};

// One clipboard runs through the whole test: Ctrl+C puts "world" there, Shift+Del later puts "ello
// there" in its place, and both pastes into the second field must give the later text. The steps
// therefore depend on their order.
TEST_F(EditTest, TypingSelectingAndCopyingWithTheKeyboard) {
    HWND first = AddField("", 10);
    HWND second = Add("EDIT", "", WS_BORDER | WS_TABSTOP, 20, 60, 200, 23, 11);
    SetFocus(first);
    Settle();
    Type("Hello world");
    EXPECT_EQ(ui::Text(first), "Hello world");

    Key(VK_LEFT, kControl | kShift); // selects "world"
    EXPECT_EQ(Selection(first), std::make_pair(6, 11));
    Key('C', kControl);
    Type("there");
    EXPECT_EQ(ui::Text(first), "Hello there");
    Key(VK_HOME);
    Key(VK_DELETE);
    Type("J");
    EXPECT_EQ(ui::Text(first), "Jello there");
    // The caret stands after the typed "J", at 1, so Shift+End takes the remaining ten characters
    // of "Jello there", 1 to 11.
    Key(VK_END, kShift);
    EXPECT_EQ(Selection(first), std::make_pair(1, 11));
    Key(VK_DELETE, kShift); // Shift+Del cuts
    EXPECT_EQ(ui::Text(first), "J");
    Type("\b");
    EXPECT_EQ(ui::Text(first), "");

    Key(VK_TAB);
    EXPECT_EQ(GetFocus(), second);
    Key('V', kControl); // the cut text, Shift+Del having replaced "world"
    EXPECT_EQ(ui::Text(second), "ello there");
    // The first paste leaves nothing selected, so this one adds the text a second time instead of
    // replacing it.
    Key(VK_INSERT, kShift);
    EXPECT_EQ(ui::Text(second), "ello thereello there");
}

TEST_F(EditTest, UndoesTheLastChange) {
    HWND edit = AddField();
    SetFocus(edit);
    EXPECT_FALSE(SendMessage(edit, EM_CANUNDO, 0, 0));
    Type("abc");
    EXPECT_TRUE(SendMessage(edit, EM_CANUNDO, 0, 0));
    Key('Z', kControl); // the typed run is one change
    EXPECT_EQ(ui::Text(edit), "");
    Key('Z', kControl); // and undoing again brings it back
    EXPECT_EQ(ui::Text(edit), "abc");
    // Home puts the caret in front, so the typed "x" makes "xabc", a new change for Alt+Backspace
    // to take back. The deletion after it is undone by message, which makes three ways to the same
    // undo.
    Key(VK_HOME);
    Type("x");
    Key(VK_BACK, kAlt);
    EXPECT_EQ(ui::Text(edit), "abc");
    Key(VK_END, kShift);
    Key(VK_DELETE);
    SendMessage(edit, WM_UNDO, 0, 0);
    EXPECT_EQ(ui::Text(edit), "abc");
}

TEST_F(EditTest, TellsItsParentOfFocusAndChangesInTheSixteenBitPacking) {
    HWND edit = AddField("", 10);
    HWND other = AddField("", 11);
    // Cleared after both fields exist, so that only what focus and typing cause is compared. The
    // filter on id 10 below drops the other field's own focus notice.
    commands.clear();
    SetFocus(edit);
    Type("a");
    SetFocus(other);
    Settle();
    std::vector<ui::Command> forEdit;
    for (const ui::Command& c : commands)
        if (c.id == 10)
            forEdit.push_back(c);
    // The order counts as well as the contents: EN_UPDATE comes before EN_CHANGE for the one typed
    // character, and the focus notices enclose them.
    std::vector<ui::Command> expected = {{10, EN_SETFOCUS, edit},
                                         {10, EN_UPDATE, edit},
                                         {10, EN_CHANGE, edit},
                                         {10, EN_KILLFOCUS, edit}};
    EXPECT_EQ(forEdit, expected);
}

TEST_F(EditTest, SelectsWithTheMouse) {
    HWND edit = AddField("alpha beta gamma");
    RECT format;
    SendMessage(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    int y = format.top + 5;
    POINT from = OnScreen(edit, format.left, y);
    // The field is wider than its text, so the drag ends past the last letter and the selection
    // stops at the text's length, 16.
    POINT to = OnScreen(edit, format.right - 1, y);
    Drag(from.x, from.y, to.x, to.y);
    Settle();
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(Selection(edit), std::make_pair(0, 16));
    // DoubleClick takes a window and a point inside it, unlike Drag above, which takes screen
    // points. The word is selected without the space after it, hence 0 to 5.
    DoubleClick(edit, format.left + 2, y); // on "alpha"
    EXPECT_EQ(Selection(edit), std::make_pair(0, 5));
}

TEST_F(EditTest, AnswersTheTextAndSelectionMessages) {
    HWND edit = AddField("0123456789");
    char small[5];
    // The size counts the closing NUL: a buffer of 5 receives four characters, and the answer is
    // 4.
    EXPECT_EQ(SendMessage(edit, WM_GETTEXT, sizeof small, reinterpret_cast<LPARAM>(small)), 4);
    EXPECT_STREQ(small, "0123");
    EXPECT_EQ(SendMessage(edit, WM_GETTEXT, 0, reinterpret_cast<LPARAM>(small)), 0);
    EXPECT_EQ(SendMessage(edit, WM_GETTEXTLENGTH, 0, 0), 10);

    // In the 16-bit packing lParam holds the start in its low word and the end in its high word,
    // so -1 arrives as 0xFFFF.
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(2, 0xFFFF)); // -1: to the end
    EXPECT_EQ(Selection(edit), std::make_pair(2, 10));
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0xFFFF, 0)); // -1: no selection
    EXPECT_EQ(Selection(edit), std::make_pair(10, 10));

    SendMessage(edit, EM_LIMITTEXT, 12, 0);
    SetFocus(edit);
    int beeps = BeepCount();
    // The caret is still at 10 from the message above. With a limit of 12, "a" and "b" fit, and
    // "c" is refused with a single beep.
    Type("abc");
    EXPECT_EQ(ui::Text(edit), "0123456789ab");
    EXPECT_EQ(BeepCount(), beeps + 1);
}

// The character index under the left edge of a field's text, by a click.
int IndexAtLeftEdge(HWND edit) {
    // The click puts the caret at the character it hits and drops any selection, so the start word
    // of EM_GETSEL is the index wanted. The caret stays there, so a caller that types on must move
    // it first, as the scrolling test does with End.
    RECT format;
    SendMessage(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    POINT p{format.left, format.top + 4};
    ClientToScreen(edit, &p);
    Click(p.x, p.y);
    RunUntilIdle();
    return LOWORD(SendMessage(edit, EM_GETSEL, 0, 0));
}

TEST_F(EditTest, AFieldScrollsSidewaysToKeepTheCaretInView) {
    HWND edit = Add("EDIT", "", WS_BORDER | WS_TABSTOP, 20, 20, 62, 23, 10);
    RECT format;
    SendMessage(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    int room = format.right - format.left;
    // A text exactly as wide as the field shows whole, the caret after it.
    HDC dc = GetDC(edit);
    // GetTextExtent packs the width into the low word and the height into the high word.
    int one = LOWORD(GetTextExtent(dc, "1", 1)), slash = LOWORD(GetTextExtent(dc, "/", 1));
    ReleaseDC(edit, dc);
    std::string exact;
    // Looks for a count of "1" that leaves a width divisible by that of "/". If room were 54, "1"
    // 7 wide and "/" 4, counts 0 and 1 would leave 54 and 47, which do not divide, and 2 would
    // leave 40: two ones and ten slashes. When no mix fits, exact stays empty and the assertion
    // below ends the test.
    for (int ones = 0; ones * one <= room && exact.empty(); ++ones)
        if ((room - ones * one) % slash == 0)
            exact = std::string(static_cast<std::size_t>(ones), '1') +
                    std::string(static_cast<std::size_t>((room - ones * one) / slash), '/');
    ASSERT_FALSE(exact.empty());
    SetFocus(edit);
    Type(exact);
    EXPECT_EQ(IndexAtLeftEdge(edit), 0);

    // Typed on past the edge, the start goes out of view; Home brings it back.
    Key(VK_END);
    Type("123456");
    EXPECT_GT(IndexAtLeftEdge(edit), 0);
    Key(VK_HOME);
    EXPECT_EQ(IndexAtLeftEdge(edit), 0);
}

// The way the program filters what is typed into its date fields: the
// subclass sees each character, refuses some, and types a separator itself.
WNDPROC editProc = nullptr;
// The length is read before the character goes in, so 1 and 4 mean that the second digit of a pair
// is arriving. "1" and "2" give "12/", then "2" and "5" find lengths 3 and 4 and give "12/25/".
// The slash goes straight to editProc, because this procedure would refuse it as no digit.
// Backspace, 8, passes but never adds a slash.
LRESULT DateFieldProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHAR) {
        int n = GetWindowTextLength(hwnd);
        if (wParam != 8 && (wParam < '0' || wParam > '9')) {
            MessageBeep(0);
            return 0;
        }
        LRESULT r = CallWindowProc(editProc, hwnd, message, wParam, lParam);
        if (wParam != 8 && (n == 1 || n == 4))
            CallWindowProc(editProc, hwnd, WM_CHAR, '/', lParam);
        return r;
    }
    return CallWindowProc(editProc, hwnd, message, wParam, lParam);
}

TEST_F(EditTest, ASubclassPassesAndInjectsCharacters) {
    HWND edit = AddField();
    editProc = reinterpret_cast<WNDPROC>(
        SetWindowLong(edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(DateFieldProc)));
    SetFocus(edit);
    int beeps = BeepCount();
    // The "x" arrives when the field holds "12/" and is dropped with a beep, leaving the length at
    // 3, so the later slash still falls in its place.
    Type("12x2560");
    EXPECT_EQ(ui::Text(edit), "12/25/60");
    EXPECT_EQ(BeepCount(), beeps + 1);
}

TEST_F(EditTest, AReadOnlyField) {
    HWND edit = Add("EDIT", "fixed", ES_READONLY | WS_BORDER | WS_TABSTOP, 20, 20, 200, 23, 10);
    SetFocus(edit);
    int beeps = BeepCount();
    Type("x\b");
    EXPECT_EQ(ui::Text(edit), "fixed");
    // Typing and Backspace are each refused with a beep, while selecting and copying below still
    // work.
    EXPECT_EQ(BeepCount(), beeps + 2);
    Key(VK_END, kShift);
    Key('C', kControl);
    SetFocus(AddField("", 11));
    Key('V', kControl);
    EXPECT_EQ(ui::Text(GetFocus()), "fixed");
}

TEST_F(EditTest, EnterGoesToTheDialogUnlessAFieldWantsItForNewLines) {
    HWND notes = Add("EDIT", "", ES_MULTILINE | WS_BORDER | WS_TABSTOP, 20, 20, 200, 60, 10);
    HWND lines = Add("EDIT", "", ES_MULTILINE | ES_WANTRETURN | WS_BORDER | WS_TABSTOP, 20, 100,
                     200, 60, 11);
    SetFocus(notes);
    Type("a\rb");
    EXPECT_EQ(ui::Text(notes), "ab");
    // The command for IDOK is expected with window 0, since this test adds no button of that id.
    ui::Command ok{IDOK, BN_CLICKED, 0};
    EXPECT_NE(std::find(commands.begin(), commands.end(), ok), commands.end());
    SetFocus(lines);
    Type("a\rb");
    EXPECT_EQ(ui::Text(lines), "a\r\nb");
    EXPECT_EQ(SendMessage(lines, EM_GETLINECOUNT, 0, 0), 2);
}

TEST_F(EditTest, PaintsInTheColoursItsParentChooses) {
    greyBrush = CreateSolidBrush(RGB(192, 192, 192));
    HWND edit = AddField("");
    // Emptied once the field exists, so that the entry looked for below must come from the repaint
    // that follows.
    colourTypes.clear();
    InvalidateRect(edit, nullptr, TRUE);
    Settle();
    EXPECT_NE(std::find(colourTypes.begin(), colourTypes.end(), CTLCOLOR_EDIT), colourTypes.end());
    // The field is empty, so this point shows the background brush and no text.
    POINT inside = OnScreen(edit, 100, 10);
    EXPECT_COLOUR(Pixel(inside.x, inside.y), RGB(192, 192, 192));
}

class LongTextTest : public EditTest {
  protected:
    void SetUp() override {
        EditTest::SetUp();
        for (int i = 1; i <= 120; ++i)
            text += "Line " + std::to_string(i) + " of a report that is long enough.\r\n";
        ASSERT_GT(text.size(), 4096u);
        view = Add("EDIT", "", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER,
                   20, 20, 300, 160, 10);
        SetWindowText(view, text.c_str());
        Settle();
    }
    int Top() const { return static_cast<int>(SendMessage(view, EM_GETFIRSTVISIBLELINE, 0, 0)); }
    // A screen point on the vertical bar, 8 pixels in from the right edge. A y of zero or more
    // counts down from the top, a negative one up from the bottom, so -8 lies on the lower arrow.
    POINT Bar(int y) const {
        RECT r;
        GetWindowRect(view, &r);
        return POINT{r.right - 8, y >= 0 ? r.top + y : r.bottom + y};
    }
    std::string text;
    HWND view = 0;
};

TEST_F(LongTextTest, ScrollsWithTheBarTheWheelAndTheKeys) {
    int visible = 0;
    for (int lineTop = Top();
         visible < 100 && SendMessage(view, EM_LINEINDEX, lineTop + visible, 0) >= 0;)
        ++visible;
    EXPECT_EQ(Top(), 0);
    EXPECT_EQ(GetScrollPos(view, SB_VERT), 0);

    POINT down = Bar(-8); // the lower arrow
    win16::automation::Click(down.x, down.y);
    Settle();
    EXPECT_EQ(Top(), 1);
    EXPECT_EQ(GetScrollPos(view, SB_VERT), 1);

    // Held down, the arrow repeats until the button is let go.
    win16::automation::AdvanceTicksPerRead(5);
    win16::automation::HoldLeftButton(true);
    win16::automation::ReleaseLeftButtonAfter(1000);
    win16::automation::Press(down.x, down.y);
    Settle();
    win16::automation::Release(down.x, down.y);
    Settle();
    win16::automation::AdvanceTicksPerRead(0);
    int afterHold = Top();
    EXPECT_GT(afterHold, 5);

    POINT centre = CentreOf(view);
    // One notch of the wheel towards the user, -120, moves the text three lines.
    win16::automation::Wheel(centre.x, centre.y, -120);
    Settle();
    EXPECT_EQ(Top(), afterHold + 3);

    SetFocus(view);
    Key(VK_END, kControl);
    int maxTop = Top();
    EXPECT_GT(maxTop, 100);
    int lo, hi;
    GetScrollRange(view, SB_VERT, &lo, &hi);
    // The range counts possible top lines, not all lines: its end is the top line when the end of
    // the text is in view.
    EXPECT_EQ(hi, maxTop);
    Key(VK_PRIOR);
    EXPECT_LT(Top(), maxTop);

    // Dragging the thumb (found by its light edge in the grey track) to the
    // top of the track and beyond.
    RECT r;
    GetWindowRect(view, &r);
    // The search starts 17 pixels inside each end to pass over the arrow buttons, whose light
    // edges would match too. The first white pixel is the thumb's upper edge, and 4 more pixels
    // reach its body. -1 means that none was found.
    int x = r.right - 8, thumbY = -1;
    for (int y = r.top + 17; y < r.bottom - 17 && thumbY < 0; ++y)
        if (Pixel(x, y) == RGB(255, 255, 255))
            thumbY = y + 4;
    ASSERT_GE(thumbY, 0);
    // The drag ends 40 pixels above the window, and the position must stop at 0.
    Drag(x, thumbY, x, r.top - 40);
    Settle();
    EXPECT_EQ(Top(), 0);
    EXPECT_EQ(GetScrollPos(view, SB_VERT), 0);
}

} // namespace
