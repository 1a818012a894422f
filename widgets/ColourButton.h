#pragma once

#include <QAbstractButton>

#include <cstdint>

// A colour shown as a small area filled with it (a plain colour value) inside a thin dark outline,
// which shows its edges whatever the colour. As a colour well it is a button: a click, or the space
// bar while it has the focus, presses it, and assistive tools see a push button. As a swatch it only
// shows its colour and takes no focus.
class ColourButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum class Kind { Well, Swatch };

    ColourButton(QWidget *parent, const char *name, QRect geometry, std::int32_t colour, Kind kind);

    std::int32_t Colour() const { return colour_; }
    void SetColour(std::int32_t colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::int32_t colour_;
};
