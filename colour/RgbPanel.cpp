#include "colour/RgbPanel.h"

#include "app/Controls.h"
#include "app/NumericField.h"
#include "app/Twips.h"
#include "colour/Swatch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLineEdit *NewComponentField(QWidget *parent, const char *name, QRect geometry, QLabel *label)
{
    QLineEdit *field = NewTextBox(parent, name, geometry, QStringLiteral("0"), 5, Qt::AlignCenter);
    new NumericField(field, KeyVariant::DigitsAndPoint, FocusInVariant::SelectAll, FocusOutVariant::ResetAndRewrite);
    label->setBuddy(field);
    return field;
}

} // namespace

RgbPanel::RgbPanel(QWidget *parent) : QGroupBox(QStringLiteral("RGB Function"), parent)
{
    setObjectName(QStringLiteral("Frame5"));
    setGeometry(TwipsRect(2640, 2040, 2655, 2175));
    Label1 = NewLabel(this, "Label1", TwipsRect(240, 360, 615, 255), QStringLiteral("Red"), Qt::AlignHCenter | Qt::AlignTop);
    Label2 = NewLabel(this, "Label2", TwipsRect(1000, 360, 615, 255), QStringLiteral("Green"), Qt::AlignHCenter | Qt::AlignTop);
    Label4 = NewLabel(this, "Label4", TwipsRect(1770, 360, 615, 255), QStringLiteral("Blue"), Qt::AlignHCenter | Qt::AlignTop);
    Text7 = NewComponentField(this, "Text7", TwipsRect(240, 600, 615, 285), Label1);
    Text8 = NewComponentField(this, "Text8", TwipsRect(1000, 600, 615, 285), Label2);
    Text9 = NewComponentField(this, "Text9", TwipsRect(1770, 600, 615, 285), Label4);
    Shape1 = new Swatch(this, "Shape1", TwipsRect(240, 960, 2175, 615), Qt::black);
    Command2 = NewButton(this, "Command2", TwipsRect(240, 1680, 855, 285), QStringLiteral("&Fader..."));
    Command3 = NewButton(this, "Command3", TwipsRect(1560, 1680, 855, 285), QStringLiteral("&Random"));
}
