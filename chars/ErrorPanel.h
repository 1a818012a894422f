#pragma once

#include <QGroupBox>

class Clipboard;
class Dialogs;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Error Description": an error number typed into the number box shows its description, which the
// copy button copies.
class ErrorPanel : public QGroupBox
{
    Q_OBJECT

public:
    ErrorPanel(QWidget *parent, Dialogs &dialogs, Clipboard &clipboard);

    // The panel's controls in the order Tab visits them.
    QList<QWidget *> FocusOrder() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CopyDescription();

    QPlainTextEdit *descriptionBox;
    QLineEdit *errorNumberBox;
    QPushButton *copyButton;

    Dialogs &dialogs_;
    Clipboard &clipboard_;
};
