#include "chars/CharCodePanel.h"

#include "app/Controls.h"
#include "app/Twips.h"
#include "chars/CharLookup.h"

#include <QLineEdit>

CharCodePanel::CharCodePanel(QWidget *parent) : QGroupBox(QStringLiteral("ASCII Code  (0 - 255)"), parent)
{
    setObjectName(QStringLiteral("Frame1"));
    setGeometry(TwipsRect(120, 120, 2415, 855));
    Text1 = NewTextBox(this, "Text1", TwipsRect(120, 360, 375, 285), QString(), 1, Qt::AlignCenter);
    Text5 = NewTextBox(this, "Text5", TwipsRect(600, 390, 1575, 285), QStringLiteral("Character Code: 0"));
    MakeResultBox(Text5);
    Text1->setAccessibleName(QStringLiteral("Character"));
    Text5->setAccessibleName(QStringLiteral("Code of the character"));
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text5->setText(CharCodeText(Text1->text())); });
}
