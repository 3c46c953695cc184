#pragma once

#include "canvas.h"

namespace art {

// The look of the program's display lettering: letters in fill with a light top
// edge on every stroke, a one-pixel outline around them and a shadow one pixel
// down and right of the outline. (x, y) is where the mask's top-left corner goes.
struct LetteringStyle {
    Colour fill;
    Colour light;
    Colour outline;
    Colour shadow;
};
void DrawLettering(Canvas& canvas, const Mask& letters, int x, int y, const LetteringStyle& style);

// Plain words with a one-pixel shadow down and right of every stroke.
void DrawEngraved(Canvas& canvas, const Mask& letters, int x, int y, Colour ink, Colour shadow);

} // namespace art
