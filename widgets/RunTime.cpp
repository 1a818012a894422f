#include "widgets/RunTime.h"

#include <QApplication>
#include <QWidget>

bool RunTime::Yield()
{
    if (!ending_)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return !ending_;
}

void RunTime::EndProcess()
{
    ending_ = true;
    // Hidden, not closed: closing would run the windows' close handling.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    // exit(), unlike quit(), does not try to close the windows; it leaves every event loop.
    QCoreApplication::exit(0);
}

int RunTime::Run()
{
    if (ending_)
        return 0;
    return QApplication::exec();
}
