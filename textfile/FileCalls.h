#pragma once

#include "base/Random.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <optional>

// The operating-system calls a file rewrite makes, one method per call. Each throws Failure with
// the errno number the system reported. They are virtual so that tests can make any one of them
// fail; the rewrite itself never calls the system directly. The program makes one and hands it on.
class FileCalls
{
public:
    // Whether a temporary file may stay unnamed until the end (O_TMPFILE). Named takes everywhere the
    // way of the file systems that have no unnamed files.
    enum class TemporaryFiles { UnnamedWherePossible, Named };

    explicit FileCalls(TemporaryFiles temporaryFiles = TemporaryFiles::UnnamedWherePossible)
        : temporaryFiles_(temporaryFiles)
    {
    }
    virtual ~FileCalls() = default;

    // The absolute path with every symbolic link resolved.
    virtual QByteArray RealPath(const QByteArray &path);
    // Follows symbolic links.
    virtual struct stat Status(const QByteArray &path);
    // Fails with EACCES when the process may not write to the file.
    virtual void CheckWritable(const QByteArray &path);
    // Opens for reading without following a final symbolic link and without blocking on a pipe.
    virtual int OpenForReading(const QByteArray &path);
    virtual struct stat FileStatus(int fd);
    // Creates the temporary file that is to become `path`, mode 0600, for writing. Where the folder's
    // file system allows it the file has no name until GiveName, so that nothing is left behind when
    // the program ends before; elsewhere it is created under `path`, and a name that is taken fails
    // with EEXIST.
    virtual int CreateExclusive(const QByteArray &path);
    // Gives a file from CreateExclusive that has no name yet the name `path`; EEXIST when it is taken.
    virtual void GiveName(int fd, const QByteArray &path);
    // Up to size bytes; 0 at the end of the file.
    virtual std::size_t Read(int fd, char *buffer, std::size_t size);
    // All of the bytes.
    virtual void Write(int fd, const char *data, std::size_t size);
    // Asks the system to start writing a range to disk now; a hint whose failure a later Sync reports.
    virtual void StartWriteback(int fd, off_t offset, off_t length) noexcept;
    // Waits until a range is on the disk.
    virtual void AwaitWriteback(int fd, off_t offset, off_t length);
    virtual void Sync(int fd);
    virtual void ChangeOwner(int fd, uid_t owner, gid_t group);
    virtual void ChangeMode(int fd, mode_t mode);
    // The names of the file's extended attributes, access control lists included; none where the
    // file system has none.
    virtual QByteArrayList AttributeNames(int fd);
    // The value of one, or nothing when the file lacks it.
    virtual std::optional<QByteArray> Attribute(int fd, const QByteArray &name);
    virtual void SetAttribute(int fd, const QByteArray &name, const QByteArray &value);
    virtual void RemoveAttribute(int fd, const QByteArray &name);
    // An exclusive advisory lock, released when the file is closed; EWOULDBLOCK when another holds it.
    virtual void Lock(int fd);
    virtual void Close(int fd);
    // Closes a file whose content is not wanted, without waiting while the system frees its space
    // (a fraction of a second for every gigabyte): that is done on a thread of its own.
    virtual void Discard(int fd) noexcept;
    virtual void Rename(const QByteArray &from, const QByteArray &to);
    virtual void Remove(const QByteArray &path) noexcept;
    // Flushes a folder's entries, so that a rename in it survives a power cut.
    virtual void SyncFolder(const QByteArray &path);
    // The permission bits the process leaves off new files.
    virtual mode_t CreationMask();

    // A name for a new temporary file.
    virtual QString TempName();
    // Waits a moment, long enough for TempName to give a new name.
    virtual void WaitForNewName();

private:
    TemporaryFiles temporaryFiles_;
    RandomGenerator generator_;
};

// The folder part of a path: "." for a bare name.
QByteArray FolderOf(const QByteArray &path);

// Makes a write beyond the file-size limit (ulimit -f) fail with EFBIG instead of ending the process
// with SIGXFSZ. The setting is the whole process's: call it once at the start.
void IgnoreFileSizeSignal();
