#include "app/Application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Loads the translation of `name` for the user's language from `folder` into the application.
void Translate(QApplication &app, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(), name, QStringLiteral("_"), folder))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void SetUpApplication(QApplication &app)
{
    // The program's texts and the standard dialogs' texts in the user's language, where translated;
    // untranslated, every text stays as written.
    Translate(app, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Translate(app, QStringLiteral("zelmora"), QStringLiteral(":/i18n"));
    QApplication::setApplicationName(QStringLiteral("Zelmora"));
    QApplication::setApplicationVersion(QStringLiteral(ZELMORA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelmora.Zelmora"));
    // Small enough that every caption and initial text fits the fixed layouts.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    // Controls stand at fixed places close below their frame's top, so a frame's border runs through
    // the middle of its title rather than below it. The title starts near the left corner: the list
    // frame's caption with two three-digit numbers fills nearly all of its width.
    app.setStyleSheet(
        QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: 1ex; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 4px; padding: 0 1px; }"));
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icons/zelmora-%1.png").arg(size), QSize(size, size));
    app.setWindowIcon(icon);
}
