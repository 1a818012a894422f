#pragma once

#include <cstdint>

// A colour value is red + 256 * green + 65536 * blue for a plain colour (0 black to 0xFFFFFF white).
// -1 marks a pixel that cannot be read; other negative values come from the platform.

struct RgbColor
{
    std::int32_t Red;
    std::int32_t Green;
    std::int32_t Blue;
};

// Splits with truncating division: a negative value is black, and Blue is not cut to a byte
// (0x01FF8040 gives Blue 511).
constexpr RgbColor SplitColor(std::int32_t nColor)
{
    const std::int32_t b = nColor % 65536;
    RgbColor color{b % 256, b / 256, nColor / 65536};
    if (color.Red < 0)
        color.Red = 0;
    if (color.Green < 0)
        color.Green = 0;
    if (color.Blue < 0)
        color.Blue = 0;
    return color;
}

// The colour value of three components, each 0 to 255.
constexpr std::int32_t ComposeColor(std::int32_t red, std::int32_t green, std::int32_t blue)
{
    return red + 256 * green + 65536 * blue;
}
