#pragma once

#include <QAbstractButton>

#include <cstdint>

class Clipboard;

// A colour shown as a small area filled with it (a plain colour value) inside a thin dark outline,
// which shows its edges whatever the colour. As a colour well it is a button: a click, or the space
// bar while it has the focus, presses it, and assistive tools see a push button. As a swatch it only
// shows its colour and takes no focus.
// Both tell their colour as #RRGGBB in a tooltip, and their context menu (right click; Menu key or
// Shift+F10 on a well) copies that text, as Ctrl+C does on a well that has the focus.
class ColourButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum class Kind { Well, Swatch };

    ColourButton(QWidget *parent, const char *name, QRect geometry, std::int32_t colour, Kind kind,
                 Clipboard &clipboard);

    std::int32_t Colour() const { return colour_; }
    void SetColour(std::int32_t colour);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QString ColourText() const;
    void CopyColour();

    std::int32_t colour_;
    Clipboard &clipboard_;
};
