#pragma once

#include "widgets/Dialogs.h"

#include <QList>
#include <QQueue>

#include <optional>

// Dialogs for tests: answers from queued replies and records every dialog that was asked for.
class ScriptedDialogs : public Dialogs
{
public:
    struct Asked
    {
        QString kind; // "MsgBox", "InputBox", "OpenFileName", "SaveFileName" or "ChooseColor"
        QString text; // message, prompt or filter
        QString title;
        QString defaultText; // default text, or the initial colour value in decimal
        MsgIcon icon = MsgIcon::None;
    };

    // Replies, taken in order. An InputBox, OpenFileName or SaveFileName asked with none left gets
    // the empty text (as Cancel), a ChooseColor nothing; the call is recorded all the same. Both file
    // dialogs take their replies from fileReplies.
    QQueue<QString> inputReplies;
    QQueue<QString> fileReplies;
    QQueue<std::optional<int>> colorReplies;

    QList<Asked> asked;

    void MsgBox(QWidget *parent, const QString &text, MsgIcon icon, const QString &title) override;
    QString InputBox(QWidget *parent, const QString &prompt, const QString &title, const QString &defaultText) override;
    QString OpenFileName(QWidget *parent, const QString &title, const QString &filter) override;
    QString SaveFileName(QWidget *parent, const QString &title, const QString &filter) override;
    std::optional<int> ChooseColor(QWidget *parent, int initialColor) override;
};
