#include "app/Application.h"

#include "app/FrameStyle.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QResource>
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

// The window icon in each of its sizes, from the raw pixels the build made of the PNG files.
QIcon WindowIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48}) {
        const QByteArray pixels = QResource(QStringLiteral(":/icons/zelmora-%1.argb").arg(size)).uncompressedData();
        if (pixels.size() != qsizetype(size) * size * 4)
            continue;
        const QImage image(reinterpret_cast<const uchar *>(pixels.constData()), size, size,
                           QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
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
    // the middle of its title rather than below it.
    QApplication::setStyle(new FrameStyle);
    app.setWindowIcon(WindowIcon());
}
