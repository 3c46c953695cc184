// The fixture of the UI tests: each test starts on a fresh headless screen
// (640 x 480, virtual clock on 1 January 2000) and a failing test leaves its
// screenshot, <test name>.png, in the directory the tests run in. With the
// setting ZODIKON_SCREENSHOTS=<directory> every test leaves its last screen
// there, at 1x and 2x.
#pragma once

#include <gtest/gtest.h>

#include "win16/automation.h"
#include "win16/win16.h"

namespace ui {

class UiTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Registers a window class of this test (the class is dropped with the
    // next test), with an arrow cursor and no background unless given.
    static void RegisterTestClass(const char* name, WNDPROC proc, HBRUSH background = 0,
                                  UINT style = 0, int windowExtra = 0);
    // Runs the queue until idle.
    static void Settle() { win16::automation::RunUntilIdle(); }
    static COLORREF Pixel(int x, int y) { return win16::automation::PixelAt(x, y); }
    // A screen point given in a window's client coordinates.
    static POINT OnScreen(HWND hwnd, int x, int y);
    static void ClickAt(HWND hwnd, int x, int y);
};

// Colours as text, for readable failures.
std::string ColourText(COLORREF c);

} // namespace ui

#define EXPECT_COLOUR(actual, expected) EXPECT_EQ(ui::ColourText(actual), ui::ColourText(expected))
