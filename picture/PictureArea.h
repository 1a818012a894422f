#pragma once

#include "picture/Surface.h"

#include <QFrame>

class QImage;
class QString;

// A picture area: a sunken frame around a drawing surface the size of its inside (its ScaleWidth x
// ScaleHeight pixels). It shows the surface, which keeps every pixel drawn on it until a picture is
// shown again, and reports the pointer in the surface's coordinates; the frame is not part of the
// area. It takes the focus, offers its actions in a context menu (Menu key, Shift+F10 or Ctrl+right
// click: a plain right click stays the window's) and takes a picture file dropped on it.
class PictureArea : public QFrame
{
    Q_OBJECT

public:
    PictureArea(QWidget *parent, const char *name, QRect geometry, QColor background);

    // The drawing surface; it lives as long as the area and keeps its size.
    Surface &hDC() { return surface_; }
    int ScaleWidth() const { return surface_.Width(); }
    int ScaleHeight() const { return surface_.Height(); }

    // Fills the area with its background and draws the picture at its top left corner; a null
    // picture leaves the background alone.
    void ShowPicture(const QImage &picture);
    // What the area shows, as an image of its own.
    QImage Picture() const;

signals:
    // Over the border without a button held the pointer is not over the area, and a button released
    // there does nothing: those events go to the window.
    void MouseMove(Qt::MouseButtons buttons, int x, int y);
    void MouseUp(Qt::MouseButton button, int x, int y);
    // A single local file was dropped on the area; sent once the drop has finished.
    void PictureDropped(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QPoint ScalePosition(const QMouseEvent *event) const;
    bool OnSurface(QPoint position) const;

    QColor background_;
    Surface surface_;
};
