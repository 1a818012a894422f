#include "colour/RgbPanel.h"

#include "app/Controls.h"
#include "app/Twips.h"
#include "colour/ComponentField.h"
#include "colour/ComponentTexts.h"
#include "colour/FillRandomColor.h"
#include "colour/Swatch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

RgbPanel::RgbPanel(QWidget *parent) : QGroupBox(QStringLiteral("RGB Function"), parent)
{
    setObjectName(QStringLiteral("Frame5"));
    setGeometry(TwipsRect(2640, 2040, 2655, 2175));
    Label1 = NewLabel(this, "Label1", TwipsRect(240, 360, 615, 255), QStringLiteral("Red"), Qt::AlignHCenter | Qt::AlignTop);
    Label2 = NewLabel(this, "Label2", TwipsRect(1000, 360, 615, 255), QStringLiteral("Green"), Qt::AlignHCenter | Qt::AlignTop);
    Label4 = NewLabel(this, "Label4", TwipsRect(1770, 360, 615, 255), QStringLiteral("Blue"), Qt::AlignHCenter | Qt::AlignTop);
    Text7 = NewComponentField(this, "Text7", TwipsRect(240, 600, 615, 285), QStringLiteral("0"), Label1, FocusInVariant::SelectAll);
    Text8 = NewComponentField(this, "Text8", TwipsRect(1000, 600, 615, 285), QStringLiteral("0"), Label2, FocusInVariant::SelectAll);
    Text9 = NewComponentField(this, "Text9", TwipsRect(1770, 600, 615, 285), QStringLiteral("0"), Label4, FocusInVariant::SelectAll);
    Shape1 = new Swatch(this, "Shape1", TwipsRect(240, 960, 2175, 615), Qt::black);
    Command2 = NewButton(this, "Command2", TwipsRect(240, 1680, 855, 285), QStringLiteral("&Fader..."));
    Command3 = NewButton(this, "Command3", TwipsRect(1560, 1680, 855, 285), QStringLiteral("&Random"));

    // The swatch starts black, which is what the initial texts give; only changes recompute it.
    for (QLineEdit *field : {Text7, Text8, Text9})
        connect(field, &QLineEdit::textChanged, this, [this] { ShowSwatchColor(); });
    connect(Command3, &QPushButton::clicked, this, [this] { FillRandomColor(Text7, Text8, Text9); });
}

void RgbPanel::ShowSwatchColor()
{
    Shape1->SetFillValue(SwatchColor(Text7->text(), Text8->text(), Text9->text()));
}
