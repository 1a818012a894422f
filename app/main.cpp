#include "app/Application.h"
#include "app/Clipboard.h"
#include "app/Form1.h"
#include "app/QtDialogs.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    QtDialogs dialogs;
    SystemClipboard clipboard;
    Form1 form(dialogs, clipboard);
    form.show();
    return QApplication::exec();
}
