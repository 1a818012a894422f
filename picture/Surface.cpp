#include "picture/Surface.h"

#include <algorithm>

Surface::Surface(int width, int height, std::int32_t background)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, ToPixel(background))
{
}

void Surface::FillRow(std::int32_t y, std::int32_t x0, std::int32_t x1, std::int32_t nColor)
{
    if (y < 0 || y >= height_)
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width_ - 1);
    if (x0 <= x1)
        std::fill(Row(y) + x0, Row(y) + x1 + 1, ToPixel(nColor));
}

void Surface::FillColumn(std::int32_t x, std::int32_t y0, std::int32_t y1, std::int32_t nColor)
{
    if (x < 0 || x >= width_)
        return;
    y0 = std::max(y0, 0);
    y1 = std::min(y1, height_ - 1);
    const std::uint32_t pixel = ToPixel(nColor);
    for (std::int32_t y = y0; y <= y1; ++y)
        Row(y)[x] = pixel;
}
