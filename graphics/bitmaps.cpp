// Packed device-independent bitmaps and DrawBitmap.
#include "graphics/bitmaps.h"

#include <cstring>

namespace {

constexpr char MissingBitmapText[] = "Bad bitmap handle";
constexpr char MissingBitmapCaption[] = "Oh, My!";
// The map is the one picture drawn over the whole client area.
constexpr char StretchedName[] = "Usa";
// Destination AND NOT source: clears the opaque pixels of the mask.
constexpr DWORD MaskOutOpaque = 0x220326;
// The pictures are a few hundred pixels a side; anything far beyond is no
// picture of ours.
constexpr LONG MaxDibSide = 8192;

// Both header kinds begin with their own size in bytes, so this one field tells which layout
// follows: 12 is the core header, and the other sizes are read as the information header. The copy
// by memcpy asks for no alignment of the block.
DWORD HeaderSize(const void* header) {
    DWORD size;
    std::memcpy(&size, header, sizeof size);
    return size;
}

BITMAPCOREHEADER CoreHeader(const void* header) {
    BITMAPCOREHEADER core;
    std::memcpy(&core, header, sizeof core);
    return core;
}

BITMAPINFOHEADER InfoHeader(const void* header) {
    BITMAPINFOHEADER info;
    std::memcpy(&info, header, sizeof info);
    return info;
}

// A depth of 24 yields 0, because such pixels hold their colours themselves and no table stands
// before them.
int ColoursOfDepth(int bits) {
    switch (bits) {
        case 1:
            return 2;
        case 4:
            return 16;
        case 8:
            return 256;
        default:
            return 0;
    }
}

// Rows are padded to whole 32-bit units. Ten pixels of 4 bits are 40 bits; (40 + 31) / 32 gives 2
// units, so 8 bytes.
DWORD RowBytes(LONG width, int bits) {
    return static_cast<DWORD>((width * bits + 31) / 32 * 4);
}

int DibWidth(const void* dib) {
    return HeaderSize(dib) == DibCoreHeaderSize ? CoreHeader(dib).bcWidth : InfoHeader(dib).biWidth;
}

int DibHeight(const void* dib) {
    return HeaderSize(dib) == DibCoreHeaderSize ? CoreHeader(dib).bcHeight
                                                : InfoHeader(dib).biHeight;
}

void ShowMissingBitmap(HWND window) {
    MessageBox(window, MissingBitmapText, MissingBitmapCaption, MB_OK);
}

} // namespace

int DibColorCount(const void* header) {
    if (HeaderSize(header) == DibCoreHeaderSize)
        return ColoursOfDepth(CoreHeader(header).bcBitCount);
    BITMAPINFOHEADER info = InfoHeader(header);
    // A nonzero biClrUsed is the real length of the table, and zero means the full table for the
    // depth. The core header has no such field, so its table is always full.
    if (info.biClrUsed != 0)
        return static_cast<int>(info.biClrUsed);
    return ColoursOfDepth(info.biBitCount);
}

BYTE* DibBits(void* dib) {
    DWORD size = HeaderSize(dib);
    int entryBytes = size == DibCoreHeaderSize ? 3 : 4;
    // The pixels follow the header and its table, whose entries take 3 bytes after a core header
    // and 4 otherwise. With a 40-byte header and 16 colours they start at 40 + 64 = 104.
    return static_cast<BYTE*>(dib) + size + DibColorCount(dib) * entryBytes;
}

DWORD DibByteCount(const void* header) {
    DWORD size = HeaderSize(header);
    LONG width, height;
    int bits, entryBytes;
    if (size == DibCoreHeaderSize) {
        BITMAPCOREHEADER core = CoreHeader(header);
        width = core.bcWidth, height = core.bcHeight, bits = core.bcBitCount, entryBytes = 3;
    } else if (size == DibHeaderSize) {
        BITMAPINFOHEADER info = InfoHeader(header);
        // RowBytes is right only for uncompressed rows, so compressed pictures are refused. The
        // limit on biClrUsed keeps the table's size small before it enters the sum.
        if (info.biCompression != 0 || info.biClrUsed > 256)
            return 0;
        width = info.biWidth, height = info.biHeight, bits = info.biBitCount, entryBytes = 4;
    } else {
        return 0;
    }
    // The sides are checked before anything is multiplied: at most 8192 rows of 24576 bytes fit
    // easily in a DWORD. A negative height, which marks rows stored top first, is refused too.
    if (width <= 0 || height <= 0 || width > MaxDibSide || height > MaxDibSide)
        return 0;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24)
        return 0;
    // For 32 by 32 pixels of 4 bits with a full table this is 40 + 64 + 16 * 32 = 616 bytes.
    return size + DibColorCount(header) * entryBytes + RowBytes(width, bits) * height;
}

void InitDibHeader(BITMAPINFOHEADER* header, int width, int height, int bits) {
    std::memset(header, 0, sizeof *header);
    header->biSize = DibHeaderSize;
    header->biWidth = width;
    header->biHeight = height;
    header->biPlanes = 1;
    // The depth is rounded up to one that DibByteCount accepts, so 16 bits become 24. biClrUsed
    // stays zero from the memset, which makes DibColorCount report the full table.
    header->biBitCount = bits <= 1 ? 1 : bits <= 4 ? 4 : bits <= 8 ? 8 : 24;
    header->biSizeImage = RowBytes(width, header->biBitCount) * height;
}

PackedDib LoadBitmapResource(HWND window, LPCSTR name) {
    HINSTANCE instance = GetWindowWord(window, GWW_HINSTANCE);
    HRSRC found = FindResource(instance, name, RT_BITMAP);
    HGLOBAL loaded = found ? LoadResource(instance, found) : 0;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    DWORD size = found ? SizeofResource(instance, found) : 0;
    PackedDib dib = 0;
    if (bytes && size >= DibCoreHeaderSize) {
        DWORD needed = DibByteCount(bytes);
        // The size worked out from the header must lie within the resource, or the copy below
        // would read past its end. A failure here or earlier leaves dib at 0, which brings up the
        // message.
        if (needed != 0 && needed <= size && (dib = GlobalAlloc(GMEM_MOVEABLE, needed)) != 0) {
            std::memcpy(GlobalLock(dib), bytes, needed);
            GlobalUnlock(dib);
        }
    }
    if (loaded)
        FreeResource(loaded);
    if (!dib)
        ShowMissingBitmap(window);
    return dib;
}

HBITMAP DibToDeviceBitmap(HWND window, PackedDib dib) {
    void* bytes = GlobalLock(dib);
    if (!bytes)
        return 0;
    HBITMAP bitmap = 0;
    if (HDC surface = GetDC(window)) {
        auto* info = static_cast<BITMAPINFO*>(bytes);
        bitmap = CreateDIBitmap(surface, &info->bmiHeader, CBM_INIT, DibBits(bytes), info,
                                DIB_RGB_COLORS);
        ReleaseDC(window, surface);
    }
    GlobalUnlock(dib);
    return bitmap;
}

PackedDib DeviceBitmapToDib(HBITMAP bitmap) {
    BITMAP description;
    if (!bitmap || !GetObject(bitmap, sizeof description, &description))
        return 0;
    BITMAPINFOHEADER header;
    InitDibHeader(&header, description.bmWidth, description.bmHeight,
                  description.bmPlanes * description.bmBitsPixel);
    DWORD size = DibHeaderSize + DibColorCount(&header) * 4 + header.biSizeImage;
    // The block is sized for the 40-byte header with 4-byte table entries that InitDibHeader
    // describes.
    PackedDib dib = GlobalAlloc(GHND, size);
    if (!dib)
        return 0;
    void* bytes = GlobalLock(dib);
    // The header has to be in place first, since DibBits finds the pixel rows from it and
    // GetDIBits reads the wanted format there. GetDIBits then fills in the colour table as well as
    // the rows.
    std::memcpy(bytes, &header, sizeof header);
    HDC screen = GetDC(0);
    int rows = GetDIBits(screen, bitmap, 0, description.bmHeight, DibBits(bytes),
                         static_cast<BITMAPINFO*>(bytes), DIB_RGB_COLORS);
    ReleaseDC(0, screen);
    GlobalUnlock(dib);
    if (rows == 0) {
        GlobalFree(dib);
        return 0;
    }
    return dib;
}

// Works in device bitmaps: a mask is made from the picture, the window's present pixels are merged
// with it, and the result is packed again. The background is whatever the window shows at that
// moment, so anything meant to lie beneath must be drawn before.
PackedDib ComposeTransparent(HWND window, int x, int y, LPCSTR name) {
    PackedDib picture = LoadBitmapResource(window, name);
    if (!picture)
        return 0;
    HBITMAP image = DibToDeviceBitmap(window, picture);
    GlobalFree(picture);
    BITMAP size;
    if (!image || !GetObject(image, sizeof size, &size)) {
        if (image)
            DeleteObject(image);
        return 0;
    }
    int w = size.bmWidth, h = size.bmHeight;

    HDC screen = GetDC(window);
    HDC imageDc = CreateCompatibleDC(screen);
    HDC maskDc = CreateCompatibleDC(screen);
    HDC workDc = CreateCompatibleDC(screen);
    HGDIOBJ oldImage = SelectObject(imageDc, image);

    // The mask: 1 where the picture is opaque, 0 where it is magenta.
    HBITMAP mask = CreateBitmap(w, h, 1, 1, nullptr);
    HGDIOBJ oldMask = SelectObject(maskDc, mask);
    // Copying from colour to monochrome gives 1 for pixels equal to the source's background colour
    // and 0 for the others. Magenta therefore comes out as 1, and the inversion after the copy
    // turns the mask round.
    SetBkColor(imageDc, TransparentColour);
    BitBlt(maskDc, 0, 0, w, h, imageDc, 0, 0, SRCCOPY);
    PatBlt(maskDc, 0, 0, w, h, DSTINVERT);

    // Background ^ image, cleared where opaque, ^ image again: the picture
    // where it is opaque and the background where it is magenta.
    HBITMAP work = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ oldWork = SelectObject(workDc, work);
    BitBlt(workDc, 0, 0, w, h, screen, x, y, SRCCOPY);
    BitBlt(workDc, 0, 0, w, h, imageDc, 0, 0, SRCINVERT);
    // An opaque pixel goes from background ^ image to 0, and the last step makes it image. A
    // magenta pixel is left as background ^ image, and the last step cancels the image.
    BitBlt(workDc, 0, 0, w, h, maskDc, 0, 0, MaskOutOpaque);
    BitBlt(workDc, 0, 0, w, h, imageDc, 0, 0, SRCINVERT);

    // The bitmaps must leave their contexts first: GetDIBits needs work unselected, and a selected
    // bitmap can't be deleted.
    SelectObject(workDc, oldWork);
    SelectObject(maskDc, oldMask);
    SelectObject(imageDc, oldImage);
    PackedDib composed = DeviceBitmapToDib(work);
    DeleteObject(work);
    DeleteObject(mask);
    DeleteObject(image);
    DeleteDC(workDc);
    DeleteDC(maskDc);
    DeleteDC(imageDc);
    ReleaseDC(window, screen);
    return composed;
}

BOOL DrawBitmap(HDC surface, HWND window, LPCSTR name, int x, int y, BOOL transparent) {
    PackedDib dib =
        transparent ? ComposeTransparent(window, x, y, name) : LoadBitmapResource(window, name);
    if (!dib)
        return FALSE;
    void* bytes = GlobalLock(dib);
    auto* info = static_cast<BITMAPINFO*>(bytes);
    int width = DibWidth(bytes), height = DibHeight(bytes);
    // The name is read as text here, so it must be a real string and not an integer resource
    // identifier. The comparison is case-sensitive.
    if (std::strcmp(name, StretchedName) == 0) {
        RECT client;
        GetClientRect(window, &client);
        // A client rectangle starts at (0, 0), so right and bottom serve as the width and height.
        StretchDIBits(surface, x, y, client.right, client.bottom, 0, 0, width, height,
                      DibBits(bytes), info, DIB_RGB_COLORS, SRCCOPY);
    } else {
        SetDIBitsToDevice(surface, x, y, width, height, 0, 0, 0, height, DibBits(bytes), info,
                          DIB_RGB_COLORS);
    }
    GlobalUnlock(dib);
    GlobalFree(dib);
    return TRUE;
}
