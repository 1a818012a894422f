#include "chars/CodeCharPanel.h"

#include "widgets/Controls.h"
#include "widgets/NumericField.h"
#include "widgets/Twips.h"
#include "chars/CharLookup.h"

#include <QLineEdit>

CodeCharPanel::CodeCharPanel(QWidget *parent) : QGroupBox(QStringLiteral("ASCII Character  (0 - 255)"), parent)
{
    setObjectName(QStringLiteral("Frame2"));
    setGeometry(TwipsRect(120, 1080, 2415, 855));
    Text2 = NewTextBox(this, "Text2", TwipsRect(120, 360, 375, 285), QStringLiteral("0"), 3, Qt::AlignCenter);
    new NumericField(Text2, KeyVariant::Digits, FocusInVariant::BlankAZero, FocusOutVariant::Rewrite);
    Text6 = NewTextBox(this, "Text6", TwipsRect(600, 390, 1575, 285), QStringLiteral("Character: (null)"));
    MakeResultBox(Text6);
    Text2->setAccessibleName(QStringLiteral("Character code"));
    Text6->setAccessibleName(QStringLiteral("Character of the code"));
    connect(Text2, &QLineEdit::textChanged, this, &CodeCharPanel::Text2Change);
}

void CodeCharPanel::Text2Change()
{
    // Runs this handling for "255" first; this run then goes on with it. setText leaves the caret
    // after the last character.
    if (const auto clamped = ClampedCodeText(Text2->text()))
        Text2->setText(*clamped);
    Text6->setText(CodeCharText(Text2->text()));
}

QList<QWidget *> CodeCharPanel::FocusOrder() const
{
    return {Text2, Text6};
}
