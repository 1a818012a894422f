#pragma once

#include <cstdint>

class Surface;

// Paints square rings from nColor1 at the centre (nLeft + cx, nTop + cy), cx and cy the half sizes
// rounded half to even, out to about nColor2: first the upper and lower triangles row by row, then
// the left and right triangles column by column, which win where they overlap. The box covers
// nLeft..nLeft + nWidth and nTop..nTop + nHeight, both ends included.
// Returns -1, or 0 when a step failed: a zero width or height (its steps then stay 0) or a
// coordinate beyond 16 bits (that pixel is not set).
std::int32_t DrawSunburst(Surface &hSurface, std::int16_t nLeft, std::int16_t nTop, std::int16_t nWidth,
                          std::int16_t nHeight, std::int32_t nColor1, std::int32_t nColor2);
