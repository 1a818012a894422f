#pragma once

#include <QDialog>

class Dialogs;
class FileCalls;
class QLabel;
class QLineEdit;
class QPushButton;

// The Text File Tools window: names a text file and rewrites its line breaks in one of three ways.
class Form5 : public QDialog
{
public:
    Form5(Dialogs &dialogs, QWidget *owner, FileCalls &calls);

    QLabel *Label1;
    QLineEdit *Text1;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Command3;
    QPushButton *Command4;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Browse();
    void Rewrite(const QString &sFind, const QString &sReplace);
    // A path longer than Text1 holds is refused, never cut: a cut path would name another file.
    bool Fits(const QString &path) const;
    void TellPathTooLong();

    Dialogs &dialogs_;
    FileCalls &calls_;
};
