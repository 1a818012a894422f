#include "textfile/RewriteFile.h"

#include "base/Failure.h"
#include "base/CodePage.h"
#include "textfile/FileCalls.h"
#include "textfile/StreamReplacer.h"

#include <QFile>

#include <cerrno>
#include <optional>
#include <vector>

namespace {

// How often a name that is taken is replaced by a fresh one before the rewrite gives up.
constexpr int TempNameTries = 100;
// Output handed to the disk early, so that the final flush has little left to do.
constexpr off_t WritebackStep = 8 << 20;

enum class Encoding { Bytes, Utf16LittleEndian, Utf16BigEndian };

Encoding EncodingOf(const char *start, std::size_t size)
{
    if (size >= 2 && start[0] == '\xFF' && start[1] == '\xFE')
        return Encoding::Utf16LittleEndian;
    if (size >= 2 && start[0] == '\xFE' && start[1] == '\xFF')
        return Encoding::Utf16BigEndian;
    return Encoding::Bytes;
}

QByteArray Encoded(const QString &text, Encoding encoding)
{
    QByteArray bytes;
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        switch (encoding) {
        case Encoding::Bytes:
            bytes += static_cast<char>(CharCode(character));
            break;
        case Encoding::Utf16LittleEndian:
            bytes += static_cast<char>(unit & 0xFF);
            bytes += static_cast<char>(unit >> 8);
            break;
        case Encoding::Utf16BigEndian:
            bytes += static_cast<char>(unit >> 8);
            bytes += static_cast<char>(unit & 0xFF);
            break;
        }
    }
    return bytes;
}

QByteArray FolderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray(slash == 0 ? "/" : ".") : path.left(slash);
}

QByteArray InFolder(const QByteArray &folder, const QByteArray &name)
{
    return folder + (folder.endsWith('/') ? "" : "/") + name;
}

void RequireRegular(const struct stat &status)
{
    if (S_ISDIR(status.st_mode))
        throw Failure(EISDIR);
    if (!S_ISREG(status.st_mode))
        throw Failure(ENOTSUP);
}

// Where the result goes, and the mode and owner it must keep.
struct Destination
{
    QByteArray path;
    QByteArray folder;
    mode_t mode = 0;
    std::optional<std::pair<uid_t, gid_t>> owner;
};

Destination ExistingDestination(const QByteArray &realPath, const struct stat &status)
{
    return {realPath, FolderOf(realPath), static_cast<mode_t>(status.st_mode & 07777),
            std::pair(status.st_uid, status.st_gid)};
}

Destination OutputDestination(const QByteArray &outFile, FileCalls &calls)
{
    QByteArray realPath;
    try {
        realPath = calls.RealPath(outFile);
    } catch (const Failure &failure) {
        if (failure.Number() != ENOENT)
            throw;
        // A new file: its folder must exist; it gets the mode a new file gets.
        const QByteArray folder = calls.RealPath(FolderOf(outFile));
        const QByteArray name = outFile.mid(outFile.lastIndexOf('/') + 1);
        return {InFolder(folder, name), folder,
                static_cast<mode_t>(0666 & ~calls.CreationMask()), std::nullopt};
    }
    const struct stat status = calls.Status(realPath);
    RequireRegular(status);
    calls.CheckWritable(realPath);
    return ExistingDestination(realPath, status);
}

// The files a rewrite has open or created; whatever is still held when it ends early is closed,
// and the temporary file removed.
class Held
{
public:
    explicit Held(FileCalls &calls) : calls_(calls) {}
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;
    ~Held()
    {
        for (int *fd : {&input, &temp}) {
            if (*fd != -1)
                Attempt([&] { calls_.Close(*fd); });
        }
        if (!tempPath.isEmpty())
            calls_.Remove(tempPath);
    }

    void Close(int &fd)
    {
        const int closing = fd;
        fd = -1;
        calls_.Close(closing);
    }

    int input = -1;
    int temp = -1;
    QByteArray tempPath;

private:
    FileCalls &calls_;
};

void CreateTemp(Held &held, const QByteArray &folder, FileCalls &calls)
{
    QString previous;
    for (int tries = 0; tries < TempNameTries; ++tries) {
        const QString name = calls.TempName();
        if (name == previous) {
            calls.WaitForNewName();
            continue;
        }
        previous = name;
        const QByteArray path = InFolder(folder, QFile::encodeName(name));
        try {
            held.temp = calls.CreateExclusive(path);
            held.tempPath = path;
            return;
        } catch (const Failure &failure) {
            if (failure.Number() != EEXIST)
                throw;
        }
    }
    throw Failure(EEXIST);
}

// Writes the output to the temporary file, asking the system now and then to start on the disk.
class TempSink : public ByteSink
{
public:
    TempSink(std::size_t capacity, int fd, FileCalls &calls) : ByteSink(capacity), fd_(fd), calls_(calls) {}

protected:
    void Drain(const char *data, std::size_t size) override
    {
        calls_.Write(fd_, data, size);
        written_ += static_cast<off_t>(size);
        if (written_ - handedOn_ >= WritebackStep) {
            calls_.StartWriteback(fd_, handedOn_, written_ - handedOn_);
            handedOn_ = written_;
        }
    }

private:
    int fd_;
    FileCalls &calls_;
    off_t written_ = 0;
    off_t handedOn_ = 0;
};

// Reads until the buffer holds at least `wanted` bytes or the file ends; returns the bytes held.
std::size_t ReadAtLeast(FileCalls &calls, int fd, char *buffer, std::size_t capacity, std::size_t wanted)
{
    std::size_t held = 0;
    while (held < wanted) {
        const std::size_t got = calls.Read(fd, buffer + held, capacity - held);
        if (got == 0)
            break;
        held += got;
    }
    return held;
}

void CopyReplacing(Held &held, const QString &find, const QString &replace, FileCalls &calls, std::size_t bufferSize)
{
    // Room for one piece and for the start of an occurrence carried over from the piece before.
    const std::size_t carryRoom = 2 * static_cast<std::size_t>(find.size()) + 1;
    std::vector<char> buffer(bufferSize + carryRoom);
    TempSink out(bufferSize, held.temp, calls);

    std::size_t size = ReadAtLeast(calls, held.input, buffer.data(), buffer.size(), 2);
    const Encoding encoding = EncodingOf(buffer.data(), size);
    const StreamReplacer replacer(Encoded(find, encoding), Encoded(replace, encoding),
                                  encoding == Encoding::Bytes ? 1 : 2);
    bool atEnd = size == 0;
    for (;;) {
        const std::size_t settled = replacer.Scan(buffer.data(), size, atEnd, out);
        if (atEnd)
            break;
        const std::size_t carried = size - settled;
        std::memmove(buffer.data(), buffer.data() + settled, carried);
        const std::size_t got = calls.Read(held.input, buffer.data() + carried, bufferSize);
        size = carried + got;
        atEnd = got == 0;
    }
    out.Flush();
}

void GiveOwner(int fd, uid_t owner, gid_t group, FileCalls &calls)
{
    // Only a privileged process may give a file away; the group alone is often allowed.
    try {
        calls.ChangeOwner(fd, owner, group);
    } catch (const Failure &failure) {
        if (failure.Number() != EPERM)
            throw;
        try {
            calls.ChangeOwner(fd, static_cast<uid_t>(-1), group);
        } catch (const Failure &again) {
            if (again.Number() != EPERM)
                throw;
        }
    }
}

// A change is asked for only where it changes something: some file systems (network mounts among
// them) refuse every change of mode or owner, even one to what the file already has.
void GiveOwnerAndMode(const Destination &destination, int fd, FileCalls &calls)
{
    if (destination.owner) {
        const auto [owner, group] = *destination.owner;
        const struct stat temp = calls.FileStatus(fd);
        if (temp.st_uid != owner || temp.st_gid != group)
            GiveOwner(fd, owner, group, calls);
    }
    // Read after the owner is given: that clears the set-user-ID bits.
    if ((calls.FileStatus(fd).st_mode & 07777) != destination.mode)
        calls.ChangeMode(fd, destination.mode);
}

} // namespace

void RewriteFile(const QString &sFile, const QString &sOutFile, const QString &sFind, const QString &sReplace,
                 FileCalls &calls, std::size_t bufferSize)
{
    const QString find = sFind.isEmpty() ? QStringLiteral("\n") : sFind;
    const QString replace = sReplace.isEmpty() ? QStringLiteral("\r\n") : sReplace;

    const QByteArray source = calls.RealPath(QFile::encodeName(sFile));
    // Refused before opening: opening a device or a pipe can have effects of its own.
    RequireRegular(calls.Status(source));

    Held held(calls);
    held.input = calls.OpenForReading(source);
    const struct stat sourceStatus = calls.FileStatus(held.input);
    RequireRegular(sourceStatus);

    Destination destination;
    if (sOutFile.isEmpty()) {
        calls.CheckWritable(source);
        destination = ExistingDestination(source, sourceStatus);
    } else {
        destination = OutputDestination(QFile::encodeName(sOutFile), calls);
    }

    CreateTemp(held, destination.folder, calls);
    CopyReplacing(held, find, replace, calls, bufferSize);
    GiveOwnerAndMode(destination, held.temp, calls);
    calls.Sync(held.temp);
    held.Close(held.temp);
    held.Close(held.input);

    calls.Rename(held.tempPath, destination.path);
    held.tempPath.clear();
    // The rename has put the new content in place: the rewrite has succeeded. Flushing the folder
    // only helps the rename survive a power cut, and some file systems cannot do it; reporting its
    // failure would invite a retry that converts the text a second time.
    Attempt([&] { calls.SyncFolder(destination.folder); });
}
