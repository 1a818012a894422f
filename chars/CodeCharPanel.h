#pragma once

#include <QGroupBox>

class QLineEdit;

// "ASCII Character": a code typed into Text2 shows its character in Text6.
class CodeCharPanel : public QGroupBox
{
public:
    explicit CodeCharPanel(QWidget *parent);

    // The panel's controls in the order Tab visits them.
    QList<QWidget *> FocusOrder() const;

    QLineEdit *Text2;
    QLineEdit *Text6;

private:
    void Text2Change();
};
