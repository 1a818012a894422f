/*
 * Lists the entries of a pop-up menu that a callback opens. A zero-delay timer is queued first, so
 * it runs inside the menu's own event loop, records each action, closes the menu and then triggers
 * the chosen action.
 */
#include "tests/support/PopupMenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

QStringList PopupMenuEntries(const std::function<void()> &open, const QString &choose)
{
    QStringList entries;
    // A menu runs its own event loop, in which this looks at it.
    QTimer::singleShot(0, qApp, [&entries, &choose] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // No pop-up is active: the callback opened no menu, and the entries stay empty.
        if (!menu)
            return;
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            const bool shown = action->isShortcutVisibleInContextMenu() && !action->shortcut().isEmpty();
            entries << action->text() + u'|' + (shown ? action->shortcut().toString() : QString());
            if (action->text() == choose)
                chosen = action;
        }
        menu->close();
        if (chosen)
            chosen->trigger();
    });
    open();
    // When `open` started no event loop of its own, this lets the queued timer run, find no pop-up
    // and return.
    QCoreApplication::processEvents();
    return entries;
}
