#pragma once

#include "base/Random.h"
#include "colour/ColourGroup.h"

#include <QGroupBox>
#include <QPointer>

#include <array>

class Clipboard;
class QPushButton;
class RunTime;
class Form2;

// "RGB Function": three components mix the colour shown in the swatch.
class RgbPanel : public QGroupBox
{
    Q_OBJECT

public:
    // "&Fader..." opens the window's one colour fader, owned by the window. The swatches copy their
    // colours to the clipboard.
    RgbPanel(QWidget *parent, RunTime &runTime, Clipboard &clipboard);

    // The panel's controls in the order Tab visits them.
    QList<QWidget *> FocusOrder() const;

    // The red, green and blue texts as they stand.
    std::array<QString, 3> ComponentTexts() const;

private:
    ColourGroup colour;
    QPushButton *faderButton;
    QPushButton *randomButton;

    RunTime &runTime_;
    Clipboard &clipboard_;
    RandomGenerator random_;
    QPointer<Form2> fader_;
};
