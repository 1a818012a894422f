#pragma once

#include <QColor>
#include <QWidget>

// A rectangle filled with one colour, with a thin black outline.
class Swatch : public QWidget
{
public:
    Swatch(QWidget *parent, const char *name, QRect geometry, QColor fill);

    QColor FillColor() const { return fill_; }
    void SetFillColor(QColor fill);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor fill_;
};
