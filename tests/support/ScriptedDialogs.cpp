/*
 * Records each dialog call in `asked`, in order, and answers from the matching reply queue. Once a
 * queue runs dry the answer is the empty string, or no colour. The parent widget is ignored.
 */
#include "tests/support/ScriptedDialogs.h"

void ScriptedDialogs::MsgBox(QWidget *, const QString &text, MsgIcon icon, const QString &title)
{
    asked.append({QStringLiteral("MsgBox"), text, title, QString(), icon});
}

QString ScriptedDialogs::InputBox(QWidget *, const QString &prompt, const QString &title, const QString &defaultText)
{
    asked.append({QStringLiteral("InputBox"), prompt, title, defaultText, MsgIcon::None});
    return inputReplies.isEmpty() ? QString() : inputReplies.dequeue();
}

QString ScriptedDialogs::OpenFileName(QWidget *, const QString &title, const QString &filter)
{
    // File dialogs record their filter in `text`, where the other kinds put a message or a prompt.
    asked.append({QStringLiteral("OpenFileName"), filter, title, QString(), MsgIcon::None});
    return fileReplies.isEmpty() ? QString() : fileReplies.dequeue();
}

QString ScriptedDialogs::SaveFileName(QWidget *, const QString &title, const QString &filter)
{
    asked.append({QStringLiteral("SaveFileName"), filter, title, QString(), MsgIcon::None});
    return fileReplies.isEmpty() ? QString() : fileReplies.dequeue();
}

std::optional<int> ScriptedDialogs::ChooseColor(QWidget *, int initialColor)
{
    // The initial colour is stored in decimal in `defaultText`, so a test can compare it as text;
    // the message and title stay empty.
    asked.append({QStringLiteral("ChooseColor"), QString(), QString(), QString::number(initialColor), MsgIcon::None});
    return colorReplies.isEmpty() ? std::nullopt : colorReplies.dequeue();
}
