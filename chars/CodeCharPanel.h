#pragma once

#include <QGroupBox>

class QLineEdit;

// "ASCII Character": a code typed into the code box shows its character in the character box.
class CodeCharPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit CodeCharPanel(QWidget *parent);

    // The panel's controls in the order Tab visits them.
    QList<QWidget *> FocusOrder() const;

private:
    void CodeChanged();

    QLineEdit *codeBox;
    QLineEdit *characterBox;
};
