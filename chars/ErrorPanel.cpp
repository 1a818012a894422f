#include "chars/ErrorPanel.h"

#include "widgets/Clipboard.h"
#include "widgets/Controls.h"
#include "widgets/NumericField.h"
#include "widgets/ReportFailure.h"
#include "widgets/Twips.h"
#include "chars/ErrorDescription.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocumentFragment>

ErrorPanel::ErrorPanel(QWidget *parent, Dialogs &dialogs, Clipboard &clipboard)
    : QGroupBox(QStringLiteral("Error Description"), parent), dialogs_(dialogs), clipboard_(clipboard)
{
    setObjectName(QStringLiteral("Frame3"));
    setGeometry(TwipsRect(2640, 120, 2655, 1815));
    Text4 = NewMultiLineBox(this, "Text4", TwipsRect(240, 360, 2175, 855), QStringLiteral("(No Description)"));
    Text4->setAccessibleName(QStringLiteral("Error description"));
    Text4->setReadOnly(true);
    // Read-only, yet reachable with Tab and selectable from the keyboard.
    Text4->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text4->setFocusPolicy(Qt::StrongFocus);
    Text4->installEventFilter(this);
    Label3 = NewLabel(this, "Label3", TwipsRect(240, 1350, 855, 255), QStringLiteral("Error Code:"));
    Text3 = NewTextBox(this, "Text3", TwipsRect(1080, 1320, 615, 285), QStringLiteral("0"), 5, Qt::AlignCenter);
    new NumericField(Text3, KeyVariant::Digits, FocusInVariant::BlankAZero, FocusOutVariant::Rewrite);
    Label3->setBuddy(Text3);
    Command1 = NewButton(this, "Command1", TwipsRect(1800, 1320, 615, 285), QStringLiteral("&Copy"));

    connect(Text3, &QLineEdit::textChanged, this, [this] { Text4->setPlainText(ErrorDescription(Text3->text())); });
    connect(Command1, &QPushButton::clicked, this, &ErrorPanel::Command1Click);
}

bool ErrorPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Whole text selected on every arrival from another control; a click that brought the focus
    // then places the caret. Coming back from another window or from the box's own context menu
    // keeps the selection the user made.
    if (watched == Text4 && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            Text4->selectAll();
    }
    return false;
}

void ErrorPanel::Command1Click()
{
    QString text = Text4->textCursor().selection().toPlainText();
    if (text.isEmpty())
        text = Text4->toPlainText();
    ReportFailure(dialogs_, window(), CopyFailureMessage, [&] { clipboard_.SetText(text); });
}

QList<QWidget *> ErrorPanel::FocusOrder() const
{
    return {Text3, Text4, Command1};
}
