#include "picture/PictureFile.h"

#include "base/ErrorText.h"
#include "base/Failure.h"
#include "base/FailureNumber.h"
#include "picture/RegularFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace {

QString Translate(const char *text)
{
    return QCoreApplication::translate("PictureFile", text);
}

// Whether decoding the whole picture would take more memory than the readers may allocate.
bool BeyondAllocationLimit(const QImageReader &reader, QSize size)
{
    const qint64 limit = qint64{QImageReader::allocationLimit()} * 1024 * 1024;
    if (limit <= 0 || !size.isValid())
        return false;
    const QImage::Format format = reader.imageFormat();
    const qint64 bitsPerPixel = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    return (size.width() * bitsPerPixel + 7) / 8 * size.height() > limit;
}

// The writer's format for a file name's extension, or nothing.
QByteArray WriteFormat(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"png")
        return "png";
    if (suffix == u"jpg" || suffix == u"jpeg")
        return "jpeg";
    if (suffix == u"bmp")
        return "bmp";
    return {};
}

} // namespace

LoadedPicture ReadPictureFile(const QString &path, QSize shown)
{
    std::unique_ptr<QFile> file;
    if (const std::optional<Failure> failure = FailureOf([&] { file = OpenRegularFile(path); }))
        return {QImage(), FailureDescription(*failure)};
    // The format is told by the content alone, whatever the name says.
    QImageReader reader(file.get());
    const QSize size = reader.size();
    if (size.isValid() && reader.supportsOption(QImageIOHandler::ClipRect)) {
        reader.setClipRect(QRect(QPoint(0, 0), shown).intersected(QRect(QPoint(0, 0), size)));
    } else if (BeyondAllocationLimit(reader, size)) {
        return {QImage(), Translate("It is too large: %1 x %2 pixels").arg(size.width()).arg(size.height())};
    }
    QImage picture = reader.read();
    if (picture.isNull())
        return {QImage(), reader.errorString()};
    // Only what an area shows is kept.
    if (picture.width() > shown.width() || picture.height() > shown.height())
        picture = picture.copy(QRect(QPoint(0, 0), shown.boundedTo(picture.size())));
    // A file named like "pic@2x.bmp" is marked for a doubled screen, which would draw it at half size:
    // an area shows a picture's pixels one for one.
    picture.setDevicePixelRatio(1);
    return {picture, QString()};
}

QString WritePictureFile(const QImage &image, const QString &path)
{
    const QByteArray format = WriteFormat(path);
    if (format.isEmpty())
        return Translate("Its name must end in .png, .jpg, .jpeg or .bmp");
    if (const std::optional<Failure> failure = FailureOf([&] { RefuseIrregularFile(path); }))
        return FailureDescription(*failure);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, format);
    // A picture kept for its own sake: JPEG's loss is kept small.
    if (format == "jpeg")
        writer.setQuality(95);
    if (!writer.write(image))
        return writer.errorString();
    if (!file.commit())
        return file.errorString();
    return QString();
}

QString OpenPictureFilter()
{
    QStringList suffixes = {QStringLiteral("bmp"), QStringLiteral("jpeg"), QStringLiteral("jpg"), QStringLiteral("gif"),
                            QStringLiteral("png")};
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        if (const QString suffix = QString::fromLatin1(format).toLower(); !suffixes.contains(suffix))
            suffixes << suffix;
    QStringList patterns;
    for (const QString &suffix : suffixes)
        patterns << QStringLiteral("*.") + suffix;
    return Translate("All Image Files") + u'|' + patterns.join(u';') + u'|' + Translate("All Files (*.*)")
           + QStringLiteral("|*.*");
}

QString SavePictureFilter()
{
    return Translate("PNG Image|*.png|JPEG Image|*.jpg;*.jpeg|Bitmap Image|*.bmp");
}
