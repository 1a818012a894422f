#pragma once

#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// Controls placed at fixed positions, each with its name from the window's layout as object name,
// so tests and accessibility find them.

QLineEdit *NewTextBox(QWidget *parent, const char *name, QRect geometry, const QString &text = QString(),
                      int maxLength = 32767, Qt::Alignment alignment = Qt::AlignLeft);

// A multi-line box with a vertical scroll bar; Tab moves the focus on, as in the other controls.
QPlainTextEdit *NewMultiLineBox(QWidget *parent, const char *name, QRect geometry, const QString &text = QString());

QLabel *NewLabel(QWidget *parent, const char *name, QRect geometry, const QString &caption,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

QPushButton *NewButton(QWidget *parent, const char *name, QRect geometry, const QString &caption);

QGroupBox *NewFrame(QWidget *parent, const char *name, QRect geometry, const QString &caption);

// A read-only box without border on a light grey ground that still takes focus and selection.
void MakeResultBox(QLineEdit *box);

// Places a window so that it stands centred on its screen.
void CentreOnScreen(QWidget *window);

// The flags of a window of fixed size whose title bar offers close (and minimise, where asked)
// but no maximise.
Qt::WindowFlags FixedWindowFlags(Qt::WindowType type, bool minimise = false);

// Tab moves through the controls in this order; the first takes the focus.
void ChainFocus(const QList<QWidget *> &order);
