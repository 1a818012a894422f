#pragma once

#include <cstdint>
#include <vector>

// A drawing surface: the pixels of a picture area, addressed from the top left corner. Pixels are
// stored as 0xffRRGGBB, row by row, so a widget can show them as a QImage (Format_RGB32) without
// a copy.
class Surface
{
public:
    Surface() = default;
    Surface(int width, int height, std::int32_t background);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // The colour value at (x, y), or -1 outside the surface.
    std::int32_t GetPixel(std::int32_t x, std::int32_t y) const
    {
        if (!Contains(x, y))
            return -1;
        return FromPixel(pixels_[static_cast<std::size_t>(y) * width_ + x]);
    }

    // Sets the pixel to the plain colour in the value's low 24 bits; a point outside is ignored.
    void SetPixel(std::int32_t x, std::int32_t y, std::int32_t nColor)
    {
        if (Contains(x, y))
            pixels_[static_cast<std::size_t>(y) * width_ + x] = ToPixel(nColor);
    }

    // Sets the pixels x0..x1 of row y, both ends included, to a colour as SetPixel does, skipping
    // the points outside.
    void FillRow(std::int32_t y, std::int32_t x0, std::int32_t x1, std::int32_t nColor);

    const std::uint32_t *Bits() const { return pixels_.data(); }
    std::uint32_t *Bits() { return pixels_.data(); }

    // The stored pixels of row y, which must lie on the surface: for loops already clipped to it.
    const std::uint32_t *Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    std::uint32_t *Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }

    static constexpr std::uint32_t ToPixel(std::int32_t nColor)
    {
        const auto value = static_cast<std::uint32_t>(nColor);
        return 0xFF000000u | ((value & 0xFF) << 16) | (value & 0xFF00) | ((value >> 16) & 0xFF);
    }

    static constexpr std::int32_t FromPixel(std::uint32_t pixel)
    {
        return static_cast<std::int32_t>(((pixel >> 16) & 0xFF) | (pixel & 0xFF00) | ((pixel & 0xFF) << 16));
    }

private:
    bool Contains(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};
