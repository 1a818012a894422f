#include "picture/DrawSunburst.h"

#include "picture/RunningColor.h"
#include "picture/Surface.h"

#include <algorithm>

namespace {

// The spans of one ring. A point whose coordinates do not fit 16 bits is not set.
void DrawRowSpan(Surface &surface, std::int32_t y, std::int32_t x0, std::int32_t x1, std::int32_t color)
{
    if (FitsInt16(y))
        surface.FillRow(y, std::max(x0, -32768), std::min(x1, 32767), color);
}

void DrawColumnSpan(Surface &surface, std::int32_t x, std::int32_t y0, std::int32_t y1, std::int32_t color)
{
    if (FitsInt16(x))
        surface.FillColumn(x, std::max(y0, -32768), std::min(y1, 32767), color);
}

} // namespace

std::int32_t DrawSunburst(Surface &hSurface, std::int16_t nLeft, std::int16_t nTop, std::int16_t nWidth,
                          std::int16_t nHeight, std::int32_t nColor1, std::int32_t nColor2)
{
    bool failed = false;
    const RgbColor a = SplitColor(nColor1);
    const RgbColor b = SplitColor(nColor2);
    const ColorSteps xSteps = ColorSteps::Between(a, b, nWidth / 2.0, failed);
    const ColorSteps ySteps = ColorSteps::Between(a, b, nHeight / 2.0, failed);
    const std::int32_t cx = RoundHalfEven(nWidth / 2.0);
    const std::int32_t cy = RoundHalfEven(nHeight / 2.0);

    // Each ring is two spans of one colour, and a later ring wins over an earlier one, so drawing
    // the spans' parts on the surface in ring order leaves every pixel as drawing them whole does.
    RunningColor color(a);
    std::int32_t left = cx;
    std::int32_t right = cx;
    for (std::int32_t i = cy; i >= 0; --i) {
        const std::int32_t x0 = nLeft + left;
        const std::int32_t x1 = nLeft + right;
        const std::int32_t upper = nTop + i;
        const std::int32_t lower = nTop + nHeight - i;
        if (!FitsInt16(x0) || !FitsInt16(x1) || !FitsInt16(upper) || !FitsInt16(lower))
            failed = true;
        const std::int32_t value = color.Value();
        DrawRowSpan(hSurface, upper, x0, x1, value);
        DrawRowSpan(hSurface, lower, x0, x1, value);
        --left;
        ++right;
        color.Advance(ySteps);
    }

    color = RunningColor(a);
    std::int32_t top = cy;
    std::int32_t bottom = cy;
    for (std::int32_t j = cx; j <= nWidth; ++j) {
        const std::int32_t y0 = nTop + top;
        const std::int32_t y1 = nTop + bottom;
        const std::int32_t near = nLeft + j;
        const std::int32_t far = nLeft + nWidth - j;
        if (!FitsInt16(y0) || !FitsInt16(y1) || !FitsInt16(near) || !FitsInt16(far))
            failed = true;
        const std::int32_t value = color.Value();
        DrawColumnSpan(hSurface, near, y0, y1, value);
        DrawColumnSpan(hSurface, far, y0, y1, value);
        --top;
        ++bottom;
        color.Advance(xSteps);
    }
    return failed ? 0 : -1;
}
