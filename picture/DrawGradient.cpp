#include "picture/DrawGradient.h"

#include "picture/RunningColor.h"
#include "picture/Surface.h"

#include <algorithm>

std::int32_t DrawGradient(Surface &hSurface, std::int16_t nLeft, std::int16_t nTop, std::int16_t nWidth,
                          std::int16_t nHeight, std::int32_t nColor1, std::int32_t nColor2, std::int16_t nType)
{
    bool failed = false;
    const std::int32_t n = nType != 0 ? nWidth : nHeight;
    const RgbColor a = SplitColor(nColor1);
    const RgbColor b = SplitColor(nColor2);
    const ColorSteps steps = ColorSteps::Between(a, b, n, failed);
    RunningColor color(a);

    const bool byRows = nType == 0;
    if (!byRows && nType != 1)
        return failed ? 0 : -1;
    // The outer loop runs over rows (or columns), each drawing a span across the other way.
    const std::int32_t first = byRows ? nTop : nLeft;
    const std::int32_t last = byRows ? nTop + nHeight - 1 : nLeft + nWidth - 1;
    const std::int32_t spanFirst = byRows ? nLeft : nTop;
    const std::int32_t spanLast = byRows ? nLeft + nWidth - 1 : nTop + nHeight - 1;
    // An end that does not fit 16 bits cannot be computed: the loop, or every span, draws nothing.
    if (!FitsInt16(last) || (first <= last && !FitsInt16(spanLast)))
        return 0;
    // Lines before the surface only advance the colour; nothing after it shows.
    const std::int32_t onSurface = std::min(last, (byRows ? hSurface.Height() : hSurface.Width()) - 1);
    for (std::int32_t line = first; line <= onSurface; ++line) {
        if (line >= 0) {
            if (byRows)
                hSurface.FillRow(line, spanFirst, spanLast, color.Value());
            else
                hSurface.FillColumn(line, spanFirst, spanLast, color.Value());
        }
        color.Advance(steps);
    }
    return failed ? 0 : -1;
}
