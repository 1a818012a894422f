#pragma once

#include <QProxyStyle>

// The application's style: the platform's own, except that a frame (QGroupBox) has a thin rounded
// border that runs through the middle of its title, so that controls can stand close below the
// frame's top. Drawn here rather than by a style sheet, which would send every widget of every
// window through Qt's style-sheet machinery when it is polished and painted.
class FrameStyle : public QProxyStyle
{
    Q_OBJECT

public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override;
};
