#pragma once

class QContextMenuEvent;
class QKeyEvent;
class QWidget;

// Context menus made of a widget's own actions (QWidget::actions()), with their shortcuts shown.

// Shows the widget's menu for a context-menu event: at the pointer, or at the widget's centre when
// the keyboard asked for it.
void ExecActionMenu(QWidget *widget, const QContextMenuEvent *event);

// Shift+F10 asks for the context menu as the Menu key does (the toolkit turns only the Menu key into
// a context-menu event): sends the widget that event and takes the key. Other keys are left alone.
bool SendContextMenuKey(QWidget *widget, const QKeyEvent *event);
