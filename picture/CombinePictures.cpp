#include "picture/CombinePictures.h"

#include "picture/Surface.h"

#include <algorithm>

namespace {

// One component of the destination, a, against the source's, b: d = (b - a) / 2 held to 0..255,
// then a + d rounded half to even. That is a where b <= a, and otherwise the mean (a + b) / 2 with
// a half rounded to even, which is never below a: so it is the larger of a and that mean. The mean
// rounded up, m, less one where the sum is odd and m is odd, is the mean rounded half to even.
// Written on bytes, the loop below vectorises (an average, a mask and a maximum per byte).
std::uint8_t CombinedComponent(std::uint8_t a, std::uint8_t b)
{
    const auto up = static_cast<std::uint8_t>((a + b + 1) >> 1);
    const auto even = static_cast<std::uint8_t>(up - ((a ^ b) & up & 1));
    return std::max(a, even);
}

// Combines a row's bytes pairwise. The pixels' fourth byte is 0xFF in both, and stays so.
void CombineRow(std::uint8_t *dest, const std::uint8_t *src, std::size_t bytes)
{
    for (std::size_t i = 0; i < bytes; ++i)
        dest[i] = CombinedComponent(dest[i], src[i]);
}

} // namespace

void CombinePictures(Surface &hDest, const Surface &hSrc, std::int16_t nWidth, std::int16_t nHeight)
{
    // Beyond either surface's edges nothing changes, so the loops stop at both.
    const int width = std::min({int{nWidth}, hDest.Width(), hSrc.Width()});
    const int height = std::min({int{nHeight}, hDest.Height(), hSrc.Height()});
    if (width < 1)
        return;
    for (int y = 0; y < height; ++y)
        CombineRow(reinterpret_cast<std::uint8_t *>(hDest.Row(y)), reinterpret_cast<const std::uint8_t *>(hSrc.Row(y)),
                   static_cast<std::size_t>(width) * sizeof(std::uint32_t));
}
