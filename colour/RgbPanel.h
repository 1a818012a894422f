#pragma once

#include "base/Random.h"

#include <QGroupBox>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class RunTime;
class ColourButton;
class Form2;

// "RGB Function": three components mix the colour shown in the swatch.
class RgbPanel : public QGroupBox
{
public:
    // "&Fader..." opens the window's one colour fader, owned by the window.
    RgbPanel(QWidget *parent, RunTime &runTime);

    // The panel's controls in the order Tab visits them.
    QList<QWidget *> FocusOrder() const;

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label4;
    QLineEdit *Text7;
    QLineEdit *Text8;
    QLineEdit *Text9;
    ColourButton *Shape1;
    QPushButton *Command2;
    QPushButton *Command3;

private:
    RunTime &runTime_;
    RandomGenerator random_;
    QPointer<Form2> fader_;
};
