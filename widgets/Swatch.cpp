/*
 * Paints a stored QColor as an outlined rectangle. Both setters pass through SetFillColor, which
 * repaints only when the colour changes.
 */
#include "widgets/Swatch.h"

#include "widgets/QtColor.h"

Swatch::Swatch(QWidget *parent, const char *name, QRect geometry, QColor fill) : QWidget(parent), fill_(fill)
{
    setObjectName(QLatin1String(name));
    setGeometry(geometry);
}

void Swatch::SetFillColor(QColor fill)
{
    if (fill == fill_)
        return;
    fill_ = fill;
    update();
}

void Swatch::SetFillValue(std::int32_t nColor)
{
    SetFillColor(ToQColor(nColor));
}

void Swatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    FillOutlined(painter, rect(), fill_);
}
