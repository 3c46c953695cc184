// Every control in one dialog, in the grey look the program gives them, for
// looking at (ZODIKON_SCREENSHOTS keeps the screen at 1x and 2x) and for a few
// pixels that the classic look fixes.
#include "control_fixture.h"

namespace {

class GalleryTest : public ui::ControlTest {};

TEST_F(GalleryTest, EveryControlInTheClassicLook) {
    greyBrush = CreateSolidBrush(RGB(192, 192, 192));
    HWND ok = Add("BUTTON", "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 20, 200, 84, 38, IDOK);
    Add("BUTTON", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, 120, 200, 84, 38, IDCANCEL);
    Add("STATIC", "&Name", SS_LEFT, 20, 14, 60, 16, 100);
    HWND name = Add("EDIT", "Ada Lovelace", WS_BORDER | WS_TABSTOP, 80, 10, 200, 23, 101);
    HWND notes =
        Add("EDIT",
            "A multi-line read-only field wraps its words at the edge and scrolls "
            "with the bar at its right. It goes on for a few lines so that the bar "
            "has a thumb to show.",
            ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 20, 44, 260, 60, 102);
    HWND list =
        Add("LISTBOX", "", LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 20, 112, 160, 80, 103);
    for (const char* s : {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra"})
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    SendMessage(list, LB_SETCURSEL, 2, 0);
    HWND vertical = Add("SCROLLBAR", "", SBS_VERT, 300, 10, 17, 120, 104);
    HWND horizontal = Add("SCROLLBAR", "", SBS_HORZ, 220, 250, 160, 17, 106);
    SetScrollRange(vertical, SB_CTL, 0, 10, FALSE);
    SetScrollPos(vertical, SB_CTL, 3, TRUE);
    SetScrollRange(horizontal, SB_CTL, 0, 10, FALSE);
    SetScrollPos(horizontal, SB_CTL, 10, TRUE);
    HWND combo = Add("COMBOBOX", "", CBS_DROPDOWNLIST | WS_TABSTOP, 200, 112, 100, 120, 105);
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Serious"));
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    SetFocus(name);
    SendMessage(name, EM_SETSEL, 0, MAKELONG(4, 0xFFFF));
    Settle();
    (void)notes;

    // The default button's outline is two pixels thick, the other's one.
    POINT okCorner = OnScreen(ok, 1, 10);
    EXPECT_COLOUR(Pixel(okCorner.x, okCorner.y), RGB(0, 0, 0));
    EXPECT_COLOUR(Pixel(okCorner.x - 1, okCorner.y), RGB(0, 0, 0));
    // The selected words of the focused field show in the highlight colour.
    POINT selected = OnScreen(name, 60, 4);
    EXPECT_COLOUR(Pixel(selected.x, selected.y), GetSysColor(COLOR_HIGHLIGHT));
}

TEST_F(GalleryTest, FocusAndDisabledLooks) {
    greyBrush = CreateSolidBrush(RGB(192, 192, 192));
    HWND ok = Add("BUTTON", "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 20, 20, 84, 30, IDOK);
    HWND cancel = Add("BUTTON", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, 120, 20, 84, 30, IDCANCEL);
    Add("BUTTON", "&Help", BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 220, 20, 84, 30, 9);
    Add("EDIT", "Disabled text", WS_BORDER | WS_DISABLED, 20, 70, 160, 23, 10);
    Add("STATIC", "A label that wraps its words over two lines", SS_LEFT, 200, 70, 150, 40, 11);
    HWND list = Add("LISTBOX", "", LBS_NOTIFY | WS_BORDER | WS_TABSTOP, 20, 120, 160, 70, 12);
    for (const char* s : {"Serious", "Silly"})
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    SetFocus(list);
    Key(VK_DOWN);
    SetFocus(cancel);
    Settle();
    // The focused push button took the default look from OK.
    POINT okEdge = OnScreen(ok, 1, 10), cancelEdge = OnScreen(cancel, 1, 10);
    EXPECT_COLOUR(Pixel(okEdge.x, okEdge.y), RGB(255, 255, 255));
    EXPECT_COLOUR(Pixel(cancelEdge.x, cancelEdge.y), RGB(0, 0, 0));
}

} // namespace
