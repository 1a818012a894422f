#pragma once

#include "picture/ColorValue.h"

#include <QColor>

// Plain colour values as the toolkit's colours, and back.

inline QColor ToQColor(std::int32_t nColor)
{
    const RgbColor color = SplitColor(nColor);
    return QColor(color.Red, color.Green, color.Blue);
}

inline std::int32_t ToColorValue(const QColor &color)
{
    return ComposeColor(color.red(), color.green(), color.blue());
}
