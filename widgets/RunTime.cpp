#include "widgets/RunTime.h"

#include <QApplication>
#include <QWidget>

namespace {
bool ending = false;
}

bool Yield()
{
    if (!ending)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return !ending;
}

void EndProcess()
{
    ending = true;
    // Hidden, not closed: closing would run the windows' close handling.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    // exit(), unlike quit(), does not try to close the windows; it leaves every event loop.
    QCoreApplication::exit(0);
}
