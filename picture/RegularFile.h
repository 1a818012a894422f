#pragma once

#include <QFile>

#include <memory>

class QString;

// Opens a file for reading only when it is a regular file. A folder, a pipe, a socket or a device is
// refused before it is opened, and once more after, in case the path changed in between: opening a
// pipe waits for a writer, and a device may act on being opened. Throws Failure: the system's
// number, EISDIR for a folder, ENOTSUP with its own description for anything else.
std::unique_ptr<QFile> OpenRegularFile(const QString &path);

// Refuses, as OpenRegularFile does, whatever stands at the path if it is not a regular file; a path
// with nothing at it passes. For a file about to be written.
void RefuseIrregularFile(const QString &path);
