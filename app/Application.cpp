#include "app/Application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

void SetUpApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Zelmora"));
    QApplication::setApplicationVersion(QStringLiteral(ZELMORA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelmora.Zelmora"));
    // Small enough that every caption and initial text fits the fixed layouts.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    // Controls stand at fixed places close below their frame's top, so a frame's border runs through
    // the middle of its title rather than below it.
    app.setStyleSheet(
        QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: 1ex; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 2px; }"));
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icons/zelmora-%1.png").arg(size), QSize(size, size));
    app.setWindowIcon(icon);
}
