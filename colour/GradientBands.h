#pragma once

#include "base/RunningColor.h"

#include <cstdint>

// The colours of a vertical blend painted as 256 bands, from colour 1 at the top towards colour 2
// at the bottom. Each band adds one step, (colour 2 - colour 1) / 256, to running components that
// are clamped to 0..255 as they go, so a component out of range stops at the limit and moves on
// from there; the band colour is the running components rounded half to even.
class GradientBands
{
public:
    static constexpr int kCount = 256;

    GradientBands(double R1, double G1, double B1, double R2, double G2, double B2);

    // The colour value of the next band, top down.
    std::int32_t Next();

    // The pixel rows [top, bottom) that band i covers in a picture `height` rows tall: its share of
    // the height, widened to whole rows. A row shared with the next band goes to the next band,
    // which paints later.
    static int Top(int band, int height);
    static int Bottom(int band, int height);

private:
    RunningColor color_;
    ColorSteps steps_;
};
