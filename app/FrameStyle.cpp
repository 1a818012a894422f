#include "app/FrameStyle.h"

#include <QPainter>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace {

// The border is one pixel wide with corners of this radius; the title stands this far from the
// frame's left edge, with this much room on either side of its text, which interrupts the border.
// The title starts near the corner: the list frame's caption with two three-digit numbers fills
// nearly all of its width.
constexpr int CornerRadius = 3;
constexpr int TitleLeft = 4;
constexpr int TitlePadding = 1;

// The border's top runs one x-height below the frame's top, about through the middle of the title.
QRect BorderRect(const QStyleOption *option)
{
    return option->rect.adjusted(0, option->fontMetrics.xHeight(), 0, 0);
}

// The title's text at the frame's top left, `width` wide.
QRect TitleText(const QStyleOptionGroupBox *box, int width)
{
    const QRect text(box->rect.left() + TitleLeft + TitlePadding, box->rect.top(), width, box->fontMetrics.height());
    return QStyle::visualRect(box->direction, box->rect, text);
}

// Where the title's text is drawn: as wide as Qt's common styles make a frame's title (its text and
// a space) if that is wider, which is where a style sheet put it.
QRect DrawnTitleText(const QStyleOptionGroupBox *box)
{
    const int width = box->fontMetrics.horizontalAdvance(box->text);
    return TitleText(box, std::max(width, box->fontMetrics.size(Qt::TextShowMnemonic, box->text + u' ').width()));
}

// A one-pixel solid border with rounded corners, drawn the way Qt draws a style sheet's border:
// edge by edge (bottom, right, left, top), each as a filled strip between its corners followed by
// its corners as antialiased eighths of an arc through the middle of the border's pixels.
void DrawRoundedBorder(QPainter *painter, QRectF border, const QColor &colour)
{
    const qreal r = CornerRadius;
    const qreal left = border.left(), top = border.top(), right = border.right(), bottom = border.bottom();
    const QPen arcPen(colour, 1, Qt::SolidLine, Qt::SquareCap);
    const auto edge = [&](QRectF strip, QPointF corner1, int start1, int span1, QPointF corner2, int start2,
                          int span2) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        painter->drawRect(strip);
        painter->setPen(arcPen);
        painter->setBrush(Qt::NoBrush);
        painter->drawArc(QRectF(corner1 + QPointF(0.5, 0.5), QSizeF(2 * r - 1, 2 * r - 1)), start1 * 16, span1 * 16);
        painter->drawArc(QRectF(corner2 + QPointF(0.5, 0.5), QSizeF(2 * r - 1, 2 * r - 1)), start2 * 16, span2 * 16);
    };
    const QPointF topLeft(left, top), topRight(right - 2 * r, top), bottomLeft(left, bottom - 2 * r),
        bottomRight(right - 2 * r, bottom - 2 * r);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    edge(QRectF(left + r, bottom - 1, right - left - 2 * r, 1), bottomLeft, -90, -45, bottomRight, -90, 45);
    edge(QRectF(right - 1, top + r, 1, bottom - top - 2 * r), topRight, 45, -45, bottomRight, 315, 45);
    edge(QRectF(left, top + r, 1, bottom - top - 2 * r), topLeft, 135, 45, bottomLeft, 180, 45);
    edge(QRectF(left + r, top, right - left - 2 * r, 1), topLeft, 135, -45, topRight, 45, 45);
    painter->restore();
}

} // namespace

QRect FrameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                                 const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box)
        return QProxyStyle::subControlRect(control, option, part, widget);
    switch (part) {
    case SC_GroupBoxFrame:
        return BorderRect(box);
    case SC_GroupBoxContents:
        return BorderRect(box).adjusted(1, 1, -1, -1);
    case SC_GroupBoxLabel:
        return TitleText(box, box->fontMetrics.horizontalAdvance(box->text));
    default:
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
}

void FrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                    const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box || (box->subControls & SC_GroupBoxCheckBox)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const bool titled = !box->text.isEmpty();
    const QRect text = DrawnTitleText(box);
    painter->save();
    // The border stops on either side of the title.
    if (titled)
        painter->setClipRegion(QRegion(box->rect) - text.adjusted(-TitlePadding, 0, TitlePadding, 0));
    DrawRoundedBorder(painter, BorderRect(box), box->palette.color(QPalette::Active, QPalette::Mid));
    painter->restore();
    if (!titled)
        return;
    int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!proxy()->styleHint(SH_UnderlineShortcut, box, widget))
        alignment |= Qt::TextHideMnemonic;
    QPalette palette = box->palette;
    if (box->textColor.isValid())
        palette.setColor(QPalette::WindowText, box->textColor);
    proxy()->drawItemText(painter, text, alignment, palette, box->state & State_Enabled, box->text,
                          QPalette::WindowText);
}
