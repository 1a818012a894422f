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

CharCodePanel::CharCodePanel(QWidget *parent) : QGroupBox(QStringLiteral("ASCII Code  (0 - 255)"), parent)
{
    setObjectName(QStringLiteral("Frame1"));
    setGeometry(TwipsRect(120, 120, 2415, 855));
    // Room for both halves of a character beyond the BMP; the validator keeps it to one character.
    Text1 = NewTextBox(this, "Text1", TwipsRect(120, 360, 375, 285), QString(), 2, Qt::AlignCenter);
    Text1->setValidator(new OneCharacterValidator(Text1));
    Text5 = NewTextBox(this, "Text5", TwipsRect(600, 390, 1575, 285), QStringLiteral("Character Code: 0"));
    MakeResultBox(Text5);
    Text1->setAccessibleName(QStringLiteral("Character"));
    Text5->setAccessibleName(QStringLiteral("Code of the character"));
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text5->setText(CharCodeText(Text1->text())); });
}

QList<QWidget *> CharCodePanel::FocusOrder() const
{
    return {Text1, Text5};
}
