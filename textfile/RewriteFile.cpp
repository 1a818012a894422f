#include "textfile/RewriteFile.h"

#include "base/ErrorText.h"
#include "base/Failure.h"
#include "base/RegularFile.h"
#include "textfile/FileCalls.h"
#include "textfile/StreamReplacer.h"
#include "textfile/TextEncoding.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

namespace {

// How many fresh names the temporary file is offered before the rewrite gives up.
constexpr int TempNameTries = 100;
// Output handed to the disk early, so that the final flush has little left to do.
constexpr off_t WritebackStep = 8 << 20;
// How far the output may run ahead of the disk: a bar of progress then tells what is done, and a
// stop or the final flush waits for little. On a disk that keeps up the wait costs nothing.
constexpr off_t WritebackLag = 4 * WritebackStep;
// The refusal when another writer changed the file while it was rewritten: "Device or resource busy".
constexpr int ChangedMeanwhile = EBUSY;

QByteArray InFolder(const QByteArray &folder, const QByteArray &name)
{
    return folder + (folder.endsWith('/') ? "" : "/") + name;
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
// and the temporary file removed: its name at once, its content in the background, so that a
// rewrite that fails or is stopped returns at once, however much it has written.
class Held
{
public:
    explicit Held(FileCalls &calls) : calls_(calls) {}
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;
    ~Held()
    {
        if (!tempPath.isEmpty())
            calls_.Remove(tempPath);
        if (temp != -1)
            calls_.Discard(temp);
        for (int *fd : {&input, &replaced}) {
            if (*fd != -1)
                Attempt([&] { calls_.Close(*fd); });
        }
    }

    void Close(int &fd)
    {
        const int closing = fd;
        fd = -1;
        calls_.Close(closing);
    }

    int input = -1;
    int temp = -1;
    // An existing output file, read for the attributes the result takes over.
    int replaced = -1;
    // Empty while the temporary file has no name.
    QByteArray tempPath;

private:
    FileCalls &calls_;
};

// Errors a file system gives for a name it will not take, where another name may do.
bool NameRefused(int number)
{
    return number == EEXIST || number == EINVAL || number == EILSEQ || number == ENOENT || number == EPERM;
}

// Hands fresh temporary names in the folder to `use` until it takes one; returns the path it took.
template <typename Use>
QByteArray WithFreshName(const QByteArray &folder, FileCalls &calls, Use &&use)
{
    QString previous;
    int refusal = EEXIST;
    for (int tries = 0; tries < TempNameTries; ++tries) {
        const QString name = calls.TempName();
        if (name == previous) {
            calls.WaitForNewName();
            continue;
        }
        previous = name;
        const QByteArray path = InFolder(folder, QFile::encodeName(name));
        try {
            use(path);
            return path;
        } catch (const Failure &failure) {
            if (!NameRefused(failure.Number()))
                throw;
            refusal = failure.Number();
        }
    }
    throw Failure(refusal);
}

void CreateTemp(Held &held, const QByteArray &folder, FileCalls &calls)
{
    const QByteArray path = WithFreshName(folder, calls, [&](const QByteArray &path) {
        held.temp = calls.CreateExclusive(path);
    });
    // An unnamed file gets its name only at the end (NameTemp), so that a crash leaves nothing.
    if (calls.FileStatus(held.temp).st_nlink > 0)
        held.tempPath = path;
}

void NameTemp(Held &held, const QByteArray &folder, FileCalls &calls)
{
    if (held.tempPath.isEmpty())
        held.tempPath = WithFreshName(folder, calls, [&](const QByteArray &path) { calls.GiveName(held.temp, path); });
}

// Writes the output to the temporary file, asking the system now and then to start on the disk
// and waiting for what it started some steps before.
class TempSink : public ByteSink
{
public:
    TempSink(std::size_t capacity, int fd, FileCalls &calls) : ByteSink(capacity), fd_(fd), calls_(calls) {}

protected:
    void Drain(const char *data, std::size_t size) override
    {
        calls_.Write(fd_, data, size);
        written_ += static_cast<off_t>(size);
        if (written_ - startedOn_ >= WritebackStep) {
            calls_.StartWriteback(fd_, startedOn_, written_ - startedOn_);
            startedOn_ = written_;
            if (startedOn_ - onDisk_ > WritebackLag) {
                const off_t awaited = startedOn_ - WritebackLag;
                calls_.AwaitWriteback(fd_, onDisk_, awaited - onDisk_);
                onDisk_ = awaited;
            }
        }
    }

private:
    int fd_;
    FileCalls &calls_;
    off_t written_ = 0;
    off_t startedOn_ = 0;
    off_t onDisk_ = 0;
};

// Asks the caller whether to go on; a stop fails the rewrite like any failing step.
class Progress
{
public:
    Progress(const RewriteProgress &progress, off_t total) : progress_(progress), total_(total) {}

    void Tell(std::int64_t done) const
    {
        if (progress_ && !progress_(done, total_))
            throw Failure(ECANCELED);
    }
    void TellDone() const { Tell(total_); }

private:
    const RewriteProgress &progress_;
    std::int64_t total_;
};

// Reads until the buffer holds at least `wanted` bytes or the file ends; returns the bytes held and
// whether the end was reached.
std::pair<std::size_t, bool> ReadAtLeast(FileCalls &calls, int fd, char *buffer, std::size_t capacity,
                                         std::size_t wanted)
{
    std::size_t held = 0;
    while (held < wanted) {
        const std::size_t got = calls.Read(fd, buffer + held, capacity - held);
        if (got == 0)
            return {held, true};
        held += got;
    }
    return {held, false};
}

void CopyReplacing(Held &held, const QString &find, const QString &replace, FileCalls &calls, std::size_t bufferSize,
                   const Progress &progress)
{
    // Room for one piece and for the start of an occurrence carried over from the piece before, at
    // up to four bytes a character.
    const std::size_t carryRoom = 4 * static_cast<std::size_t>(find.size()) + 4;
    std::vector<char> buffer(bufferSize + carryRoom);
    TempSink out(bufferSize, held.temp, calls);

    auto [size, atEnd] = ReadAtLeast(calls, held.input, buffer.data(), buffer.size(), bufferSize);
    const TextEncoding encoding = EncodingOf(buffer.data(), size, atEnd);
    const StreamReplacer replacer(Encoded(find, encoding), Encoded(replace, encoding), UnitSize(encoding));
    std::int64_t bytesRead = static_cast<std::int64_t>(size);
    for (;;) {
        const std::size_t settled = replacer.Scan(buffer.data(), size, atEnd, out);
        if (atEnd)
            break;
        progress.Tell(bytesRead);
        const std::size_t carried = size - settled;
        std::memmove(buffer.data(), buffer.data() + settled, carried);
        const std::size_t got = calls.Read(held.input, buffer.data() + carried, bufferSize);
        bytesRead += static_cast<std::int64_t>(got);
        size = carried + got;
        atEnd = got == 0;
    }
    out.Flush();
}

// The extended attributes of the original, access control lists included, and none other.
void KeepAttributes(int original, int temp, FileCalls &calls)
{
    std::vector<std::pair<QByteArray, QByteArray>> kept;
    for (const QByteArray &name : calls.AttributeNames(original)) {
        if (std::optional<QByteArray> value = calls.Attribute(original, name))
            kept.emplace_back(name, std::move(*value));
    }
    // A new file can inherit attributes, such as the folder's default access control list.
    for (const QByteArray &name : calls.AttributeNames(temp)) {
        if (std::none_of(kept.begin(), kept.end(), [&](const auto &attribute) { return attribute.first == name; }))
            calls.RemoveAttribute(temp, name);
    }
    for (const auto &[name, value] : kept) {
        if (calls.Attribute(temp, name) != value)
            calls.SetAttribute(temp, name, value);
    }
}

// Runs a step; its failure is told as `reason`, which names the library's text of the number as %1.
template <typename Step>
void Described(const QString &reason, Step &&step)
{
    try {
        step();
    } catch (const Failure &failure) {
        throw Failure(failure.Number(), reason.arg(FailureDescription(failure)));
    }
}

// Gives the temporary file everything of the original but its content: owner and group, extended
// attributes, mode. What cannot be given fails the rewrite with the system's reason (EPERM for an
// owner or group the process may not give), before the original is touched.
//
// A change is asked for only where it changes something: some file systems (network mounts among
// them) refuse every change of mode or owner, even one to what the file already has. The owner goes
// first, as a change of owner clears the set-user-ID bits and file capabilities; an access control
// list sets the group bits of the mode to its mask, which the mode then has already.
void KeepRights(const Destination &destination, int original, int temp, FileCalls &calls)
{
    if (destination.owner) {
        // Plain names: clang 14 cannot capture structured bindings in a lambda.
        const uid_t owner = destination.owner->first;
        const gid_t group = destination.owner->second;
        const struct stat status = calls.FileStatus(temp);
        if (status.st_uid != owner || status.st_gid != group)
            Described(QCoreApplication::translate("RewriteFile", "The file's owner and group cannot be kept (%1)."),
                      [&] { calls.ChangeOwner(temp, owner, group); });
    }
    if (original != -1)
        Described(QCoreApplication::translate(
                      "RewriteFile", "The file's access control list or extended attributes cannot be kept (%1)."),
                  [&] { KeepAttributes(original, temp, calls); });
    if ((calls.FileStatus(temp).st_mode & 07777) != destination.mode)
        calls.ChangeMode(temp, destination.mode);
}

Failure ChangedMeanwhileFailure()
{
    return Failure(ChangedMeanwhile,
                   QCoreApplication::translate("RewriteFile", "Another program changed the file while it was being "
                                                              "rewritten; it is left as that program left it."));
}

bool SameTime(const struct timespec &a, const struct timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Refuses when the original is no longer the file that was read, as it was read: the rename would
// throw away what another writer put into it. Another rewrite of ours holds the lock from its own
// check to its rename, so that two rewrites never both pass the check and then both rename.
void RequireUnchanged(int input, const QByteArray &path, const struct stat &read, FileCalls &calls)
{
    try {
        calls.Lock(input);
    } catch (const Failure &failure) {
        if (failure.Number() == EWOULDBLOCK)
            throw ChangedMeanwhileFailure();
        // A file system without locks: the check alone.
    }
    const struct stat now = calls.Status(path);
    if (now.st_dev != read.st_dev || now.st_ino != read.st_ino || now.st_size != read.st_size
        || !SameTime(now.st_mtim, read.st_mtim) || !SameTime(now.st_ctim, read.st_ctim))
        throw ChangedMeanwhileFailure();
}

} // namespace

void RewriteFile(const QString &sFile, const QString &sOutFile, const QString &sFind, const QString &sReplace,
                 FileCalls &calls, std::size_t bufferSize, const RewriteProgress &rewriteProgress)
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

    const bool inPlace = sOutFile.isEmpty();
    Destination destination;
    if (inPlace) {
        calls.CheckWritable(source);
        destination = ExistingDestination(source, sourceStatus);
    } else {
        destination = OutputDestination(QFile::encodeName(sOutFile), calls);
        if (destination.owner)
            held.replaced = calls.OpenForReading(destination.path);
    }

    const Progress progress(rewriteProgress, sourceStatus.st_size);
    CreateTemp(held, destination.folder, calls);
    CopyReplacing(held, find, replace, calls, bufferSize, progress);
    KeepRights(destination, inPlace ? held.input : held.replaced, held.temp, calls);
    calls.Sync(held.temp);
    // The last moment a stop is heeded: the flush may have taken a while.
    progress.TellDone();
    NameTemp(held, destination.folder, calls);
    held.Close(held.temp);
    // As late as can be: what another writer does between the check and the rename is still lost.
    if (inPlace)
        RequireUnchanged(held.input, source, sourceStatus, calls);

    calls.Rename(held.tempPath, destination.path);
    held.tempPath.clear();
    // The rename has put the new content in place: the rewrite has succeeded. Closing the original
    // (which releases the lock) and flushing the folder cannot undo that, and some file systems cannot
    // flush a folder; reporting such a failure would invite a retry that converts the text twice.
    Attempt([&] { held.Close(held.input); });
    if (held.replaced != -1)
        Attempt([&] { held.Close(held.replaced); });
    Attempt([&] { calls.SyncFolder(destination.folder); });
}

QString UnexpectedErrorText(const Failure &failure)
{
    return QCoreApplication::translate("RewriteFile", "Unexpected Error (Error #%1): %2")
        .arg(QString::number(failure.Number()), FailureDescription(failure));
}
