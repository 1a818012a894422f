#include "textfile/ReplaceInFile.h"

#include "app/Dialogs.h"
#include "app/ErrorText.h"
#include "app/Failure.h"
#include "textfile/RewriteFile.h"

#include <QCursor>
#include <QGuiApplication>

#include <cerrno>

QString UnexpectedErrorText(int number)
{
    QString description;
    Attempt([&] { description = ErrorText(number); });
    return QStringLiteral("Unexpected Error (Error #%1): %2").arg(number).arg(description);
}

void ReplaceInFile(Dialogs &dialogs, QWidget *parent, const QString &sFile, const QString &sOutFile,
                   const QString &sFind, const QString &sReplace, FileCalls &calls)
{
    int failed = 0;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    try {
        RewriteFile(sFile, sOutFile, sFind, sReplace, calls);
    } catch (const Failure &failure) {
        failed = failure.Number();
    } catch (const std::bad_alloc &) {
        failed = ENOMEM;
    }
    QGuiApplication::restoreOverrideCursor();
    if (failed != 0)
        dialogs.MsgBox(parent, UnexpectedErrorText(failed), MsgIcon::None);
}
