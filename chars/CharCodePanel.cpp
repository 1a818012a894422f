#include "chars/CharCodePanel.h"

#include "widgets/Controls.h"
#include "widgets/Twips.h"
#include "chars/CharLookup.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace {

// Keeps the box to one character: of the text typing or pasting would give, only the first stays.
class OneCharacterValidator : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        input = FirstCharacter(input);
        pos = std::min(pos, static_cast<int>(input.size()));
        return Acceptable;
    }
};

} // namespace

CharCodePanel::CharCodePanel(QWidget *parent) : QGroupBox(tr("ASCII Code  (0 - 255)"), parent)
{
    setObjectName(QStringLiteral("Frame1"));
    setGeometry(TwipsRect(120, 120, 2415, 855));
    // Room for both halves of a character beyond the BMP; the validator keeps it to one character.
    characterBox = NewTextBox(this, "Text1", TwipsRect(120, 360, 375, 285), QString(), 2, Qt::AlignCenter);
    characterBox->setValidator(new OneCharacterValidator(characterBox));
    codeBox = NewTextBox(this, "Text5", TwipsRect(600, 390, 1575, 285), CharCodeText(characterBox->text()));
    MakeResultBox(codeBox);
    characterBox->setAccessibleName(tr("Character"));
    codeBox->setAccessibleName(tr("Code of the character"));
    connect(characterBox, &QLineEdit::textChanged, this,
            [this] { codeBox->setText(CharCodeText(characterBox->text())); });
}

QList<QWidget *> CharCodePanel::FocusOrder() const
{
    return {characterBox, codeBox};
}

#include "CharCodePanel.moc"
