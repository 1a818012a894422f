/*
 * Shows a Surface inside a sunken frame by wrapping its pixel buffer in a QImage, so drawing on
 * the surface and painting the widget share the same memory. ShowPicture paints into that buffer,
 * and paintEvent draws it inside the frame. Mouse events are moved into surface coordinates and
 * sent out as signals. Drops are checked on entry and reported after the drop has finished.
 */
#include "picture/PictureArea.h"

#include "widgets/ActionMenu.h"
#include "widgets/QtColor.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace {

constexpr int BorderWidth = 2;

// The surface's pixels as an image, without a copy.
QImage View(Surface &surface)
{
    // Rows are stored with no gaps, so the stride is Width * 4 bytes. Painting on this image
    // writes straight into the surface, so it must not outlive the surface.
    return QImage(reinterpret_cast<uchar *>(surface.Bits()), surface.Width(), surface.Height(),
                  surface.Width() * 4, QImage::Format_RGB32);
}

// The one local file being dragged, or the empty text.
QString DraggedFile(const QMimeData *data)
{
    const QList<QUrl> urls = data->urls();
    // Several URLs, or one that is not a local file, give the empty text, which dragEnterEvent
    // refuses.
    return urls.size() == 1 && urls.constFirst().isLocalFile() ? urls.constFirst().toLocalFile() : QString();
}

} // namespace

// The surface is the geometry less the border on each side. For example, a 200 x 150 geometry
// gives a 196 x 146 surface, which matches contentsRect only because the line width below is
// BorderWidth.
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
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    // Everything inside the frame is painted from the surface.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureArea::ShowPicture(const QImage &picture)
{
    QImage view = View(surface_);
    QPainter painter(&view);
    // The fill clears earlier drawing and any part the picture does not cover. A larger picture is
    // clipped by the view's size.
    painter.fillRect(view.rect(), background_);
    if (!picture.isNull())
        painter.drawImage(0, 0, picture);
    painter.end();
    update();
}

QImage PictureArea::Picture() const
{
    const Surface &surface = surface_;
    // The image only borrows the buffer, so copy() is needed to keep later drawing from changing
    // what was returned.
    return QImage(reinterpret_cast<const uchar *>(surface.Bits()), surface.Width(), surface.Height(),
                  surface.Width() * 4, QImage::Format_RGB32)
        .copy();
}

void PictureArea::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // The surface covers all of contentsRect, which is what lets WA_OpaquePaintEvent skip erasing
    // the background.
    painter.drawImage(contentsRect().topLeft(), View(surface_));
    // The focus shows on the frame, never over the picture.
    if (hasFocus()) {
        const QRect frame = rect();
        const QColor highlight = palette().color(QPalette::Highlight);
        painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), BorderWidth), highlight);
        // QRect::bottom() is top + height - 1, hence the + 1. For a height of 150, bottom is 149
        // and the bar covers rows 148 and 149.
        painter.fillRect(QRect(frame.left(), frame.bottom() - BorderWidth + 1, frame.width(), BorderWidth), highlight);
        painter.fillRect(QRect(frame.left(), frame.top(), BorderWidth, frame.height()), highlight);
        painter.fillRect(QRect(frame.right() - BorderWidth + 1, frame.top(), BorderWidth, frame.height()), highlight);
    }
}

QPoint PictureArea::ScalePosition(const QMouseEvent *event) const
{
    const QPointF position = event->position() - contentsRect().topLeft();
    // floor rather than truncation: a pointer half a pixel over the left border gives -1, off the
    // surface, not 0.
    return QPoint(static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y())));
}

bool PictureArea::OnSurface(QPoint position) const
{
    return position.x() >= 0 && position.y() >= 0 && position.x() < ScaleWidth() && position.y() < ScaleHeight();
}

// While a button is held the pointer is followed beyond the edges too.
void PictureArea::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = ScalePosition(event);
    // Ignored moves go on to the parent window. With a button held, the coordinates may be
    // negative or past the size.
    if (event->buttons() == Qt::NoButton && !OnSurface(position)) {
        event->ignore();
        return;
    }
    emit MouseMove(event->buttons(), position.x(), position.y());
}

void PictureArea::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint position = ScalePosition(event);
    if (!OnSurface(position)) {
        event->ignore();
        return;
    }
    emit MouseUp(event->button(), position.x(), position.y());
}

void PictureArea::keyPressEvent(QKeyEvent *event)
{
    if (!SendContextMenuKey(this, event))
        QFrame::keyPressEvent(event);
}

void PictureArea::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() == QContextMenuEvent::Mouse && !(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    ExecActionMenu(this, event);
}

void PictureArea::dragEnterEvent(QDragEnterEvent *event)
{
    if (!DraggedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

// The picture is read after the drop has finished, so that the program it came from is not kept
// waiting by a message about it.
void PictureArea::dropEvent(QDropEvent *event)
{
    const QString path = DraggedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Using the area as context drops the call if the area is destroyed before the timer fires.
    QTimer::singleShot(0, this, [this, path] { emit PictureDropped(path); });
}
