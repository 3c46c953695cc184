// The About box: the maker's logo, the program's icon and the title drawn
// over the window's background, and the version text.
#include "graphics/about_box.h"

#include "graphics/bitmaps.h"
#include "program/program.h"
#include "resources/ids.h"

namespace {

constexpr char VersionText[] = "Version 1.1";

} // namespace

void PaintAboutBox(HWND window) {
    const HDC surface = GetDC(window);
    DrawBitmap(surface, window, "Marlowick", 0, 174, TRUE);
    // A loaded icon is shared with the frame's class: it is not destroyed here.
    DrawIcon(surface, 112, 2, LoadIcon(ProgramInstance, MAKEINTRESOURCE(IDI_PROGRAM)));
    DrawBitmap(surface, window, "Title", 52, 32, TRUE);
    SetDlgItemText(window, IDC_VERSION, VersionText);
    ReleaseDC(window, surface);
}
