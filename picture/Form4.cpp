#include "picture/Form4.h"

#include "widgets/Controls.h"
#include "widgets/Dialogs.h"
#include "base/Failure.h"
#include "base/FileFilter.h"
#include "base/LeadingNumber.h"
#include "base/Rounding.h"
#include "widgets/RunTime.h"
#include "widgets/Twips.h"
#include "widgets/ColourButton.h"
#include "picture/CombinePictures.h"
#include "picture/DrawGradient.h"
#include "picture/DrawSunburst.h"
#include "picture/FadePictures.h"
#include "picture/PictureArea.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

const QString PictureTip =
    QStringLiteral("Left Click to create gradient, Right Click to get color, and Middle Click to create sunburst.");

// Lets the window work until a frame of the display has passed since the last one, so that every
// pass of a fade is seen on screen.
void WaitForNextFrame(QElapsedTimer &sinceLastFrame, qreal refreshRate)
{
    const qint64 frame = qRound64(1000.0 / (refreshRate > 0 ? refreshRate : 60.0));
    const qint64 left = frame - sinceLastFrame.elapsed();
    if (left > 0) {
        QEventLoop loop;
        QTimer::singleShot(left, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
    sinceLastFrame.restart();
}

} // namespace

Form4::Form4(Dialogs &dialogs, RunTime &runTime, QWidget *owner)
    : QDialog(owner, FixedWindowFlags(Qt::Dialog)),
      dialogs_(dialogs),
      runTime_(runTime)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Picture Functions"));
    setFixedSize(TwipsSize(8340, 4560));
    setMouseTracking(true);

    Picture1 = new PictureArea(this, "Picture1", TwipsRect(120, 120, 3975, 3255), QColor(0xC0, 0xC0, 0xC0));
    Picture2 = new PictureArea(this, "Picture2", TwipsRect(4200, 120, 3975, 3255), palette().color(QPalette::Window));
    Command1 = NewButton(this, "Command1", TwipsRect(120, 3480, 975, 375), QStringLiteral("Fade"));
    Command2 = NewButton(this, "Command2", TwipsRect(1560, 3480, 975, 375), QStringLiteral("Swap"));
    Command3 = NewButton(this, "Command3", TwipsRect(3120, 3480, 975, 375), QStringLiteral("Reset"));
    Command4 = NewButton(this, "Command4", TwipsRect(1440, 3960, 1215, 375), QStringLiteral("Combine"));
    Frame1 = NewFrame(this, "Frame1", TwipsRect(4200, 3480, 2895, 735), QStringLiteral("Gradient/Sunburst Colors"));
    Picture3 = new ColourButton(Frame1, "Picture3", TwipsRect(240, 240, 615, 375), 0, ColourButton::Kind::Well);
    Picture4 = new ColourButton(Frame1, "Picture4", TwipsRect(960, 240, 615, 375), 0xFFFFFF, ColourButton::Kind::Well);
    Picture1->setAccessibleName(QStringLiteral("Picture 1"));
    Picture2->setAccessibleName(QStringLiteral("Picture 2"));
    Picture3->setAccessibleName(QStringLiteral("First color"));
    Picture4->setAccessibleName(QStringLiteral("Second color"));
    Command5 = NewButton(Frame1, "Command5", TwipsRect(1800, 240, 855, 375), QStringLiteral("Swap"));
    Command6 = NewButton(this, "Command6", TwipsRect(7200, 3600, 975, 255), QStringLiteral("Sunburst"));
    Command7 = NewButton(this, "Command7", TwipsRect(7200, 3960, 975, 255), QStringLiteral("SB Invert"));
    Label1 = NewLabel(this, "Label1", TwipsRect(120, 4080, 45, 195), QString());

    for (PictureArea *area : {Picture1, Picture2}) {
        area->setToolTip(PictureTip);
        connect(area, &PictureArea::MouseMove, this,
                [this, area](Qt::MouseButtons buttons, int x, int y) { PictureMouseMove(area, buttons, x, y); });
        connect(area, &PictureArea::MouseUp, this,
                [this, area](Qt::MouseButton button, int x, int y) { PictureMouseUp(area, button, x, y); });
    }
    for (ColourButton *well : {Picture3, Picture4})
        connect(well, &ColourButton::clicked, this, [this, well] { ChooseColor(well); });
    connect(Command1, &QPushButton::clicked, this, &Form4::Fade);
    connect(Command2, &QPushButton::clicked, this, &Form4::SwapPictures);
    connect(Command3, &QPushButton::clicked, this, &Form4::Reset);
    connect(Command4, &QPushButton::clicked, this, &Form4::Combine);
    connect(Command5, &QPushButton::clicked, this, &Form4::SwapColors);
    connect(Command6, &QPushButton::clicked, this, &Form4::Sunburst);
    connect(Command7, &QPushButton::clicked, this, &Form4::SunburstInvert);

    Load();
    CentreOnScreen(this);
}

void Form4::Load()
{
    // The window is not shown yet: the dialogs stand over its owner.
    QWidget *owner = parentWidget();
    const QString filter = QtFileFilter(QStringLiteral("All Image Files|*.bmp;*.jpeg;*.jpg;*.gif|All Files (*.*)|*.*"));
    sPicFile1 = dialogs_.OpenFileName(owner, QStringLiteral("Picture 1"), filter);
    LoadPicture(Picture1, sPicFile1, owner);
    sPicFile2 = dialogs_.OpenFileName(owner, QStringLiteral("Picture 2"), filter);
    LoadPicture(Picture2, sPicFile2, owner);
    bSwapped = false;
}

void Form4::LoadPicture(PictureArea *area, const QString &path, QWidget *messageParent)
{
    const QString error = area->LoadPicture(path);
    if (!error.isEmpty())
        dialogs_.MsgBox(messageParent,
                        QStringLiteral("The picture \"%1\" cannot be loaded.\n%2.")
                            .arg(QDir::toNativeSeparators(path), error),
                        MsgIcon::Exclamation);
}

ColourButton *Form4::WellOf(const PictureArea *area) const
{
    return area == Picture1 ? Picture3 : Picture4;
}

void Form4::mouseMoveEvent(QMouseEvent *)
{
    Label1->clear();
    Label1->adjustSize();
}

void Form4::PictureMouseMove(PictureArea *area, Qt::MouseButtons buttons, int x, int y)
{
    Label1->setText(QString::number(x) + u',' + QString::number(y));
    Label1->adjustSize();
    if (buttons == Qt::RightButton)
        Pick(area, x, y);
}

void Form4::PictureMouseUp(PictureArea *area, Qt::MouseButton button, int x, int y)
{
    if (button == Qt::LeftButton)
        GradientAt(area, x, y);
    else if (button == Qt::RightButton)
        Pick(area, x, y);
    else if (button == Qt::MiddleButton)
        SunburstAt(area, x, y);
}

// A point off the surface reads as the invalid marker and leaves the well as it was.
void Form4::Pick(PictureArea *area, int x, int y)
{
    const std::int32_t color = area->hDC().GetPixel(x, y);
    if (color != -1)
        WellOf(area)->SetColour(color);
}

double Form4::AskNumber(const QString &prompt, const QString &title, const QString &defaultText)
{
    return LeadingNumber(dialogs_.InputBox(this, prompt, title, defaultText));
}

// The width and height of a box from the pointer, by default to the area's edges. A prompt that
// fails leaves its number 0.
QSizeF Form4::AskBoxSize(const PictureArea *area, int x, int y, const QString &title)
{
    double w = 0;
    double h = 0;
    Attempt([&] { w = AskNumber(QStringLiteral("Width:"), title, QString::number(area->ScaleWidth() - x)); });
    Attempt([&] { h = AskNumber(QStringLiteral("Height:"), title, QString::number(area->ScaleHeight() - y)); });
    return QSizeF(w, h);
}

// Each step that fails is skipped: a number that does not fit 16 bits stops the drawing, a type
// that does not fit leaves type 0.
void Form4::GradientAt(PictureArea *area, int x, int y)
{
    const QString title = QStringLiteral("Gradient");
    const QSizeF size = AskBoxSize(area, x, y, title);
    const std::int32_t c1 = Picture3->Colour();
    const std::int32_t c2 = Picture4->Colour();
    std::int16_t type = 0;
    Attempt([&] { type = RoundToInt16(AskNumber(QStringLiteral("Type:"), title, QStringLiteral("0"))); });
    Attempt([&] {
        DrawGradient(area->hDC(), RoundToInt16(x), RoundToInt16(y), RoundToInt16(size.width()),
                     RoundToInt16(size.height()), c1, c2, type);
    });
    area->update();
}

void Form4::SunburstAt(PictureArea *area, int x, int y)
{
    const QSizeF size = AskBoxSize(area, x, y, QStringLiteral("Sunburst"));
    const std::int32_t c1 = Picture3->Colour();
    const std::int32_t c2 = Picture4->Colour();
    Attempt([&] {
        DrawSunburst(area->hDC(), RoundToInt16(x), RoundToInt16(y), RoundToInt16(size.width()),
                     RoundToInt16(size.height()), c1, c2);
    });
    area->update();
}

void Form4::ChooseColor(ColourButton *well)
{
    if (const std::optional<int> chosen = dialogs_.ChooseColor(this, well->Colour()))
        well->SetColour(*chosen);
}

// A number that does not fit 16 bits fails the fade like an empty rectangle does.
void Form4::Fade()
{
    const QString title = QStringLiteral("Pic Fader");
    const QString areaWidth = QString::number(Picture1->ScaleWidth());
    const QString areaHeight = QString::number(Picture1->ScaleHeight());
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int16_t steps = 0;
    const bool asked = Attempt([&] {
        const double w = AskNumber(QStringLiteral("Enter the Width:"), title, areaWidth);
        const double h = AskNumber(QStringLiteral("Enter the Height:"), title, areaHeight);
        height = RoundToInt16(h);
        width = RoundToInt16(w);
        steps = RoundToInt16(AskNumber(QStringLiteral("Enter the Fade Num (1-99):"), title, QStringLiteral("10")));
    });

    std::int32_t result = 0;
    if (asked) {
        // Between passes the window handles its events: it may be closed, or another command may
        // draw. The fade goes on only while the window is still there and shown.
        const QPointer<Form4> self(this);
        QElapsedTimer sinceLastFrame;
        sinceLastFrame.start();
        result = FadePictures(Picture1->hDC(), Picture2->hDC(), width, height, steps, [&runTime = runTime_, &self, &sinceLastFrame] {
            if (!self || !self->isVisible())
                return false;
            self->Picture1->repaint();
            WaitForNextFrame(sinceLastFrame, self->screen()->refreshRate());
            return runTime.Yield() && self && self->isVisible();
        });
    }
    // A fade stopped because the window went away ends with -1: nothing more is shown.
    if (result != -1)
        dialogs_.MsgBox(this, QStringLiteral("An error had occurred during the fade"), MsgIcon::Exclamation);
}

void Form4::SwapPictures()
{
    bSwapped = !bSwapped;
    Reset();
}

void Form4::Reset()
{
    LoadPicture(Picture1, bSwapped ? sPicFile2 : sPicFile1, this);
    LoadPicture(Picture2, bSwapped ? sPicFile1 : sPicFile2, this);
}

void Form4::Combine()
{
    const QString title = QStringLiteral("Pic Fader");
    const QString areaWidth = QString::number(Picture1->ScaleWidth());
    const QString areaHeight = QString::number(Picture1->ScaleHeight());
    std::int16_t w = 0;
    std::int16_t h = 0;
    const bool asked = Attempt([&] {
        w = RoundToInt16(AskNumber(QStringLiteral("Enter the Width:"), title, areaWidth));
        h = RoundToInt16(AskNumber(QStringLiteral("Enter the Height:"), title, areaHeight));
    });
    if (asked)
        CombinePictures(Picture1->hDC(), Picture2->hDC(), w, h);
    Picture1->update();
}

void Form4::SwapColors()
{
    const std::int32_t first = Picture3->Colour();
    Picture3->SetColour(Picture4->Colour());
    Picture4->SetColour(first);
}

void Form4::Sunburst()
{
    Attempt([&] {
        const std::int16_t s = RoundToInt16(Picture2->ScaleWidth());
        DrawSunburst(Picture2->hDC(), 0, 0, s, s, Picture3->Colour(), Picture4->Colour());
    });
    Picture2->update();
}

// The second sunburst covers every pixel of the first, which is shown before it is covered.
void Form4::SunburstInvert()
{
    Attempt([&] {
        const std::int16_t s = RoundToInt16(Picture2->ScaleWidth());
        DrawSunburst(Picture2->hDC(), 0, 0, s, s, Picture3->Colour(), Picture4->Colour());
        Picture2->repaint();
        DrawSunburst(Picture2->hDC(), 0, 0, s, s, Picture4->Colour(), Picture3->Colour());
    });
    Picture2->update();
}
