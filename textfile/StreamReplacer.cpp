#include "textfile/StreamReplacer.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

namespace {

// The scan looks at the stream in blocks of this many bytes, one bit of a mask each.
constexpr std::size_t Block = 64;
// A run of bytes between two occurrences up to this long is copied in one piece of this size.
constexpr std::size_t ShortRun = 128;

// Bit i set where block[i] is `byte`. Eight bytes at a time in one register, with neither a branch
// nor a call: short lines then cost no library call each, as a memchr per line does.
std::uint64_t MatchMask(const char *block, char byte)
{
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7Fu;
    const std::uint64_t pattern = 0x0101010101010101u * static_cast<unsigned char>(byte);
    std::uint64_t mask = 0;
    for (std::size_t word = 0; word < Block / 8; ++word) {
        std::uint64_t bytes;
        std::memcpy(&bytes, block + 8 * word, 8);
        if constexpr (std::endian::native == std::endian::big)
            bytes = __builtin_bswap64(bytes);
        const std::uint64_t differs = bytes ^ pattern;
        // The top bit of each byte of `differs` that is zero, exactly (no borrow runs between bytes).
        const std::uint64_t zero = ~(((differs & Low7) + Low7) | differs | Low7);
        // Gathers the eight top bits into one byte.
        mask |= (((zero >> 7) * 0x0102040810204080u) >> 56) << (8 * word);
    }
    return mask;
}

// The bits of a block's mask where a code unit starts; a block starts on a unit boundary.
std::uint64_t UnitStarts(std::size_t unitSize)
{
    return unitSize == 1 ? ~std::uint64_t(0) : unitSize == 2 ? 0x5555555555555555u : 0x1111111111111111u;
}

} // namespace

void ByteSink::Flush()
{
    if (used_ > 0) {
        Drain(buffer_.data(), used_);
        used_ = 0;
    }
}

void ByteSink::AppendLarge(const char *data, std::size_t size)
{
    Flush();
    if (size >= buffer_.size()) {
        Drain(data, size);
        return;
    }
    std::memcpy(buffer_.data(), data, size);
    used_ = size;
}

StreamReplacer::StreamReplacer(QByteArray find, QByteArray replace, std::size_t unitSize)
    : find_(std::move(find)), replace_(std::move(replace)), unitSize_(unitSize)
{
    Q_ASSERT(!find_.isEmpty() && find_.size() % unitSize_ == 0);
    Q_ASSERT(unitSize_ == 1 || unitSize_ == 2 || unitSize_ == 4);
    if (static_cast<std::size_t>(replace_.size()) <= ShortReplace)
        std::copy(replace_.begin(), replace_.end(), paddedReplace_.begin());
}

inline void StreamReplacer::Emit(const char *run, std::size_t runSize, const char *dataEnd, bool fixedCopies,
                          ByteSink &out) const
{
    // Copies of a fixed size cost no branch on the length of the line, whose lengths vary at random.
    // They read on past the run, as far as the data reaches, and write on past it into spare room
    // that the next copy overwrites.
    if (fixedCopies && runSize <= ShortRun && dataEnd - run >= static_cast<std::ptrdiff_t>(ShortRun)) {
        char *to = out.Room(ShortRun + ShortReplace);
        std::memcpy(to, run, ShortRun);
        std::memcpy(to + runSize, paddedReplace_.data(), ShortReplace);
        out.Commit(to + runSize + replace_.size());
        return;
    }
    out.Append(run, runSize);
    out.Append(replace_.constData(), static_cast<std::size_t>(replace_.size()));
}

std::size_t StreamReplacer::Scan(const char *data, std::size_t size, bool atEnd, ByteSink &out) const
{
    const char *find = find_.constData();
    const std::size_t findSize = FindSize();
    const bool fixedCopies = static_cast<std::size_t>(replace_.size()) <= ShortReplace
                             && out.Capacity() >= ShortRun + ShortReplace;
    std::size_t settled = 0;

    // Replaces the occurrence at `at`, if there is one. Returns false where one could start but runs
    // on past the data: the scan stops there, as every later start runs past it too.
    const auto tryAt = [&](std::size_t at) {
        if (at < settled)
            return true;
        if (at + findSize > size)
            return false;
        for (std::size_t i = 1; i < findSize; ++i) {
            if (data[at + i] != find[i])
                return true;
        }
        Emit(data + settled, at - settled, data + size, fixedCopies, out);
        settled = at + findSize;
        return true;
    };
    // What to settle once the scan stopped at `stop` (size when it went through).
    const auto settle = [&](std::size_t stop) {
        // An occurrence that may run on into the next piece waits for it.
        const std::size_t end = stop < size && !atEnd ? stop : atEnd ? size : size - size % unitSize_;
        out.Append(data + settled, end - settled);
        return end;
    };

    const std::uint64_t unitStarts = UnitStarts(unitSize_);
    std::size_t from = 0;
    for (; from + Block <= size; from += Block) {
        for (std::uint64_t mask = MatchMask(data + from, find[0]) & unitStarts; mask != 0; mask &= mask - 1) {
            const std::size_t at = from + static_cast<std::size_t>(std::countr_zero(mask));
            if (!tryAt(at))
                return settle(at);
        }
    }
    for (std::size_t at = std::max(from, settled); at < size; at += unitSize_) {
        if (data[at] == find[0] && !tryAt(at))
            return settle(at);
    }
    return settle(size);
}
