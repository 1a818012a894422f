#pragma once

#include <QString>

struct stat;

// Refuses what is not a regular file, by its status: EISDIR for a folder, ENOTSUP for a device, a
// pipe or a socket, with `description` where the number's own text would not do.
void RequireRegular(const struct stat &status, const QString &description = QString());
