#pragma once

#include <QString>

// Turns a "Label|*.a;*.b|Label|*.*" filter into Qt's "Label (*.a *.b);;Label (*.*)". A label that
// already ends with its patterns in parentheses is kept as it is.
QString QtFileFilter(const QString &pipeFilter);
