/*
 * A fixed-size dialog with two picture areas and two colour wells, whose buttons and mouse clicks
 * fade, combine, swap and reset the pictures and draw gradients and sunbursts on the areas'
 * surfaces. The two picture files are chosen while the dialog is constructed. Their paths and
 * images are kept, and bSwapped says which of them the left area shows, so Reset, Swap and a
 * dropped file all go through that state. Most drawing commands ask for numbers in input boxes,
 * round them to 16 bits inside Attempt, draw on an area's surface and then have the area
 * repainted.
 */
#include "picture/Form4.h"

#include "widgets/Clipboard.h"
#include "widgets/Controls.h"
#include "widgets/Dialogs.h"
#include "base/ErrorText.h"
#include "base/Failure.h"
#include "base/FailureNumber.h"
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
#include "picture/PictureFile.h"

#include <QAction>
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

// Lets the window work until a frame of the display has passed since the last one, so that every
// pass of a fade is seen on screen.
void WaitForNextFrame(QElapsedTimer &sinceLastFrame, qreal refreshRate)
{
    // At 60 Hz a frame is qRound64(16.67) = 17 ms; a rate the screen does not report counts as 60.
    const qint64 frame = qRound64(1000.0 / (refreshRate > 0 ? refreshRate : 60.0));
    const qint64 left = frame - sinceLastFrame.elapsed();
    // With 5 ms already gone since the last frame, the loop runs events for the remaining 12 ms; a
    // pass slower than a frame does not wait.
    if (left > 0) {
        QEventLoop loop;
        QTimer::singleShot(left, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Restarted after the wait, so the next frame is measured from the moment this one ended.
    sinceLastFrame.restart();
}

} // namespace

Form4::Form4(Dialogs &dialogs, Clipboard &clipboard, RunTime &runTime, QWidget *owner)
    : ToolDialog(owner, FixedWindowFlags(Qt::Dialog)),
      dialogs_(dialogs),
      clipboard_(clipboard),
      runTime_(runTime)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(tr("Picture Functions"));
    setFixedSize(TwipsSize(8340, 4560));
    setMouseTracking(true);

    // Sizes and places are in twips, turned into pixels by the helpers; the left area is grey, the
    // right takes the window's colour.
    leftPicture = new PictureArea(this, "Picture1", TwipsRect(120, 120, 3975, 3255), QColor(0xC0, 0xC0, 0xC0));
    rightPicture =
        new PictureArea(this, "Picture2", TwipsRect(4200, 120, 3975, 3255), palette().color(QPalette::Window));
    QPushButton *fadeButton = NewButton(this, "Command1", TwipsRect(120, 3480, 975, 375), tr("Fade"));
    QPushButton *swapButton = NewButton(this, "Command2", TwipsRect(1560, 3480, 975, 375), tr("Swap"));
    QPushButton *resetButton = NewButton(this, "Command3", TwipsRect(3120, 3480, 975, 375), tr("Reset"));
    QPushButton *combineButton = NewButton(this, "Command4", TwipsRect(1440, 3960, 1215, 375), tr("Combine"));
    QGroupBox *colourFrame =
        NewFrame(this, "Frame1", TwipsRect(4200, 3480, 2895, 735), tr("Gradient/Sunburst Colors"));
    firstWell = new ColourButton(colourFrame, "Picture3", TwipsRect(240, 240, 615, 375), 0, ColourButton::Kind::Well,
                                 clipboard_);
    secondWell = new ColourButton(colourFrame, "Picture4", TwipsRect(960, 240, 615, 375), 0xFFFFFF,
                                  ColourButton::Kind::Well, clipboard_);
    leftPicture->setAccessibleName(tr("Picture 1"));
    rightPicture->setAccessibleName(tr("Picture 2"));
    firstWell->setAccessibleName(tr("First color"));
    secondWell->setAccessibleName(tr("Second color"));
    QPushButton *swapColoursButton = NewButton(colourFrame, "Command5", TwipsRect(1800, 240, 855, 375), tr("Swap"));
    QPushButton *sunburstButton = NewButton(this, "Command6", TwipsRect(7200, 3600, 975, 255), tr("Sunburst"));
    QPushButton *sunburstInvertButton =
        NewButton(this, "Command7", TwipsRect(7200, 3960, 975, 255), tr("SB Invert"));
    positionLabel = NewLabel(this, "Label1", TwipsRect(120, 4080, 45, 195), QString());

    // Each lambda captures its area, so the shared handlers know which picture was used and which
    // well belongs to it.
    for (PictureArea *area : {leftPicture, rightPicture}) {
        area->setToolTip(
            tr("Left Click to create gradient, Right Click to get color, and Middle Click to create sunburst.")
            + u'\n'
            + tr("Ctrl+C copies the picture, Ctrl+S saves it; Shift+F10 or Ctrl+Right Click shows them in a menu. "
                 "Drop a picture file here to load it."));
        AddPictureActions(area);
        connect(area, &PictureArea::MouseMove, this,
                [this, area](Qt::MouseButtons buttons, int x, int y) { PictureMouseMove(area, buttons, x, y); });
        connect(area, &PictureArea::MouseUp, this,
                [this, area](Qt::MouseButton button, int x, int y) { PictureMouseUp(area, button, x, y); });
        connect(area, &PictureArea::PictureDropped, this,
                [this, area](const QString &path) { DropPicture(area, path); });
    }
    for (ColourButton *well : {firstWell, secondWell})
        connect(well, &ColourButton::clicked, this, [this, well] { ChooseColor(well); });
    connect(fadeButton, &QPushButton::clicked, this, &Form4::Fade);
    connect(swapButton, &QPushButton::clicked, this, &Form4::SwapPictures);
    connect(resetButton, &QPushButton::clicked, this, &Form4::Reset);
    connect(combineButton, &QPushButton::clicked, this, &Form4::Combine);
    connect(swapColoursButton, &QPushButton::clicked, this, &Form4::SwapColors);
    connect(sunburstButton, &QPushButton::clicked, this, &Form4::Sunburst);
    connect(sunburstInvertButton, &QPushButton::clicked, this, &Form4::SunburstInvert);

    // The file dialogs run here, before the window is shown; it is centred afterwards.
    Load();
    CentreOnScreen(this);
}

void Form4::Load()
{
    // The window is not shown yet: the dialogs stand over its owner.
    QWidget *owner = parentWidget();
    const QString filter = QtFileFilter(OpenPictureFilter());
    sPicFile1 = dialogs_.OpenFileName(owner, tr("Picture 1"), filter);
    // A cancelled dialog gives an empty path and an unreadable file gives nothing, and both show
    // an empty picture.
    picture1_ = sPicFile1.isEmpty() ? QImage() : ReadPicture(sPicFile1, owner).value_or(QImage());
    leftPicture->ShowPicture(picture1_);
    sPicFile2 = dialogs_.OpenFileName(owner, tr("Picture 2"), filter);
    picture2_ = sPicFile2.isEmpty() ? QImage() : ReadPicture(sPicFile2, owner).value_or(QImage());
    rightPicture->ShowPicture(picture2_);
    // Freshly loaded pictures stand on their own sides, picture 1 on the left.
    bSwapped = false;
}

// Copy and save, on the area's keys and in its context menu.
void Form4::AddPictureActions(PictureArea *area)
{
    const auto add = [area](const char *name, const QString &text, QKeySequence::StandardKey key) {
        auto *action = new QAction(text, area);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcutVisibleInContextMenu(true);
        area->addAction(action);
        return action;
    };
    connect(add("CopyPicture", tr("&Copy Picture"), QKeySequence::Copy), &QAction::triggered, this,
            [this, area] { CopyPicture(area); });
    connect(add("SavePicture", tr("&Save Picture As..."), QKeySequence::Save), &QAction::triggered, this,
            [this, area] { SavePicture(area); });
}

// A picture is read as far as either area can show it.
QSize Form4::ShownSize() const
{
    // Each dimension is taken from the larger area: 265 x 217 and 300 x 200 give 300 x 217.
    return QSize(leftPicture->ScaleWidth(), leftPicture->ScaleHeight())
        .expandedTo(QSize(rightPicture->ScaleWidth(), rightPicture->ScaleHeight()));
}

// The picture of a chosen file; a file that cannot be read is reported here, once.
std::optional<QImage> Form4::ReadPicture(const QString &path, QWidget *messageParent)
{
    // An empty error text means the file was read.
    LoadedPicture loaded = ReadPictureFile(path, ShownSize());
    if (loaded.error.isEmpty())
        return std::move(loaded.picture);
    dialogs_.MsgBox(messageParent,
                    tr("The picture \"%1\" cannot be loaded.\n%2.").arg(QDir::toNativeSeparators(path), loaded.error),
                    MsgIcon::Exclamation);
    return std::nullopt;
}

// The dropped picture takes the place of the file the area shows, so Reset and Swap show it too. One
// that cannot be read changes nothing.
void Form4::DropPicture(PictureArea *area, const QString &path)
{
    const std::optional<QImage> picture = ReadPicture(path, this);
    if (!picture)
        return;
    // The left area shows file 1 unless the pictures are swapped. For the right area while
    // swapped, false != true gives file 1.
    const bool firstFile = (area == leftPicture) != bSwapped;
    (firstFile ? sPicFile1 : sPicFile2) = path;
    (firstFile ? picture1_ : picture2_) = *picture;
    area->ShowPicture(*picture);
}

void Form4::CopyPicture(const PictureArea *area)
{
    // If setting the clipboard image fails, its failure is described in a message; nothing else
    // changes.
    if (const std::optional<Failure> failure = FailureOf([&] { clipboard_.SetImage(area->Picture()); }))
        dialogs_.MsgBox(this,
                        tr("The picture cannot be copied to the clipboard.\n%1.").arg(FailureDescription(*failure)),
                        MsgIcon::Exclamation);
}

void Form4::SavePicture(const PictureArea *area)
{
    const QString path = dialogs_.SaveFileName(this, tr("Save Picture As"), QtFileFilter(SavePictureFilter()));
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty())
        return;
    const QString error = WritePictureFile(area->Picture(), path);
    if (!error.isEmpty())
        dialogs_.MsgBox(this,
                        tr("The picture cannot be saved as \"%1\".\n%2.").arg(QDir::toNativeSeparators(path), error),
                        MsgIcon::Exclamation);
}

ColourButton *Form4::WellOf(const PictureArea *area) const
{
    // The left area goes with the first well and the right area with the second.
    return area == leftPicture ? firstWell : secondWell;
}

void Form4::mouseMoveEvent(QMouseEvent *)
{
    // Moving over the dialog outside the areas blanks the coordinates; the label is resized to fit
    // its text.
    positionLabel->clear();
    positionLabel->adjustSize();
}

void Form4::PictureMouseMove(PictureArea *area, Qt::MouseButtons buttons, int x, int y)
{
    positionLabel->setText(QString::number(x) + u',' + QString::number(y));
    positionLabel->adjustSize();
    // Only the right button held alone picks colours while moving; with another button also held,
    // nothing is picked.
    if (buttons == Qt::RightButton)
        Pick(area, x, y);
}

void Form4::PictureMouseUp(PictureArea *area, Qt::MouseButton button, int x, int y)
{
    // Each release does one thing, by the button that was released.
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
    // The number that begins the typed text.
    return LeadingNumber(dialogs_.InputBox(this, prompt, title, defaultText));
}

// The width and height of a box from the pointer, by default to the area's edges. A prompt that
// fails leaves its number 0.
QSizeF Form4::AskBoxSize(const PictureArea *area, int x, int y, const QString &title)
{
    double w = 0;
    double h = 0;
    // The defaults reach from the pointer to the area's right and bottom edges: a scale width of
    // 265 with x = 65 offers 200. Each prompt is its own attempt, so a failed width still asks for
    // the height.
    Attempt([&] { w = AskNumber(tr("Width:"), title, QString::number(area->ScaleWidth() - x)); });
    Attempt([&] { h = AskNumber(tr("Height:"), title, QString::number(area->ScaleHeight() - y)); });
    return QSizeF(w, h);
}

// Each step that fails is skipped: a number that does not fit 16 bits stops the drawing, a type
// that does not fit leaves type 0.
void Form4::GradientAt(PictureArea *area, int x, int y)
{
    const QString title = tr("Gradient");
    const QSizeF size = AskBoxSize(area, x, y, title);
    // Both colours are read before the type prompt, so they are the wells' colours at the moment
    // of the click.
    const std::int32_t c1 = firstWell->Colour();
    const std::int32_t c2 = secondWell->Colour();
    std::int16_t type = 0;
    Attempt([&] { type = RoundToInt16(AskNumber(tr("Type:"), title, QStringLiteral("0"))); });
    Attempt([&] {
        DrawGradient(area->hDC(), RoundToInt16(x), RoundToInt16(y), RoundToInt16(size.width()),
                     RoundToInt16(size.height()), c1, c2, type);
    });
    // The area is repainted even when nothing was drawn.
    area->update();
}

void Form4::SunburstAt(PictureArea *area, int x, int y)
{
    const QSizeF size = AskBoxSize(area, x, y, tr("Sunburst"));
    const std::int32_t c1 = firstWell->Colour();
    const std::int32_t c2 = secondWell->Colour();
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
    const QString title = tr("Pic Fader");
    const QString areaWidth = QString::number(leftPicture->ScaleWidth());
    const QString areaHeight = QString::number(leftPicture->ScaleHeight());
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int16_t steps = 0;
    // The rounding to 16 bits happens only after both sizes are typed in, so a width out of range
    // fails after the height prompt and before the steps prompt. Any failure skips the fade,
    // leaves result 0 and brings up the error message.
    const bool asked = Attempt([&] {
        const double w = AskNumber(tr("Enter the Width:"), title, areaWidth);
        const double h = AskNumber(tr("Enter the Height:"), title, areaHeight);
        height = RoundToInt16(h);
        width = RoundToInt16(w);
        steps = RoundToInt16(AskNumber(tr("Enter the Fade Num (1-99):"), title, QStringLiteral("10")));
    });

    std::int32_t result = 0;
    if (asked) {
        // Between passes the window handles its events: it may be closed, or another command may
        // draw. The fade goes on only while the window is still there and shown.
        const QPointer<Form4> self(this);
        QElapsedTimer sinceLastFrame;
        sinceLastFrame.start();
        const auto afterPass = [&runTime = runTime_, &self, &sinceLastFrame] {
            if (!self || !self->isVisible())
                return false;
            // Painted at once rather than queued, so each pass reaches the screen before the wait.
            self->leftPicture->repaint();
            WaitForNextFrame(sinceLastFrame, self->screen()->refreshRate());
            // A false from Yield also ends the fade. The window is checked again because it may
            // have gone during the yield.
            return runTime.Yield() && self && self->isVisible();
        };
        // The left picture is faded towards the right picture's surface.
        result = FadePictures(leftPicture->hDC(), rightPicture->hDC(), width, height, steps, afterPass);
    }
    // A fade stopped because the window went away ends with -1: nothing more is shown.
    if (result != -1)
        dialogs_.MsgBox(this, tr("An error had occurred during the fade"), MsgIcon::Exclamation);
}

void Form4::SwapPictures()
{
    // Toggling and then resetting puts each picture on the other side.
    bSwapped = !bSwapped;
    Reset();
}

// The pictures were read when they were chosen: they are shown again from memory.
void Form4::Reset()
{
    leftPicture->ShowPicture(bSwapped ? picture2_ : picture1_);
    rightPicture->ShowPicture(bSwapped ? picture1_ : picture2_);
}

void Form4::Combine()
{
    const QString title = tr("Pic Fader");
    const QString areaWidth = QString::number(leftPicture->ScaleWidth());
    const QString areaHeight = QString::number(leftPicture->ScaleHeight());
    std::int16_t w = 0;
    std::int16_t h = 0;
    // If either size fails, nothing is combined, but the area is still repainted.
    const bool asked = Attempt([&] {
        w = RoundToInt16(AskNumber(tr("Enter the Width:"), title, areaWidth));
        h = RoundToInt16(AskNumber(tr("Enter the Height:"), title, areaHeight));
    });
    if (asked)
        CombinePictures(leftPicture->hDC(), rightPicture->hDC(), w, h);
    leftPicture->update();
}

void Form4::SwapColors()
{
    // The first colour is kept because setting the first well overwrites it.
    const std::int32_t first = firstWell->Colour();
    firstWell->SetColour(secondWell->Colour());
    secondWell->SetColour(first);
}

void Form4::Sunburst()
{
    Attempt([&] {
        // A square as wide as the right area, at its top-left corner.
        const std::int16_t s = RoundToInt16(rightPicture->ScaleWidth());
        DrawSunburst(rightPicture->hDC(), 0, 0, s, s, firstWell->Colour(), secondWell->Colour());
    });
    rightPicture->update();
}

// The second sunburst covers every pixel of the first, which is shown before it is covered.
void Form4::SunburstInvert()
{
    Attempt([&] {
        const std::int16_t s = RoundToInt16(rightPicture->ScaleWidth());
        DrawSunburst(rightPicture->hDC(), 0, 0, s, s, firstWell->Colour(), secondWell->Colour());
        // Painted now, so the first sunburst is on screen before the second one overwrites every
        // pixel of it; the final update queues the second one's paint.
        rightPicture->repaint();
        DrawSunburst(rightPicture->hDC(), 0, 0, s, s, secondWell->Colour(), firstWell->Colour());
    });
    rightPicture->update();
}
