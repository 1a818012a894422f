#pragma once

#include <QDialog>

// A tool window: a dialog that Escape does not close. None of the tool windows has a Cancel button
// bound to Escape, and a stray Escape would throw away what the user made in them. Prompts and file
// dialogs opened from them still close on Escape.
class ToolDialog : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
