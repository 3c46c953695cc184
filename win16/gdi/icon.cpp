// Icons: LoadIcon from ICON resources (one image of an icon file: a DIB
// header of twice the height, the colour table, the colour rows and the
// 1-bit mask rows) or from the built-in set, and DrawIcon, which puts the
// colour over the screen where the mask is clear and inverts by it where the
// mask is set.
#include <cstring>
#include <map>
#include <string>

#include "gdi/dib.h"
#include "gdi/icon.h"
#include "gdi/paint.h"
#include "kernel/handle_table.h"
#include "win16/resource.h"

namespace win16::gdi {
namespace {

// The table holds the icons themselves, as handed over by LoadIcon; callers see only the handles.
// Being a local static, it is built on first use.
HandleTable<Icon>& Icons() {
    static HandleTable<Icon> table;
    return table;
}

// Icons are loaded once per name.
std::map<std::string, HICON>& LoadedIcons() {
    // Maps a key from KeyOf to the handle given out for it. LoadIcon adds entries and DestroyIcon
    // takes them out again.
    static std::map<std::string, HICON> loaded;
    return loaded;
}

// An integer name is a number in pointer form, so it must be tested for before anything is read
// through it. Letters are raised to upper case because resource names ignore case: for instance 7,
// "Main" and "MAIN" both give "7:MAIN", while the integer 5 gives "7:#5".
std::string KeyOf(HINSTANCE instance, LPCSTR name) {
    std::string key = std::to_string(instance) + ":";
    if (IS_INTRESOURCE(name))
        return key + "#" + std::to_string(reinterpret_cast<std::uintptr_t>(name));
    for (const char* p = name; *p; ++p)
        key += static_cast<char>(*p >= 'a' && *p <= 'z' ? *p - 32 : *p);
    return key;
}

} // namespace

bool DecodeIcon(const BYTE* bytes, std::size_t size, Icon* icon) {
    DibFormat format;
    // A height below 2 would leave no rows once halved. The icon is not touched until all checks
    // have passed, so a false result leaves it as it was.
    if (!ReadDibFormat(bytes, size, DIB_RGB_COLORS, &format) || format.height < 2)
        return false;
    // The header's height counts the colour rows and the mask rows.
    const int height = format.height / 2;
    DibFormat colour = format;
    colour.height = height;
    // The resource is laid out as header, colour table, colour rows, mask rows. A 32 x 32 icon of
    // 16 colours with a 40-byte header has its table end at 40 + 16 * 4 = 104, then 16 * 32 = 512
    // colour bytes and 4 * 32 = 128 mask bytes, 744 in all.
    const std::size_t tableEnd =
        static_cast<std::size_t>(format.headerSize) +
        static_cast<std::size_t>(format.colourCount) * format.colourEntrySize;
    const std::size_t colourBytes =
        static_cast<std::size_t>(DibStride(format.width, format.bitsPerPixel)) * height;
    const std::size_t maskBytes = static_cast<std::size_t>(DibStride(format.width, 1)) * height;
    // The first test keeps the unsigned subtraction in the second from wrapping round to a huge
    // number.
    if (size < tableEnd || size - tableEnd < colourBytes + maskBytes)
        return false;
    icon->colour.resize(format.width, height, 0);
    DecodeDibRows(colour, bytes + tableEnd, 0, height, &icon->colour);
    // The mask has the same width and halved height as the colour rows, so their format is reused
    // with 1 bit per pixel. The two palette entries turn a clear bit into 0 and a set bit into
    // 0xFFFFFF, the values that DrawIcon uses directly as an AND operand.
    DibFormat mask = colour;
    mask.bitsPerPixel = 1;
    mask.colourCount = 2;
    mask.palette[0] = 0x000000;
    mask.palette[1] = 0xFFFFFF;
    icon->mask.resize(format.width, height, 0);
    DecodeDibRows(mask, bytes + tableEnd + colourBytes, 0, height, &icon->mask);
    return true;
}

namespace {

// The built-in icons, drawn with the GDI on a magenta ground that becomes
// the transparent part.
Icon BuiltInIcon(std::uintptr_t id) {
    // No figure or letter below may use this colour: each pixel that equals it at the end becomes
    // transparent.
    constexpr COLORREF kGround = RGB(255, 0, 255);
    HDC dc = CreateCompatibleDC(0);
    HBITMAP bitmap = AddBitmap(32, 32, 24);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HBRUSH ground = CreateSolidBrush(kGround);
    const RECT all{0, 0, 32, 32};
    FillRect(dc, &all, ground);
    DeleteObject(ground);
    // Runs the shape with a brush of the given colour selected. The old brush goes back first,
    // because a brush must not be deleted while a DC still has it selected.
    auto figure = [&](COLORREF fill, auto&& shape) {
        HBRUSH brush = CreateSolidBrush(fill);
        HGDIOBJ oldBrush = SelectObject(dc, brush);
        shape();
        SelectObject(dc, oldBrush);
        DeleteObject(brush);
    };
    auto mark = [&](const char* text, COLORREF colour) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, colour);
        RECT box{0, 0, 32, 32};
        DrawText(dc, text, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    };
    switch (id) {
        case 32513: // hand: stop
            figure(RGB(255, 0, 0), [&] { Ellipse(dc, 2, 2, 30, 30); });
            mark("X", RGB(255, 255, 255));
            break;
        case 32514: // question
            figure(RGB(255, 255, 255), [&] { Ellipse(dc, 2, 2, 30, 30); });
            mark("?", RGB(0, 0, 255));
            break;
        case 32515: { // exclamation
            // The first point is repeated because Polyline does not close a figure by itself.
            const POINT tip[] = {{15, 2}, {29, 28}, {2, 28}, {15, 2}};
            // Fills the triangle row by row with the selected brush, widening by a pixel on both
            // sides every second row: at y = 3 half is 0 and the row is 1 pixel wide, at y = 27
            // half is 12 and it is 25 wide, from x = 3 to 27. The outline is drawn afterwards so
            // that it stays on top.
            figure(RGB(255, 255, 0), [&] {
                for (int y = 3; y < 28; ++y) {
                    const int half = (y - 2) / 2;
                    PatBlt(dc, 15 - half, y, 2 * half + 1, 1, PATCOPY);
                }
                Polyline(dc, tip, 4);
            });
            mark("!", RGB(0, 0, 0));
            break;
        }
        case 32516: // asterisk: information
            figure(RGB(255, 255, 255), [&] { Ellipse(dc, 2, 2, 30, 30); });
            mark("i", RGB(0, 0, 255));
            break;
        // LoadIcon lets through 32512 to 32516 only, so 32512 is the one that arrives here.
        default: { // the application: a window with a caption
            figure(RGB(255, 255, 255), [&] { Rectangle(dc, 2, 4, 30, 28); });
            const RECT caption{3, 5, 29, 10};
            HBRUSH blue = CreateSolidBrush(RGB(0, 0, 128));
            FillRect(dc, &caption, blue);
            DeleteObject(blue);
            break;
        }
    }
    // The bitmap is released from the DC before either is deleted, and its pixels are taken over
    // before the bitmap goes.
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    Icon icon;
    icon.colour = FindBitmap(bitmap)->canvas;
    DeleteObject(bitmap);
    icon.mask.resize(32, 32, 0);
    // Ground pixels get mask 0xFFFFFF and colour 0, which leaves the screen as it is under AND and
    // XOR. The others keep mask 0, so their colour replaces the screen.
    for (std::size_t i = 0; i < icon.colour.pixels.size(); ++i)
        if (icon.colour.pixels[i] == ToPixel(kGround)) {
            icon.colour.pixels[i] = 0;
            icon.mask.pixels[i] = 0xFFFFFF;
        }
    return icon;
}

} // namespace

backend::IconImage IconImageOf(HICON handle, int size) {
    backend::IconImage image;
    const Icon* icon = Icons().find(handle);
    if (!icon || size <= 0 || icon->colour.width <= 0 || icon->colour.height <= 0)
        return image;
    image.size = size;
    image.pixels.resize(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Multiplying before dividing keeps the scaling in whole numbers and within the
            // picture: from 32 pixels to 16, x = 5 reads column 10; from 32 to 48, x = 47 reads
            // column 31.
            const int ix = x * icon->colour.width / size, iy = y * icon->colour.height / size;
            const std::size_t i = static_cast<std::size_t>(iy) * icon->colour.width + ix;
            const std::uint32_t colour = icon->colour.pixels[i] & 0xFFFFFF;
            // Where the mask is set, a black pixel shows the screen; any other
            // colour inverts it, which a picture with alpha cannot: it shows
            // the colour.
            const bool clear = icon->mask.pixels[i] != 0 && colour == 0;
            image.pixels[static_cast<std::size_t>(y) * size + x] = clear ? 0 : 0xFF000000u | colour;
        }
    return image;
}

} // namespace win16::gdi

using namespace win16::gdi;

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
    if (!name)
        return 0;
    const bool builtIn = instance == 0;
    const std::string key = KeyOf(instance, name);
    auto& loaded = LoadedIcons();
    // A remembered handle counts only while the table still knows it; otherwise the icon is loaded
    // again and the entry overwritten below. Repeated loads share one handle, without a count of
    // users.
    if (auto it = loaded.find(key); it != loaded.end() && Icons().find(it->second))
        return it->second;
    auto icon = std::make_unique<Icon>();
    if (builtIn) {
        const auto id = reinterpret_cast<std::uintptr_t>(name);
        if (!IS_INTRESOURCE(name) || id < 32512 || id > 32516)
            return 0;
        *icon = BuiltInIcon(id);
    } else {
        HRSRC found = FindResource(instance, name, RT_ICON);
        HGLOBAL resource = found ? LoadResource(instance, found) : 0;
        const void* bytes = resource ? LockResource(resource) : nullptr;
        // Decoding has to finish before the resource is freed, since the bytes belong to it. The
        // size is asked for only when there are bytes, and so a found resource.
        const bool decoded = bytes && DecodeIcon(static_cast<const BYTE*>(bytes),
                                                 SizeofResource(instance, found), icon.get());
        if (resource)
            FreeResource(resource);
        if (!decoded)
            return 0;
    }
    HICON handle = Icons().add(std::move(icon));
    // Only successes are remembered, so a name that failed is looked up afresh next time.
    if (handle)
        loaded[key] = handle;
    return handle;
}

// As LoadIcon shares handles, one call ends the icon for everyone who loaded it. Dropping the
// name's entry makes the next LoadIcon build it anew.
BOOL DestroyIcon(HICON handle) {
    if (!Icons().remove(handle))
        return FALSE;
    for (auto it = LoadedIcons().begin(); it != LoadedIcons().end(); ++it)
        if (it->second == handle) {
            // Erasing invalidates the iterator, so the loop must stop here.
            LoadedIcons().erase(it);
            break;
        }
    return TRUE;
}

BOOL DrawIcon(HDC handle, int x, int y, HICON iconHandle) {
    DeviceContext* dc = FindDC(handle);
    const Icon* icon = Icons().find(iconHandle);
    if (!dc || !icon)
        return FALSE;
    PaintArea area(*dc);
    // Having nothing to draw on is still a success; FALSE is kept for an unknown DC or icon.
    if (area.empty())
        return TRUE;
    const bool mono = IsMonochrome(*dc);
    for (int iy = 0; iy < icon->colour.height; ++iy)
        for (int ix = 0; ix < icon->colour.width; ++ix) {
            const int cx = x + ix + area.origin.x, cy = y + iy + area.origin.y;
            if (!area.contains(cx, cy))
                continue;
            const std::size_t i = static_cast<std::size_t>(iy) * icon->colour.width + ix;
            std::uint32_t colour = icon->colour.pixels[i];
            if (mono)
                colour = ToMonochrome(colour);
            // AND with the mask, then XOR with the colour. Over a screen pixel 0x123456, mask 0
            // gives the icon's colour, mask 0xFFFFFF with colour 0 leaves 0x123456, and mask
            // 0xFFFFFF with colour 0xFFFFFF inverts it to 0xEDCBA9.
            std::uint32_t& target = area.canvas->row(cy)[cx];
            target = (target & icon->mask.pixels[i]) ^ colour;
        }
    return TRUE;
}
