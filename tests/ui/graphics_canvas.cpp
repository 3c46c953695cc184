/*
 * Gives each drawing test the global pens and brush, and a borderless window to draw on. The black
 * class background marks pixels that nothing has drawn on. TearDown runs the base first, while the
 * canvas still exists, so a screenshot taken there shows it.
 */
#include "graphics_canvas.h"

#include "shell/shell.h"

namespace graphics_test {

void CanvasTest::SetUp() {
    UiTest::SetUp();
    HighlightPen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    ShadowPen = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    FaceBrush = CreateSolidBrush(RGB(192, 192, 192));
    RegisterTestClass("Canvas", DefWindowProc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

void CanvasTest::TearDown() {
    UiTest::TearDown();
    if (canvas_)
        DestroyWindow(canvas_);
    DeleteObject(HighlightPen);
    DeleteObject(ShadowPen);
    DeleteObject(FaceBrush);
}

HWND CanvasTest::MakeCanvas(int width, int height, HBRUSH background) {
    canvas_ = CreateWindow("Canvas", "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, width,
                           height, 0, 0, 0, nullptr);
    // The brush belongs to the class, not the window, so a later canvas of the same test gets it
    // too.
    if (background)
        SetClassWord(canvas_, GCW_HBRBACKGROUND, background);
    InvalidateRect(canvas_, nullptr, TRUE);
    UpdateWindow(canvas_);
    Settle();
    return canvas_;
}

} // namespace graphics_test
