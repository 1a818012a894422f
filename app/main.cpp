#include "app/Application.h"
#include "widgets/Clipboard.h"
#include "app/Form1.h"
#include "widgets/QtDialogs.h"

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
