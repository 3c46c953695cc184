// Where minimized windows sit: icons in rows from the bottom of their
// parent's client area up, each row tall enough for an icon and its title of
// up to four lines below it.
#include "user/wm/icon_layout.h"

#include <algorithm>

#include "win16/gdi.h"

namespace win16::user {
namespace {

constexpr int kTitleGap = 2;    // between the icon and its title
constexpr int kTitleMargin = 2; // the title's own, above and below its text
constexpr int kTitleLines = 4;  // "Mary's horoscope for 12/20/2026" takes four

int TitleLineHeight() {
    HDC dc = GetDC(0);
    const HGDIOBJ old = SelectObject(dc, IconTitleFont());
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(0, dc);
    return tm.tmHeight + tm.tmExternalLeading;
}

int TitleRoom() {
    return kTitleGap + kTitleLines * TitleLineHeight() + kTitleMargin;
}

} // namespace

HFONT IconTitleFont() {
    // Icon titles use a small face, 8 points at 96 pixels per inch.
    static HFONT font = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    return font;
}

int IconRowHeight() {
    return std::max(GetSystemMetrics(SM_CYICONSPACING), GetSystemMetrics(SM_CYICON) + TitleRoom());
}

POINT IconSlotPosition(const RECT& area, int slot) {
    const int spacing = GetSystemMetrics(SM_CXICONSPACING);
    const int perRow = std::max<int>(1, (area.right - area.left) / spacing);
    const int row = slot / perRow, column = slot % perRow;
    const int x = area.left + column * spacing + (spacing - GetSystemMetrics(SM_CXICON)) / 2;
    const int y = area.bottom - TitleRoom() - GetSystemMetrics(SM_CYICON) - row * IconRowHeight();
    return POINT{x, y};
}

} // namespace win16::user
