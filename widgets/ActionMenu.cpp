/*
 * Context menus built from a widget's own actions: SendContextMenuKey turns Shift+F10 into a
 * keyboard context-menu event sent to the widget, whose handler can then open the menu with
 * ExecActionMenu.
 */
#include "widgets/ActionMenu.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

void ExecActionMenu(QWidget *widget, const QContextMenuEvent *event)
{
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard ? widget->mapToGlobal(widget->rect().center())
                                                                     : event->globalPos();
    QMenu::exec(widget->actions(), at, nullptr, widget);
}

bool SendContextMenuKey(QWidget *widget, const QKeyEvent *event)
{
    // The modifiers must equal Shift alone, so Ctrl+Shift+F10 is passed on.
    if (event->key() != Qt::Key_F10 || event->modifiers() != Qt::ShiftModifier)
        return false;
    const QPoint centre = widget->rect().center();
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, centre, widget->mapToGlobal(centre), event->modifiers());
    QCoreApplication::sendEvent(widget, &menuEvent);
    return true;
}
