#include "textfile/ReplaceInFile.h"

#include "widgets/Dialogs.h"
#include "base/FailureNumber.h"
#include "textfile/RewriteFile.h"

#include <QCursor>
#include <QGuiApplication>

void ReplaceInFile(Dialogs &dialogs, QWidget *parent, const QString &sFile, const QString &sOutFile,
                   const QString &sFind, const QString &sReplace, FileCalls &calls)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const auto failed = FailureOf([&] { RewriteFile(sFile, sOutFile, sFind, sReplace, calls); });
    QGuiApplication::restoreOverrideCursor();
    if (failed)
        dialogs.MsgBox(parent, UnexpectedErrorText(*failed), MsgIcon::None);
}
