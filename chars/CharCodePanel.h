#pragma once

#include <QGroupBox>

class QLineEdit;

// "ASCII Code": a character typed into Text1 shows its code in Text5.
class CharCodePanel : public QGroupBox
{
public:
    explicit CharCodePanel(QWidget *parent);

    // The panel's controls in the order Tab visits them.
    QList<QWidget *> FocusOrder() const;

    QLineEdit *Text1;
    QLineEdit *Text5;
};
