#pragma once

#include "textfile/FileCalls.h"

#include <QString>

class Dialogs;
class QWidget;

// Rewrites a file as RewriteFile does and reports a failure in a message box, titled with the
// application's title, with its number and description; then returns normally.
void ReplaceInFile(Dialogs &dialogs, QWidget *parent, const QString &sFile, const QString &sOutFile,
                   const QString &sFind, const QString &sReplace, FileCalls &calls);
