#pragma once

#include "base/FieldRules.h"

#include <QObject>

class QLineEdit;

enum class FocusInVariant { SelectAll, BlankAZero, None };
enum class FocusOutVariant { Rewrite, ResetAndRewrite };

// Gives a line edit the key filter and focus behaviour of a numeric entry field. Every text it
// writes goes through setText, so the owner's textChanged handling runs as for any other change.
class NumericField : public QObject
{
    Q_OBJECT

public:
    NumericField(QLineEdit *field, KeyVariant keys, FocusInVariant focusIn, FocusOutVariant focusOut);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool KeyDiscarded(QEvent *event) const;
    void FocusReceived(QEvent *event);
    void FocusLost(QEvent *event);

    QLineEdit *field_;
    KeyVariant keys_;
    FocusInVariant focusIn_;
    FocusOutVariant focusOut_;
    bool selectOnPress_ = false;
};
