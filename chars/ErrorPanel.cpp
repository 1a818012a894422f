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
#include <QScrollBar>
#include <QTextDocumentFragment>

ErrorPanel::ErrorPanel(QWidget *parent, Dialogs &dialogs, Clipboard &clipboard)
    : QGroupBox(tr("Error Description"), parent), dialogs_(dialogs), clipboard_(clipboard)
{
    setObjectName(QStringLiteral("Frame3"));
    setGeometry(TwipsRect(2640, 120, 2655, 1815));
    const QString startNumber = QStringLiteral("0");
    descriptionBox = NewMultiLineBox(this, "Text4", TwipsRect(240, 360, 2175, 855), ErrorDescription(startNumber));
    descriptionBox->setAccessibleName(tr("Error description"));
    descriptionBox->setReadOnly(true);
    // Read-only, yet reachable with Tab and selectable from the keyboard.
    descriptionBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    descriptionBox->setFocusPolicy(Qt::StrongFocus);
    descriptionBox->installEventFilter(this);
    QLabel *errorNumberLabel = NewLabel(this, "Label3", TwipsRect(240, 1350, 855, 255), tr("Error Code:"));
    errorNumberBox = NewTextBox(this, "Text3", TwipsRect(1080, 1320, 615, 285), startNumber, 5, Qt::AlignCenter);
    new NumericField(errorNumberBox, KeyVariant::Digits, FocusInVariant::BlankAZero, FocusOutVariant::Rewrite);
    errorNumberLabel->setBuddy(errorNumberBox);
    copyButton = NewButton(this, "Command1", TwipsRect(1800, 1320, 615, 285), tr("&Copy"));

    connect(errorNumberBox, &QLineEdit::textChanged, this,
            [this] { descriptionBox->setPlainText(ErrorDescription(errorNumberBox->text())); });
    connect(copyButton, &QPushButton::clicked, this, &ErrorPanel::CopyDescription);
}

bool ErrorPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Whole text selected on every arrival from another control by keyboard. A press that brings
    // the focus starts a selection of its own instead: a press inside a selection would drag it.
    // Coming back from another window or from the box's own context menu keeps the selection the
    // user made.
    if (watched == descriptionBox && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::MouseFocusReason) {
            // Where the press lands is read after this: the text must not scroll.
            QScrollBar *scrollBar = descriptionBox->verticalScrollBar();
            const int scrolled = scrollBar->value();
            QTextCursor caret = descriptionBox->textCursor();
            caret.clearSelection();
            descriptionBox->setTextCursor(caret);
            scrollBar->setValue(scrolled);
        } else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            descriptionBox->selectAll();
        }
    }
    return false;
}

void ErrorPanel::CopyDescription()
{
    QString text = descriptionBox->textCursor().selection().toPlainText();
    if (text.isEmpty())
        text = descriptionBox->toPlainText();
    ReportFailure(dialogs_, window(), CopyFailureMessage, [&] { clipboard_.SetText(text); });
}

QList<QWidget *> ErrorPanel::FocusOrder() const
{
    return {errorNumberBox, descriptionBox, copyButton};
}
