/*
 * Creates controls owned by their parent at fixed geometry, each named through Placed, and returns
 * them for further setup. The remaining helpers set a fixed window's flags, chain the tab order,
 * give a line edit the result look and centre a window.
 */
#include "widgets/Controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

Qt::WindowFlags FixedWindowFlags(Qt::WindowType type, bool minimise)
{
    // CustomizeWindowHint turns off the default title bar buttons, so only the hints listed here
    // appear; no maximise hint is ever added.
    Qt::WindowFlags flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    if (minimise)
        flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

void ChainFocus(const QList<QWidget *> &order)
{
    // Each neighbouring pair is linked: three widgets give the calls (0, 1) and (1, 2), while one
    // widget needs none.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    // The list must hold at least one widget, since constFirst has none to return otherwise.
    order.constFirst()->setFocus();
}

namespace {

template <typename Widget>
Widget *Placed(Widget *widget, const char *name, QRect geometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

QLineEdit *NewTextBox(QWidget *parent, const char *name, QRect geometry, const QString &text, int maxLength,
                      Qt::Alignment alignment)
{
    auto *box = Placed(new QLineEdit(parent), name, geometry);
    // The length is set before the text, so a longer text is cut to maxLength as it is set.
    box->setMaxLength(maxLength);
    box->setAlignment(alignment);
    box->setText(text);
    // The boxes are only a few pixels taller than their text.
    box->setTextMargins(0, 0, 0, 0);
    return box;
}

QPlainTextEdit *NewMultiLineBox(QWidget *parent, const char *name, QRect geometry, const QString &text)
{
    auto *box = Placed(new QPlainTextEdit(text, parent), name, geometry);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without this, Tab would be typed into the text instead of moving the focus on.
    box->setTabChangesFocus(true);
    return box;
}

QLabel *NewLabel(QWidget *parent, const char *name, QRect geometry, const QString &caption, Qt::Alignment alignment)
{
    auto *label = Placed(new QLabel(caption, parent), name, geometry);
    label->setAlignment(alignment);
    return label;
}

QPushButton *NewButton(QWidget *parent, const char *name, QRect geometry, const QString &caption)
{
    return Placed(new QPushButton(caption, parent), name, geometry);
}

QGroupBox *NewFrame(QWidget *parent, const char *name, QRect geometry, const QString &caption)
{
    return Placed(new QGroupBox(caption, parent), name, geometry);
}

void MakeResultBox(QLineEdit *box)
{
    box->setReadOnly(true);
    box->setFrame(false);
    QPalette grey = box->palette();
    // Only the Base role changes, so the text and selection colours stay those of the palette.
    grey.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    box->setPalette(grey);
}

void CentreOnScreen(QWidget *window)
{
    const QRect available = window->screen()->availableGeometry();
    QRect frame = window->frameGeometry();
    // The frame geometry is centred, title bar included, and move places that frame's top-left
    // corner.
    frame.moveCenter(available.center());
    window->move(frame.topLeft());
}
