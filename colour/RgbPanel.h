#pragma once

#include "base/Random.h"

#include <QGroupBox>

class QLabel;
class QLineEdit;
class QPushButton;
class ColourButton;

// "RGB Function": three components mix the colour shown in the swatch.
class RgbPanel : public QGroupBox
{
public:
    explicit RgbPanel(QWidget *parent);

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
    RandomGenerator random_;
};
