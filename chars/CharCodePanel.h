#pragma once

#include <QGroupBox>

class QLineEdit;

// "ASCII Code": a character typed into the character box shows its code in the code box.
class CharCodePanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit CharCodePanel(QWidget *parent);

    // The panel's controls in the order Tab visits them.
    QList<QWidget *> FocusOrder() const;

private:
    QLineEdit *characterBox;
    QLineEdit *codeBox;
};
