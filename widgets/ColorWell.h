#pragma once

#include <QWidget>

#include <cstdint>

// A colour well: a small area filled with its colour (a plain colour value) inside a thin dark
// outline, which shows its edges whatever the colour. It reports a click, or the space bar while it
// has the focus.
class ColorWell : public QWidget
{
    Q_OBJECT

public:
    ColorWell(QWidget *parent, const char *name, QRect geometry, std::int32_t color);

    std::int32_t BackColor() const { return color_; }
    void SetBackColor(std::int32_t color);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::int32_t color_;
    bool pressed_ = false;
};
