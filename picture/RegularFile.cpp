#include "picture/RegularFile.h"

#include "base/Failure.h"
#include "base/RegularFile.h"

#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A picture's message names what stands at the path instead.
void RequireRegularPicture(const struct stat &status)
{
    RequireRegular(status, QCoreApplication::translate("RegularFile", "It is not a file but a pipe, a socket or a device"));
}

} // namespace

std::unique_ptr<QFile> OpenRegularFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    if (::stat(name.constData(), &status) != 0)
        throw Failure(errno);
    RequireRegularPicture(status);
    // Should a pipe take the path's place meanwhile, opening it without blocking still returns at once.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw Failure(errno);
    // Closes the descriptor on every way out until the file holds it.
    struct Descriptor
    {
        int fd;
        ~Descriptor()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } held{fd};
    if (::fstat(fd, &status) != 0)
        throw Failure(errno);
    RequireRegularPicture(status);
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        throw Failure(EIO);
    held.fd = -1;
    return file;
}

void RefuseIrregularFile(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        if (errno == ENOENT)
            return;
        throw Failure(errno);
    }
    RequireRegularPicture(status);
}
