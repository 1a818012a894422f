#pragma once

#include <QGroupBox>

class QLabel;
class QPlainTextEdit;

// "Conversion": the same values in hexadecimal, decimal, binary and character form.
class ConversionPanel : public QGroupBox
{
public:
    explicit ConversionPanel(QWidget *parent);

    QLabel *Label7;
    QPlainTextEdit *Text13;
    QLabel *Label8;
    QPlainTextEdit *Text12;
    QLabel *Label10;
    QPlainTextEdit *Text15;
    QLabel *Label9;
    QPlainTextEdit *Text14;
};
