#pragma once

#include "convert/BoxConversion.h"

#include <QGroupBox>

class LongTextBox;

// "Conversion": the same values in hexadecimal, decimal, binary and character form. A change of
// any box rebuilds the other three from it.
class ConversionPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit ConversionPanel(QWidget *parent);

    // The panel's controls in the order Tab visits them.
    QList<QWidget *> FocusOrder() const;

private:
    // The box that shows `notation`.
    LongTextBox *Box(Notation notation) const;
    void Change(Notation source);

    LongTextBox *hexBox;
    LongTextBox *decimalBox;
    LongTextBox *binaryBox;
    LongTextBox *charBox;

    // "Converting": true while the panel rewrites its own boxes, so that their change handling
    // turns those writes away instead of converting back.
    BoxConversion conversion_;
    bool converting_ = false;
};
