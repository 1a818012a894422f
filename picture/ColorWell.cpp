#include "picture/ColorWell.h"

#include "picture/ColorValue.h"

#include <QMouseEvent>
#include <QPainter>

ColorWell::ColorWell(QWidget *parent, const char *name, QRect geometry, std::int32_t color)
    : QFrame(parent), color_(color)
{
    setObjectName(QLatin1String(name));
    setGeometry(geometry);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
}

void ColorWell::SetBackColor(std::int32_t color)
{
    if (color == color_)
        return;
    color_ = color;
    update();
}

void ColorWell::paintEvent(QPaintEvent *event)
{
    const RgbColor rgb = SplitColor(color_);
    QPainter(this).fillRect(contentsRect(), QColor(rgb.Red, rgb.Green, rgb.Blue));
    QFrame::paintEvent(event);
}

// A click is a press and a release of the left button over the well.
void ColorWell::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void ColorWell::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit Click();
}
