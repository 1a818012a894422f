#pragma once

#include <QGroupBox>

class Clipboard;
class Dialogs;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Error Description": an error number typed into Text3 shows its description in Text4, which
// Command1 copies.
class ErrorPanel : public QGroupBox
{
public:
    ErrorPanel(QWidget *parent, Dialogs &dialogs, Clipboard &clipboard);

    // The panel's controls in the order Tab visits them.
    QList<QWidget *> FocusOrder() const;

    QPlainTextEdit *Text4;
    QLabel *Label3;
    QLineEdit *Text3;
    QPushButton *Command1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Command1Click();

    Dialogs &dialogs_;
    Clipboard &clipboard_;
};
