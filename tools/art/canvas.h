#pragma once

#include "palette.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace art {

// A one-bit picture: the shape of some text, or of a shape to be stamped in a colour.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bits;

    Mask() = default;
    Mask(int w, int h) : width(w), height(h), bits(static_cast<std::size_t>(w) * h) {}
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && bits[y * width + x];
    }
    void set(int x, int y) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            bits[y * width + x] = 1;
    }
    // The first and last rows that hold a set bit (0 and -1 for an empty mask).
    int FirstInkRow() const;
    int LastInkRow() const;
};

// The mask grown by one pixel in all eight directions; it is two pixels wider and
// higher, so it lines up with the original when stamped one pixel up and left.
Mask Dilate(const Mask& mask);

// A picture in the program's 16 colours, top row first. Drawing outside it is cut off.
class Canvas {
  public:
    Canvas(int width, int height, Colour background);

    int width() const { return width_; }
    int height() const { return height_; }
    Colour at(int x, int y) const { return static_cast<Colour>(pixels_[y * width_ + x]); }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    void Set(int x, int y, Colour colour);
    // Rectangles take right and bottom as the first column and row outside.
    void FillRect(int left, int top, int right, int bottom, Colour colour);
    void FrameRect(int left, int top, int right, int bottom, Colour colour);
    // A line that covers both its end points.
    void Line(int x0, int y0, int x1, int y1, Colour colour);
    void Stamp(const Mask& mask, int x, int y, Colour colour);
    // Every pixel whose centre lies within radius of (cx, cy), or between the radii.
    void FillDisc(double cx, double cy, double radius, Colour colour);
    void FillRing(double cx, double cy, double inner, double outer, Colour colour);

  private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

// A picture in any colour with 8-bit alpha: red, green, blue, alpha a pixel,
// top row first; alpha 0 pixels are all 0.
struct SmoothPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

} // namespace art
