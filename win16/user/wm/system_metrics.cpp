// System metrics and colours of the classic 640 x 480 look.
#include <array>

#include "backend/backend.h"
#include "user/wm/window_object.h"
#include "win16/gdi.h"

namespace {

// Answers questions about screen measures and system colours from fixed values; just the screen
// size comes from the backend, asked anew on each metrics call. The colour table is indexed
// directly by colour number, so its rows must stay in the order of the COLOR_ constants.
// GetSysColor reads it behind a range check, and GetSysColorBrush builds on GetSysColor and keeps
// one brush per colour.
constexpr std::array<COLORREF, COLOR_COUNT> kClassicColours = {
    RGB(192, 192, 192), // COLOR_SCROLLBAR
    RGB(192, 192, 192), // COLOR_BACKGROUND
    RGB(0, 0, 128),     // COLOR_ACTIVECAPTION
    RGB(255, 255, 255), // COLOR_INACTIVECAPTION
    RGB(255, 255, 255), // COLOR_MENU
    RGB(255, 255, 255), // COLOR_WINDOW
    RGB(0, 0, 0),       // COLOR_WINDOWFRAME
    RGB(0, 0, 0),       // COLOR_MENUTEXT
    RGB(0, 0, 0),       // COLOR_WINDOWTEXT
    RGB(255, 255, 255), // COLOR_CAPTIONTEXT
    RGB(192, 192, 192), // COLOR_ACTIVEBORDER
    RGB(192, 192, 192), // COLOR_INACTIVEBORDER
    RGB(255, 255, 255), // COLOR_APPWORKSPACE
    RGB(0, 0, 128),     // COLOR_HIGHLIGHT
    RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192), // COLOR_BTNFACE
    RGB(128, 128, 128), // COLOR_BTNSHADOW
    RGB(128, 128, 128), // COLOR_GRAYTEXT
    RGB(0, 0, 0),       // COLOR_BTNTEXT
    RGB(0, 0, 0),       // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
};

} // namespace

// The backend is asked before the index is looked at, so even a constant metric needs a current
// backend. An index without a case gives 0.
int GetSystemMetrics(int index) {
    SIZE screen = win16::backend::Current().screenSize();
    switch (index) {
        case SM_CXSCREEN:
            return screen.cx;
        case SM_CYSCREEN:
            return screen.cy;
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
        case SM_CYVSCROLL:
        case SM_CXHSCROLL:
        case SM_CYVTHUMB:
        case SM_CXHTHUMB:
            return 17;
        case SM_CYCAPTION:
            return 20;
        case SM_CXBORDER:
        case SM_CYBORDER:
            return 1;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME:
            return 4;
        case SM_CXICON:
        case SM_CYICON:
        case SM_CXCURSOR:
        case SM_CYCURSOR:
            return 32;
        case SM_CYMENU:
            return 18;
        case SM_CXFULLSCREEN:
            return screen.cx;
        case SM_CYFULLSCREEN:
            // The height left under one caption of SM_CYCAPTION's 20 pixels: 460 on a 480-line
            // screen. The two numbers must change together.
            return screen.cy - 20;
        case SM_MOUSEPRESENT:
            return 1;
        case SM_CXMIN:
        case SM_CXMINTRACK:
            return 100;
        case SM_CYMIN:
        case SM_CYMINTRACK:
            return 27;
        case SM_CXSIZE:
        case SM_CYSIZE:
            return 18;
        case SM_CXFRAME:
        case SM_CYFRAME:
            return 4;
        case SM_CXDOUBLECLK:
        case SM_CYDOUBLECLK:
            return 4;
        case SM_CXICONSPACING:
        case SM_CYICONSPACING:
            return 72;
        default:
            return 0;
    }
}

COLORREF GetSysColor(int index) {
    if (index < 0 || index >= COLOR_COUNT)
        return 0;
    return kClassicColours[static_cast<std::size_t>(index)];
}

HBRUSH GetSysColorBrush(int index) {
    // Kept for the life of the process, so repeated calls hand out the same brush. Callers share
    // it and must not delete it.
    static std::array<HBRUSH, COLOR_COUNT> brushes{};
    if (index < 0 || index >= COLOR_COUNT)
        return 0;
    HBRUSH& brush = brushes[static_cast<std::size_t>(index)];
    // A zero slot means not yet made; if creation gives 0, the next call tries again.
    if (!brush)
        brush = CreateSolidBrush(GetSysColor(index));
    return brush;
}
