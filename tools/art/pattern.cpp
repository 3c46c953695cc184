#include "pictures.h"

namespace art {

// Light grey with a sparse diagonal lattice of dark grey points: a calm texture that
// the white and dark grey frames of the controls stand out on.
Canvas DrawBackgroundPattern() {
    Canvas canvas(8, 8, Silver);
    canvas.Set(0, 0, Grey);
    canvas.Set(4, 4, Grey);
    return canvas;
}

} // namespace art
