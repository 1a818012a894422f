#pragma once

#include "base/ColorValue.h"

#include <cmath>
#include <cstdint>

// Helpers shared by the effects that blend from one colour to another.

// Nearest integer, halves to even (the default rounding mode).
inline std::int32_t RoundHalfEven(double value)
{
    return static_cast<std::int32_t>(std::lrint(value));
}

// Coordinates are computed as 16-bit numbers; one outside that range cannot be drawn.
constexpr bool FitsInt16(std::int32_t value)
{
    return value >= -32768 && value <= 32767;
}

// How far each component moves per row, column or ring.
struct ColorSteps
{
    double red = 0;
    double green = 0;
    double blue = 0;

    // (to - from) / divisor per component. A zero divisor is a failure: it is recorded and the
    // steps stay 0.
    static ColorSteps Between(RgbColor from, RgbColor to, double divisor, bool &failed)
    {
        if (divisor == 0) {
            failed = true;
            return {};
        }
        return {(to.Red - from.Red) / divisor, (to.Green - from.Green) / divisor, (to.Blue - from.Blue) / divisor};
    }
};

// A colour that advances by repeated addition, each component held to 0..255 after every step.
// Adding, not multiplying the step number, decides the last bit of every rounded component.
class RunningColor
{
public:
    explicit RunningColor(RgbColor start) : RunningColor(start.Red, start.Green, start.Blue) {}
    // Components that need not be whole nor within 0..255: the first Advance clamps them.
    RunningColor(double red, double green, double blue) : red_(red), green_(green), blue_(blue) {}

    void Advance(const ColorSteps &steps)
    {
        red_ = Clamped(red_ + steps.red);
        green_ = Clamped(green_ + steps.green);
        blue_ = Clamped(blue_ + steps.blue);
    }

    // The colour value of the rounded components.
    std::int32_t Value() const
    {
        return ComposeColor(RoundHalfEven(red_), RoundHalfEven(green_), RoundHalfEven(blue_));
    }

    static double Clamped(double component)
    {
        if (component < 0)
            return 0;
        if (component > 255)
            return 255;
        return component;
    }

private:
    double red_;
    double green_;
    double blue_;
};
