// The GDI's drawing objects (pens, brushes, bitmaps, fonts) behind their
// 16-bit handles. All kinds share one handle table, as the API's HGDIOBJ
// functions (SelectObject, DeleteObject, GetObject) take any of them.
//
// Selection ties this file and dc.cpp both ways, and stays so on purpose: a
// DC draws with the objects selected into it (dc.cpp finds them here), and
// an object must know the DC it is in (objects.cpp asks dc.cpp), since a
// bitmap may be in one DC at a time and a selected object is not deleted.
#pragma once

#include <memory>
#include <vector>

#include "gdi/surface.h"
#include "win16/gdi.h"

namespace win16::gdi {

enum class ObjectKind { Pen, Brush, Bitmap, Font };

struct Pen {
    int style = PS_SOLID;
    int width = 1;
    COLORREF colour = 0;
};

// A pattern brush keeps its pattern as pixels. A pattern made from a
// monochrome bitmap takes its colours from the device context where it is
// used (0 the text colour, 1 the background colour), so it keeps the bits.
struct Brush {
    UINT style = BS_SOLID;
    COLORREF colour = 0;
    Canvas pattern;
    bool monochromePattern = false;
};

// A device bitmap: pixels 0x00RRGGBB. A monochrome bitmap holds only black
// (0) and white (0xFFFFFF) pixels.
struct Bitmap {
    Canvas canvas;
    int bitsPerPixel = 24;
    HDC selectedInto = 0;
};

struct FontFace; // font.h

struct Font {
    LOGFONT logical{};
    std::shared_ptr<FontFace> face; // realised on first use
};

struct GdiObject {
    ObjectKind kind;
    bool stock = false;
    Pen pen;
    Brush brush;
    Bitmap bitmap;
    Font font;
};

GdiObject* FindObject(HGDIOBJ handle);
GdiObject* FindObject(HGDIOBJ handle, ObjectKind kind);
HGDIOBJ AddObject(std::unique_ptr<GdiObject> object);
Pen* FindPen(HPEN handle);
Brush* FindBrush(HBRUSH handle);
Bitmap* FindBitmap(HBITMAP handle);
Font* FindFont(HFONT handle);

// The 1 x 1 monochrome bitmap that a fresh memory device context holds.
HBITMAP StockBitmap();

// A new black bitmap, monochrome when bitsPerPixel is 1 and colour
// otherwise; 0 when the size is not positive or too large.
constexpr int kMaxBitmapSide = 16384;
HBITMAP AddBitmap(int width, int height, int bitsPerPixel);

// Colours: COLORREF is 0x00BBGGRR, canvas pixels are 0x00RRGGBB.
constexpr std::uint32_t ToPixel(COLORREF c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr COLORREF ToColorRef(std::uint32_t p) {
    return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}
// The colour a monochrome bitmap stores for a pixel colour: white for light
// colours, black for dark ones.
constexpr std::uint32_t ToMonochrome(std::uint32_t p) {
    int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return (r * 30 + g * 59 + b * 11) >= 128 * 100 ? 0xFFFFFFu : 0u;
}

} // namespace win16::gdi
