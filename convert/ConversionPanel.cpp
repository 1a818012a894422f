#include "convert/ConversionPanel.h"

#include "app/Controls.h"
#include "app/Twips.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

// The spaced letters wrap one to a line and read as a vertical caption beside the box.
QLabel *NewVerticalLabel(QWidget *parent, const char *name, QRect geometry, const QString &caption)
{
    QLabel *label = NewLabel(parent, name, geometry, caption);
    label->setWordWrap(true);
    return label;
}

} // namespace

ConversionPanel::ConversionPanel(QWidget *parent)
    : QGroupBox(QStringLiteral("Conversion: Hexadecimal / Decimal / Binary / Character"), parent)
{
    setObjectName(QStringLiteral("Frame6"));
    setGeometry(TwipsRect(120, 4320, 5175, 2415));
    Label7 = NewVerticalLabel(this, "Label7", TwipsRect(240, 480, 135, 615), QStringLiteral("H e x"));
    Text13 = NewMultiLineBox(this, "Text13", TwipsRect(480, 240, 2055, 975));
    Label8 = NewVerticalLabel(this, "Label8", TwipsRect(2760, 480, 135, 615), QStringLiteral("D e c"));
    Text12 = NewMultiLineBox(this, "Text12", TwipsRect(3000, 240, 2055, 975));
    Label10 = NewVerticalLabel(this, "Label10", TwipsRect(240, 1560, 135, 615), QStringLiteral("B i n"));
    Text15 = NewMultiLineBox(this, "Text15", TwipsRect(480, 1320, 2055, 975));
    Label9 = NewVerticalLabel(this, "Label9", TwipsRect(2760, 1440, 135, 735), QStringLiteral("C h a r"));
    Text14 = NewMultiLineBox(this, "Text14", TwipsRect(3000, 1320, 2055, 975));
}
