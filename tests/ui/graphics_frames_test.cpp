// The chiselled frames, pixel by pixel, and the controls that draw them around
// themselves, reaching onto the window behind.
#include <vector>

#include "dialogs/mdi_dialog.h"
#include "graphics/decorated_controls.h"
#include "graphics/frames.h"
#include "graphics_canvas.h"
#include "resources/ids.h"

namespace {

using graphics_test::CanvasTest;

// White and grey match the two pens made in CanvasTest::SetUp, and black is the canvas's
// background, so expecting Black means that nothing was drawn there.
constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Grey = RGB(128, 128, 128);
constexpr COLORREF Black = RGB(0, 0, 0);

struct Expected {
    int x, y;
    COLORREF colour;
};

// Compares screen pixels with the expected colours. The canvas sits at (0, 0) without a border, so
// its client coordinates can be used directly. A mismatch does not stop the loop, so one run lists
// every wrong pixel.
void ExpectPixels(const std::vector<Expected>& pixels) {
    for (const Expected& p : pixels)
        EXPECT_COLOUR(win16::automation::PixelAt(p.x, p.y), p.colour) << "at " << p.x << "," << p.y;
}

using FrameTest = CanvasTest;

TEST_F(FrameTest, BevelIsRaisedOutsideASunkenWell) {
    HWND canvas = MakeCanvas(100, 60);
    // Right and bottom are exclusive: the outer lines end at column 59 and row 39, and (60, 25)
    // and (30, 40) must stay black. The well's dark lines lie 2 and 3 pixels in, at 12 and 13, and
    // its light ones 3 pixels in from the far edges, at 56 and 36.
    RECT r{10, 10, 60, 40};
    DrawOn(canvas, [&](HDC dc) { DrawBevel(dc, canvas, &r); });
    ExpectPixels({
        {10, 10, White},
        {30, 10, White},
        {10, 25, White},
        {10, 39, White}, // light top, left
        {59, 10, Grey},
        {59, 25, Grey},
        {30, 39, Grey}, // dark right, bottom
        {30, 12, Grey},
        {30, 13, Grey},
        {12, 25, Grey},
        {13, 25, Grey}, // the well's dark
        {30, 36, White},
        {56, 25, White}, // and light sides
        {11, 11, Black},
        {30, 25, Black},
        {60, 25, Black},
        {30, 40, Black}, // nothing else
    });
}

TEST_F(FrameTest, BevelWithoutRectangleUsesTheClientArea) {
    HWND canvas = MakeCanvas(40, 30);
    // A null rectangle stands for the whole client area, here 40 x 30, so the last column is 39
    // and the last row 29; the well's light bottom line is at 29 - 3 = 26.
    DrawOn(canvas, [&](HDC dc) { DrawBevel(dc, canvas, nullptr); });
    ExpectPixels({{0, 0, White}, {39, 15, Grey}, {20, 29, Grey}, {20, 2, Grey}, {20, 26, White}});
}

TEST_F(FrameTest, RaisedAndPressedButtonFramesSwapTheirShades) {
    HWND canvas = MakeCanvas(40, 20);
    // The corners at (39, 0) and (0, 19) show which shade wins where the light and dark sides
    // meet: dark here, while the pressed frame has light at (39, 0).
    DrawOn(canvas, [&](HDC dc) { DrawRaisedButtonFrame(dc, canvas); });
    // Light top and left two pixels wide; dark right and bottom three wide.
    ExpectPixels({{0, 0, White},
                  {20, 0, White},
                  {20, 1, White},
                  {0, 10, White},
                  {1, 10, White},
                  {39, 0, Grey},
                  {0, 19, Grey},
                  {37, 10, Grey},
                  {38, 10, Grey},
                  {39, 10, Grey},
                  {20, 17, Grey},
                  {20, 18, Grey},
                  {20, 19, Grey},
                  {20, 2, Black},
                  {36, 10, Black},
                  {20, 16, Black}});
    DrawOn(canvas, [&](HDC dc) {
        // Blackens the canvas again, so that a pixel the pressed frame fails to draw shows up as
        // black and not as a leftover of the raised frame.
        RECT all{0, 0, 40, 20};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        DrawPressedButtonFrame(dc, canvas);
    });
    // Dark top and left three wide; light right and bottom, and a light line
    // four pixels in.
    ExpectPixels({{20, 0, Grey},
                  {20, 1, Grey},
                  {20, 2, Grey},
                  {0, 10, Grey},
                  {1, 10, Grey},
                  {2, 10, Grey},
                  {39, 0, White},
                  {36, 10, White},
                  {37, 10, White},
                  {38, 10, White},
                  {39, 10, White},
                  {20, 16, White},
                  {20, 19, White},
                  {20, 3, Black},
                  {35, 10, Black},
                  {20, 15, Black}});
}

TEST_F(FrameTest, ArrowFramesReachBeyondTheButton) {
    HWND canvas = MakeCanvas(100, 60);
    // The rectangles cover columns 40 to 59, and rows 10 to 19 and 30 to 39. The up frame's right
    // line still shows at row 20, one below its rectangle, and stops before 21. The down frame's
    // light line starts at column 32, 8 pixels left of its button, and its shadow reaches rows 40
    // and 41.
    RECT up{40, 10, 60, 20}, down{40, 30, 60, 40};
    DrawOn(canvas, [&](HDC dc) {
        DrawUpArrowFrame(dc, &up);
        DrawDownArrowFrame(dc, &down);
    });
    ExpectPixels({
        {40, 10, White},
        {59, 10, White},
        {57, 13, White},
        {57, 20, White}, // up: top, right
        {32, 38, White},
        {57, 38, White},
        {57, 32, White}, // down: under the field
        {41, 40, Grey},
        {41, 41, Grey},
        {60, 40, Grey}, // down: shadow below
        {39, 10, Black},
        {57, 21, Black},
        {31, 38, Black},
        {58, 38, Black},
        {57, 31, Black},
    });
}

// A child control given a decorating procedure, as the document windows do.
HWND MakeControl(HWND parent, const char* className, WORD id, DWORD style, int x, int y, int w,
                 int h, WNDPROC decorate, WNDPROC* slot) {
    // The control is created with its class's own procedure, which is then swapped for the
    // decorating one and kept in the slot. Controls of the same class can share a slot, since each
    // new one hands back the same class procedure.
    HWND control = CreateWindow(className, "", WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                                id, 0, nullptr);
    *slot = reinterpret_cast<WNDPROC>(
        SetWindowLong(control, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(decorate)));
    // The control became visible before its procedure was swapped, so a fresh paint is asked for
    // to pass through the decorating one. The caller has to let the queue settle before it looks
    // at pixels.
    InvalidateRect(control, nullptr, TRUE);
    return control;
}

TEST_F(FrameTest, LabelAndListCarryTheirFrameFourPixelsOutside) {
    HWND canvas = MakeCanvas(200, 120);
    // The label covers columns 20 to 79 and rows 20 to 35. Four pixels outside, its frame runs
    // from 16 to 83 across and down to row 39, with the well's dark line at 16 + 2 = 18.
    MakeControl(canvas, "STATIC", 0xFFFF, SS_LEFT, 20, 20, 60, 16, StaticFrameProc, &OldStaticProc);
    // LBS_NOINTEGRALHEIGHT keeps the list exactly 60 pixels high. Without it the height could
    // shrink to a whole number of items, and the frame's bottom line would not be at 79 + 4 = 83.
    MakeControl(canvas, "LISTBOX", IDC_DELETE_LIST, WS_BORDER | LBS_NOINTEGRALHEIGHT, 100, 20, 60,
                60, ListBoxFrameProc, &OldListBoxProc);
    Settle();
    ExpectPixels({{16, 16, White},
                  {50, 16, White},
                  {16, 30, White},
                  {83, 30, Grey},
                  {50, 39, Grey},
                  {50, 18, Grey},
                  {96, 16, White},
                  {163, 50, Grey},
                  {130, 83, Grey},
                  {130, 18, Grey}});
}

TEST_F(FrameTest, EditFieldsFrameThemselvesTheDateFieldReachingTowardsItsArrows) {
    HWND canvas = MakeCanvas(200, 80);
    // The field covers columns 10 to 69 and rows 10 to 29. Inside its one-pixel border the client
    // area ends at column 68 and row 28, where the bevel's dark sides are expected.
    MakeControl(canvas, "EDIT", IDC_NAME, WS_BORDER, 10, 10, 60, 20, EditControlProc, &OldEditProc);
    MakeControl(canvas, "EDIT", IDC_HOROSCOPE_DATE, WS_BORDER, 100, 10, 60, 20, EditControlProc,
                &OldEditProc);
    Settle();
    // 701: a bevel inside its border, whose top-left is at (11, 11).
    ExpectPixels({{11, 11, White}, {40, 11, White}, {68, 20, Grey}, {40, 28, Grey}});
    // 800: its top line runs 6 pixels past the field, onto the window.
    RECT client;
    GetClientRect(GetDlgItem(canvas, IDC_HOROSCOPE_DATE), &client);
    // Moves the client size to screen coordinates by adding the client origin (101, 11). A client
    // area of 58 x 18 gives right = 159 and bottom = 29, so the top line's last pixel is at 164
    // and column 165 is still black.
    int right = 101 + client.right, top = 11, bottom = 11 + client.bottom;
    ExpectPixels({{101, top, White},
                  {right + 5, top, White},
                  {right + 5, bottom - 4, White},
                  {right - 1, top + 5, Grey},
                  {right + 6, top, Black}});
}

TEST_F(FrameTest, ReadOnlyTextsNeverShowASelection) {
    HWND canvas = MakeCanvas(200, 80);
    HWND name = MakeControl(canvas, "EDIT", IDC_NAME, WS_BORDER, 10, 10, 60, 20, EditControlProc,
                            &OldEditProc);
    HWND sign =
        MakeControl(canvas, "EDIT", IDC_SUN_SIGN_TEXT, WS_BORDER | ES_MULTILINE | ES_READONLY, 10,
                    40, 120, 30, EditControlProc, &OldEditProc);
    for (HWND edit : {name, sign}) {
        SetWindowText(edit, "Capricorn");
        // In this message form the low word of lParam is the start and the high word the end, so 0
        // and 9 select all nine letters of "Capricorn".
        SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 9));
    }
    // The ordinary field keeps the selection, which shows that the message works and that the
    // empty result for the sun sign comes from how that field is handled.
    EXPECT_EQ(SendMessage(name, EM_GETSEL, 0, 0), MAKELONG(0, 9));
    EXPECT_EQ(SendMessage(sign, EM_GETSEL, 0, 0), MAKELONG(0, 0));
}

// Paints as the horoscope window does: its decoration is the text's frame.
LRESULT HoroscopeWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT)
        return DefWindowProc(window, message, wParam, lParam);
    // BeginPaint also validates the window's update region. Without it WM_PAINT would keep coming
    // and the queue would never become idle.
    PAINTSTRUCT paint;
    HDC surface = BeginPaint(window, &paint);
    DecorateHoroscopeWindow(window, surface);
    EndPaint(window, &paint);
    return 0;
}

TEST_F(FrameTest, HoroscopeTextFollowsItsWindowsSizeOnEveryPaint) {
    HWND canvas = MakeCanvas(200, 120);
    // The replaced procedure need not be kept: the canvas class uses DefWindowProc, which
    // HoroscopeWindowProc calls itself for everything but painting.
    SetWindowLong(canvas, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(HoroscopeWindowProc));
    HWND report = MakeControl(canvas, "EDIT", 101, WS_BORDER | ES_MULTILINE | ES_READONLY, 0, 0, 50,
                              50, EditControlProc, &OldEditProc);
    // The report starts as 50 x 50 at the corner and the test never moves it, so its new place
    // must come from the window's painting. At 200 x 120 it should span (4, 32) to (196, 116),
    // with its frame reaching column 199 and row 119; the second size shows that it follows a
    // change.
    for (SIZE size : {SIZE{200, 120}, SIZE{260, 150}}) {
        MoveWindow(canvas, 0, 0, size.cx, size.cy, TRUE);
        Settle();
        RECT r;
        GetWindowRect(report, &r);
        EXPECT_EQ(r.left, 4);
        EXPECT_EQ(r.top, 32);
        EXPECT_EQ(r.right, size.cx - 4);
        EXPECT_EQ(r.bottom, size.cy - 4);
        // Its frame lies on the window, 4 pixels outside.
        ExpectPixels({{0, 28, White}, {size.cx - 1, 60, Grey}, {100, size.cy - 1, Grey}});
    }
}

} // namespace
