#pragma once

#include <QRect>
#include <QString>

class QWidget;

// The text a control shows: a frame's title, a box's text, a label's or a button's caption; empty
// for a control without one.
QString ShownText(const QWidget *control);

// Checks, with Qt Test's comparisons, that `window` has exactly one control named `name`, standing
// at `twips` (15 twips to a pixel) in its parent, showing `text`, and that its caption fits it.
void VerifyPlaced(const QWidget *window, const QString &name, QRect twips, const QString &text);

// Checks, with Qt Test's comparisons, that a control's caption fits it: a label's text, a frame's
// title, a check box's or a button's caption.
void VerifyCaptionFits(const QWidget *control);
