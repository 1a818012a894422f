#pragma once

#include <QRect>
#include <QSize>

// Window layouts are measured in twips; 15 twips are one logical pixel.
constexpr int Px(int twips)
{
    return (twips + 7) / 15;
}

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

constexpr QSize TwipsSize(int width, int height)
{
    return QSize(Px(width), Px(height));
}
