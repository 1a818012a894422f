/*
 * Shows the toolkit's message, input, file and colour dialogs behind the Dialogs seam, turning
 * Cancel into an empty text or no value. The constructor points the toolkit's user-scope settings
 * at a temporary folder, so the state the dialogs save lives only as long as this object.
 */
#include "widgets/QtDialogs.h"

#include "widgets/QtColor.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>

namespace {

// The extension of a name filter's first pattern: "png" for "PNG Image (*.png)", nothing for "*.*".
QString FirstSuffix(const QString &nameFilter)
{
    // Compiled once. "PNG Image (*.png)" captures "png"; "*.*" has no word character after the
    // dot, so it does not match and captured returns an empty text.
    static const QRegularExpression pattern(QStringLiteral(R"(\*\.(\w+))"));
    return pattern.match(nameFilter).captured(1);
}

} // namespace

QtDialogs::QtDialogs()
{
    // Qt keeps the dialogs' state in user-scope settings; the program has no settings of its own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    // Both formats are redirected, since the dialogs may store their state in either.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
}

void QtDialogs::MsgBox(QWidget *parent, const QString &text, MsgIcon icon, const QString &title)
{
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    box.setIcon(icon == MsgIcon::Critical      ? QMessageBox::Critical
                : icon == MsgIcon::Exclamation ? QMessageBox::Warning
                                               : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

QString QtDialogs::InputBox(QWidget *parent, const QString &prompt, const QString &title, const QString &defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, defaultText, &ok);
    // On Cancel whatever was typed is dropped, so Cancel and an empty OK give the same empty text.
    return ok ? text : QString();
}

QString QtDialogs::OpenFileName(QWidget *parent, const QString &title, const QString &filter)
{
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile accepts a typed name of a file that does not exist.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString QtDialogs::SaveFileName(QWidget *parent, const QString &title, const QString &filter)
{
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const auto takeSuffixOf = [&dialog](const QString &nameFilter) {
        dialog.setDefaultSuffix(FirstSuffix(nameFilter));
    };
    // The suffix is set for the filter shown at first and again on each filter change. Switching
    // from "PNG Image (*.png)" to "*.*" clears it, so a typed name gets no extension.
    takeSuffixOf(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, takeSuffixOf);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

std::optional<int> QtDialogs::ChooseColor(QWidget *parent, int initialColor)
{
    const QColor chosen = QColorDialog::getColor(ToQColor(initialColor), parent);
    // getColor returns an invalid colour when the user cancels.
    if (!chosen.isValid())
        return std::nullopt;
    return ToColorValue(chosen);
}
