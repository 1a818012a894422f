#include "widgets/NumericField.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

NumericField::NumericField(QLineEdit *field, KeyVariant keys, FocusInVariant focusIn, FocusOutVariant focusOut)
    : QObject(field), field_(field), keys_(keys), focusIn_(focusIn), focusOut_(focusOut)
{
    field->installEventFilter(this);
}

bool NumericField::eventFilter(QObject *watched, QEvent *event)
{
    // A field being destroyed is no longer a line edit; it still loses the focus on its way out.
    if (watched != field_ || !qobject_cast<QLineEdit *>(watched))
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
        return KeyDiscarded(event);
    case QEvent::FocusIn:
        FocusReceived(event);
        return false;
    case QEvent::FocusOut:
        FocusLost(event);
        return false;
    case QEvent::MouseButtonPress:
        // The press that brought the focus would put the caret under the pointer; keep the
        // whole text selected instead.
        if (selectOnPress_) {
            selectOnPress_ = false;
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool NumericField::KeyDiscarded(QEvent *event) const
{
    QString typed;
    if (event->type() == QEvent::InputMethod) {
        typed = static_cast<QInputMethodEvent *>(event)->commitString();
    } else {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Shortcuts are not typed characters; the line edit and the window handle them as usual.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        typed = key->text();
    }
    // Only printable characters are filtered. Keys whose text is a control code (Delete carries
    // 0x7F on X11, Enter a carriage return, Tab a tab) act as the keys they are.
    for (char32_t c : typed.toUcs4()) {
        if (QChar::category(c) == QChar::Other_Control)
            continue;
        if (c > 0xFFFF || !KeyPasses(static_cast<char16_t>(c), keys_))
            return true;
    }
    return false;
}

void NumericField::FocusReceived(QEvent *event)
{
    if (focusIn_ == FocusInVariant::None)
        return;
    if (focusIn_ == FocusInVariant::BlankAZero && BlanksOnFocus(field_->text()))
        field_->setText(QString());
    field_->setSelection(0, field_->text().size());
    selectOnPress_ = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason;
}

void NumericField::FocusLost(QEvent *event)
{
    selectOnPress_ = false;
    // Only a move to another control of the window counts: not a switch to another window, nor
    // the field's own context menu opening.
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    field_->setText(focusOut_ == FocusOutVariant::Rewrite ? RewrittenText(field_->text())
                                                          : ResetRewrittenText(field_->text()));
}
