#pragma once

#include <QGroupBox>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Error Description": an error number typed into Text3 shows its description in Text4.
class ErrorPanel : public QGroupBox
{
public:
    explicit ErrorPanel(QWidget *parent);

    QPlainTextEdit *Text4;
    QLabel *Label3;
    QLineEdit *Text3;
    QPushButton *Command1;
};
