#include "picture/Surface.h"

Surface::Surface(int width, int height, std::int32_t background)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, ToPixel(background))
{
}
