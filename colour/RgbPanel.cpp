#include "colour/RgbPanel.h"

#include "widgets/Controls.h"
#include "widgets/Twips.h"
#include "colour/ColourGroup.h"
#include "colour/FillRandomColor.h"
#include "colour/Form2.h"

#include <QLineEdit>
#include <QPushButton>

RgbPanel::RgbPanel(QWidget *parent, RunTime &runTime)
    : QGroupBox(QStringLiteral("RGB Function"), parent), runTime_(runTime)
{
    setObjectName(QStringLiteral("Frame5"));
    setGeometry(TwipsRect(2640, 2040, 2655, 2175));
    std::tie(Label1, Label2, Label4, Text7, Text8, Text9, Shape1) =
        NewColourGroup(this, {.labels = {"Label1", "Label2", "Label4"},
                              .fields = {"Text7", "Text8", "Text9"},
                              .swatch = "Shape1",
                              .text = QStringLiteral("0"),
                              .focusIn = FocusInVariant::SelectAll});
    Command2 = NewButton(this, "Command2", TwipsRect(240, 1680, 855, 285), QStringLiteral("&Fader..."));
    Command3 = NewButton(this, "Command3", TwipsRect(1560, 1680, 855, 285), QStringLiteral("&Random"));

    connect(Command2, &QPushButton::clicked, this, [this] { ShowFader(fader_, window(), *this, runTime_); });
    connect(Command3, &QPushButton::clicked, this, [this] { FillRandomColor(random_, Text7, Text8, Text9); });
}

QList<QWidget *> RgbPanel::FocusOrder() const
{
    return {Text7, Text8, Text9, Command2, Command3};
}
