#pragma once

#include "base/Random.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

// The operating-system calls a file rewrite makes, one method per call. Each throws Failure with
// the errno number the system reported. They are virtual so that tests can make any one of them
// fail; the rewrite itself never calls the system directly. The program makes one and hands it on.
class FileCalls
{
public:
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
    // Creates a new file, mode 0600, for writing; an existing name fails with EEXIST.
    virtual int CreateExclusive(const QByteArray &path);
    // Up to size bytes; 0 at the end of the file.
    virtual std::size_t Read(int fd, char *buffer, std::size_t size);
    // All of the bytes.
    virtual void Write(int fd, const char *data, std::size_t size);
    // Asks the system to start writing a range to disk now; a hint whose failure a later Sync reports.
    virtual void StartWriteback(int fd, off_t offset, off_t length) noexcept;
    virtual void Sync(int fd);
    virtual void ChangeOwner(int fd, uid_t owner, gid_t group);
    virtual void ChangeMode(int fd, mode_t mode);
    virtual void Close(int fd);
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
    RandomGenerator generator_;
};
