/*
 * Rounds a double to the nearest 16- or 32-bit integer. Nearest reports a result that does not fit
 * by returning nothing, and RoundTo turns that into Failure(ERANGE).
 */
#include "base/Rounding.h"

#include "base/Failure.h"

#include <cerrno>
#include <cmath>
#include <limits>

namespace {

template <typename Int>
std::optional<Int> Nearest(double value)
{
    // The default rounding mode rounds halves to even.
    const double rounded = std::nearbyint(value);
    // NaN fails both comparisons, so the negated test treats it as out of range. The check is made
    // after rounding: 32767.6 becomes 32768, which is refused for int16.
    if (!(rounded >= std::numeric_limits<Int>::min() && rounded <= std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(rounded);
}

template <typename Int>
Int RoundTo(double value)
{
    const std::optional<Int> rounded = Nearest<Int>(value);
    if (!rounded)
        throw Failure(ERANGE);
    return *rounded;
}

} // namespace

std::int16_t RoundToInt16(double value)
{
    return RoundTo<std::int16_t>(value);
}

std::int32_t RoundToInt32(double value)
{
    return RoundTo<std::int32_t>(value);
}

std::optional<std::int16_t> NearestInt16(double value)
{
    return Nearest<std::int16_t>(value);
}

std::optional<std::int32_t> NearestInt32(double value)
{
    return Nearest<std::int32_t>(value);
}
