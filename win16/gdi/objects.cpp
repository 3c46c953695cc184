// Pens, brushes and bitmaps; the stock objects; selecting, deleting and
// describing any drawing object.
#include "gdi/objects.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "gdi/dc.h"
#include "gdi/dib.h"
#include "gdi/font.h"
#include "kernel/handle_table.h"
#include "win16/kernel.h"

namespace win16::gdi {
namespace {

// The one table that gives out every handle in this file. As a function-local static it is built
// on the first call, so it is ready even when the stock objects' constructor is the first to use
// it.
HandleTable<GdiObject>& Objects() {
    static HandleTable<GdiObject> table;
    return table;
}

// Leaves the members of the other kinds at their defaults; the caller fills the one that matches
// the kind and then passes ownership to AddObject.
std::unique_ptr<GdiObject> NewObject(ObjectKind kind) {
    auto object = std::make_unique<GdiObject>();
    object->kind = kind;
    return object;
}

// A width below 1 is stored as 1, and the top byte of the colour is dropped: 0x020000FF is kept as
// 0x0000FF.
HGDIOBJ AddPen(int style, int width, COLORREF colour, bool stock = false) {
    auto object = NewObject(ObjectKind::Pen);
    object->pen = {style, width < 1 ? 1 : width, colour & 0xFFFFFF};
    object->stock = stock;
    return AddObject(std::move(object));
}

// The style is a parameter because the null brush is made here too and differs from a solid one
// only in its style.
HGDIOBJ AddSolidBrush(UINT style, COLORREF colour, bool stock = false) {
    auto object = NewObject(ObjectKind::Brush);
    object->brush.style = style;
    object->brush.colour = colour & 0xFFFFFF;
    object->stock = stock;
    return AddObject(std::move(object));
}

// Returns 0 for null data, a usage other than DIB_RGB_COLORS, or data that does not decode. The
// object is made after decoding succeeds, so a failure leaves nothing in the table.
HBRUSH AddDibPatternBrush(const void* packed, std::size_t size, UINT usage) {
    Canvas pattern;
    if (!packed || usage != DIB_RGB_COLORS || !DecodePackedDib(packed, size, &pattern))
        return 0;
    auto object = NewObject(ObjectKind::Brush);
    object->brush.style = BS_DIBPATTERN;
    object->brush.pattern = std::move(pattern);
    return AddObject(std::move(object));
}

// Sets only the logical description; the face stays null here.
HGDIOBJ AddStockFont(int which) {
    auto object = NewObject(ObjectKind::Font);
    object->font.logical = StockFontLogical(which);
    object->stock = true;
    return AddObject(std::move(object));
}

// The stock objects, made once on first use, indexed by their numbers.
struct StockObjects {
    // Numbers that get no object in the constructor keep 0, and GetStockObject hands that 0 on as
    // its failure value.
    HGDIOBJ objects[17] = {};
    HBITMAP bitmap = 0;

    StockObjects() {
        objects[WHITE_BRUSH] = AddSolidBrush(BS_SOLID, RGB(255, 255, 255), true);
        objects[LTGRAY_BRUSH] = AddSolidBrush(BS_SOLID, RGB(192, 192, 192), true);
        objects[GRAY_BRUSH] = AddSolidBrush(BS_SOLID, RGB(128, 128, 128), true);
        objects[DKGRAY_BRUSH] = AddSolidBrush(BS_SOLID, RGB(64, 64, 64), true);
        objects[BLACK_BRUSH] = AddSolidBrush(BS_SOLID, RGB(0, 0, 0), true);
        objects[NULL_BRUSH] = AddSolidBrush(BS_NULL, 0, true);
        objects[WHITE_PEN] = AddPen(PS_SOLID, 1, RGB(255, 255, 255), true);
        objects[BLACK_PEN] = AddPen(PS_SOLID, 1, RGB(0, 0, 0), true);
        objects[NULL_PEN] = AddPen(PS_NULL, 1, 0, true);
        for (int font : {OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, SYSTEM_FONT,
                         DEVICE_DEFAULT_FONT, SYSTEM_FIXED_FONT})
            objects[font] = AddStockFont(font);
        auto mono = NewObject(ObjectKind::Bitmap);
        mono->bitmap.bitsPerPixel = 1;
        mono->bitmap.canvas.resize(1, 1, 0);
        mono->stock = true;
        bitmap = AddObject(std::move(mono));
    }
};

// Building this adds to the handle table, so the table's static is complete first and outlives
// this one.
StockObjects& Stock() {
    static StockObjects stock;
    return stock;
}

// Returns the handle it replaces, or 0 with nothing changed when the bitmap is unknown, the
// context is not a memory one, or another live context holds the bitmap. A mark left by a context
// that no longer exists does not block the selection.
HGDIOBJ SelectBitmap(DeviceContext& dc, HDC handle, HBITMAP bitmap) {
    Bitmap* incoming = FindBitmap(bitmap);
    if (!incoming || !dc.memory)
        return 0;
    // A bitmap is in at most one device context at a time (the shared stock
    // bitmap excepted).
    if (incoming->selectedInto && incoming->selectedInto != handle &&
        FindDC(incoming->selectedInto))
        return 0;
    // The old bitmap is released before the new one is marked. If both are the same bitmap, the
    // reverse order would clear the mark just set, and a second context could then take it.
    HBITMAP previous = dc.state.bitmap;
    if (Bitmap* old = FindBitmap(previous); old && old->selectedInto == handle)
        old->selectedInto = 0;
    // A mark on the stock bitmap would tie it to one context, while many may hold it at once.
    if (bitmap != StockBitmap())
        incoming->selectedInto = handle;
    dc.state.bitmap = bitmap;
    return previous;
}

} // namespace

GdiObject* FindObject(HGDIOBJ handle) {
    return Objects().find(handle);
}

// A handle of another kind gives null just as an unknown one does, so the typed finders below need
// no check of their own.
GdiObject* FindObject(HGDIOBJ handle, ObjectKind kind) {
    GdiObject* object = Objects().find(handle);
    return object && object->kind == kind ? object : nullptr;
}

HGDIOBJ AddObject(std::unique_ptr<GdiObject> object) {
    return Objects().add(std::move(object));
}

Pen* FindPen(HPEN handle) {
    GdiObject* object = FindObject(handle, ObjectKind::Pen);
    return object ? &object->pen : nullptr;
}

Brush* FindBrush(HBRUSH handle) {
    GdiObject* object = FindObject(handle, ObjectKind::Brush);
    return object ? &object->brush : nullptr;
}

Bitmap* FindBitmap(HBITMAP handle) {
    GdiObject* object = FindObject(handle, ObjectKind::Bitmap);
    return object ? &object->bitmap : nullptr;
}

Font* FindFont(HFONT handle) {
    GdiObject* object = FindObject(handle, ObjectKind::Font);
    return object ? &object->font : nullptr;
}

HBITMAP StockBitmap() {
    return Stock().bitmap;
}

// Any depth other than 1 becomes 24, so the rest of the code deals with two depths only. The side
// limit is inclusive: 16384 is accepted, 16385 gives 0.
HBITMAP AddBitmap(int width, int height, int bitsPerPixel) {
    if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide)
        return 0;
    auto object = NewObject(ObjectKind::Bitmap);
    object->bitmap.bitsPerPixel = bitsPerPixel == 1 ? 1 : 24;
    object->bitmap.canvas.resize(width, height, 0);
    return AddObject(std::move(object));
}

} // namespace win16::gdi

using namespace win16::gdi;

// The range check keeps the index inside the array; the first valid call builds the whole set.
HGDIOBJ GetStockObject(int object) {
    if (object < 0 || object > SYSTEM_FIXED_FONT)
        return 0;
    return Stock().objects[object];
}

// The object's kind picks the slot of the context to replace, and the previous handle is returned
// so that the caller can put it back. Only bitmaps can be refused, by SelectBitmap.
HGDIOBJ SelectObject(HDC handle, HGDIOBJ object) {
    DeviceContext* dc = FindDC(handle);
    GdiObject* selected = FindObject(object);
    if (!dc || !selected)
        return 0;
    switch (selected->kind) {
        case ObjectKind::Pen:
            return std::exchange(dc->state.pen, object);
        case ObjectKind::Brush:
            return std::exchange(dc->state.brush, object);
        case ObjectKind::Font:
            return std::exchange(dc->state.font, object);
        case ObjectKind::Bitmap:
            return SelectBitmap(*dc, handle, object);
    }
    return 0;
}

// Stock objects are shared by all callers, so they are refused and stay in the table.
BOOL DeleteObject(HGDIOBJ handle) {
    GdiObject* object = FindObject(handle);
    if (!object || object->stock)
        return FALSE;
    // A bitmap still selected into a memory device context stays: deleting it
    // would leave that context drawing into freed pixels.
    if (object->kind == ObjectKind::Bitmap && object->bitmap.selectedInto &&
        FindDC(object->bitmap.selectedInto))
        return FALSE;
    win16::gdi::Objects().remove(handle);
    return TRUE;
}

int GetObject(HGDIOBJ handle, int size, void* buffer) {
    GdiObject* object = FindObject(handle);
    if (!object || size < 0)
        return 0;
    // With a buffer, copies at most size bytes and returns that count, so a short buffer gets the
    // leading part of the structure. With a null buffer it copies nothing and returns the full
    // size, whatever size was passed.
    auto copyOut = [&](const auto& value) {
        const int bytes = std::min<int>(size, sizeof(value));
        if (buffer)
            std::memcpy(buffer, &value, bytes);
        return buffer ? bytes : static_cast<int>(sizeof(value));
    };
    switch (object->kind) {
        case ObjectKind::Pen: {
            // A logical pen holds its width in the x of a point; y is set to 0.
            LOGPEN pen{
                static_cast<UINT>(object->pen.style), {object->pen.width, 0}, object->pen.colour};
            return copyOut(pen);
        }
        case ObjectKind::Brush: {
            LOGBRUSH brush{object->brush.style, object->brush.colour, 0};
            return copyOut(brush);
        }
        case ObjectKind::Bitmap: {
            // The row size rounds bits up to 16 and converts to bytes: 10 monochrome pixels give
            // (10 + 15) / 16 * 2 = 2 bytes, 5 colour pixels (120 + 15) / 16 * 2 = 16.
            const Bitmap& b = object->bitmap;
            // Rows of the device-dependent format are a whole number of words.
            BITMAP info{0,
                        b.canvas.width,
                        b.canvas.height,
                        (b.canvas.width * b.bitsPerPixel + 15) / 16 * 2,
                        1,
                        static_cast<BYTE>(b.bitsPerPixel),
                        nullptr};
            return copyOut(info);
        }
        case ObjectKind::Font:
            return copyOut(object->font.logical);
    }
    return 0;
}

HPEN CreatePen(int style, int width, COLORREF colour) {
    if (style < PS_SOLID || style > PS_INSIDEFRAME)
        return 0;
    return AddPen(style, width, colour);
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    return AddSolidBrush(BS_SOLID, colour);
}

// The brush stores pixels and no bitmap handle, and the bitmap is not marked as selected, so this
// brush does not stop DeleteObject from removing it.
HBRUSH CreatePatternBrush(HBITMAP handle) {
    Bitmap* bitmap = FindBitmap(handle);
    if (!bitmap)
        return 0;
    auto object = NewObject(ObjectKind::Brush);
    object->brush.style = BS_PATTERN;
    object->brush.pattern = bitmap->canvas;
    object->brush.monochromePattern = bitmap->bitsPerPixel == 1;
    return AddObject(std::move(object));
}

// A bare pointer carries no length, so the decoder is given kUnknownDibSize in its place.
HBRUSH CreateDIBPatternBrushPt(const void* packed, UINT usage) {
    return AddDibPatternBrush(packed, kUnknownDibSize, usage);
}

// Unlike the pointer form, this one can pass the size of the memory block to the decoder.
HBRUSH CreateDIBPatternBrush(HGLOBAL packed, UINT usage) {
    const void* bytes = GlobalLock(packed);
    if (!bytes)
        return 0;
    HBRUSH brush = AddDibPatternBrush(bytes, GlobalSize(packed), usage);
    // Unlocks after decoding has read the bytes, and also when no brush was made, so each
    // successful lock is paired.
    GlobalUnlock(packed);
    return brush;
}

// Returns 0 when AddBitmap refuses the size. With null bits the new bitmap is returned as it is,
// all black.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    const int depth = planes * bitsPerPixel == 1 ? 1 : 24;
    HBITMAP handle = AddBitmap(width, height, depth);
    Bitmap* bitmap = FindBitmap(handle);
    if (!bitmap || !bits)
        return handle;
    // Device-dependent rows: top row first, each a whole number of words;
    // monochrome 1 bit a pixel (1 white), colour blue, green, red bytes.
    const int bitsEach = depth == 1 ? 1 : 24;
    // Must agree with the row size GetObject reports: 17 monochrome pixels take (17 + 15) / 16 * 2
    // = 4 bytes, though 3 would hold them.
    const int stride = (width * bitsEach + 15) / 16 * 2;
    const BYTE* in = static_cast<const BYTE*>(bits);
    for (int y = 0; y < height; ++y) {
        const BYTE* row = in + static_cast<std::size_t>(y) * stride;
        std::uint32_t* out = bitmap->canvas.row(y);
        // The leftmost pixel is the highest bit of its byte: x = 10 reads byte 1 shifted right by
        // 7 - 2 = 5. Colour bytes 10 20 30 (hex) become the pixel 0x302010.
        for (int x = 0; x < width; ++x)
            out[x] = depth == 1 ? (((row[x / 8] >> (7 - (x & 7))) & 1) ? 0xFFFFFFu : 0u)
                                : static_cast<std::uint32_t>(row[x * 3 + 2]) << 16 |
                                      static_cast<std::uint32_t>(row[x * 3 + 1]) << 8 | row[x * 3];
    }
    return handle;
}

// An unknown context counts as colour and does not fail the call.
HBITMAP CreateCompatibleBitmap(HDC handle, int width, int height) {
    DeviceContext* dc = FindDC(handle);
    // A bitmap compatible with a memory device context has the depth of the
    // bitmap selected into it: a fresh one holds a monochrome bitmap.
    const bool mono = dc && IsMonochrome(*dc);
    // A zero side gives a new 1 x 1 monochrome bitmap, not the shared stock one, so the caller can
    // delete it. Negative sides go on to AddBitmap, which returns 0.
    if (width == 0 || height == 0)
        return AddBitmap(1, 1, 1);
    return AddBitmap(width, height, mono ? 1 : 24);
}
