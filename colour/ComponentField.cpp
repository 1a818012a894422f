/*
 * Builds a colour component text box: a centred field of at most five characters, whose key
 * filtering and focus handling come from a NumericField attached to it.
 */
#include "colour/ComponentField.h"

#include "app/Controls.h"

#include <QLabel>
#include <QLineEdit>

QLineEdit *NewComponentField(QWidget *parent, const char *name, QRect geometry, const QString &text, QLabel *label,
                             FocusInVariant focusIn)
{
    QLineEdit *field = NewTextBox(parent, name, geometry, text, 5, Qt::AlignCenter);
    new NumericField(field, KeyVariant::DigitsAndPoint, focusIn, FocusOutVariant::ResetAndRewrite);
    // The buddy link lets the label's mnemonic move the focus to this field.
    label->setBuddy(field);
    return field;
}
