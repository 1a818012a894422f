#pragma once

#include "widgets/ToolDialog.h"

enum class LineBreakConversion;
class Dialogs;
class FileCalls;
class QLineEdit;

// The Text File Tools window: names a text file and rewrites its line breaks in one of three ways.
class Form5 : public ToolDialog
{
    Q_OBJECT

public:
    Form5(Dialogs &dialogs, QWidget *owner, FileCalls &calls);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Browse();
    void Rewrite(LineBreakConversion conversion);
    // A path longer than the path box holds is refused, never cut: a cut path would name another file.
    bool Fits(const QString &path) const;
    void TellPathTooLong();

    QLineEdit *pathBox;

    Dialogs &dialogs_;
    FileCalls &calls_;
};
