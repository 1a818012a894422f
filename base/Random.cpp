/*
 * Wraps a Mersenne Twister seeded from a float's bit pattern and draws doubles below 1 from two
 * 32-bit outputs.
 */
#include "base/Random.h"

#include <QTime>

#include <bit>
#include <cstdint>

void RandomGenerator::Reseed(float seed)
{
    // The float's bits seed the engine, so seeds differing only in their fraction give different
    // sequences.
    engine_.seed(std::bit_cast<std::uint32_t>(seed));
}

void RandomGenerator::ReseedFromTimeOfDay()
{
    Reseed(SecondsSinceMidnight());
}

double RandomGenerator::Draw()
{
    // 53 random bits over 2^53: exactly representable and never 1.
    const std::uint64_t high = engine_() >> 5;
    // 27 bits from the first output above 26 from this one.
    const std::uint64_t low = engine_() >> 6;
    return static_cast<double>((high << 26) | low) / 9007199254740992.0;
}

float SecondsSinceMidnight()
{
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay() / 1000.0);
}
