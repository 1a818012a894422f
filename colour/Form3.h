#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

class RunTime;

// "RGB Fader": a vertical blend of two colours in 256 bands, kept in a backing image so that it
// survives being covered. It has no controls and runs no code of its own when it closes.
class Form3 : public QWidget
{
    Q_OBJECT

public:
    explicit Form3(RunTime &runTime);

    // Stands the window's outer frame flush against the right edge of `window`'s frame, top-aligned
    // and as tall; the width stays as created.
    void PlaceBeside(const QWidget *window);

    // Paints the blend from colour 1 at the top to colour 2 at the bottom onto Obj, yielding to
    // pending events after each band. It stops as soon as Obj is closed or the process is ending,
    // and never touches Obj once it is gone.
    static void DoGradient(Form3 *Obj, double R1, double G1, double B1, double R2, double G2, double B2);

    // The backing image: null until the first painting.
    const QImage &Picture() const { return picture_; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int FrameHeight() const;
    void ApplyPlacement(int frameHeight);
    QImage BlankPicture() const;

    RunTime &runTime_;
    QImage picture_;
    QPoint outerTopLeft_;
    int outerHeight_ = 0;
    bool correctingFrame_ = false;
};
