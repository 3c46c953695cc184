// The program's pictures: packed device-independent bitmaps from the BITMAP
// resources, drawn opaque, stretched (the map) or with magenta transparent.
#pragma once

#include <win16/win16.h>

constexpr COLORREF TransparentColour = RGB(255, 0, 255);
constexpr int DibHeaderSize = 40;

// The one way every picture is drawn; the result is not used.
BOOL DrawBitmap(HDC surface, HWND window, LPCSTR name, int x, int y, BOOL transparent);

// The named BITMAP resource of the window's module as a packed bitmap in the
// resource data, or none (after telling the user).
HGLOBAL LoadBitmapResource(HWND window, LPCSTR name);
// A new packed bitmap: the picture laid over what the window shows at (x, y).
HGLOBAL ComposeTransparent(HWND window, int x, int y, LPCSTR name);
HGLOBAL DeviceBitmapToDib(HBITMAP bitmap);
HBITMAP DibToDeviceBitmap(HWND window, HGLOBAL dib);

void InitDibHeader(BITMAPINFOHEADER* header, int width, int height, int bits);
int DibColorCount(const void* header);
// The first pixel row of a packed bitmap.
BYTE* DibBits(void* dib);
