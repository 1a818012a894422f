#pragma once

#include "textfile/FileCalls.h"

#include <QString>

class Dialogs;
class QWidget;

// Rewrites a file as RewriteFile does and reports a failure in a message box, titled with the
// application's title, with its number and description; then returns normally.
//
// The rewrite runs on a thread of its own. Meanwhile the windows repaint, and the user's input waits
// until, after about half a second, a dialog modal to `parent` shows the progress with a Cancel
// button. Cancel, or closing or hiding `parent`, stops the rewrite as a failure would, without a
// message. When the application is told to end, the rewrite stops and no message is shown. Returns
// once the rewrite has ended, whichever way.
void ReplaceInFile(Dialogs &dialogs, QWidget *parent, const QString &sFile, const QString &sOutFile,
                   const QString &sFind, const QString &sReplace, FileCalls &calls);
