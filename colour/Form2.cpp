#include "colour/Form2.h"

#include "widgets/Controls.h"
#include "base/Failure.h"
#include "base/LeadingNumber.h"
#include "widgets/Twips.h"
#include "colour/ColourGroup.h"
#include "colour/FillRandomColor.h"
#include "colour/Form3.h"
#include "colour/RgbPanel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

QCheckBox *NewAutoFade(QWidget *parent, const char *name)
{
    auto *check = new QCheckBox(QStringLiteral("Auto Fade"), parent);
    check->setObjectName(QLatin1String(name));
    check->setGeometry(TwipsRect(240, 1680, 1215, 255));
    check->setChecked(true);
    return check;
}

} // namespace

Form2::Form2(QWidget *owner, const RgbPanel &mainColour, RunTime &runTime)
    : QDialog(owner, FixedWindowFlags(Qt::Dialog)),
      runTime_(runTime)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Color Fader"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwipsSize(5655, 3015));

    Frame1 = NewFrame(this, "Frame1", TwipsRect(120, 120, 2655, 2175), QStringLiteral("Color 1"));
    // The fader's fields leave focus handling to the toolkit.
    std::tie(Label1, Label2, Label3, Text1, Text2, Text3, Shape1) =
        NewColourGroup(Frame1, {.labels = {"Label1", "Label2", "Label3"},
                                .fields = {"Text1", "Text2", "Text3"},
                                .swatch = "Shape1",
                                .text = QStringLiteral("0"),
                                .focusIn = FocusInVariant::None});
    Check1 = NewAutoFade(Frame1, "Check1");
    Command1 = NewButton(Frame1, "Command1", TwipsRect(1560, 1680, 855, 285), QStringLiteral("Random"));

    Frame2 = NewFrame(this, "Frame2", TwipsRect(2880, 120, 2655, 2175), QStringLiteral("Color 2"));
    std::tie(Label4, Label5, Label6, Text4, Text5, Text6, Shape2) =
        NewColourGroup(Frame2, {.labels = {"Label4", "Label5", "Label6"},
                                .fields = {"Text4", "Text5", "Text6"},
                                .swatch = "Shape2",
                                .text = QStringLiteral("255"),
                                .focusIn = FocusInVariant::None,
                                .blueFieldLeft = 1800});
    Check2 = NewAutoFade(Frame2, "Check2");
    Command2 = NewButton(Frame2, "Command2", TwipsRect(1560, 1680, 855, 285), QStringLiteral("Random"));

    Command4 = NewButton(this, "Command4", TwipsRect(120, 2520, 1215, 375), QStringLiteral("Cancel"));
    Command3 = NewButton(this, "Command3", TwipsRect(4320, 2520, 1215, 375), QStringLiteral("Fade..."));
    Command3->setDefault(true);
    SetFocusOrder();

    connect(Command1, &QPushButton::clicked, this, [this] { RandomColor(Text1, Text2, Text3, Check1); });
    connect(Command2, &QPushButton::clicked, this, [this] { RandomColor(Text4, Text5, Text6, Check2); });
    connect(Command3, &QPushButton::clicked, this, [this] { Fade(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Cancel(); });

    Load(mainColour);
    CentreOnScreen(this);
}

void Form2::Load(const RgbPanel &mainColour)
{
    // Copied as they stand, not re-read as numbers; each change recomputes the swatch.
    Text1->setText(mainColour.Text7->text());
    Text2->setText(mainColour.Text8->text());
    Text3->setText(mainColour.Text9->text());
}

void Form2::SetFocusOrder()
{
    const QList<QWidget *> order = {Text1, Text2, Text3,    Check1,   Command1, Text4,
                                    Text5, Text6, Check2, Command2, Command4, Command3};
    ChainFocus(order);
}

Form3 *Form2::GradientWindow() const
{
    return gradient_ && !gradient_->isHidden() ? gradient_.data() : nullptr;
}

void Form2::RandomColor(QLineEdit *red, QLineEdit *green, QLineEdit *blue, const QCheckBox *autoFade)
{
    FillRandomColor(random_, red, green, blue);
    if (autoFade->checkState() == Qt::Checked)
        Fade();
}

void Form2::Fade()
{
    CloseGradientWindow();
    auto *gradient = new Form3(runTime_);
    gradient_ = gradient;
    gradient->PlaceBeside(this);
    gradient->show();
    activateWindow();
    // A text beyond the range of a double fails the whole step: the window stays unpainted.
    Attempt([&] {
        const double R1 = LeadingNumber(Text1->text());
        const double G1 = LeadingNumber(Text2->text());
        const double B1 = LeadingNumber(Text3->text());
        const double R2 = LeadingNumber(Text4->text());
        const double G2 = LeadingNumber(Text5->text());
        const double B2 = LeadingNumber(Text6->text());
        Form3::DoGradient(gradient, R1, G1, B1, R2, G2, B2);
    });
    // The painting yields to other handlers, which may have closed this window: touch nothing here.
}

void Form2::Cancel()
{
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

void Form2::keyPressEvent(QKeyEvent *event)
{
    // Escape is bound to no button.
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form2::CloseGradientWindow()
{
    if (gradient_)
        gradient_->close();
}

void Form2::ShowMainWindow()
{
    if (QWidget *mainWindow = parentWidget()) {
        mainWindow->show();
        mainWindow->activateWindow();
    }
}

void ShowFader(QPointer<Form2> &fader, QWidget *owner, const RgbPanel &mainColour, RunTime &runTime)
{
    // A closed fader may linger until its deletion runs; it no longer counts.
    if (!fader || fader->isHidden())
        fader = new Form2(owner, mainColour, runTime);
    fader->show();
    fader->raise();
    fader->activateWindow();
}
