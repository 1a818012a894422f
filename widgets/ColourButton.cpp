#include "widgets/ColourButton.h"

#include "widgets/QtColor.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

ColourButton::ColourButton(QWidget *parent, const char *name, QRect geometry, std::int32_t colour, Kind kind)
    : QAbstractButton(parent), colour_(colour)
{
    setObjectName(QLatin1String(name));
    setGeometry(geometry);
    setFocusPolicy(kind == Kind::Well ? Qt::StrongFocus : Qt::NoFocus);
}

void ColourButton::SetColour(std::int32_t colour)
{
    if (colour == colour_)
        return;
    colour_ = colour;
    update();
}

void ColourButton::paintEvent(QPaintEvent *)
{
    const QColor fill = ToQColor(colour_);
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
