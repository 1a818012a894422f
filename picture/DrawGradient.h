#pragma once

#include <cstdint>

class Surface;

// Paints the rectangle nLeft..nLeft + nWidth - 1, nTop..nTop + nHeight - 1 with a blend from
// nColor1 towards nColor2: row by row for nType 0 (N = nHeight steps), column by column for nType 1
// (N = nWidth); any other type draws nothing. Row or column k has each component
// a + k * (b - a) / N as accumulated, rounded half to even, so the last stops one step short.
// Returns -1, or 0 when a step failed: N of 0, or a right or bottom end beyond 16 bits (then nothing
// is drawn).
std::int32_t DrawGradient(Surface &hSurface, std::int16_t nLeft, std::int16_t nTop, std::int16_t nWidth,
                          std::int16_t nHeight, std::int32_t nColor1, std::int32_t nColor2, std::int16_t nType);
