/*
 * Runs the colour fader dialog. It has two colour groups, each with a Random button and an Auto
 * Fade box, and a Fade button that opens a gradient window beside the dialog and paints the blend
 * of the two colours into it. The first group starts from the RGB panel's texts, copied once at
 * construction. gradient_ tracks only the latest gradient window, and Fade, Cancel and a title-bar
 * close each close that window first. Cancel and a title-bar close then bring the owning main
 * window back, and ShowFader keeps one dialog per caller-held pointer.
 */
#include "colour/Form2.h"

#include "widgets/Controls.h"
#include "base/Failure.h"
#include "base/LeadingNumber.h"
#include "widgets/Twips.h"
#include "colour/FillRandomColor.h"
#include "colour/Form3.h"
#include "colour/RgbPanel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Builds a frame's Auto Fade box, checked at the start; while it is checked, the same frame's
// Random button also runs a fade.
QCheckBox *NewAutoFade(QWidget *parent, const char *name)
{
    auto *check = new QCheckBox(Form2::tr("Auto Fade"), parent);
    check->setObjectName(QLatin1String(name));
    check->setGeometry(TwipsRect(240, 1680, 1215, 255));
    check->setChecked(true);
    return check;
}

} // namespace

// Both colour groups share the one clipboard; the second group starts with "255" in every field,
// so the fade runs towards white.
Form2::Form2(QWidget *owner, const RgbPanel &mainColour, RunTime &runTime, Clipboard &clipboard)
    : ToolDialog(owner, FixedWindowFlags(Qt::Dialog)),
      runTime_(runTime)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Color Fader"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwipsSize(5655, 3015));

    QGroupBox *firstFrame = NewFrame(this, "Frame1", TwipsRect(120, 120, 2655, 2175), tr("Color 1"));
    // The fader's fields leave focus handling to the toolkit.
    firstColour = NewColourGroup(firstFrame, {.labels = {"Label1", "Label2", "Label3"},
                                              .fields = {"Text1", "Text2", "Text3"},
                                              .swatch = "Shape1",
                                              .text = QStringLiteral("0"),
                                              .focusIn = FocusInVariant::None},
                                 clipboard);
    QCheckBox *firstAutoFade = NewAutoFade(firstFrame, "Check1");
    QPushButton *firstRandomButton = NewButton(firstFrame, "Command1", TwipsRect(1560, 1680, 855, 285), tr("Random"));

    QGroupBox *secondFrame = NewFrame(this, "Frame2", TwipsRect(2880, 120, 2655, 2175), tr("Color 2"));
    secondColour = NewColourGroup(secondFrame, {.labels = {"Label4", "Label5", "Label6"},
                                                .fields = {"Text4", "Text5", "Text6"},
                                                .swatch = "Shape2",
                                                .text = QStringLiteral("255"),
                                                .focusIn = FocusInVariant::None,
                                                .blueFieldLeft = 1800},
                                  clipboard);
    QCheckBox *secondAutoFade = NewAutoFade(secondFrame, "Check2");
    QPushButton *secondRandomButton =
        NewButton(secondFrame, "Command2", TwipsRect(1560, 1680, 855, 285), tr("Random"));

    QPushButton *cancelButton = NewButton(this, "Command4", TwipsRect(120, 2520, 1215, 375), tr("Cancel"));
    QPushButton *fadeButton = NewButton(this, "Command3", TwipsRect(4320, 2520, 1215, 375), tr("Fade..."));
    fadeButton->setDefault(true);
    // Tab visits the first frame's controls, then the second frame's, then Cancel and Fade.
    ChainFocus({firstColour.redBox, firstColour.greenBox, firstColour.blueBox, firstAutoFade, firstRandomButton,
                secondColour.redBox, secondColour.greenBox, secondColour.blueBox, secondAutoFade, secondRandomButton,
                cancelButton, fadeButton});

    // Each Random button fills its own frame's group and reads its own frame's Auto Fade box; the
    // lambdas capture those box pointers.
    connect(firstRandomButton, &QPushButton::clicked, this,
            [this, firstAutoFade] { RandomColor(firstColour, firstAutoFade); });
    connect(secondRandomButton, &QPushButton::clicked, this,
            [this, secondAutoFade] { RandomColor(secondColour, secondAutoFade); });
    connect(fadeButton, &QPushButton::clicked, this, [this] { Fade(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { Cancel(); });

    // Load has to follow NewColourGroup, which is what sets firstColour's fields; centring comes
    // last, after the fixed size is known.
    Load(mainColour);
    CentreOnScreen(this);
}

void Form2::Load(const RgbPanel &mainColour)
{
    // Copied as they stand, not re-read as numbers; each change recomputes the swatch.
    const std::array<QString, 3> texts = mainColour.ComponentTexts();
    firstColour.redBox->setText(texts[0]);
    firstColour.greenBox->setText(texts[1]);
    firstColour.blueBox->setText(texts[2]);
}

Form3 *Form2::GradientWindow() const
{
    // A closed gradient window can live on until its deferred deletion; a hidden one counts as
    // gone, so callers never get a window that has already closed.
    return gradient_ && !gradient_->isHidden() ? gradient_.data() : nullptr;
}

void Form2::RandomColor(const ColourGroup &colour, const QCheckBox *autoFade)
{
    // The fade, when it runs, reads the fields only after all three have been rewritten.
    FillRandomColor(random_, colour);
    if (autoFade->checkState() == Qt::Checked)
        Fade();
}

void Form2::Fade()
{
    // Only one gradient window is kept: the previous one is closed, and its WA_DeleteOnClose
    // deletes it later, before the new window replaces it in gradient_.
    CloseGradientWindow();
    auto *gradient = new Form3(runTime_);
    gradient_ = gradient;
    // The placement is made before show so that the window first appears beside the fader;
    // activateWindow then leaves the fader as the active window.
    gradient->PlaceBeside(this);
    gradient->show();
    activateWindow();
    // A text beyond the range of a double fails the whole step: the window stays unpainted.
    Attempt([&] {
        const double R1 = LeadingNumber(firstColour.redBox->text());
        const double G1 = LeadingNumber(firstColour.greenBox->text());
        const double B1 = LeadingNumber(firstColour.blueBox->text());
        const double R2 = LeadingNumber(secondColour.redBox->text());
        const double G2 = LeadingNumber(secondColour.greenBox->text());
        const double B2 = LeadingNumber(secondColour.blueBox->text());
        // DoGradient takes the raw pointer but guards it with its own QPointer, so a window closed
        // during painting is not touched again.
        Form3::DoGradient(gradient, R1, G1, B1, R2, G2, B2);
    });
    // The painting yields to other handlers, which may have closed this window: touch nothing here.
}

void Form2::Cancel()
{
    // This close() is made by the program and so is not spontaneous; closeEvent therefore does not
    // repeat these steps.
    CloseGradientWindow();
    close();
    ShowMainWindow();
}

void Form2::closeEvent(QCloseEvent *event)
{
    // Only a close asked for through the title bar (close button or window menu) arrives as a
    // spontaneous event and acts; closes made by the program, Cancel's among them, do nothing here.
    if (event->spontaneous()) {
        CloseGradientWindow();
        ShowMainWindow();
    }
    event->accept();
}

void Form2::CloseGradientWindow()
{
    // The QPointer is null once the window has been deleted, so close() is only called on a window
    // that still exists.
    if (gradient_)
        gradient_->close();
}

void Form2::ShowMainWindow()
{
    // With no parent widget, nothing is shown or activated.
    if (QWidget *mainWindow = parentWidget()) {
        mainWindow->show();
        mainWindow->activateWindow();
    }
}

// The caller's QPointer holds the one fader; a new fader copies mainColour's texts as they stand
// at the moment it is created.
void ShowFader(QPointer<Form2> &fader, QWidget *owner, const RgbPanel &mainColour, RunTime &runTime,
               Clipboard &clipboard)
{
    // A closed fader may linger until its deletion runs; it no longer counts.
    if (!fader || fader->isHidden())
        fader = new Form2(owner, mainColour, runTime, clipboard);
    // Calling show, raise and activateWindow together both shows a new fader and brings an
    // existing one forward.
    fader->show();
    fader->raise();
    fader->activateWindow();
}
