// The classic 3-D look, in one place: fills and frames in the system colours,
// button faces with their black outline, raised boxes (scroll-bar arrows and
// thumbs) and the arrows on them, the window border, the caption's boxes and
// their glyphs, the menus' check mark and submenu arrow, and the dotted focus
// frame.
#pragma once

#include "win16/types.h"

namespace win16::user::classic {

enum class Arrow { Up, Down, Left, Right };
enum class CaptionGlyph { Minimize, Maximize, Restore };
// The system-menu box's bar: long on a top-level window, short on a document
// window (a child with a caption), whether in its caption or on the menu bar.
enum class SystemBar { Long, Short };

// Fills a rectangle with a system colour (COLOR_*); an empty one is left alone.
void Fill(HDC dc, const RECT& r, int sysColour);
// A 1-pixel frame in a system colour.
void Frame(HDC dc, const RECT& r, int sysColour);

// A push button: a black outline with its corner pixels left out (a default
// button's outline is two pixels thick), the face, and the bevel: raised, or
// pressed (a single shadow line at the top and left). Returns the rectangle
// left for the button's text.
RECT DrawPushButton(HDC dc, const RECT& r, bool pressed, bool isDefault);
// A raised box without outline: light top and left, shadow bottom and right;
// pressed, a single shadow line at the top and left.
void DrawRaisedBox(HDC dc, const RECT& r, bool pressed);
// A solid triangle pointing `way`, centred in r, in a system colour.
void DrawArrow(HDC dc, const RECT& r, Arrow way, int sysColour);
// The dotted focus frame.
void DrawFocusFrame(HDC dc, const RECT& r);

// A window's border `thickness` pixels wide inside `all`: black outer and
// inner lines with the band between them in `bandColour`. A sizing border
// has black notches `notchAt` pixels from each corner (0: none).
void DrawWindowBorder(HDC dc, const RECT& all, int thickness, int bandColour, int notchAt);
// The system-menu box: the face, a black line just right of `box`, and the
// bar centred in it.
void DrawSystemBox(HDC dc, const RECT& box, SystemBar bar);
// A minimize, maximize or restore box: a black line just left of `box`, the
// face with a 2-pixel bevel (inverted and the glyph shifted while pressed).
void DrawCaptionBox(HDC dc, const RECT& box, CaptionGlyph glyph, bool pressed);
// A menu item's tick, 7 pixels wide, starting at `left`.
void DrawCheckMark(HDC dc, int left, int centreY, int sysColour);
// The arrow of an item that opens a submenu, ending 4 pixels left of `right`.
void DrawSubmenuArrow(HDC dc, int right, int centreY, int sysColour);

} // namespace win16::user::classic
