/*
 * Builds the code-to-character panel: a three-character numeric code box with a result box beside
 * it. Each text change in the code box runs CodeChanged, which clamps readings above 255 to "255"
 * and then shows CodeCharText of the box's text, so the result follows every edit.
 */
#include "chars/CodeCharPanel.h"

#include "widgets/Controls.h"
#include "widgets/NumericField.h"
#include "widgets/Twips.h"
#include "chars/CharLookup.h"

#include <QLineEdit>

CodeCharPanel::CodeCharPanel(QWidget *parent) : QGroupBox(tr("ASCII Character  (0 - 255)"), parent)
{
    setObjectName(QStringLiteral("Frame2"));
    setGeometry(TwipsRect(120, 1080, 2415, 855));
    codeBox = NewTextBox(this, "Text2", TwipsRect(120, 360, 375, 285), QStringLiteral("0"), 3, Qt::AlignCenter);
    new NumericField(codeBox, KeyVariant::Digits, FocusInVariant::BlankAZero, FocusOutVariant::Rewrite);
    // The code box is made first so that this start text can come from its "0", which gives
    // "Character: (null)".
    characterBox = NewTextBox(this, "Text6", TwipsRect(600, 390, 1575, 285), CodeCharText(codeBox->text()));
    MakeResultBox(characterBox);
    codeBox->setAccessibleName(tr("Character code"));
    characterBox->setAccessibleName(tr("Character of the code"));
    connect(codeBox, &QLineEdit::textChanged, this, &CodeCharPanel::CodeChanged);
}

void CodeCharPanel::CodeChanged()
{
    // Runs this handling for "255" first; this run then goes on with it. setText leaves the caret
    // after the last character.
    if (const auto clamped = ClampedCodeText(codeBox->text()))
        codeBox->setText(*clamped);
    characterBox->setText(CodeCharText(codeBox->text()));
}

QList<QWidget *> CodeCharPanel::FocusOrder() const
{
    return {codeBox, characterBox};
}
