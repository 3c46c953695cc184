// The GDI's share of a full repaint: a 640 x 480 window with a patterned
// background, 50 lines of text and 20 child windows with frames and labels;
// and the pieces on their own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "gdi/surface.h"
#include "win16/gdi.h"

namespace {

using win16::gdi::Canvas;

// A 640 x 480 canvas and the DC that paints on it. The DC is given the canvas's address, so a
// Window has to stay where it was built; the destructor deletes the DC while the canvas still
// exists, since members go after the destructor's body.
struct Window {
    Canvas canvas;
    HDC dc;
    Window() {
        canvas.resize(640, 480, 0);
        dc = win16::gdi::CreateSurfaceDC({&canvas, {0, 0}, {{0, 0, 640, 480}}, 0});
    }
    ~Window() { win16::gdi::DeleteSurfaceDC(dc); }
};

// Builds a packed DIB in memory, header, 16 colours and pixels in one block, and makes a brush of
// it. The caller owns the brush and deletes it.
HBRUSH BackgroundBrush() {
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[16];
        DWORD rows[8];
    } dib{{40, 8, 8, 1, 4, BI_RGB, 32, 0, 0, 16, 0}, {}, {}};
    dib.colours[7] = {192, 192, 192, 0};
    dib.colours[8] = {128, 128, 128, 0};
    // Eight 4-bit pixels fill one DWORD, two to a byte. Even rows read 8,7,8,7 and odd rows
    // 7,8,7,8, so the two greys form a checkerboard.
    for (int r = 0; r < 8; ++r)
        dib.rows[r] = r % 2 ? 0x78787878 : 0x87878787;
    return CreateDIBPatternBrushPt(&dib, DIB_RGB_COLORS);
}

void PaintBackground(HDC dc, HBRUSH brush) {
    const RECT all{0, 0, 640, 480};
    FillRect(dc, &all, brush);
}

void PaintText(HDC dc) {
    // The mode stays set on the DC, so in a full repaint the labels of PaintChildren are drawn
    // without a background box too.
    SetBkMode(dc, TRANSPARENT);
    char line[80];
    for (int i = 0; i < 50; ++i) {
        const int n = std::snprintf(line, sizeof line,
                                    "Line %02d: transiting Jupiter trine natal Venus, 12 March", i);
        // The last line starts at 4 + 49 * 9 = 445, still inside the 480 rows.
        TextOut(dc, 8, 4 + i * 9, line, n);
    }
}

void PaintChildren(HDC dc, HBRUSH face, HPEN shadow, HPEN highlight) {
    for (int i = 0; i < 20; ++i) {
        // Five columns by four rows: child 19 lands at x = 20 + 4 * 120 = 500, y = 20 + 3 * 110 =
        // 350.
        const int x = 20 + (i % 5) * 120, y = 20 + (i / 5) * 110;
        RECT r{x, y, x + 100, y + 24};
        FillRect(dc, &r, face);
        SelectObject(dc, highlight);
        MoveTo(dc, x, y + 23);
        LineTo(dc, x, y);
        LineTo(dc, x + 99, y);
        SelectObject(dc, shadow);
        // LineTo stops short of its end point but moves the position there, so the shadow takes
        // over at the top right corner without a MoveTo. The pixel at the bottom left was already
        // set by the first highlight line.
        LineTo(dc, x + 99, y + 23);
        LineTo(dc, x, y + 23);
        DrawText(dc, "&Birth date", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    // Releases the caller's pen from the DC, so that it can be deleted while the DC lives on.
    SelectObject(dc, GetStockObject(BLACK_PEN));
}

void BM_FullRepaint(benchmark::State& state) {
    Window window;
    HBRUSH background = BackgroundBrush();
    HBRUSH face = CreateSolidBrush(RGB(192, 192, 192));
    HPEN shadow = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    HPEN highlight = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    for (auto _ : state) {
        // The background covers the whole canvas, so each iteration starts from the same picture
        // whatever the last one left.
        PaintBackground(window.dc, background);
        PaintText(window.dc);
        PaintChildren(window.dc, face, shadow, highlight);
        benchmark::DoNotOptimize(window.canvas.pixels.data());
    }
    for (HGDIOBJ o : {background, face, shadow, highlight})
        DeleteObject(o);
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

void BM_PatternBackground(benchmark::State& state) {
    Window window;
    HBRUSH background = BackgroundBrush();
    for (auto _ : state) {
        PaintBackground(window.dc, background);
        benchmark::DoNotOptimize(window.canvas.pixels.data());
    }
    DeleteObject(background);
}
BENCHMARK(BM_PatternBackground)->Unit(benchmark::kMicrosecond);

void BM_FiftyLinesOfText(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        PaintText(window.dc);
        benchmark::DoNotOptimize(window.canvas.pixels.data());
    }
}
BENCHMARK(BM_FiftyLinesOfText)->Unit(benchmark::kMicrosecond);

// The birthplace map: a 390 x 224 4-bit DIB stretched over the client area.
void BM_StretchedMap(benchmark::State& state) {
    Window window;
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    // Rows are padded to whole DWORDs: 390 pixels take 195 bytes, rounded up to 196.
    const int stride = (390 * 4 + 31) / 32 * 4;
    std::vector<BYTE> packed(40 + 64 + stride * 224);
    BITMAPINFOHEADER header{40, 390, 224, 1, 4, BI_RGB, static_cast<DWORD>(stride * 224),
                            0,  0,   0,   0};
    std::memcpy(packed.data(), &header, 40);
    // Sets only the green byte of each RGBQUAD, giving 16 shades from 0 to 240.
    for (int i = 0; i < 16; ++i)
        packed[40 + i * 4 + 1] = static_cast<BYTE>(i * 16);
    // Pixels start at 104, after the 40-byte header and 64 bytes of colours; the cast keeps the
    // low eight bits of the product, which varies the pixels.
    for (std::size_t i = 104; i < packed.size(); ++i)
        packed[i] = static_cast<BYTE>(i * 7);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(packed.data());
    for (auto _ : state) {
        StretchDIBits(window.dc, 0, 0, width, height, 0, 0, 390, 224, packed.data() + 104, info,
                      DIB_RGB_COLORS, SRCCOPY);
        benchmark::DoNotOptimize(window.canvas.pixels.data());
    }
}
// Enlarged over a whole screen, and shrunk to the Birth Place window's
// default client area (source pixels combined under the default mode).
BENCHMARK(BM_StretchedMap)->Args({640, 480})->Args({370, 200})->Unit(benchmark::kMicrosecond);

// A font made, used and deleted within one paint, as dialogs do.
void BM_FontForOnePaint(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        HFONT font = CreateFont(-13, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
        HGDIOBJ old = SelectObject(window.dc, font);
        TextOut(window.dc, 4, 4, "Birth date", 10);
        // The old font goes back first, because a font should not be deleted while a DC has it
        // selected.
        SelectObject(window.dc, old);
        DeleteObject(font);
    }
}
BENCHMARK(BM_FontForOnePaint)->Unit(benchmark::kMicrosecond);

// The fonts of a busy window, each made and deleted within the paint: twelve
// sizes and weights, all within the bounded set of recently realised faces.
void BM_TwelveFontsForOnePaint(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        for (int i = 0; i < 12; ++i) {
            // Heights run from 9 to 14, each once normal and once bold, so all twelve fonts
            // differ; every third is Times New Roman. For i = 7 this asks for a bold Arial of
            // height 12.
            HFONT font = CreateFont(-(9 + i / 2), 0, 0, 0, i % 2 ? FW_BOLD : FW_NORMAL, 0, 0, 0,
                                    ANSI_CHARSET, 0, 0, 0, 0, i % 3 ? "Arial" : "Times New Roman");
            HGDIOBJ old = SelectObject(window.dc, font);
            TextOut(window.dc, 4, 4 + i * 12, "Birth date", 10);
            SelectObject(window.dc, old);
            DeleteObject(font);
        }
    }
}
BENCHMARK(BM_TwelveFontsForOnePaint)->Unit(benchmark::kMicrosecond);

} // namespace
