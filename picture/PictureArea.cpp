#include "picture/PictureArea.h"

#include "widgets/QtColor.h"

#include <QImage>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr int BorderWidth = 2;

// The surface's pixels as an image, without a copy.
QImage View(Surface &surface)
{
    return QImage(reinterpret_cast<uchar *>(surface.Bits()), surface.Width(), surface.Height(),
                  surface.Width() * 4, QImage::Format_RGB32);
}

} // namespace

PictureArea::PictureArea(QWidget *parent, const char *name, QRect geometry, QColor background)
    : QFrame(parent),
      background_(background),
      surface_(geometry.width() - 2 * BorderWidth, geometry.height() - 2 * BorderWidth, ToColorValue(background))
{
    setObjectName(QLatin1String(name));
    setGeometry(geometry);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(BorderWidth);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    // Everything inside the frame is painted from the surface.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QString PictureArea::LoadPicture(const QString &path)
{
    QImage picture;
    QString error;
    if (!path.isEmpty()) {
        // The reader refuses pictures beyond its allocation limit instead of running out of memory;
        // the size in the file's header tells the user why.
        QImageReader reader(path);
        const QSize size = reader.size();
        const qint64 limit = qint64{QImageReader::allocationLimit()} * 1024 * 1024;
        if (limit > 0 && size.isValid() && qint64{size.width()} * size.height() * 4 > limit)
            error = tr("It is too large: %1 x %2 pixels").arg(size.width()).arg(size.height());
        else if (picture = reader.read(); picture.isNull())
            error = reader.errorString();
    }
    QImage view = View(surface_);
    QPainter painter(&view);
    painter.fillRect(view.rect(), background_);
    if (!picture.isNull()) {
        // The reader marks a file named like "pic@2x.bmp" for a doubled screen, which would draw it at
        // half size: the area shows a picture's pixels one for one.
        picture.setDevicePixelRatio(1);
        painter.drawImage(0, 0, picture);
    }
    painter.end();
    update();
    return error;
}

void PictureArea::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), View(surface_));
}

QPoint PictureArea::ScalePosition(const QMouseEvent *event) const
{
    const QPointF position = event->position() - contentsRect().topLeft();
    return QPoint(static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y())));
}

void PictureArea::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = ScalePosition(event);
    emit MouseMove(event->buttons(), position.x(), position.y());
}

void PictureArea::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint position = ScalePosition(event);
    emit MouseUp(event->button(), position.x(), position.y());
}
