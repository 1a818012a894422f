#pragma once

#include <cstdint>

class Surface;

// Moves every pixel of the rectangle nWidth x nHeight at the top left corner of hDest halfway
// towards the pixel of hSrc at the same place, component by component and only upwards: a
// component becomes the mean of the two (halves to even) where the source's is higher, and keeps
// its value elsewhere. Points beyond the source read black and so change nothing.
void CombinePictures(Surface &hDest, const Surface &hSrc, std::int16_t nWidth, std::int16_t nHeight);
