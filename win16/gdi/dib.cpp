// Device-independent bitmaps: decoding and encoding their rows, and the DIB
// functions of the API (CreateDIBitmap, GetDIBits, SetDIBitsToDevice,
// StretchDIBits).
#include "gdi/dib.h"

#include <algorithm>
#include <cstring>

#include "gdi/blit.h"
#include "gdi/dc.h"
#include "gdi/objects.h"

namespace win16::gdi {
namespace {

// Converts between the packed rows of a DIB and canvases of 32-bit pixels. For reading,
// ReadDibFormat checks the header and resolves the colour table into a DibFormat, which
// DecodeDibRows then relies on while turning bottom-up rows into top-down canvas rows.
// CreateDIBitmap, SetDIBitsToDevice and StretchDIBits decode through DecodeBand into a canvas of
// the DIB's full size, then copy from it or hand it to StretchToDC. GetDIBits goes the other way,
// matching each pixel to a standard palette where the depth needs one.
template <typename T>
T ReadLE(const BYTE* p) {
    T value;
    // Copied bytewise because a field may lie at an address not aligned for T. The value is taken
    // in the host's byte order, which must be little-endian to match the DIB.
    std::memcpy(&value, p, sizeof(T));
    return value;
}

// The standard 16 colours, in the order of the default palette.
constexpr std::uint32_t kStandardColours[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// The square is enough for comparing distances, so no root is taken. The largest value, 3 * 255 *
// 255 = 195075, fits an int easily.
int DistanceSquared(std::uint32_t a, std::uint32_t b) {
    int dr = static_cast<int>((a >> 16) & 0xFF) - static_cast<int>((b >> 16) & 0xFF);
    int dg = static_cast<int>((a >> 8) & 0xFF) - static_cast<int>((b >> 8) & 0xFF);
    int db = static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF);
    return dr * dr + dg * dg + db * db;
}

int NearestIndex(const std::uint32_t* palette, int count, std::uint32_t pixel) {
    int best = 0;
    int bestDistance = INT32_MAX;
    for (int i = 0; i < count; ++i) {
        int d = DistanceSquared(palette[i], pixel);
        // Strictly less, so the lowest index wins a tie: in the 256-colour palette black is entry
        // 0, although the cube holds it again at 16. An empty palette gives 0.
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
            if (d == 0)
                break;
        }
    }
    return best;
}

// The colour table that GetDIBits writes for a depth: black and white, the
// standard 16, or those followed by a 6 x 6 x 6 colour cube and greys.
int StandardPalette(int bitsPerPixel, std::uint32_t* palette) {
    if (bitsPerPixel == 1) {
        palette[0] = 0x000000;
        palette[1] = 0xFFFFFF;
        return 2;
    }
    std::copy(std::begin(kStandardColours), std::end(kStandardColours), palette);
    if (bitsPerPixel == 4)
        return 16;
    // The cube fills entries 16 to 231, each channel in steps of 51 so that the sixth level is
    // exactly 255.
    int n = 16;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette[n++] = static_cast<std::uint32_t>((r * 51) << 16 | (g * 51) << 8 | b * 51);
    // The 24 entries left, 232 to 255, take greys from 10 to 244. Black and white are skipped,
    // being in the palette already.
    for (int grey = 1; n < 256; ++grey, ++n) {
        std::uint32_t v = static_cast<std::uint32_t>(grey * 255 / 25);
        palette[n] = v << 16 | v << 8 | v;
    }
    return 256;
}

// At 4 and 1 bits a pixel shares its byte with others, so only its own bits are replaced and the
// rest of the byte is kept.
void PutDibPixel(const DibFormat& format, BYTE* row, int x, std::uint32_t pixel) {
    switch (format.bitsPerPixel) {
        case 24:
            // DIB rows store blue first, then green and red, the reverse of the order in the pixel
            // value.
            row[x * 3] = static_cast<BYTE>(pixel & 0xFF);
            row[x * 3 + 1] = static_cast<BYTE>((pixel >> 8) & 0xFF);
            row[x * 3 + 2] = static_cast<BYTE>((pixel >> 16) & 0xFF);
            return;
        case 8:
            row[x] = static_cast<BYTE>(NearestIndex(format.palette, format.colourCount, pixel));
            return;
        case 4: {
            int index = NearestIndex(format.palette, format.colourCount, pixel);
            BYTE& b = row[x / 2];
            // The even column takes the high half of the byte: index 5 at x = 0 and index 10 at x
            // = 1 give 0x5A.
            b = (x & 1) ? static_cast<BYTE>((b & 0xF0) | index)
                        : static_cast<BYTE>((b & 0x0F) | (index << 4));
            return;
        }
        case 1: {
            int index = NearestIndex(format.palette, format.colourCount, pixel);
            // The leftmost pixel is the top bit. Column 10 lies in byte 1 under mask 0x20.
            BYTE mask = static_cast<BYTE>(0x80 >> (x & 7));
            row[x / 8] = index ? (row[x / 8] | mask) : (row[x / 8] & ~mask);
            return;
        }
    }
}

} // namespace

bool ReadDibFormat(const void* info, std::size_t available, UINT usage, DibFormat* format) {
    // Twelve bytes is the smallest header accepted, so the size field can be read before the kind
    // of header is known.
    if (!info || !format || available < 12 || usage != DIB_RGB_COLORS)
        return false;
    const BYTE* p = static_cast<const BYTE*>(info);
    DibFormat f;
    f.headerSize = static_cast<int>(ReadLE<DWORD>(p));
    int declaredColours = 0;
    // The short header has unsigned 16-bit sides, colour entries of three bytes and no colour
    // count, so the depth alone sets the table's length.
    if (f.headerSize == 12) {
        f.width = ReadLE<WORD>(p + 4);
        f.height = ReadLE<WORD>(p + 6);
        f.bitsPerPixel = ReadLE<WORD>(p + 10);
        f.colourEntrySize = 3;
    } else if (f.headerSize >= 40 && available >= 40) {
        f.width = ReadLE<LONG>(p + 4);
        f.height = ReadLE<LONG>(p + 8);
        f.bitsPerPixel = ReadLE<WORD>(p + 14);
        if (ReadLE<DWORD>(p + 16) != BI_RGB)
            return false;
        // Capped before the cast, so that the count fits both an int and the 256 entries of the
        // palette.
        declaredColours = static_cast<int>(std::min<DWORD>(ReadLE<DWORD>(p + 32), 256));
    } else {
        return false;
    }
    // Refuses negative heights as well, so the decoders can count on rows stored bottom first. The
    // upper limit keeps the later size arithmetic in range.
    if (f.width <= 0 || f.height <= 0 || f.width > kMaxBitmapSide || f.height > kMaxBitmapSide)
        return false;
    if (f.bitsPerPixel != 1 && f.bitsPerPixel != 4 && f.bitsPerPixel != 8 && f.bitsPerPixel != 24)
        return false;
    const int depthColours = f.bitsPerPixel <= 8 ? 1 << f.bitsPerPixel : 0;
    // A declared count of zero stands for the full table of the depth: 256 entries at 8 bits, none
    // at 24.
    f.colourCount = declaredColours ? declaredColours : depthColours;
    const std::size_t tableEnd =
        static_cast<std::size_t>(f.headerSize) +
        static_cast<std::size_t>(f.colourCount) * static_cast<std::size_t>(f.colourEntrySize);
    // Checked before the first entry is read. With kUnknownDibSize this cannot fail, and the
    // caller answers for the table being there.
    if (tableEnd > available)
        return false;
    for (int i = 0; i < f.colourCount; ++i) {
        const BYTE* entry = p + f.headerSize + i * f.colourEntrySize;
        // Entries are stored as blue, green, red; a fourth byte, where the entry size is 4, is
        // passed over.
        f.palette[i] = static_cast<std::uint32_t>(entry[2]) << 16 |
                       static_cast<std::uint32_t>(entry[1]) << 8 | entry[0];
    }
    f.imageSize = static_cast<std::size_t>(DibStride(f.width, f.bitsPerPixel)) *
                  static_cast<std::size_t>(f.height);
    *format = f;
    return true;
}

namespace {

// The pixel at column x of one stored row.
std::uint32_t RowPixel(const DibFormat& format, const BYTE* row, int x) {
    int index;
    switch (format.bitsPerPixel) {
        case 24:
            return static_cast<std::uint32_t>(row[x * 3 + 2]) << 16 |
                   static_cast<std::uint32_t>(row[x * 3 + 1]) << 8 | row[x * 3];
        case 8:
            index = row[x];
            break;
        case 4:
            // Even columns sit in the high half of the byte, as PutDibPixel writes them.
            index = (x & 1) ? row[x / 2] & 0x0F : row[x / 2] >> 4;
            break;
        default:
            index = (row[x / 8] >> (7 - (x & 7))) & 1;
            break;
    }
    // An index past a short colour table draws black.
    return index < format.colourCount ? format.palette[index] : 0;
}

} // namespace

// The canvas must already have the DIB's full size, and bits must hold a whole stride for each row
// decoded. Rows past the top of the DIB are ignored.
void DecodeDibRows(const DibFormat& format, const BYTE* bits, int firstRow, int rows,
                   Canvas* canvas) {
    const int stride = DibStride(format.width, format.bitsPerPixel);
    for (int i = 0; i < rows && firstRow + i < format.height; ++i) {
        // Counts from the start of bits, not from row 0 of the DIB; firstRow affects only where
        // the row lands.
        const BYTE* row = bits + static_cast<std::size_t>(i) * stride;
        // Turns the picture the right way up: in a DIB 10 rows high, stored row 0 goes to canvas
        // row 9.
        std::uint32_t* out = canvas->row(format.height - 1 - (firstRow + i));
        for (int x = 0; x < format.width; ++x)
            out[x] = RowPixel(format, row, x);
    }
}

bool DecodePackedDib(const void* packed, std::size_t size, Canvas* canvas) {
    DibFormat format;
    if (!ReadDibFormat(packed, size, DIB_RGB_COLORS, &format))
        return false;
    const std::size_t offset =
        static_cast<std::size_t>(format.headerSize) +
        static_cast<std::size_t>(format.colourCount) * format.colourEntrySize;
    // The offset is compared first, since the unsigned subtraction would wrap to a huge number if
    // size were smaller.
    if (size != kUnknownDibSize && (size < offset || size - offset < format.imageSize))
        return false;
    // Reached only when all checks have passed, so a refused DIB leaves the caller's canvas as it
    // was.
    canvas->resize(format.width, format.height, 0);
    DecodeDibRows(format, static_cast<const BYTE*>(packed) + offset, 0, format.height, canvas);
    return true;
}

} // namespace win16::gdi

using namespace win16::gdi;

namespace {

// The DIB's rows drawn into a canvas; only rows [start, start + lines) hold
// pixels, the rest are left black.
bool DecodeBand(const BITMAPINFO* info, const void* bits, UINT start, UINT lines, UINT usage,
                DibFormat* format, Canvas* canvas) {
    // The API passes no length for the header, so its colour table is taken on the caller's word.
    if (!bits || !ReadDibFormat(info, kUnknownDibSize, usage, format))
        return false;
    canvas->resize(format->width, format->height, 0);
    // A band starting above the top row is no error: the canvas stays black. It also keeps the
    // subtraction below from wrapping.
    if (start >= static_cast<UINT>(format->height))
        return true;
    // With height 100, start 90 and 20 lines, only 10 rows are read from bits.
    const int rows = static_cast<int>(std::min<UINT>(lines, format->height - start));
    // The bits start with row 'start', the first of the band.
    DecodeDibRows(*format, static_cast<const BYTE*>(bits), static_cast<int>(start), rows, canvas);
    return true;
}

} // namespace

HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage) {
    if (!header || header->biWidth <= 0 || header->biHeight <= 0)
        return 0;
    HBITMAP handle = CreateCompatibleBitmap(dc, header->biWidth, header->biHeight);
    Bitmap* bitmap = FindBitmap(handle);
    // Without CBM_INIT the bitmap is returned as created, and info and bits are not looked at.
    if (!bitmap || !(init & CBM_INIT))
        return handle;
    DibFormat format;
    Canvas decoded;
    if (!DecodeBand(info, bits, 0, static_cast<UINT>(header->biHeight), usage, &format, &decoded)) {
        // The bitmap already exists when decoding fails, so it is deleted here; the caller gets 0
        // and would have no handle to free it by.
        DeleteObject(handle);
        return 0;
    }
    Canvas& pixels = bitmap->canvas;
    const int w = std::min(pixels.width, decoded.width);
    const int h = std::min(pixels.height, decoded.height);
    // A DIB taller than the header asks for is aligned at its bottom row.
    for (int y = 0; y < h; ++y) {
        // Both sides count up from the bottom: for a DIB of 10 rows and a bitmap of 6, rows 4 to 9
        // go to rows 0 to 5. Columns are matched from the left.
        const std::uint32_t* in = decoded.row(decoded.height - h + y);
        std::uint32_t* out = pixels.row(pixels.height - h + y);
        for (int x = 0; x < w; ++x)
            out[x] = bitmap->bitsPerPixel == 1 ? ToMonochrome(in[x]) : in[x];
    }
    return handle;
}

int GetDIBits(HDC, HBITMAP handle, UINT startScan, UINT scanLines, void* bits, BITMAPINFO* info,
              UINT usage) {
    Bitmap* bitmap = FindBitmap(handle);
    if (!bitmap || !info || usage != DIB_RGB_COLORS)
        return 0;
    BITMAPINFOHEADER& header = info->bmiHeader;
    if (header.biSize < sizeof(BITMAPINFOHEADER))
        return 0;
    if (header.biBitCount == 0) {
        // The caller asks for the bitmap's own format.
        header.biWidth = bitmap->canvas.width;
        header.biHeight = bitmap->canvas.height;
        header.biPlanes = 1;
        header.biBitCount = static_cast<WORD>(bitmap->bitsPerPixel);
        header.biCompression = BI_RGB;
    }
    DibFormat format;
    format.width = header.biWidth;
    format.height = header.biHeight;
    format.bitsPerPixel = header.biBitCount;
    if (format.width <= 0 || format.height <= 0 || format.width > kMaxBitmapSide ||
        format.height > kMaxBitmapSide || header.biCompression != BI_RGB ||
        (format.bitsPerPixel != 1 && format.bitsPerPixel != 4 && format.bitsPerPixel != 8 &&
         format.bitsPerPixel != 24))
        return 0;
    // The table is output, not input: the caller's colours are overwritten by the standard ones
    // and pixels are matched to those.
    format.colourCount =
        format.bitsPerPixel <= 8 ? StandardPalette(format.bitsPerPixel, format.palette) : 0;
    const int stride = DibStride(format.width, format.bitsPerPixel);
    // Covers the whole image, even when the caller fetches only a few lines.
    header.biSizeImage = static_cast<DWORD>(stride) * static_cast<DWORD>(format.height);
    for (int i = 0; i < format.colourCount; ++i)
        info->bmiColors[i] = {static_cast<BYTE>(format.palette[i] & 0xFF),
                              static_cast<BYTE>((format.palette[i] >> 8) & 0xFF),
                              static_cast<BYTE>((format.palette[i] >> 16) & 0xFF), 0};
    // With no buffer the call only fills in the header and colour table, and reports how many rows
    // there are to fetch.
    if (!bits)
        return format.height;
    if (startScan >= static_cast<UINT>(format.height))
        return 0;
    const int lines = static_cast<int>(std::min<UINT>(scanLines, format.height - startScan));
    const Canvas& pixels = bitmap->canvas;
    BYTE* out = static_cast<BYTE*>(bits);
    for (int i = 0; i < lines; ++i) {
        // Row i of the buffer is stored row startScan + i. With height 100 and startScan 10, the
        // first row written comes from y = 89.
        const int r = static_cast<int>(startScan) + i;
        // Stored row r is row (height - 1 - r) from the top, in the bitmap too.
        const int y = format.height - 1 - r;
        BYTE* row = out + static_cast<std::size_t>(i) * stride;
        // Clears the padding and the columns beyond the bitmap's width, and gives PutDibPixel
        // defined bytes to merge its bits into.
        std::memset(row, 0, stride);
        // Where the header asks for more rows than the bitmap has, the surplus rows stay zero but
        // still count as lines.
        if (y >= pixels.height)
            continue;
        const std::uint32_t* in = pixels.pixels.data() + static_cast<std::size_t>(y) * pixels.width;
        for (int x = 0; x < format.width && x < pixels.width; ++x)
            PutDibPixel(format, row, x, in[x]);
    }
    return lines;
}

int SetDIBitsToDevice(HDC handle, int x, int y, int width, int height, int xSrc, int ySrc,
                      UINT startScan, UINT scanLines, const void* bits, const BITMAPINFO* info,
                      UINT usage) {
    DeviceContext* dc = FindDC(handle);
    DibFormat format;
    Canvas decoded;
    if (!dc || !DecodeBand(info, bits, startScan, scanLines, usage, &format, &decoded))
        return 0;
    if (width <= 0 || height <= 0)
        return 0;
    // Source rows in canvas terms (top first); only the band holds pixels.
    const int bandTop =
        format.height -
        static_cast<int>(std::min<UINT>(startScan + scanLines, static_cast<UINT>(format.height)));
    // For height 100, startScan 20 and 30 scan lines, the band covers canvas rows 50 to 79, so
    // bandTop is 50 and bandBottom is 80.
    const int bandBottom =
        format.height - static_cast<int>(std::min<UINT>(startScan, format.height));
    // ySrc counts from the bottom row. Height 100, ySrc 10 and a height of 40 give rows 50 up to,
    // but not including, 90.
    int top = format.height - ySrc - height;
    int bottom = top + height;
    // Only rows in both the source rectangle and the band are drawn; the black filler elsewhere in
    // the canvas must not reach the destination.
    const int clippedTop = std::max(top, bandTop);
    const int clippedBottom = std::min(bottom, bandBottom);
    if (clippedTop < clippedBottom) {
        BlitSource source{&decoded, false, false, 0xFFFFFF};
        // The destination moves down by as many rows as were cut from the top, so each row keeps
        // its place when a picture is sent in bands. Equal sizes on both sides mean no stretching.
        StretchToDC(*dc, x, y + (clippedTop - top), width, clippedBottom - clippedTop, source, xSrc,
                    clippedTop, width, clippedBottom - clippedTop, SRCCOPY);
    }
    // Counts the scan lines handed over, capped at the DIB's height, and not the rows drawn; a
    // band outside the source rectangle is counted too.
    return static_cast<int>(std::min<UINT>(scanLines, format.height));
}

int StretchDIBits(HDC handle, int x, int y, int width, int height, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
    DeviceContext* dc = FindDC(handle);
    DibFormat format;
    Canvas decoded;
    // No accepted DIB is taller than kMaxBitmapSide, so this line count takes in all rows.
    if (!dc || !DecodeBand(info, bits, 0, kMaxBitmapSide, usage, &format, &decoded))
        return 0;
    // The source's y counts from the DIB's bottom row.
    BlitSource source{&decoded, false, false, 0xFFFFFF};
    // Converts to the top row of the source: height 100, ySrc 0 and srcHeight 30 give canvas row
    // 70.
    StretchToDC(*dc, x, y, width, height, source, xSrc, format.height - ySrc - srcHeight, srcWidth,
                srcHeight, rop);
    // The DIB's full height is returned, however small the source rectangle was.
    return format.height;
}
