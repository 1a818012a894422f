/*
 * A sunken frame with a two-pixel border, filled with one colour, that takes keyboard focus and
 * emits Click. A click is a left-button press and release over it, or a Space press that is not an
 * auto-repeat. SetBackColor repaints only when the colour changes. paintEvent fills the contents,
 * adds the style's focus rectangle while focused, then lets the frame draw its border.
 */
#include "picture/ColorWell.h"

#include "picture/QtColor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

ColorWell::ColorWell(QWidget *parent, const char *name, QRect geometry, std::int32_t color)
    : QFrame(parent), color_(color)
{
    setObjectName(QLatin1String(name));
    setGeometry(geometry);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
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
    const QColor fill = ToQColor(color_);
    QPainter painter(this);
    painter.fillRect(contentsRect(), fill);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = contentsRect().adjusted(2, 2, -2, -2);
        focus.backgroundColor = fill;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    // The frame's own paint event paints on this widget too, so this painter is finished first.
    painter.end();
    QFrame::paintEvent(event);
}

// A click is a press and a release of the left button over the well.
void ColorWell::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void ColorWell::mouseReleaseEvent(QMouseEvent *event)
{
    // The release counts only after a left press on this widget and inside its rectangle; pressed_
    // is cleared either way, so a stray release never clicks.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit Click();
}

void ColorWell::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        emit Click();
    else
        QFrame::keyPressEvent(event);
}
