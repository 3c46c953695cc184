// The arrow buttons and the file list items, drawn as their owner-drawing
// requests come: the arrows' black and white pictures by action and state,
// and a list item's colours, icon and focus rectangle.
#include <string>

#include "dialogs/mdi_dialog.h"
#include "dialogs/owner_draw.h"
#include "graphics_canvas.h"
#include "program/program.h"
#include "resources/ids.h"
#include "shell/shell.h"

namespace {

constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Black = RGB(0, 0, 0);

// Drives one owner-drawing procedure directly, with no program running. A test creates its
// control, sets draw_, calls Request for each drawing action and then reads the result back from
// the screen with Count. The canvas, the control and draw_ are shared state, so each Request draws
// over what the one before it left.
class OwnerDrawTest : public graphics_test::CanvasTest {
  protected:
    void SetUp() override {
        CanvasTest::SetUp();
        // The base set-up has to run first, since FaceBrush is read here to be the canvas
        // background.
        MakeCanvas(300, 120, FaceBrush);
    }
    // Asks for one drawing of the control, as the platform does.
    void Request(HWND control, UINT action, UINT state, UINT item = 0) {
        DRAWITEMSTRUCT request{};
        request.CtlID = static_cast<UINT>(GetDlgCtrlID(control));
        request.itemID = item;
        request.itemAction = action;
        request.itemState = state;
        request.hwndItem = control;
        GetClientRect(control, &request.rcItem);
        // A list item gets its own strip instead of the whole client area: item 1 takes rows 21 to
        // 41, as the bottom of 42 is exclusive. In the arrow tests list_ stays 0, so a button
        // keeps its full rectangle.
        if (control == list_) {
            int height = ListItemHeightForTest;
            request.rcItem =
                RECT{0, int(item) * height, request.rcItem.right, int(item + 1) * height};
        }
        // The device context exists only while DrawOn runs the lambda, so hDC is filled in there
        // and not with the other fields.
        DrawOn(control, [&](HDC dc) {
            request.hDC = dc;
            draw_(&request);
        });
    }
    // How many pixels of the rectangle, in the control's coordinates, have
    // the colour; the control's surface reaches the window around it.
    static int Count(HWND control, RECT r, COLORREF colour) {
        HDC dc = GetDC(control);
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += GetPixel(dc, x, y) == colour;
        ReleaseDC(control, dc);
        return n;
    }
    // The id is passed in the menu parameter, which for a child window is its control id; Request
    // reads it back for CtlID.
    HWND ArrowButton(WORD id, int y) {
        HWND button = CreateWindow("BUTTON", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 100, y, 18,
                                   12, canvas_, id, 0, nullptr);
        Settle();
        return button;
    }

    // TextArea and IconArea repeat this 21 as a literal, so the three must change together.
    static constexpr int ListItemHeightForTest = 21;
    void (*draw_)(const DRAWITEMSTRUCT*) = nullptr;
    HWND list_ = 0;
};

TEST_F(OwnerDrawTest, LowerArrowIsWhiteOnlyWhileHeldDown) {
    HWND button = ArrowButton(IDC_DAY_BACK, 50);
    draw_ = DrawDownArrowButton;
    // Stops above row 10, where the white frame line checked below runs, so that only the arrow's
    // own pixels are counted.
    RECT arrow{3, 0, 15, 10};
    Request(button, ODA_DRAWENTIRE, 0);
    int black = Count(button, arrow, Black);
    EXPECT_GT(black, 0);
    // One row of 8 pixels to the left of the button: with the button at 100, 50 it is canvas row
    // 60, columns 92 to 99.
    EXPECT_EQ(Count(button, RECT{-8, 10, 0, 11}, White), 8)
        << "the frame runs on under the date field";
    Request(button, ODA_SELECT, ODS_SELECTED);
    EXPECT_EQ(Count(button, arrow, Black), 0);
    EXPECT_GT(Count(button, arrow, White), 0);
    Request(button, ODA_SELECT, 0);
    EXPECT_EQ(Count(button, arrow, Black), black);
}

TEST_F(OwnerDrawTest, UpperArrowStaysWhiteUntilItsNextFocusChangeOrDrawing) {
    HWND button = ArrowButton(IDC_DAY_FORWARD, 30);
    draw_ = DrawUpArrowButton;
    RECT arrow{3, 2, 15, 12};
    Request(button, ODA_SELECT, ODS_SELECTED);
    int white = Count(button, arrow, White);
    EXPECT_GT(white, 0);
    // The state is now clear, yet white is expected: for this arrow the action matters, and only
    // the focus request below brings black back.
    Request(button, ODA_SELECT, 0);
    EXPECT_EQ(Count(button, arrow, White), white) << "released: still white";
    Request(button, ODA_FOCUS, ODS_FOCUS);
    EXPECT_GT(Count(button, arrow, Black), 0);
}

class FileListItemTest : public OwnerDrawTest {
  protected:
    void SetUp() override {
        OwnerDrawTest::SetUp();
        // There is no LBS_SORT, so the names keep the order they are added in: item 0 is the short
        // one, item 1 the long one. LBS_NOINTEGRALHEIGHT keeps the height at 90 instead of
        // trimming it to whole items.
        list_ = CreateWindow("LISTBOX", "",
                             WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                                 LBS_NOINTEGRALHEIGHT,
                             10, 10, 200, 90, canvas_, IDC_GET_LIST, 0, nullptr);
        SendMessage(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Mary Smith"));
        std::string longName(100, 'W');
        SendMessage(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(longName.c_str()));
        ListIcon = LoadIcon(1, "ODICON");
        IconWidth = 32;
        // The four colours all differ, so a count of one can't pick up pixels of another.
        ListSelectedTextColour = RGB(255, 255, 255);
        ListSelectedBackColour = RGB(0, 0, 128);
        ListTextColour = RGB(0, 0, 0);
        ListBackColour = RGB(128, 128, 128);
        ListTextOffset = 3;
        draw_ = DrawFileListItem;
        Settle();
    }
    // The item's text area and its icon's upper left, on the screen.
    static RECT TextArea(int item) { return RECT{35, 21 * item, 150, 21 * item + 21}; }
    static RECT IconArea(int item) { return RECT{0, 21 * item, 16, 21 * item + 16}; }
};

TEST_F(FileListItemTest, SelectedAndPlainItemsTakeTheirColours) {
    Request(list_, ODA_DRAWENTIRE, ODS_SELECTED, 0);
    RECT text = TextArea(0);
    EXPECT_GT(Count(list_, text, ListSelectedBackColour), 0);
    EXPECT_GT(Count(list_, text, ListSelectedTextColour), 0);
    EXPECT_EQ(Count(list_, text, ListBackColour), 0);
    RECT icon = IconArea(0);
    int area = (icon.right - icon.left) * (icon.bottom - icon.top);
    // Fewer than all 256 pixels in the background colour means that something was drawn over it.
    EXPECT_LT(Count(list_, icon, ListSelectedBackColour), area) << "the sun at the item's left";

    Request(list_, ODA_DRAWENTIRE, 0, 0);
    EXPECT_EQ(Count(list_, text, ListSelectedBackColour), 0);
    EXPECT_GT(Count(list_, text, ListBackColour), 0);
    EXPECT_GT(Count(list_, text, ListTextColour), 0);
}

TEST_F(FileListItemTest, FocusRectangleOnlyWhenTheFocusComes) {
    Request(list_, ODA_DRAWENTIRE, ODS_FOCUS, 0);
    // Columns 40 to 189 of the item's top row, 150 pixels that hold plain background until the
    // focus rectangle crosses them.
    RECT topRow{40, 0, 190, 1};
    EXPECT_EQ(Count(list_, topRow, ListBackColour), 150) << "a complete drawing has no rectangle";
    Request(list_, ODA_FOCUS, ODS_FOCUS, 0);
    // Inverting turns 128 into 127 in each channel, so an inverted dot no longer matches
    // ListBackColour, while the gaps between dots still do.
    EXPECT_LT(Count(list_, topRow, ListBackColour), 150) << "dotted, by inverting";
    EXPECT_GT(Count(list_, topRow, ListBackColour), 0);
}

TEST_F(FileListItemTest, LongNameIsCutToTheItemBuffer) {
    Request(list_, ODA_DRAWENTIRE, 0, 1);
    EXPECT_GT(Count(list_, TextArea(1), ListTextColour), 0);
}

} // namespace
