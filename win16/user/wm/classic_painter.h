// The classic 3-D look shared by the controls: button faces with their black
// outline, raised boxes (scroll-bar arrows and thumbs), the arrows on them and
// the dotted focus frame. Everything is drawn with the system colours.
#pragma once

#include "win16/types.h"

namespace win16::user::classic {

enum class Arrow { Up, Down, Left, Right };

// Fills a rectangle with a system colour (COLOR_*).
void Fill(HDC dc, const RECT& r, int sysColour);
void FillBlack(HDC dc, const RECT& r);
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

} // namespace win16::user::classic
