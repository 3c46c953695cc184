// Block transfers with ternary raster operations: PatBlt, BitBlt and
// StretchBlt, and the colour conversions between monochrome and colour
// pictures (a colour pixel equal to the source's background colour is white
// in monochrome; monochrome black takes the destination's text colour and
// white its background colour).
#include "gdi/blit.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "gdi/paint.h"
#include "gdi/raster.h"

namespace win16::gdi {
namespace {

// Maps a source pixel into the destination's format.
struct SourceConverter {
    const DeviceContext& dst;
    const BlitSource& src;
    bool dstMono;
    std::uint32_t textPixel;
    std::uint32_t bkPixel;

    SourceConverter(const DeviceContext& d, const BlitSource& s)
        : dst(d), src(s), dstMono(IsMonochrome(d)), textPixel(ToPixel(d.state.textColour)),
          bkPixel(ToPixel(d.state.bkColour)) {}

    std::uint32_t operator()(std::uint32_t pixel) const {
        if (src.monochrome)
            return dstMono ? pixel : (pixel ? bkPixel : textPixel);
        if (!dstMono)
            return pixel;
        if (src.fromDC)
            return pixel == src.bkPixel ? 0xFFFFFFu : 0u;
        return ToMonochrome(pixel);
    }
};

// One axis of a stretch: destination offset i (0 <= i < dstSize) to the
// source coordinate, mirrored when flip is set. A negative size runs back
// from the start: the columns start + size to start - 1.
struct AxisMap {
    int dstStart, dstSize, srcStart, srcSize;
    bool flip;

    static AxisMap Make(int dst, int dstSize, int src, int srcSize) {
        bool flip = false;
        if (dstSize < 0) {
            dst += dstSize;
            dstSize = -dstSize;
            flip = !flip;
        }
        if (srcSize < 0) {
            src += srcSize;
            srcSize = -srcSize;
            flip = !flip;
        }
        return {dst, dstSize, src, srcSize, flip};
    }
    int source(int i) const {
        const int offset = static_cast<int>(static_cast<long long>(i) * srcSize / dstSize);
        return flip ? srcStart + srcSize - 1 - offset : srcStart + offset;
    }
};

} // namespace

void StretchToDC(const DeviceContext& dst, int x, int y, int width, int height,
                 const BlitSource& src, int xSrc, int ySrc, int srcWidth, int srcHeight,
                 DWORD rop) {
    // Sizes whose negation would overflow are no pictures.
    constexpr int kLargest = 1 << 24;
    for (int size : {width, height, srcWidth, srcHeight})
        if (size == 0 || size > kLargest || size < -kLargest)
            return;
    if (!src.canvas)
        return;
    PaintArea area(dst);
    if (area.empty())
        return;
    const AxisMap mx = AxisMap::Make(x, width, xSrc, srcWidth);
    const AxisMap my = AxisMap::Make(y, height, ySrc, srcHeight);
    const BYTE table = Rop3Table(rop);
    const DevicePattern pattern(dst, CurrentBrush(dst));
    const SourceConverter convert(dst, src);
    const Canvas& in = *src.canvas;
    const RECT wanted{mx.dstStart + area.origin.x, my.dstStart + area.origin.y,
                      mx.dstStart + mx.dstSize + area.origin.x,
                      my.dstStart + my.dstSize + area.origin.y};
    // Source columns of the visible destination columns, -1 where outside
    // the source.
    int visibleLeft = wanted.right, visibleRight = wanted.left;
    for (const RECT& clip : area.rects) {
        visibleLeft = std::min(visibleLeft, std::max(clip.left, wanted.left));
        visibleRight = std::max(visibleRight, std::min(clip.right, wanted.right));
    }
    if (visibleLeft >= visibleRight)
        return;
    std::vector<int> columns(static_cast<std::size_t>(visibleRight - visibleLeft));
    for (int cx = visibleLeft; cx < visibleRight; ++cx) {
        const int sx = mx.source(cx - wanted.left);
        columns[cx - visibleLeft] = sx >= 0 && sx < in.width ? sx : -1;
    }
    for (const RECT& clip : area.rects) {
        RECT r;
        if (!Intersect(clip, wanted, &r))
            continue;
        for (int cy = r.top; cy < r.bottom; ++cy) {
            const int sy = my.source(cy - wanted.top);
            if (sy < 0 || sy >= in.height)
                continue;
            const std::uint32_t* srcRow =
                in.pixels.data() + static_cast<std::size_t>(sy) * in.width;
            const std::uint32_t* patternRow = pattern.row(cy);
            std::uint32_t* row = area.canvas->row(cy);
            for (int cx = r.left; cx < r.right; ++cx) {
                const int sx = columns[cx - visibleLeft];
                if (sx < 0)
                    continue;
                const std::uint32_t s = convert(srcRow[sx]);
                row[cx] = table == 0xCC
                              ? s
                              : ApplyRop3(table, patternRow[pattern.column(cx)], s, row[cx]);
            }
        }
    }
}

} // namespace win16::gdi

using namespace win16::gdi;

namespace {

bool Blit(HDC dstHandle, int x, int y, int width, int height, HDC srcHandle, int xSrc, int ySrc,
          int srcWidth, int srcHeight, DWORD rop) {
    DeviceContext* dst = FindDC(dstHandle);
    if (!dst)
        return false;
    const BYTE table = Rop3Table(rop);
    if (!Rop3UsesSource(table)) {
        RECT r{std::min(x, x + width), std::min(y, y + height), std::max(x, x + width),
               std::max(y, y + height)};
        FillPattern(*dst, PaintArea(*dst), r, CurrentBrush(*dst), rop);
        return true;
    }
    DeviceContext* src = FindDC(srcHandle);
    if (!src)
        return false;
    BlitSource source;
    source.canvas = TargetCanvas(*src);
    source.monochrome = IsMonochrome(*src);
    source.fromDC = true;
    source.bkPixel = ToPixel(src->state.bkColour);
    // The source is read in its own logical coordinates.
    StretchToDC(*dst, x, y, width, height, source, xSrc + src->target.origin.x,
                ySrc + src->target.origin.y, srcWidth, srcHeight, rop);
    return true;
}

} // namespace

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
    if (Rop3UsesSource(Rop3Table(rop)))
        return FALSE;
    return Blit(dc, x, y, width, height, 0, 0, 0, width, height, rop) ? TRUE : FALSE;
}

BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop) {
    return Blit(dc, x, y, width, height, src, xSrc, ySrc, width, height, rop) ? TRUE : FALSE;
}

BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC src, int xSrc, int ySrc,
                int srcWidth, int srcHeight, DWORD rop) {
    return Blit(dc, x, y, width, height, src, xSrc, ySrc, srcWidth, srcHeight, rop) ? TRUE : FALSE;
}
