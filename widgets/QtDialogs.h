#pragma once

#include "widgets/Dialogs.h"

#include <QTemporaryDir>

// The toolkit's own dialogs. The program keeps nothing between runs, and neither do they: the
// folders a file dialog visited and a colour dialog's custom colours, which the toolkit would save
// in the user's configuration, go to a private folder that disappears with this object.
class QtDialogs : public Dialogs
{
public:
    QtDialogs();

    void MsgBox(QWidget *parent, const QString &text, MsgIcon icon, const QString &title) override;
    QString InputBox(QWidget *parent, const QString &prompt, const QString &title, const QString &defaultText) override;
    QString OpenFileName(QWidget *parent, const QString &title, const QString &filter) override;
    QString SaveFileName(QWidget *parent, const QString &title, const QString &filter) override;
    std::optional<int> ChooseColor(QWidget *parent, int initialColor) override;

private:
    QTemporaryDir settings_;
};
