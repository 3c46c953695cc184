/*
 * Finds the inked rows of one-bit masks, grows masks, and draws shapes on a canvas that holds one
 * palette index per byte, row by row. The drawing methods all change pixels through Set, which
 * drops points outside the picture, so shapes may run over an edge. Masks are read through at,
 * which answers false outside, so neighbours can be looked up without bounds checks.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace art {

int Mask::FirstInkRow() const {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y))
                return y;
        }
    }
    return 0;
}

int Mask::LastInkRow() const {
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y))
                return y;
        }
    }
    // With 0 from FirstInkRow, this makes last - first + 1 come out as 0 for an empty mask.
    return -1;
}

Mask Dilate(const Mask& mask) {
    Mask grown(mask.width + 2, mask.height + 2);
    for (int y = 0; y < grown.height; ++y) {
        for (int x = 0; x < grown.width; ++x) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    // Pixel (x, y) of the grown mask lies over (x - 1, y - 1) of the source, so a
                    // lone bit at (0, 0) sets columns and rows 0 to 2.
                    if (mask.at(x - 1 + dx, y - 1 + dy))
                        grown.set(x, y);
                }
            }
        }
    }
    return grown;
}

Canvas::Canvas(int width, int height, Colour background)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * height, background) {}

void Canvas::Set(int x, int y, Colour colour) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_)
        pixels_[y * width_ + x] = colour;
}

void Canvas::FillRect(int left, int top, int right, int bottom, Colour colour) {
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            Set(x, y, colour);
    }
}

void Canvas::FrameRect(int left, int top, int right, int bottom, Colour colour) {
    Line(left, top, right - 1, top, colour);
    Line(left, bottom - 1, right - 1, bottom - 1, colour);
    Line(left, top, left, bottom - 1, colour);
    Line(right - 1, top, right - 1, bottom - 1, colour);
}

// Bresenham's algorithm in integers: dy is kept negative, and error decides whether x, y or both
// step. From (0, 0) to (2, 1) error starts at 1 and the line covers (0, 0), (1, 1) and (2, 1).
void Canvas::Line(int x0, int y0, int x1, int y1, Colour colour) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        Set(x0, y0, colour);
        if (x0 == x1 && y0 == y1)
            return;
        // Taken once for both tests, so that the x step cannot sway the y step of the same round.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}

void Canvas::Stamp(const Mask& mask, int x, int y, Colour colour) {
    for (int my = 0; my < mask.height; ++my) {
        for (int mx = 0; mx < mask.width; ++mx) {
            if (mask.at(mx, my))
                Set(x + mx, y + my, colour);
        }
    }
}

void Canvas::FillDisc(double cx, double cy, double radius, Colour colour) {
    // A negative inner radius turns the hole test off; 0 would drop a pixel centred exactly on
    // (cx, cy).
    FillRing(cx, cy, -1, radius, colour);
}

void Canvas::FillRing(double cx, double cy, double inner, double outer, Colour colour) {
    // Only the pixels of the outer circle's bounding box can be inside it.
    const int top = std::max(0, static_cast<int>(std::floor(cy - outer)) - 1);
    const int bottom = std::min(height_, static_cast<int>(std::ceil(cy + outer)) + 1);
    const int left = std::max(0, static_cast<int>(std::floor(cx - outer)) - 1);
    const int right = std::min(width_, static_cast<int>(std::ceil(cx + outer)) + 1);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Measured from the pixel's centre: a disc at (13.5, 11) of radius 1.8 covers columns
            // 12 to 14 of row 10.
            const double ox = x + 0.5 - cx;
            const double oy = y + 0.5 - cy;
            const double squared = ox * ox + oy * oy;
            // The outer edge is included and the inner one is not, so a ring and a disc of its
            // inner radius meet without gap or overlap.
            if (squared <= outer * outer && (inner < 0 || squared > inner * inner))
                Set(x, y, colour);
        }
    }
}

} // namespace art
