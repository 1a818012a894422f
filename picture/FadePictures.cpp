#include "picture/FadePictures.h"

#include "base/RunningColor.h"
#include "picture/Surface.h"

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <vector>

namespace {

constexpr std::uint32_t Black = Surface::ToPixel(0);

// A component that starts at a and ends at b runs through the same values in every pixel, so the
// running values are kept once per pair, indexed a * 256 + b, instead of once per pixel.
class PairRuns
{
public:
    explicit PairRuns(int n) : running_(Pairs), steps_(511), shown_(Pairs)
    {
        for (int difference = -255; difference <= 255; ++difference)
            steps_[difference + 255] = difference / static_cast<double>(n);
        for (int i = 0; i < Pairs; ++i)
            running_[i] = i / 256;
    }

    // One pass: every running value takes its step and is held to 0..255; the pass shows it rounded.
    void Advance()
    {
        for (int i = 0; i < Pairs; ++i) {
            const int a = i / 256;
            const int b = i % 256;
            running_[i] = RunningColor::Clamped(running_[i] + steps_[b - a + 255]);
            shown_[i] = static_cast<std::uint8_t>(RoundHalfEven(running_[i]));
        }
    }

    std::uint32_t Shown(std::uint16_t pair) const { return shown_[pair]; }

private:
    static constexpr int Pairs = 256 * 256;
    std::vector<double> running_;
    std::vector<double> steps_; // by the difference b - a
    std::vector<std::uint8_t> shown_;
};

// The pairs of one pixel, for red, green and blue.
struct PixelPairs
{
    std::uint16_t red;
    std::uint16_t green;
    std::uint16_t blue;
};

std::uint16_t PairOf(std::uint32_t from, std::uint32_t to, int shift)
{
    return static_cast<std::uint16_t>(((from >> shift) & 0xFF) << 8 | ((to >> shift) & 0xFF));
}

} // namespace

std::int32_t FadePictures(Surface &hDest, const Surface &hSrc, std::int16_t nWidth, std::int16_t nHeight,
                          std::int16_t nSteps, const std::function<bool()> &afterPass)
{
    if (nWidth < 1 || nHeight < 1)
        return 0;
    const int n = std::clamp<int>(nSteps, 1, 99);

    // Only the part of the rectangle on the destination is ever drawn, so only that part is kept.
    const int width = std::min<int>(nWidth, hDest.Width());
    const int height = std::min<int>(nHeight, hDest.Height());
    std::unique_ptr<PixelPairs[]> pixels;
    std::optional<PairRuns> runs;
    try {
        pixels = std::make_unique_for_overwrite<PixelPairs[]>(static_cast<std::size_t>(width) * height);
        runs.emplace(n);
    } catch (const std::bad_alloc &) {
        return 0;
    }

    for (int y = 0; y < height; ++y) {
        const std::uint32_t *from = hDest.Row(y);
        const std::uint32_t *to = y < hSrc.Height() ? hSrc.Row(y) : nullptr;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t target = to && x < hSrc.Width() ? to[x] : Black;
            pixels[static_cast<std::size_t>(y) * width + x] = {PairOf(from[x], target, 16), PairOf(from[x], target, 8),
                                                               PairOf(from[x], target, 0)};
        }
    }

    for (int pass = 1; pass <= n; ++pass) {
        runs->Advance();
        // Whatever ran during the last pause, the destination is drawn only where it is.
        const int rows = std::min(height, hDest.Height());
        const int columns = std::min(width, hDest.Width());
        for (int y = 0; y < rows; ++y) {
            std::uint32_t *row = hDest.Row(y);
            const PixelPairs *pairs = pixels.get() + static_cast<std::size_t>(y) * width;
            for (int x = 0; x < columns; ++x)
                row[x] = Black | runs->Shown(pairs[x].red) << 16 | runs->Shown(pairs[x].green) << 8
                         | runs->Shown(pairs[x].blue);
        }
        if (afterPass && !afterPass())
            break;
    }
    return -1;
}
