#include "app/Application.h"
#include "app/Form1.h"
#include "app/QtDialogs.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    QtDialogs dialogs;
    Form1 form(dialogs);
    form.show();
    return QApplication::exec();
}
