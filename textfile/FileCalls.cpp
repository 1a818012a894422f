#include "textfile/FileCalls.h"

#include "base/Failure.h"
#include "textfile/RandomName.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

// Returns the result of a system call that sets errno, retried when a signal interrupted it.
template <typename Call>
auto Checked(Call &&call)
{
    for (;;) {
        const auto result = call();
        if (result != -1)
            return result;
        if (errno != EINTR)
            throw Failure(errno);
    }
}

} // namespace

QByteArray FileCalls::RealPath(const QByteArray &path)
{
    char *resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        throw Failure(errno);
    QByteArray result(resolved);
    std::free(resolved);
    return result;
}

struct stat FileCalls::Status(const QByteArray &path)
{
    struct stat status {};
    Checked([&] { return ::stat(path.constData(), &status); });
    return status;
}

void FileCalls::CheckWritable(const QByteArray &path)
{
    Checked([&] { return ::access(path.constData(), W_OK); });
}

int FileCalls::OpenForReading(const QByteArray &path)
{
    return Checked([&] { return ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK); });
}

struct stat FileCalls::FileStatus(int fd)
{
    struct stat status {};
    Checked([&] { return ::fstat(fd, &status); });
    return status;
}

int FileCalls::CreateExclusive(const QByteArray &path)
{
    return Checked([&] { return ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600); });
}

std::size_t FileCalls::Read(int fd, char *buffer, std::size_t size)
{
    return static_cast<std::size_t>(Checked([&] { return ::read(fd, buffer, size); }));
}

void FileCalls::Write(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const auto written = static_cast<std::size_t>(Checked([&] { return ::write(fd, data, size); }));
        data += written;
        size -= written;
    }
}

void FileCalls::StartWriteback(int fd, off_t offset, off_t length) noexcept
{
    ::sync_file_range(fd, offset, length, SYNC_FILE_RANGE_WRITE);
}

void FileCalls::Sync(int fd)
{
    Checked([&] { return ::fsync(fd); });
}

void FileCalls::ChangeOwner(int fd, uid_t owner, gid_t group)
{
    Checked([&] { return ::fchown(fd, owner, group); });
}

void FileCalls::ChangeMode(int fd, mode_t mode)
{
    Checked([&] { return ::fchmod(fd, mode); });
}

void FileCalls::Close(int fd)
{
    // Linux releases the descriptor even when close reports an error: never retry it.
    if (::close(fd) == -1 && errno != EINTR)
        throw Failure(errno);
}

void FileCalls::Rename(const QByteArray &from, const QByteArray &to)
{
    Checked([&] { return ::rename(from.constData(), to.constData()); });
}

void FileCalls::Remove(const QByteArray &path) noexcept
{
    ::unlink(path.constData());
}

void FileCalls::SyncFolder(const QByteArray &path)
{
    const int fd = Checked([&] { return ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (result == -1)
        throw Failure(error);
}

mode_t FileCalls::CreationMask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

QString FileCalls::TempName()
{
    return RandomName(generator_, QStringLiteral("tmp"), 8, 3, true, true);
}

void FileCalls::WaitForNewName()
{
    // The name's seed is the time of day in single precision: it moves on every few milliseconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}
