// Packed device-independent bitmaps and DrawBitmap.
#include "graphics/bitmaps.h"

BOOL DrawBitmap(HDC, HWND, LPCSTR, int, int, BOOL) {
    return FALSE;
}

HGLOBAL LoadBitmapResource(HWND, LPCSTR) {
    return 0;
}

HGLOBAL ComposeTransparent(HWND, int, int, LPCSTR) {
    return 0;
}

HGLOBAL DeviceBitmapToDib(HBITMAP) {
    return 0;
}

HBITMAP DibToDeviceBitmap(HWND, HGLOBAL) {
    return 0;
}

void InitDibHeader(BITMAPINFOHEADER*, int, int, int) {}

int DibColorCount(const void*) {
    return 0;
}

BYTE* DibBits(void*) {
    return nullptr;
}
