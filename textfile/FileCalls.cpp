/*
 * Wraps the Linux system calls a file rewrite needs: resolving and inspecting paths, opening,
 * creating, reading and writing files, pushing data to disk, copying owner, mode and extended
 * attributes, locking, renaming and syncing folders. Checked retries a call interrupted by a
 * signal and turns any other error into a thrown Failure carrying errno. CreateExclusive may
 * return an unnamed file in the target's folder, which appears on disk only after GiveName links
 * its /proc entry to a path.
 */
#include "textfile/FileCalls.h"

#include "base/Failure.h"
#include "textfile/RandomName.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <system_error>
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

// An unnamed file can be given a name only through its entry in /proc.
QByteArray ProcPath(int fd)
{
    return "/proc/self/fd/" + QByteArray::number(fd);
}

// Reads a list or a value whose size is asked for first; it may grow between the two calls.
template <typename Call>
QByteArray SizedRead(Call &&call)
{
    for (;;) {
        // The first call, with no buffer, returns the size needed. If the list or value grows
        // before the second call, that call fails with ERANGE and the loop asks again; a size of 0
        // gives an empty array.
        const ssize_t size = Checked([&] { return call(nullptr, 0); });
        QByteArray data(size, Qt::Uninitialized);
        const ssize_t got = call(data.data(), std::size_t(size));
        if (got >= 0) {
            data.truncate(got);
            return data;
        }
        if (errno != ERANGE && errno != EINTR)
            throw Failure(errno);
    }
}

} // namespace

QByteArray FileCalls::RealPath(const QByteArray &path)
{
    // With a null buffer realpath allocates its result with malloc, so it is copied and then freed
    // here.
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
    // O_NOFOLLOW makes a symbolic link at the path fail instead of being followed, and O_NONBLOCK
    // keeps opening a FIFO from waiting for a writer.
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
    // An unnamed file is tried only when asked for and when /proc/self/fd can be searched, because
    // GiveName names the file through that folder.
    if (temporaryFiles_ == TemporaryFiles::UnnamedWherePossible && ::access("/proc/self/fd", X_OK) == 0) {
        const QByteArray folder = FolderOf(path);
        try {
            return Checked([&] { return ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600); });
        } catch (const Failure &failure) {
            // A file system or kernel without unnamed files says so by one of these; then a named file.
            if (failure.Number() != EOPNOTSUPP && failure.Number() != EISDIR && failure.Number() != EINVAL)
                throw;
        }
    }
    // O_EXCL makes the open fail with EEXIST when the name is taken, so an existing file is never
    // reused.
    return Checked([&] { return ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600); });
}

void FileCalls::GiveName(int fd, const QByteArray &path)
{
    const QByteArray entry = ProcPath(fd);
    // AT_SYMLINK_FOLLOW makes linkat follow the /proc link to the open file itself; the link fails
    // if the path already exists.
    Checked([&] { return ::linkat(AT_FDCWD, entry.constData(), AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW); });
}

std::size_t FileCalls::Read(int fd, char *buffer, std::size_t size)
{
    return static_cast<std::size_t>(Checked([&] { return ::read(fd, buffer, size); }));
}

void FileCalls::Write(int fd, const char *data, std::size_t size)
{
    // write may take fewer bytes than it was given, so the rest is written until none remain.
    while (size > 0) {
        const auto written = static_cast<std::size_t>(Checked([&] { return ::write(fd, data, size); }));
        data += written;
        size -= written;
    }
}

// Starts writing the range to disk and returns without waiting or reporting an error;
// AwaitWriteback waits for the same kind of range and does report one.
void FileCalls::StartWriteback(int fd, off_t offset, off_t length) noexcept
{
    ::sync_file_range(fd, offset, length, SYNC_FILE_RANGE_WRITE);
}

void FileCalls::AwaitWriteback(int fd, off_t offset, off_t length)
{
    Checked([&] {
        return ::sync_file_range(fd, offset, length,
                                 SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
    });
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

QByteArrayList FileCalls::AttributeNames(int fd)
{
    QByteArray list;
    try {
        list = SizedRead([&](char *data, std::size_t size) { return ::flistxattr(fd, data, size); });
    } catch (const Failure &failure) {
        if (failure.Number() == ENOTSUP)
            return {};
        throw;
    }
    QByteArrayList names = list.split('\0');
    names.removeAll(QByteArray());
    return names;
}

std::optional<QByteArray> FileCalls::Attribute(int fd, const QByteArray &name)
{
    try {
        return SizedRead([&](char *data, std::size_t size) { return ::fgetxattr(fd, name.constData(), data, size); });
    } catch (const Failure &failure) {
        if (failure.Number() == ENODATA || failure.Number() == ENOTSUP)
            return std::nullopt;
        throw;
    }
}

void FileCalls::SetAttribute(int fd, const QByteArray &name, const QByteArray &value)
{
    Checked([&] { return ::fsetxattr(fd, name.constData(), value.constData(), std::size_t(value.size()), 0); });
}

void FileCalls::RemoveAttribute(int fd, const QByteArray &name)
{
    Checked([&] { return ::fremovexattr(fd, name.constData()); });
}

void FileCalls::Lock(int fd)
{
    // LOCK_NB makes the call fail at once with EWOULDBLOCK when another descriptor holds the lock,
    // rather than wait.
    Checked([&] { return ::flock(fd, LOCK_EX | LOCK_NB); });
}

void FileCalls::Close(int fd)
{
    // Linux releases the descriptor even when close reports an error: never retry it.
    if (::close(fd) == -1 && errno != EINTR)
        throw Failure(errno);
}

void FileCalls::Discard(int fd) noexcept
{
    try {
        // Closes on a detached thread so that the caller does not wait for the close; if no thread
        // can be started, the descriptor is closed here.
        std::thread([fd] { ::close(fd); }).detach();
    } catch (const std::system_error &) {
        ::close(fd);
    }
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
    // errno is saved before close, which could change it.
    const int error = errno;
    ::close(fd);
    if (result == -1)
        throw Failure(error);
}

mode_t FileCalls::CreationMask()
{
    // umask can only be read by setting it, so it is set to 0 and then the old mask is put back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

QString FileCalls::TempName()
{
    // FAT, exFAT, NTFS and network shares refuse a backslash in a name: the one character of the
    // random name's range that they refuse becomes an underscore.
    return RandomName(generator_, QStringLiteral("tmp"), 8, 3, true, true).replace(u'\\', u'_');
}

void FileCalls::WaitForNewName()
{
    // The name's seed is the time of day in single precision: it moves on every few milliseconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

void IgnoreFileSizeSignal()
{
    // With SIGXFSZ ignored, a write past the file size limit fails with EFBIG instead of ending
    // the process.
    std::signal(SIGXFSZ, SIG_IGN);
}

QByteArray FolderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    // "/a/b" gives "/a", "/a" gives "/", and a name with no slash gives ".".
    return slash <= 0 ? QByteArray(slash == 0 ? "/" : ".") : path.left(slash);
}
