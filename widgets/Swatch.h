#pragma once

#include <QColor>
#include <QWidget>

#include <cstdint>

// A rectangle filled with one colour, with a thin black outline.
class Swatch : public QWidget
{
public:
    Swatch(QWidget *parent, const char *name, QRect geometry, QColor fill);

    QColor FillColor() const { return fill_; }
    void SetFillColor(QColor fill);
    // The fill of a plain colour value (red in the lowest byte).
    void SetFillValue(std::int32_t nColor);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor fill_;
};
