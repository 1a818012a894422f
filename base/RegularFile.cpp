/*
 * Rejects a non-regular file: a directory with EISDIR, anything else with ENOTSUP and the caller's
 * description.
 */
#include "base/RegularFile.h"

#include "base/Failure.h"

#include <cerrno>
#include <sys/stat.h>

void RequireRegular(const struct stat &status, const QString &description)
{
    if (S_ISDIR(status.st_mode))
        throw Failure(EISDIR);
    if (!S_ISREG(status.st_mode))
        throw Failure(ENOTSUP, description);
}
