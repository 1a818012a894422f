// The peer of the start-up benchmark: a bare Qt window with two line edits, shown the way the
// program shows its main window.
#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLineEdit);
    layout->addWidget(new QLineEdit);
    window.show();
    return QApplication::exec();
}
