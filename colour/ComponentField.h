#pragma once

#include "app/NumericField.h"

#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// A colour component field: centred, at most five characters of digits and points, reset to 0
// when left empty or above 255. The label names it.
QLineEdit *NewComponentField(QWidget *parent, const char *name, QRect geometry, const QString &text, QLabel *label,
                             FocusInVariant focusIn);
