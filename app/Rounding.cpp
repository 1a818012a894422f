/*
 * Rounds a double to the nearest 16- or 32-bit integer, throwing Failure(ERANGE) when the rounded
 * value falls outside the type.
 */
#include "app/Rounding.h"

#include "app/Failure.h"

#include <cerrno>
#include <cmath>
#include <limits>

namespace {

template <typename Int>
Int RoundTo(double value)
{
    // The default rounding mode rounds halves to even.
    const double rounded = std::nearbyint(value);
    // A negated range test, so a NaN, which fails every comparison, also throws; e.g. 32767.5
    // rounds to 32768 and throws for int16.
    if (!(rounded >= std::numeric_limits<Int>::min() && rounded <= std::numeric_limits<Int>::max()))
        throw Failure(ERANGE);
    return static_cast<Int>(rounded);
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
