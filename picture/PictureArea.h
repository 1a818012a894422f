#pragma once

#include "picture/Surface.h"

#include <QFrame>

class QString;

// A picture area: a sunken frame around a drawing surface the size of its inside (its ScaleWidth x
// ScaleHeight pixels). It shows the surface, which keeps every pixel drawn on it until a picture is
// loaded again, and reports the pointer in the surface's coordinates.
class PictureArea : public QFrame
{
    Q_OBJECT

public:
    PictureArea(QWidget *parent, const char *name, QRect geometry, QColor background);

    // The drawing surface; it lives as long as the area and keeps its size.
    Surface &hDC() { return surface_; }
    int ScaleWidth() const { return surface_.Width(); }
    int ScaleHeight() const { return surface_.Height(); }

    // Fills the area with its background and draws the picture file at its top left corner; an
    // empty path leaves the background alone. Returns why the file could not be read, or nothing.
    QString LoadPicture(const QString &path);

signals:
    void MouseMove(Qt::MouseButtons buttons, int x, int y);
    void MouseUp(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPoint ScalePosition(const QMouseEvent *event) const;

    QColor background_;
    Surface surface_;
};
