#include "picture/FadePictures.h"

#include "base/RunningColor.h"
#include "picture/Surface.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <new>
#include <numeric>
#include <vector>

// The loops below are built for the baseline instruction set and for the wider vectors of newer
// processors, one chosen as the program starts.
#if defined(__x86_64__)
#define WIDE_VECTORS __attribute__((target_clones("default", "arch=x86-64-v3", "arch=x86-64-v4")))
#else
#define WIDE_VECTORS
#endif

namespace {

constexpr std::uint32_t Black = Surface::ToPixel(0);
constexpr int Pairs = 256 * 256;

// A component that starts at a and ends at b, as one number: a * 256 + b.
std::uint16_t PairOf(std::uint32_t from, std::uint32_t to, int shift)
{
    return static_cast<std::uint16_t>(((from >> shift) & 0xFF) << 8 | ((to >> shift) & 0xFF));
}

// The running values of the pairs that start at one a, by b (the steps by b too): two loops the
// compiler vectorises.
WIDE_VECTORS
void AdvanceFrom(double *__restrict running, const double *__restrict steps, std::uint8_t *__restrict shown)
{
    for (int b = 0; b < 256; ++b)
        running[b] = RunningColor::Clamped(running[b] + steps[b]);
    // Rounded half to even as RoundHalfEven does in the default rounding mode, without a library
    // call: a value in 0..255 added to 2^52, where doubles are whole numbers apart, is rounded.
    for (int b = 0; b < 256; ++b)
        shown[b] = static_cast<std::uint8_t>(static_cast<int>(running[b] + 0x1p52 - 0x1p52));
}

// The running values of every pair, advanced pass by pass by repeated addition as the fade defines
// them: what each pass must show.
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
        for (int a = 0; a < 256; ++a)
            AdvanceFrom(running_.data() + a * 256, steps_.data() + 255 - a, shown_.data() + a * 256);
    }

    std::uint8_t Shown(std::uint16_t pair) const { return shown_[pair]; }
    const std::uint8_t *Shown() const { return shown_.data(); }

private:
    std::vector<double> running_;
    std::vector<double> steps_; // by the difference b - a
    std::vector<std::uint8_t> shown_;
};

// What pass k of n shows for a pair worked out in 16-bit integers, which vectorise where a table
// look-up per component does not: a + k (b - a) / n rounded to the nearest, halves to even, as
// v = (n - k) a + k b + n / 2 divided by n through a multiplication by its reciprocal. The running
// values agree except where their sum, short of or beyond the exact value by a few units of the
// last place, lands on the other side of a half (see Differences).
struct PassArithmetic
{
    PassArithmetic(int k, int n)
    {
        // A divisor of 1 would need a 17-bit reciprocal; with a single step, halves are counted.
        const int scale = n == 1 ? 2 : 1;
        fromWeight = static_cast<std::uint16_t>(scale * (n - k));
        toWeight = static_cast<std::uint16_t>(scale * k);
        divisor = static_cast<std::uint16_t>(scale * n);
        half = static_cast<std::uint16_t>(divisor / 2);
        halvesToEven = divisor % 2 == 0;
        // The finest reciprocal that fits 16 bits.
        const auto reciprocalFor = [this](unsigned bits) {
            return ((1u << (16 + bits)) + divisor - 1) / divisor;
        };
        shift = 15;
        while (reciprocalFor(shift) > 0xFFFF)
            --shift;
        reciprocal = static_cast<std::uint16_t>(reciprocalFor(shift));
    }

    std::uint16_t Shown(std::uint16_t pair) const
    {
        const auto v = static_cast<std::uint16_t>((pair >> 8) * fromWeight + (pair & 0xFF) * toWeight + half);
        const auto high = static_cast<std::uint16_t>((std::uint32_t{v} * reciprocal) >> 16);
        const auto q = static_cast<std::uint16_t>(high >> shift);
        // On a half the quotient is the upper neighbour; an odd one gives way to the even one below.
        return static_cast<std::uint16_t>(q - ((v == static_cast<std::uint16_t>(q * divisor)) & q & halvesToEven));
    }

    std::uint16_t fromWeight;
    std::uint16_t toWeight;
    std::uint16_t half;
    std::uint16_t divisor;
    std::uint16_t reciprocal;
    std::uint16_t shift;
    std::uint16_t halvesToEven;
};

// Marks the pairs whose running value, shown, the arithmetic of the pass does not give.
WIDE_VECTORS
void MarkDifferences(PassArithmetic pass, const std::uint8_t *__restrict shown, std::uint8_t *__restrict differs)
{
    for (int pair = 0; pair < Pairs; ++pair)
        differs[pair] = pass.Shown(static_cast<std::uint16_t>(pair)) != shown[pair];
}

// The pairs whose running value differs from the arithmetic in some pass, with those passes and
// the values to show there. Few pairs differ, in few passes.
class Differences
{
public:
    struct Difference
    {
        std::uint8_t pass; // from 0
        std::uint8_t value;
    };

    explicit Differences(int n)
    {
        struct Found
        {
            std::uint16_t pair;
            Difference difference;
        };
        std::vector<Found> found;
        PairRuns runs(n);
        std::vector<std::uint8_t> differs(Pairs);
        for (int pass = 0; pass < n; ++pass) {
            runs.Advance();
            const PassArithmetic arithmetic(pass + 1, n);
            MarkDifferences(arithmetic, runs.Shown(), differs.data());
            // Eight pairs at a time: most are alike.
            for (int pair = 0; pair < Pairs; pair += 8) {
                std::uint64_t eight;
                std::memcpy(&eight, differs.data() + pair, sizeof eight);
                for (int i = 0; eight != 0 && i < 8; ++i) {
                    const auto p = static_cast<std::uint16_t>(pair + i);
                    if (differs[p])
                        found.push_back({p, {static_cast<std::uint8_t>(pass), runs.Shown(p)}});
                }
            }
        }
        // Grouped by pair, in pass order. The pairs that differ are numbered by their rank among
        // them, which a count of the marked bits before a pair gives, so the index stays small.
        for (const Found &f : found)
            marked_[f.pair / 64] |= std::uint64_t{1} << (f.pair % 64);
        for (int word = 0; word < Words; ++word)
            before_[word + 1] = before_[word] + static_cast<std::uint32_t>(std::popcount(marked_[word]));
        first_.assign(before_[Words] + 1, 0);
        for (const Found &f : found)
            ++first_[Rank(f.pair) + 1];
        std::partial_sum(first_.begin(), first_.end(), first_.begin());
        differences_.resize(found.size());
        std::vector<std::uint32_t> next(first_.begin(), first_.end() - 1);
        for (const Found &f : found)
            differences_[next[Rank(f.pair)]++] = f.difference;
    }

    // Whether the pair differs in any pass; a quick look for the many that do not.
    bool Any(std::uint16_t pair) const { return (marked_[pair / 64] >> (pair % 64)) & 1; }
    // The passes where a pair that differs does so, in order.
    const Difference *begin(std::uint16_t pair) const { return differences_.data() + first_[Rank(pair)]; }
    const Difference *end(std::uint16_t pair) const { return differences_.data() + first_[Rank(pair) + 1]; }

private:
    static constexpr int Words = Pairs / 64;

    // How many of the pairs below this one differ.
    std::uint32_t Rank(std::uint16_t pair) const
    {
        const std::uint64_t below = (std::uint64_t{1} << (pair % 64)) - 1;
        return before_[pair / 64] + static_cast<std::uint32_t>(std::popcount(marked_[pair / 64] & below));
    }

    std::array<std::uint64_t, Words> marked_{}; // a bit for each pair that differs
    std::array<std::uint32_t, Words + 1> before_{}; // by word: the marked bits in the words before it
    std::vector<std::uint32_t> first_; // by rank: where the pair's differences start
    std::vector<Difference> differences_;
};

// A component of one destination pixel that a pass shows apart from the arithmetic.
struct Patch
{
    std::uint32_t pixel; // index in the destination
    std::uint8_t shift;  // of the component in the pixel
    std::uint8_t value;
};

// One row of a pass from the pairs of its pixels' three components.
WIDE_VECTORS
void DrawRow(std::uint32_t *__restrict row, const std::uint16_t *__restrict red,
             const std::uint16_t *__restrict green, const std::uint16_t *__restrict blue, int count,
             PassArithmetic pass)
{
    for (int x = 0; x < count; ++x)
        row[x] = Black | std::uint32_t{pass.Shown(red[x])} << 16 | std::uint32_t{pass.Shown(green[x])} << 8
                 | pass.Shown(blue[x]);
}

} // namespace

std::int32_t FadePictures(Surface &hDest, const Surface &hSrc, std::int16_t nWidth, std::int16_t nHeight,
                          std::int16_t nSteps, const std::function<bool()> &afterPass)
{
    if (nWidth < 1 || nHeight < 1)
        return 0;
    const int n = std::clamp<int>(nSteps, 1, 99);

    // Only the part of the rectangle on the destination is ever drawn, so only that part is kept:
    // the pairs of its pixels, component by component, and the patches of each pass.
    const int width = std::min<int>(nWidth, hDest.Width());
    const int height = std::min<int>(nHeight, hDest.Height());
    const std::size_t size = static_cast<std::size_t>(width) * height;
    std::unique_ptr<std::uint16_t[]> pairs;
    std::vector<std::vector<Patch>> patches;
    try {
        pairs = std::make_unique_for_overwrite<std::uint16_t[]>(3 * size);
        patches.resize(n);
        const Differences differences(n);
        for (int y = 0; y < height; ++y) {
            const std::uint32_t *from = hDest.Row(y);
            const std::uint32_t *to = y < hSrc.Height() ? hSrc.Row(y) : nullptr;
            for (int x = 0; x < width; ++x) {
                const std::uint32_t target = to && x < hSrc.Width() ? to[x] : Black;
                const std::size_t at = static_cast<std::size_t>(y) * width + x;
                const auto pixel = static_cast<std::uint32_t>(y * hDest.Width() + x);
                for (int component = 0; component < 3; ++component) {
                    const int shift = 16 - 8 * component;
                    const std::uint16_t pair = PairOf(from[x], target, shift);
                    pairs[component * size + at] = pair;
                    if (!differences.Any(pair))
                        continue;
                    for (auto d = differences.begin(pair); d != differences.end(pair); ++d)
                        patches[d->pass].push_back({pixel, static_cast<std::uint8_t>(shift), d->value});
                }
            }
        }
    } catch (const std::bad_alloc &) {
        return 0;
    }

    const std::uint16_t *red = pairs.get();
    const std::uint16_t *green = red + size;
    const std::uint16_t *blue = green + size;
    for (int pass = 0; pass < n; ++pass) {
        // Whatever ran during the last pause, every pixel of the rectangle is drawn again.
        const PassArithmetic arithmetic(pass + 1, n);
        for (int y = 0; y < height; ++y) {
            const std::size_t at = static_cast<std::size_t>(y) * width;
            DrawRow(hDest.Row(y), red + at, green + at, blue + at, width, arithmetic);
        }
        std::uint32_t *pixels = hDest.Bits();
        for (const Patch &patch : patches[pass])
            pixels[patch.pixel] =
                (pixels[patch.pixel] & ~(0xFFu << patch.shift)) | std::uint32_t{patch.value} << patch.shift;
        if (afterPass && !afterPass())
            break;
    }
    return -1;
}
