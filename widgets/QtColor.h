#pragma once

#include "base/ColorValue.h"

#include <QColor>
#include <QPainter>

// Plain colour values as the toolkit's colours, and back, and how a colour is shown.

inline QColor ToQColor(std::int32_t nColor)
{
    const RgbColor color = SplitColor(nColor);
    return QColor(color.Red, color.Green, color.Blue);
}

inline std::int32_t ToColorValue(const QColor &color)
{
    return ComposeColor(color.red(), color.green(), color.blue());
}

// Fills a rectangle with a colour inside a thin black outline, one pixel on every side at any
// scale, so that a white fill shows its edges on a light ground.
inline void FillOutlined(QPainter &painter, const QRect &rect, const QColor &fill)
{
    painter.fillRect(rect, Qt::black);
    painter.fillRect(rect.adjusted(1, 1, -1, -1), fill);
}
