#pragma once

#include "widgets/Dialogs.h"

class QtDialogs : public Dialogs
{
public:
    void MsgBox(QWidget *parent, const QString &text, MsgIcon icon, const QString &title) override;
    QString InputBox(QWidget *parent, const QString &prompt, const QString &title, const QString &defaultText) override;
    QString OpenFileName(QWidget *parent, const QString &title, const QString &filter) override;
    std::optional<int> ChooseColor(QWidget *parent, int initialColor) override;
};
