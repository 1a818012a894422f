/*
 * Converts pipe-separated label and pattern pairs into Qt's filter string.
 */
#include "base/FileFilter.h"

#include <QStringList>

QString QtFileFilter(const QString &pipeFilter)
{
    const QStringList parts = pipeFilter.split(u'|');
    QStringList filters;
    // Reads pairs; a trailing label without patterns is dropped. E.g. "Text|*.txt;*.log" gives
    // "Text (*.txt *.log)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts[i + 1]).replace(u';', u' ');
        const QString suffix = QStringLiteral(" (") + patterns + u')';
        filters << (parts[i].endsWith(suffix) ? parts[i] : parts[i] + suffix);
    }
    return filters.join(QStringLiteral(";;"));
}
