#pragma once

#include <cstdint>
#include <functional>

class Surface;

// Fades the rectangle nWidth x nHeight at the top left corner of hDest into the colours of hSrc in
// n drawing passes (nSteps held to 1..99): pass k shows each component at a + k * (b - a) / n as
// accumulated by repeated addition, rounded half to even. Both surfaces are read once, before the
// first pass. afterPass runs after every pass (the caller shows the frame and lets the window work);
// returning false ends the fade there. Points beyond the source read black; points beyond the
// destination are neither read nor drawn.
// Returns -1, or 0 when nothing could be drawn: a width or height below 1, or no memory for the
// per-pixel tables.
std::int32_t FadePictures(Surface &hDest, const Surface &hSrc, std::int16_t nWidth, std::int16_t nHeight,
                          std::int16_t nSteps, const std::function<bool()> &afterPass);
