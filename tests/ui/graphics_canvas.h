// A plain window at the screen's top-left corner for drawing tests: its
// client coordinates are screen coordinates, and it comes with the program's
// two frame pens and face brush.
#pragma once

#include "harness.h"

namespace graphics_test {

class CanvasTest : public ui::UiTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A new canvas (or child of one) of the given size and background.
    HWND MakeCanvas(int width, int height, HBRUSH background = 0);
    // Draws on the canvas through a client DC, then lets the queue settle.
    template <typename Draw>
    void DrawOn(HWND window, Draw draw) {
        HDC dc = GetDC(window);
        draw(dc);
        ReleaseDC(window, dc);
        Settle();
    }

    HWND canvas_ = 0;
};

} // namespace graphics_test
