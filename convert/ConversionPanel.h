#pragma once

#include "convert/BoxConversion.h"
#include "convert/LongTextBox.h"

#include <QGroupBox>

class QLabel;

// "Conversion": the same values in hexadecimal, decimal, binary and character form. A change of
// any box rebuilds the other three from it.
class ConversionPanel : public QGroupBox
{
public:
    explicit ConversionPanel(QWidget *parent);

    // The panel's controls in the order Tab visits them.
    QList<QWidget *> FocusOrder() const;

    QLabel *Label7;
    LongTextBox *Text13;
    QLabel *Label8;
    LongTextBox *Text12;
    QLabel *Label10;
    LongTextBox *Text15;
    QLabel *Label9;
    LongTextBox *Text14;

    // True while the panel rewrites its own boxes, so that their change handling turns those
    // writes away instead of converting back.
    bool Converting = false;

    // The box that shows `notation`.
    LongTextBox *Box(Notation notation) const;

private:
    void Change(Notation source);
};
