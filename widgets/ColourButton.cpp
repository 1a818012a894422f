/*
 * Shows a colour as an outlined button whose tooltip is its #RRGGBB text, and offers a Copy Color
 * action. The Kind given at construction fixes whether it takes the focus and whether the action
 * carries the Copy shortcut. Copying goes through the injected Clipboard; a refusal shows a
 * tooltip at the button's centre.
 */
#include "widgets/ColourButton.h"

#include "base/Failure.h"
#include "widgets/ActionMenu.h"
#include "widgets/Clipboard.h"
#include "widgets/QtColor.h"

#include <QAction>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>

ColourButton::ColourButton(QWidget *parent, const char *name, QRect geometry, std::int32_t colour, Kind kind,
                           Clipboard &clipboard)
    : QAbstractButton(parent), colour_(colour), clipboard_(clipboard)
{
    setObjectName(QLatin1String(name));
    setGeometry(geometry);
    // A swatch takes no focus, so it never shows the focus frame that paintEvent draws.
    setFocusPolicy(kind == Kind::Well ? Qt::StrongFocus : Qt::NoFocus);
    setToolTip(ColourText());

    auto *copyAction = new QAction(tr("&Copy Color"), this);
    copyAction->setObjectName(QStringLiteral("CopyColor"));
    // A swatch never has the focus, so only a well shows a shortcut it can take.
    if (kind == Kind::Well) {
        copyAction->setShortcut(QKeySequence::Copy);
        // With a widget context, Ctrl+C fires only while this button has the focus, so wells in
        // one window do not compete for it.
        copyAction->setShortcutContext(Qt::WidgetShortcut);
        copyAction->setShortcutVisibleInContextMenu(true);
    }
    // An action's shortcut only works once the action is added to a widget.
    addAction(copyAction);
    connect(copyAction, &QAction::triggered, this, &ColourButton::CopyColour);
}

void ColourButton::SetColour(std::int32_t colour)
{
    if (colour == colour_)
        return;
    colour_ = colour;
    setToolTip(ColourText());
    update();
}

QString ColourButton::ColourText() const
{
    // A colour with red 255, green 128 and blue 0 names as "#ff8000", and toUpper gives "#FF8000".
    return ToQColor(colour_).name(QColor::HexRgb).toUpper();
}

// A refusal is told where the user looks, without a message box to dismiss.
void ColourButton::CopyColour()
{
    if (!Attempt([&] { clipboard_.SetText(ColourText()); }))
        QToolTip::showText(mapToGlobal(rect().center()), tr("The clipboard did not take the color."), this);
}

void ColourButton::paintEvent(QPaintEvent *)
{
    const QColor fill = ToQColor(colour_);
    QPainter painter(this);
    FillOutlined(painter, rect(), fill);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        focus.backgroundColor = fill;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void ColourButton::keyPressEvent(QKeyEvent *event)
{
    // Keys that SendContextMenuKey does not take go to the button's own handling, where space
    // presses a well.
    if (!SendContextMenuKey(this, event))
        QAbstractButton::keyPressEvent(event);
}

void ColourButton::contextMenuEvent(QContextMenuEvent *event)
{
    ExecActionMenu(this, event);
}
