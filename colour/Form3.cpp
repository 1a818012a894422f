#include "colour/Form3.h"

#include "widgets/RunTime.h"
#include "widgets/Twips.h"
#include "colour/GradientBands.h"
#include "widgets/QtColor.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

Form3::Form3(RunTime &runTime)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      runTime_(runTime)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("RGB Fader"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The fader keeps the keyboard focus while this window appears beside it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(TwipsSize(1770, 3195));
}

void Form3::PlaceBeside(const QWidget *window)
{
    const QRect beside = window->frameGeometry();
    outerTopLeft_ = QPoint(beside.right() + 1, beside.top());
    outerHeight_ = beside.height();
    // A window manager frames this window only once it is shown: until then take the neighbour's
    // frame as the guess, and correct it once when the real frame is known.
    correctingFrame_ = true;
    ApplyPlacement(beside.height() - window->height());
}

int Form3::FrameHeight() const
{
    return frameGeometry().height() - height();
}

void Form3::ApplyPlacement(int frameHeight)
{
    setFixedHeight(outerHeight_ - frameHeight);
    // For a window, move() places the outer frame.
    move(outerTopLeft_);
}

// The frame is known at the show on some platforms, at a later move or resize on others.
bool Form3::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (correctingFrame_ && isVisible() && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)
        && FrameHeight() > 0) {
        correctingFrame_ = false;
        if (frameGeometry().height() != outerHeight_)
            ApplyPlacement(FrameHeight());
    }
    return QWidget::event(event);
}

QImage Form3::BlankPicture() const
{
    QImage picture(size(), QImage::Format_RGB32);
    picture.fill(palette().color(QPalette::Window));
    return picture;
}

void Form3::DoGradient(Form3 *Obj, double R1, double G1, double B1, double R2, double G2, double B2)
{
    const QPointer<Form3> target(Obj);
    RunTime &runTime = Obj->runTime_;
    if (target->picture_.isNull())
        target->picture_ = target->BlankPicture();
    GradientBands bands(R1, G1, B1, R2, G2, B2);
    for (int band = 0; band < GradientBands::kCount; ++band) {
        const QColor color = ToQColor(bands.Next());
        QImage &picture = target->picture_;
        const int top = GradientBands::Top(band, picture.height());
        const QRect rows(0, top, picture.width(), GradientBands::Bottom(band, picture.height()) - top);
        QPainter(&picture).fillRect(rows, color);
        target->update(rows);
        // Other handlers run here: they may close the window, start another painting or end the
        // process.
        if (!runTime.Yield() || !target || target->isHidden())
            return;
    }
}

void Form3::paintEvent(QPaintEvent *event)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(event->rect(), picture_, event->rect());
}

void Form3::resizeEvent(QResizeEvent *)
{
    if (picture_.isNull() || picture_.size() == size())
        return;
    QImage resized = BlankPicture();
    QPainter(&resized).drawImage(0, 0, picture_);
    picture_ = resized;
}
