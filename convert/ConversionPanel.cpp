#include "convert/ConversionPanel.h"

#include "base/Failure.h"
#include "convert/LongTextBox.h"
#include "widgets/Controls.h"
#include "widgets/Twips.h"

#include <QLabel>
#include <QScopedValueRollback>

namespace {

// The spaced letters wrap one to a line and read as a vertical caption beside the box.
void AddVerticalLabel(QWidget *parent, const char *name, QRect geometry, const QString &caption)
{
    NewLabel(parent, name, geometry, caption)->setWordWrap(true);
}

// The boxes take pastes of hundreds of thousands of numbers, each one a single long line.
// The spaced captions read badly aloud, so each box is named in full for assistive tools.
LongTextBox *NewLongTextBox(QWidget *parent, const char *name, QRect geometry, const QString &accessibleName)
{
    auto *box = new LongTextBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessibleName);
    box->setGeometry(geometry);
    return box;
}

} // namespace

ConversionPanel::ConversionPanel(QWidget *parent)
    : QGroupBox(tr("Conversion: Hexadecimal / Decimal / Binary / Character"), parent)
{
    setObjectName(QStringLiteral("Frame6"));
    setGeometry(TwipsRect(120, 4320, 5175, 2415));
    AddVerticalLabel(this, "Label7", TwipsRect(240, 480, 135, 615), tr("H e x"));
    hexBox = NewLongTextBox(this, "Text13", TwipsRect(480, 240, 2055, 975), tr("Hexadecimal"));
    AddVerticalLabel(this, "Label8", TwipsRect(2760, 480, 135, 615), tr("D e c"));
    decimalBox = NewLongTextBox(this, "Text12", TwipsRect(3000, 240, 2055, 975), tr("Decimal"));
    AddVerticalLabel(this, "Label10", TwipsRect(240, 1560, 135, 615), tr("B i n"));
    binaryBox = NewLongTextBox(this, "Text15", TwipsRect(480, 1320, 2055, 975), tr("Binary"));
    AddVerticalLabel(this, "Label9", TwipsRect(2760, 1440, 135, 735), tr("C h a r"));
    charBox = NewLongTextBox(this, "Text14", TwipsRect(3000, 1320, 2055, 975), tr("Characters"));

    for (Notation notation : {Notation::Hex, Notation::Dec, Notation::Char, Notation::Bin})
        connect(Box(notation), &LongTextBox::textChanged, this, [this, notation] { Change(notation); });
}

LongTextBox *ConversionPanel::Box(Notation notation) const
{
    static constexpr PerBox<LongTextBox *ConversionPanel::*> Boxes{
        .Hex = &ConversionPanel::hexBox,
        .Dec = &ConversionPanel::decimalBox,
        .Char = &ConversionPanel::charBox,
        .Bin = &ConversionPanel::binaryBox,
    };
    return this->*Boxes.Of(notation);
}

// Each target is built whole and written once: only the final texts can be seen, and one write
// per box keeps a paste of many thousand tokens instant; the conversion keeps what the text's
// unchanged start gave, so typing into a long box stays instant too. Running out of memory skips a step like
// any other failure; a box whose text could not be built or shown is emptied rather than left
// with its old values or a part of the new ones, so no box disagrees with the source.
void ConversionPanel::Change(Notation source)
{
    if (converting_)
        return;
    const QScopedValueRollback<bool> converting(converting_, true);
    BoxTexts texts;
    Attempt([&] { texts = conversion_.Convert(source, Box(source)->text()); });
    for (Notation target : TargetsOf(source)) {
        LongTextBox *box = Box(target);
        if (!Attempt([&] { box->setText(texts.Of(target)); }))
            Attempt([&] { box->setText(QString()); });
    }
}

QList<QWidget *> ConversionPanel::FocusOrder() const
{
    return {hexBox, decimalBox, binaryBox, charBox};
}
