// Fonts: CreateFont and the stock fonts; realising a logical font as a
// FreeType face chosen by fontconfig.
#include "gdi/font.h"

#include <cstring>

using namespace win16::gdi;

namespace win16::gdi {

LOGFONT StockFontLogical(int which) {
    LOGFONT font{};
    font.lfCharSet = ANSI_CHARSET;
    switch (which) {
        case OEM_FIXED_FONT:
        case ANSI_FIXED_FONT:
        case SYSTEM_FIXED_FONT:
            font.lfHeight = 16;
            font.lfWeight = which == SYSTEM_FIXED_FONT ? FW_BOLD : FW_NORMAL;
            font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
            std::strcpy(font.lfFaceName, "Liberation Mono");
            break;
        case ANSI_VAR_FONT:
            font.lfHeight = -13;
            font.lfWeight = FW_NORMAL;
            font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
            std::strcpy(font.lfFaceName, "Liberation Sans");
            break;
        default:
            // The system font: bold and proportional in a 16-pixel cell.
            font.lfHeight = 16;
            font.lfWeight = FW_BOLD;
            font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
            std::strcpy(font.lfFaceName, "Liberation Sans");
            break;
    }
    return font;
}

} // namespace win16::gdi

HFONT CreateFontIndirect(const LOGFONT* logical) {
    if (!logical)
        return 0;
    auto object = std::make_unique<GdiObject>();
    object->kind = ObjectKind::Font;
    object->font.logical = *logical;
    object->font.logical.lfFaceName[LF_FACESIZE - 1] = '\0';
    return AddObject(std::move(object));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                 BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCSTR face) {
    LOGFONT logical{height,        width,     escapement,     orientation, weight,
                    italic,        underline, strikeOut,      charSet,     outPrecision,
                    clipPrecision, quality,   pitchAndFamily, {}};
    if (face)
        std::strncpy(logical.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&logical);
}
