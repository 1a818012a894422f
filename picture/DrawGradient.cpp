#include "picture/DrawGradient.h"

#include "base/RunningColor.h"
#include "picture/Surface.h"

#include <algorithm>
#include <vector>

std::int32_t DrawGradient(Surface &hSurface, std::int16_t nLeft, std::int16_t nTop, std::int16_t nWidth,
                          std::int16_t nHeight, std::int32_t nColor1, std::int32_t nColor2, std::int16_t nType)
{
    bool failed = false;
    const std::int32_t n = nType != 0 ? nWidth : nHeight;
    const RgbColor a = SplitColor(nColor1);
    const RgbColor b = SplitColor(nColor2);
    const ColorSteps steps = ColorSteps::Between(a, b, n, failed);
    RunningColor color(a);

    if (nType != 0 && nType != 1)
        return failed ? 0 : -1;
    const std::int32_t right = nLeft + nWidth - 1;
    const std::int32_t bottom = nTop + nHeight - 1;
    // An end beyond 16 bits cannot be computed: the outer loop's fails at once, the inner loop's in
    // every line of an outer loop that runs. Either way nothing is drawn.
    const bool byRows = nType == 0;
    const bool outerRuns = byRows ? nTop <= bottom : nLeft <= right;
    if (!FitsInt16(byRows ? bottom : right) || (outerRuns && !FitsInt16(byRows ? right : bottom)))
        return 0;

    if (byRows) {
        // Rows above the surface only advance the colour; nothing below it shows.
        for (std::int32_t y = nTop; y <= std::min(bottom, hSurface.Height() - 1); ++y) {
            if (y >= 0)
                hSurface.FillRow(y, nLeft, right, color.Value());
            color.Advance(steps);
        }
    } else {
        // Every row of the rectangle is the same: work out its colours once, then copy them down.
        std::vector<std::uint32_t> row;
        for (std::int32_t x = nLeft; x <= std::min(right, hSurface.Width() - 1); ++x) {
            if (x >= 0)
                row.push_back(Surface::ToPixel(color.Value()));
            color.Advance(steps);
        }
        const std::int32_t x0 = std::max<std::int32_t>(nLeft, 0);
        for (std::int32_t y = std::max<std::int32_t>(nTop, 0); y <= std::min(bottom, hSurface.Height() - 1); ++y)
            std::copy(row.begin(), row.end(), hSurface.Row(y) + x0);
    }
    return failed ? 0 : -1;
}
