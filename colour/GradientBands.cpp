#include "colour/GradientBands.h"

#include "app/Rounding.h"
#include "picture/ColorValue.h"

namespace {

double Clamped(double component)
{
    if (component < 0)
        component = 0;
    if (component > 255)
        component = 255;
    return component;
}

} // namespace

GradientBands::GradientBands(double R1, double G1, double B1, double R2, double G2, double B2)
    : red_(R1),
      green_(G1),
      blue_(B1),
      stepRed_((R2 - R1) / kCount),
      stepGreen_((G2 - G1) / kCount),
      stepBlue_((B2 - B1) / kCount)
{
}

std::int32_t GradientBands::Next()
{
    red_ = Clamped(red_ + stepRed_);
    green_ = Clamped(green_ + stepGreen_);
    blue_ = Clamped(blue_ + stepBlue_);
    return ComposeColor(RoundToInt32(red_), RoundToInt32(green_), RoundToInt32(blue_));
}

int GradientBands::Top(int band, int height)
{
    return static_cast<int>(static_cast<long long>(band) * height / kCount);
}

int GradientBands::Bottom(int band, int height)
{
    return static_cast<int>((static_cast<long long>(band + 1) * height + kCount - 1) / kCount);
}
