/*
 * Builds a surface filled with one colour, and fills clipped row spans.
 */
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
    // For example, x0 -5 and x1 300 on a width of 200 fill 0..199. A span wholly off one side
    // fills nothing.
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width_ - 1);
    if (x0 <= x1)
        std::fill(Row(y) + x0, Row(y) + x1 + 1, ToPixel(nColor));
}
