#include "widgets/Clipboard.h"

#include "base/Failure.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <cerrno>

void SystemClipboard::SetText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    // Qt reports no failure; a clipboard that does not hold the text afterwards refused it.
    if (clipboard->text() != text)
        throw Failure(EIO);
}

void SystemClipboard::SetImage(const QImage &image)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setImage(image);
    if (clipboard->image().isNull())
        throw Failure(EIO);
}
