/*
 * Steps the gradient's band colours and works out the pixel rows each of the 256 bands covers.
 */
#include "colour/GradientBands.h"

GradientBands::GradientBands(double R1, double G1, double B1, double R2, double G2, double B2)
    : color_(R1, G1, B1), steps_{(R2 - R1) / kCount, (G2 - G1) / kCount, (B2 - B1) / kCount}
{
}

std::int32_t GradientBands::Next()
{
    // The step is added before the value is read, so band 0 is already one step away from colour
    // 1.
    color_.Advance(steps_);
    return color_.Value();
}

int GradientBands::Top(int band, int height)
{
    return static_cast<int>(static_cast<long long>(band) * height / kCount);
}

int GradientBands::Bottom(int band, int height)
{
    // For a height of 100, band 2 covers rows [0, 2): its top is 200 / 256 = 0 and its bottom is
    // 555 / 256 = 2. The long long keeps band * height from overflowing.
    return static_cast<int>((static_cast<long long>(band + 1) * height + kCount - 1) / kCount);
}
