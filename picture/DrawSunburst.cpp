#include "picture/DrawSunburst.h"

#include "base/RunningColor.h"
#include "picture/Surface.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

// The rings are drawn one after another and a later ring wins, so every pixel ends with the colour
// of the last ring that reaches it. Each row and each column is reached by at most two rings of a
// kind (the ring and a mirrored one), so that last ring is found per row and per column, and the
// surface is painted row by row, every pixel once per kind.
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

    // Upper and lower rings k = 0..cy: rows nTop + cy - k and nTop + nHeight - cy + k, columns
    // nLeft + cx - k to nLeft + cx + k. A point whose coordinates do not fit 16 bits is not set.
    std::vector<std::int32_t> rowRings;
    RunningColor color(a);
    for (std::int32_t k = 0; k <= cy; ++k) {
        if (!FitsInt16(nLeft + cx - k) || !FitsInt16(nLeft + cx + k) || !FitsInt16(nTop + cy - k)
            || !FitsInt16(nTop + nHeight - cy + k))
            failed = true;
        rowRings.push_back(color.Value());
        color.Advance(ySteps);
    }
    // Left and right rings k = 0..nWidth - cx: columns nLeft + cx + k and nLeft + nWidth - cx - k,
    // rows nTop + cy - k to nTop + cy + k.
    const std::int32_t lastSideRing = nWidth - cx;
    std::vector<std::int32_t> sideRings;
    color = RunningColor(a);
    for (std::int32_t k = 0; k <= lastSideRing; ++k) {
        if (!FitsInt16(nTop + cy - k) || !FitsInt16(nTop + cy + k) || !FitsInt16(nLeft + cx + k)
            || !FitsInt16(nLeft + nWidth - cx - k))
            failed = true;
        sideRings.push_back(color.Value());
        color.Advance(xSteps);
    }

    // Every point of the surface has coordinates that fit 16 bits.
    const std::int32_t width = std::min(hSurface.Width(), 32768);
    const std::int32_t height = std::min(hSurface.Height(), 32768);
    const auto lastRing = [](std::int32_t k1, std::int32_t k2, std::int32_t last) {
        std::int32_t k = k1 >= 0 && k1 <= last ? k1 : -1;
        return k2 >= 0 && k2 <= last ? std::max(k, k2) : k;
    };
    // Per column, the last side ring drawn there; it covers the rows up to that many from the centre.
    std::vector<std::int32_t> sideReach(width);
    std::vector<std::uint32_t> sideColor(width);
    for (std::int32_t x = 0; x < width; ++x) {
        sideReach[x] = lastRing(x - nLeft - cx, nLeft + nWidth - cx - x, lastSideRing);
        sideColor[x] = sideReach[x] >= 0 ? Surface::ToPixel(sideRings[sideReach[x]]) : 0;
    }
    const std::int32_t sideCentre = nTop + cy;

    for (std::int32_t y = 0; y < height; ++y) {
        const std::int32_t k = lastRing(cy - (y - nTop), cy - (nTop + nHeight - y), cy);
        if (k >= 0)
            hSurface.FillRow(y, nLeft + cx - k, std::min(nLeft + cx + k, width - 1), rowRings[k]);
        std::uint32_t *row = hSurface.Row(y);
        const std::int32_t distance = std::abs(y - sideCentre);
        if (distance > lastSideRing)
            continue;
        for (std::int32_t x = 0; x < width; ++x)
            if (sideReach[x] >= distance)
                row[x] = sideColor[x];
    }
    return failed ? 0 : -1;
}
