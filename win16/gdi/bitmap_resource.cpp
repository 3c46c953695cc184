// LoadBitmap: a BITMAP resource (a packed DIB) as a device bitmap.
#include "gdi/dib.h"
#include "gdi/objects.h"
#include "win16/resource.h"

using namespace win16::gdi;

HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) {
    HRSRC found = FindResource(instance, name, RT_BITMAP);
    if (!found)
        return 0;
    HGLOBAL loaded = LoadResource(instance, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    Canvas pixels;
    // Decoding goes into a local canvas, so the resource can be released on success and failure
    // alike before a bitmap handle exists.
    const bool decoded = bytes && DecodePackedDib(bytes, SizeofResource(instance, found), &pixels);
    if (loaded)
        FreeResource(loaded);
    if (!decoded)
        return 0;
    // The bitmap is made 24 bits deep whatever the resource's own depth. The size is read before
    // the canvas is moved away.
    HBITMAP bitmap = AddBitmap(pixels.width, pixels.height, 24);
    if (Bitmap* b = FindBitmap(bitmap))
        b->canvas = std::move(pixels);
    return bitmap;
}
