#pragma once

#include <QString>

#include <optional>

class QWidget;

inline const QString AppTitle = QStringLiteral("Zelmora");

enum class MsgIcon { None, Critical, Exclamation };

// The dialogs the windows show. Windows never open Qt's dialogs themselves: they ask this seam,
// whose real implementation is QtDialogs and whose test implementation answers from a script.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A message with one OK button; returns when the user closes it.
    virtual void MsgBox(QWidget *parent, const QString &text, MsgIcon icon, const QString &title = AppTitle) = 0;
    // The edited text on OK, the empty text on Cancel.
    virtual QString InputBox(QWidget *parent, const QString &prompt, const QString &title,
                             const QString &defaultText) = 0;
    // The chosen path, or the empty text on Cancel. The filter is in Qt's form (see QtFileFilter).
    // A typed name of a file that does not exist is returned as typed.
    virtual QString OpenFileName(QWidget *parent, const QString &title, const QString &filter) = 0;
    // The path to write to, or the empty text on Cancel; the user has agreed to replace a file that
    // exists. A name typed without an extension gets the one of the chosen filter.
    virtual QString SaveFileName(QWidget *parent, const QString &title, const QString &filter) = 0;
    // The chosen colour value, or nothing on Cancel.
    virtual std::optional<int> ChooseColor(QWidget *parent, int initialColor) = 0;
};
