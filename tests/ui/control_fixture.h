// A dialog to put controls in: a top-level window whose procedure passes
// everything to DefDlgProc, records what its controls tell it, and runs the
// message loop through IsDialogMessage as the program's loop does.
#pragma once

#include <string>
#include <vector>

#include "harness.h"

namespace ui {

struct Command {
    WORD id;
    WORD code;
    HWND control;
    bool operator==(const Command&) const = default;
};

struct DrawItem {
    UINT id;
    UINT item;
    UINT action;
    UINT state;
    bool operator==(const DrawItem&) const = default;
};

class ControlTest : public UiTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The dialog, 400 x 300 at (100, 80), with the system font.
    HWND dialog() const { return dialog_; }
    HWND Add(const char* cls, const char* text, DWORD style, int x, int y, int w, int h, WORD id,
             DWORD exStyle = 0);
    // Keys and text through the loop; Settle afterwards.
    static void Key(int vk, unsigned modifiers = 0);
    static void Type(const std::string& text);
    void Click(HWND control, int x, int y);
    void DoubleClick(HWND control, int x, int y);

    // Every WM_COMMAND, WM_DRAWITEM and WM_CTLCOLOR type the dialog got.
    static std::vector<Command> commands;
    static std::vector<DrawItem> drawn;
    static std::vector<WORD> colourTypes;
    // When set, WM_CTLCOLOR answers grey on grey with this brush.
    static HBRUSH greyBrush;
    static UINT measuredHeight; // answered to WM_MEASUREITEM (0: leave it)

  private:
    static LRESULT DialogProc(HWND, UINT, WPARAM, LPARAM);
    HWND dialog_ = 0;
};

std::string Text(HWND hwnd);

} // namespace ui
