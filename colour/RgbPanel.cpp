/*
 * Builds the main window's RGB group. It holds a colour group whose fields select all their text
 * on focus, a Fader button that opens or raises the fader dialog, and a Random button that fills
 * the fields from the panel's own generator. The fader reads the panel's current texts through
 * ComponentTexts only when it is created. fader_ remembers that fader, so a second click brings it
 * forward instead of opening another.
 */
#include "colour/RgbPanel.h"

#include "widgets/Controls.h"
#include "widgets/Twips.h"
#include "colour/FillRandomColor.h"
#include "colour/Form2.h"

#include <QLineEdit>
#include <QPushButton>

RgbPanel::RgbPanel(QWidget *parent, RunTime &runTime, Clipboard &clipboard)
    : QGroupBox(tr("RGB Function"), parent), runTime_(runTime), clipboard_(clipboard)
{
    setObjectName(QStringLiteral("Frame5"));
    setGeometry(TwipsRect(2640, 2040, 2655, 2175));
    colour = NewColourGroup(this, {.labels = {"Label1", "Label2", "Label4"},
                                   .fields = {"Text7", "Text8", "Text9"},
                                   .swatch = "Shape1",
                                   .text = QStringLiteral("0"),
                                   .focusIn = FocusInVariant::SelectAll},
                            clipboard_);
    faderButton = NewButton(this, "Command2", TwipsRect(240, 1680, 855, 285), tr("&Fader..."));
    randomButton = NewButton(this, "Command3", TwipsRect(1560, 1680, 855, 285), tr("&Random"));

    connect(faderButton, &QPushButton::clicked, this,
            [this] { ShowFader(fader_, window(), *this, runTime_, clipboard_); });
    connect(randomButton, &QPushButton::clicked, this, [this] { FillRandomColor(random_, colour); });
}

QList<QWidget *> RgbPanel::FocusOrder() const
{
    return {colour.redBox, colour.greenBox, colour.blueBox, faderButton, randomButton};
}

std::array<QString, 3> RgbPanel::ComponentTexts() const
{
    return {colour.redBox->text(), colour.greenBox->text(), colour.blueBox->text()};
}
