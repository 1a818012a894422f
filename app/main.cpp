#include "app/Application.h"
#include "app/Form1.h"
#include "app/Platform.h"
#include "textfile/FileCalls.h"
#include "widgets/Clipboard.h"
#include "widgets/QtDialogs.h"
#include "widgets/RunTime.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Decided before the application object exists, which picks the platform.
    if (const QByteArray platform = ChosenPlatform([](const char *name) { return qgetenv(name); }); !platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    // A file-size limit makes a rewrite fail with its message instead of killing the program.
    IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    SetUpApplication(app);
    RunTime runTime;
    QtDialogs dialogs;
    SystemClipboard clipboard;
    FileCalls files;
    Form1 form(runTime, dialogs, clipboard, files);
    form.show();
    return runTime.Run();
}
