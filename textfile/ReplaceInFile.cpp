#include "textfile/ReplaceInFile.h"

#include "widgets/Dialogs.h"
#include "base/ErrorText.h"
#include "base/Failure.h"
#include "base/FailureNumber.h"
#include "textfile/RewriteFile.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

QString UnexpectedErrorText(int number)
{
    QString description;
    Attempt([&] { description = ErrorText(number); });
    return QCoreApplication::translate("ReplaceInFile", "Unexpected Error (Error #%1): %2")
        .arg(number)
        .arg(description);
}

void ReplaceInFile(Dialogs &dialogs, QWidget *parent, const QString &sFile, const QString &sOutFile,
                   const QString &sFind, const QString &sReplace, FileCalls &calls)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const auto failed = FailureNumber([&] { RewriteFile(sFile, sOutFile, sFind, sReplace, calls); });
    QGuiApplication::restoreOverrideCursor();
    if (failed)
        dialogs.MsgBox(parent, UnexpectedErrorText(*failed), MsgIcon::None);
}
