#pragma once

#include <random>

// A pseudo-random generator. Callers reseed it at the start of each call from the time of day, so
// two calls within one tick of the clock draw the same numbers.
class RandomGenerator
{
public:
    void Reseed(float seed);
    void ReseedFromTimeOfDay();
    // A number r with 0 <= r < 1.
    double Draw();

private:
    std::mt19937 engine_;
};

// Seconds since local midnight, fraction included, as a single-precision number.
float SecondsSinceMidnight();
