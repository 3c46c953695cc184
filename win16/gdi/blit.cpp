// Block transfers with ternary raster operations: PatBlt, BitBlt and
// StretchBlt (a shrink combines the source pixels that fall on one
// destination pixel as the destination's stretch mode says), and the colour conversions between
// monochrome and colour pictures (a colour pixel equal to the source's background colour is white
// in monochrome; monochrome black takes the destination's text colour and
// white its background colour).
#include "gdi/blit.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "gdi/paint.h"
#include "gdi/raster.h"

namespace win16::gdi {
namespace {

// Source coordinates [first, last) along one axis.
struct SourceSpan {
    int first, last;
};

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
// source coordinates that fall on it, mirrored when flip is set. A negative
// size runs back from the start: the columns start + size to start - 1.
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
    bool shrinks() const { return srcSize > dstSize; }
    int offset(int i) const {
        return static_cast<int>(static_cast<long long>(i) * srcSize / dstSize);
    }
    // The source coordinates [first, last) of destination offset i cut to
    // [0, limit); empty when the pixel lies outside the source. With
    // combine false, or where the axis enlarges, it is the one nearest
    // coordinate.
    SourceSpan span(int i, bool combine, int limit) const {
        const int from = offset(i);
        const int to = combine ? std::max(from + 1, offset(i + 1)) : from + 1;
        SourceSpan s = flip ? SourceSpan{srcStart + srcSize - to, srcStart + srcSize - from}
                            : SourceSpan{srcStart + from, srcStart + to};
        s.first = std::max(s.first, 0);
        s.last = std::min(s.last, limit);
        return s;
    }
};

// How the source pixels that fall on one destination pixel make one: the
// default keeps black over white (AND), WHITEONBLACK white over black (OR),
// COLORONCOLOR the nearest of them alone.
struct Combiner {
    int mode;

    std::uint32_t operator()(std::uint32_t a, std::uint32_t b) const {
        return mode == WHITEONBLACK ? a | b : a & b;
    }
    std::uint32_t fold(const std::uint32_t* pixels, SourceSpan s) const {
        std::uint32_t p = pixels[s.first];
        for (int i = s.first + 1; i < s.last; ++i)
            p = (*this)(p, pixels[i]);
        return p;
    }
};

// The source row of one destination row: the stored row itself, or the
// rows that fall on it combined into scratch over the columns [left, right).
const std::uint32_t* SourceRow(const Canvas& in, SourceSpan rows, const Combiner& combine, int left,
                               int right, std::vector<std::uint32_t>& scratch) {
    const std::uint32_t* first = in.pixels.data() + static_cast<std::size_t>(rows.first) * in.width;
    if (rows.last - rows.first == 1)
        return first;
    std::copy(first + left, first + right, scratch.begin() + left);
    for (int sy = rows.first + 1; sy < rows.last; ++sy) {
        const std::uint32_t* row = in.pixels.data() + static_cast<std::size_t>(sy) * in.width;
        for (int sx = left; sx < right; ++sx)
            scratch[sx] = combine(scratch[sx], row[sx]);
    }
    return scratch.data();
}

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
    const Combiner combine{dst.state.stretchMode};
    const bool combineColumns = combine.mode != COLORONCOLOR && mx.shrinks();
    const bool combineRows = combine.mode != COLORONCOLOR && my.shrinks();
    const BYTE table = Rop3Table(rop);
    const DevicePattern pattern(dst, CurrentBrush(dst));
    const SourceConverter convert(dst, src);
    const Canvas& in = *src.canvas;
    const RECT wanted{mx.dstStart + area.origin.x, my.dstStart + area.origin.y,
                      mx.dstStart + mx.dstSize + area.origin.x,
                      my.dstStart + my.dstSize + area.origin.y};
    // Source columns of the visible destination columns; an empty span
    // where outside the source.
    int visibleLeft = wanted.right, visibleRight = wanted.left;
    for (const RECT& clip : area.rects) {
        visibleLeft = std::min(visibleLeft, std::max(clip.left, wanted.left));
        visibleRight = std::max(visibleRight, std::min(clip.right, wanted.right));
    }
    if (visibleLeft >= visibleRight)
        return;
    std::vector<SourceSpan> columns(static_cast<std::size_t>(visibleRight - visibleLeft));
    int sourceLeft = in.width, sourceRight = 0;
    for (int cx = visibleLeft; cx < visibleRight; ++cx) {
        const SourceSpan s = mx.span(cx - wanted.left, combineColumns, in.width);
        columns[cx - visibleLeft] = s;
        if (s.first < s.last) {
            sourceLeft = std::min(sourceLeft, s.first);
            sourceRight = std::max(sourceRight, s.last);
        }
    }
    if (sourceLeft >= sourceRight)
        return;
    std::vector<std::uint32_t> scratch(combineRows ? static_cast<std::size_t>(in.width) : 0);
    for (const RECT& clip : area.rects) {
        RECT r;
        if (!Intersect(clip, wanted, &r))
            continue;
        for (int cy = r.top; cy < r.bottom; ++cy) {
            const SourceSpan rows = my.span(cy - wanted.top, combineRows, in.height);
            if (rows.first >= rows.last)
                continue;
            const std::uint32_t* srcRow =
                SourceRow(in, rows, combine, sourceLeft, sourceRight, scratch);
            const std::uint32_t* patternRow = pattern.row(cy);
            std::uint32_t* row = area.canvas->row(cy);
            for (int cx = r.left; cx < r.right; ++cx) {
                const SourceSpan s = columns[cx - visibleLeft];
                if (s.first >= s.last)
                    continue;
                const std::uint32_t s0 =
                    convert(combineColumns ? combine.fold(srcRow, s) : srcRow[s.first]);
                row[cx] = table == 0xCC
                              ? s0
                              : ApplyRop3(table, patternRow[pattern.column(cx)], s0, row[cx]);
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

int SetStretchBltMode(HDC dc, int mode) {
    DeviceContext* context = FindDC(dc);
    if (!context || mode < BLACKONWHITE || mode > COLORONCOLOR)
        return 0;
    return std::exchange(context->state.stretchMode, mode);
}

int GetStretchBltMode(HDC dc) {
    const DeviceContext* context = FindDC(dc);
    return context ? context->state.stretchMode : 0;
}

BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC src, int xSrc, int ySrc,
                int srcWidth, int srcHeight, DWORD rop) {
    return Blit(dc, x, y, width, height, src, xSrc, ySrc, srcWidth, srcHeight, rop) ? TRUE : FALSE;
}
