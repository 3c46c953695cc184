// The program's pictures: packed device-independent bitmaps from the BITMAP
// resources, drawn opaque, stretched (the map) or with magenta transparent.
//
// A packed bitmap (PackedDib) is one global memory block holding the
// information header, the colour table and the pixel rows, bottom row first.
#pragma once

#include <win16/win16.h>

using PackedDib = HGLOBAL;

constexpr COLORREF TransparentColour = RGB(255, 0, 255);
constexpr int DibHeaderSize = 40;
constexpr int DibCoreHeaderSize = 12;

// The one way every picture is drawn: the BITMAP resource name at (x, y) of
// the window's client area, opaque or with its magenta pixels letting the
// window show through. Only the exact name "Usa" is stretched over the whole
// client area. FALSE when nothing was drawn.
BOOL DrawBitmap(HDC surface, HWND window, LPCSTR name, int x, int y, BOOL transparent);

// A copy of the BITMAP resource name of the window's module, or 0 after
// telling the user. The caller frees it.
PackedDib LoadBitmapResource(HWND window, LPCSTR name);
// A new packed bitmap: the picture laid over what the window shows at (x, y),
// or 0. The caller frees it.
PackedDib ComposeTransparent(HWND window, int x, int y, LPCSTR name);
// A new packed bitmap holding a copy of a device bitmap, or 0.
PackedDib DeviceBitmapToDib(HBITMAP bitmap);
// A device bitmap for the window's surface made from a packed bitmap, or 0.
HBITMAP DibToDeviceBitmap(HWND window, PackedDib dib);

void InitDibHeader(BITMAPINFOHEADER* header, int width, int height, int bits);
int DibColorCount(const void* header);
// The first pixel row of a packed bitmap.
BYTE* DibBits(void* dib);
// The bytes a packed bitmap needs, from its header; 0 for a header that is
// not one (unknown size, no width or height, an unsupported depth).
DWORD DibByteCount(const void* header);
