#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Runs `open`, which may open a pop-up menu, and gives the menu's entries as "text|shortcut" (the
// shortcut empty where the menu does not show one); empty when no menu opened. The menu is closed,
// after choosing the entry whose text is `choose`, if one is.
QStringList PopupMenuEntries(const std::function<void()> &open, const QString &choose = QString());
