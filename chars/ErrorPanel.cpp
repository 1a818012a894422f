#include "chars/ErrorPanel.h"

#include "app/Controls.h"
#include "app/NumericField.h"
#include "app/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

ErrorPanel::ErrorPanel(QWidget *parent) : QGroupBox(QStringLiteral("Error Description"), parent)
{
    setObjectName(QStringLiteral("Frame3"));
    setGeometry(TwipsRect(2640, 120, 2655, 1815));
    Text4 = NewMultiLineBox(this, "Text4", TwipsRect(240, 360, 2175, 855), QStringLiteral("(No Description)"));
    Text4->setReadOnly(true);
    // Read-only, yet reachable with Tab and selectable from the keyboard.
    Text4->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text4->setFocusPolicy(Qt::StrongFocus);
    Label3 = NewLabel(this, "Label3", TwipsRect(240, 1350, 855, 255), QStringLiteral("Error Code:"));
    Text3 = NewTextBox(this, "Text3", TwipsRect(1080, 1320, 615, 285), QStringLiteral("0"), 5, Qt::AlignCenter);
    new NumericField(Text3, KeyVariant::Digits, FocusInVariant::BlankAZero, FocusOutVariant::Rewrite);
    Label3->setBuddy(Text3);
    Command1 = NewButton(this, "Command1", TwipsRect(1800, 1320, 615, 285), QStringLiteral("&Copy"));
}
