#pragma once

#include "canvas.h"

#include <string_view>

namespace art {

// Each picture of the program, at its own size; magenta where the window behind
// shows through.
Canvas DrawTitle();                                         // TITLE, 154 x 32
Canvas DrawLogo();                                          // MARLOWICK, 154 x 52
Canvas DrawButtonPicture(std::string_view words, bool lit); // PLACE, MSGOFF, ...: 300 x 22
Canvas DrawArrow(bool up, Colour colour);                   // LEFT, RIGHT, ...: 12 x 10
Canvas DrawBackgroundPattern();                             // BACKBR, 8 x 8
Canvas DrawProgramIcon();                                   // icon 100
Canvas DrawDesktopIcon(int size);                           // the desktop's, size x size
// The desktop's icon with smooth edges and blended colours, for the large sizes.
SmoothPicture DrawSmoothDesktopIcon(int size);
Canvas DrawDocumentIcon(); // icon 101
Canvas DrawListIcon();     // icon "ODICON"

} // namespace art
