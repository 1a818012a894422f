/*
 * Ignores Escape so the dialog stays open; other keys go to QDialog.
 */
#include "widgets/ToolDialog.h"

#include <QKeyEvent>

void ToolDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
