// The About box's pictures and version text.
#include "graphics/about_box.h"

void PaintAboutBox(HWND) {}
