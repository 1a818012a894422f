#include "picture/CombinePictures.h"

#include "base/RunningColor.h"
#include "picture/Surface.h"

#include <algorithm>
#include <array>

namespace {

// The new value of a destination component a against a source component b.
std::int32_t CombinedComponent(std::int32_t a, std::int32_t b)
{
    double d = (b - a) / 2.0;
    if (d < 0)
        d = 0;
    if (d > 255)
        d = 255;
    return RoundHalfEven(a + d);
}

// Every component read from a surface lies in 0..255, so each pair's result is worked out once.
using CombineTable = std::array<std::uint8_t, 256 * 256>;

CombineTable MakeCombineTable()
{
    CombineTable table{};
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b)
            table[a * 256 + b] = static_cast<std::uint8_t>(CombinedComponent(a, b));
    return table;
}

std::uint32_t Combined(const CombineTable &table, std::uint32_t dest, std::uint32_t src, int shift)
{
    return std::uint32_t{table[((dest >> shift) & 0xFF) << 8 | ((src >> shift) & 0xFF)]} << shift;
}

} // namespace

void CombinePictures(Surface &hDest, const Surface &hSrc, std::int16_t nWidth, std::int16_t nHeight)
{
    static const CombineTable table = MakeCombineTable();
    // Beyond either surface's edges nothing changes, so the loops stop at both.
    const int width = std::min({int{nWidth}, hDest.Width(), hSrc.Width()});
    const int height = std::min({int{nHeight}, hDest.Height(), hSrc.Height()});
    for (int y = 0; y < height; ++y) {
        std::uint32_t *dest = hDest.Row(y);
        const std::uint32_t *src = hSrc.Row(y);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t d = dest[x];
            const std::uint32_t s = src[x];
            dest[x] = 0xFF000000u | Combined(table, d, s, 16) | Combined(table, d, s, 8) | Combined(table, d, s, 0);
        }
    }
}
