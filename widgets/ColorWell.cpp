/*
 * Draws the well as an outlined fill, with a focus frame inset three pixels while it has the
 * focus, and turns input into Click. The press flag links the two mouse handlers: a release emits
 * Click only after a left press that this well received.
 */
#include "widgets/ColorWell.h"

#include "widgets/QtColor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

ColorWell::ColorWell(QWidget *parent, const char *name, QRect geometry, std::int32_t color)
    : QWidget(parent), color_(color)
{
    setObjectName(QLatin1String(name));
    setGeometry(geometry);
    setFocusPolicy(Qt::StrongFocus);
}

void ColorWell::SetBackColor(std::int32_t color)
{
    // Only a real change repaints, so setting the same value again schedules no paint.
    if (color == color_)
        return;
    color_ = color;
    update();
}

void ColorWell::paintEvent(QPaintEvent *)
{
    const QColor fill = ToQColor(color_);
    QPainter painter(this);
    FillOutlined(painter, rect(), fill);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        focus.backgroundColor = fill;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// A click is a press and a release of the left button over the well.
void ColorWell::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void ColorWell::mouseReleaseEvent(QMouseEvent *event)
{
    // A release of another button, or outside the well after dragging off, clears the press
    // without a click.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit Click();
}

void ColorWell::keyPressEvent(QKeyEvent *event)
{
    // Auto-repeat is skipped so that holding space gives one click.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        emit Click();
    else
        QWidget::keyPressEvent(event);
}
