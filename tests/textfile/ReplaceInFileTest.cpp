/*
 * Checks how ReplaceInFile reports a rewrite that cannot be done, calling it with empty find and
 * replace texts on a file in a fresh temporary folder. Each test then reads the dialogs
 * ScriptedDialogs recorded in asked, and checks the file's bytes and the folder's entries.
 * FailingCalls makes one chosen system step fail with a chosen error number, so each stage of the
 * rewrite can be broken in turn. Other tests use real folders, pipes, links, ownership and a tiny
 * tmpfs. Wherever a message is shown, the file must keep its old bytes and no temporary file may
 * remain beside it.
 */
#include "base/Failure.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/textfile/Scratch.h"
#include "textfile/FileCalls.h"
#include "textfile/ReplaceInFile.h"

#include <QtTest>

#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Fails the n-th call of one step with an error number; every other call goes to the system.
class FailingCalls : public FileCalls
{
public:
    FailingCalls(QString step, int call, int error) : step_(std::move(step)), call_(call), error_(error) {}

    // The comma operator runs Fail first, so when it throws the system call is never made;
    // otherwise the real call's result is returned.
    int OpenForReading(const QByteArray &path) override { return Fail("open"), FileCalls::OpenForReading(path); }
    int CreateExclusive(const QByteArray &path) override { return Fail("create"), FileCalls::CreateExclusive(path); }
    std::size_t Read(int fd, char *buffer, std::size_t size) override
    {
        return Fail("read"), FileCalls::Read(fd, buffer, size);
    }
    void Write(int fd, const char *data, std::size_t size) override
    {
        Fail("write");
        FileCalls::Write(fd, data, size);
    }
    void Sync(int fd) override
    {
        Fail("fsync");
        FileCalls::Sync(fd);
    }
    void ChangeOwner(int fd, uid_t owner, gid_t group) override
    {
        Fail("chown");
        FileCalls::ChangeOwner(fd, owner, group);
    }
    void ChangeMode(int fd, mode_t mode) override
    {
        Fail("chmod");
        FileCalls::ChangeMode(fd, mode);
    }
    void Close(int fd) override
    {
        // The descriptor is closed before Fail may throw, so an injected close failure still
        // leaves it released.
        FileCalls::Close(fd);
        Fail("close");
    }
    void Rename(const QByteArray &from, const QByteArray &to) override
    {
        Fail("rename");
        FileCalls::Rename(from, to);
    }
    void SyncFolder(const QByteArray &path) override
    {
        Fail("folder sync");
        FileCalls::SyncFolder(path);
    }

private:
    // Only calls of the chosen step are counted, because && skips the increment otherwise. With
    // call_ 3 for read, two reads go through and the third throws; every later call of that step
    // passes to the system again.
    void Fail(const char *step)
    {
        if (step_ == QLatin1String(step) && ++calls_ == call_)
            throw Failure(error_);
    }

    QString step_;
    int call_;
    int error_;
    int calls_ = 0;
};

} // namespace

class ReplaceInFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void injectedFailures_data();
    void injectedFailures();
    void modeAndOwnerChangedOnlyWhereNeeded_data();
    void modeAndOwnerChangedOnlyWhereNeeded();
    void pathsThatCannotBeRewritten_data();
    void pathsThatCannotBeRewritten();
    void fullDisk();

private:
    QString Path(const QString &name) const { return dir_->filePath(name); }

    std::unique_ptr<QTemporaryDir> dir_;
    ScriptedDialogs dialogs_;
    FileCalls files_;
};

// Runs before each test function: the new QTemporaryDir replaces the old one, whose destructor
// removes the previous folder with its contents, and dialogs recorded by the previous test are
// forgotten.
void ReplaceInFileTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    dialogs_.asked.clear();
}

void ReplaceInFileTest::injectedFailures_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("rewritten");

    // Each row gives the step to fail, which call of it, the error number, the exact message box
    // text and whether the file must end up rewritten.
    QTest::newRow("open") << "open" << 1 << EACCES << "Unexpected Error (Error #13): Permission denied" << false;
    QTest::newRow("create") << "create" << 1 << EACCES << "Unexpected Error (Error #13): Permission denied" << false;
    QTest::newRow("first read") << "read" << 1 << EIO << "Unexpected Error (Error #5): Input/output error" << false;
    // The third read comes only after earlier buffers were written out, so this row checks that
    // partial output is thrown away.
    QTest::newRow("read after some output") << "read" << 3 << EIO << "Unexpected Error (Error #5): Input/output error"
                                            << false;
    QTest::newRow("first write") << "write" << 1 << ENOSPC << "Unexpected Error (Error #28): No space left on device"
                                 << false;
    QTest::newRow("later write") << "write" << 2 << EDQUOT << "Unexpected Error (Error #122): Disk quota exceeded"
                                 << false;
    QTest::newRow("fsync") << "fsync" << 1 << EIO << "Unexpected Error (Error #5): Input/output error" << false;
    QTest::newRow("close of the temporary file") << "close" << 1 << EIO
                                                 << "Unexpected Error (Error #5): Input/output error" << false;
    QTest::newRow("rename") << "rename" << 1 << EXDEV << "Unexpected Error (Error #18): Invalid cross-device link"
                            << false;
    // Once the rename has happened the new content stands: no message, which would invite a second
    // conversion.
    QTest::newRow("folder sync after the rename") << "folder sync" << 1 << EIO << "" << true;
}

void ReplaceInFileTest::injectedFailures()
{
    QFETCH(QString, step);
    QFETCH(int, call);
    QFETCH(int, error);
    QFETCH(QString, message);
    QFETCH(bool, rewritten);

    // Three buffers' worth, so that a later read or write fails with part of the output written.
    const QString file = Path(QStringLiteral("text.txt"));
    const QByteArray before = TextOfLines(3 << 20);
    WriteBytes(file, before);
    FailingCalls calls(step, call, error);

    // With these empty texts the expected result of a rewrite that stands is each LF turned into
    // CR LF, as the rewritten row's expected bytes show.
    ReplaceInFile(dialogs_, nullptr, file, QString(), QString(), QString(), calls);

    // Exactly one message box on failure and none on success; its kind, title and icon do not
    // depend on the error.
    QCOMPARE(dialogs_.asked.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(dialogs_.asked[0].kind, QStringLiteral("MsgBox"));
        QCOMPARE(dialogs_.asked[0].text, message);
        QCOMPARE(dialogs_.asked[0].title, QStringLiteral("Zelmora"));
        QCOMPARE(dialogs_.asked[0].icon, MsgIcon::None);
    }
    QVERIFY(ReadBytes(file) == (rewritten ? QByteArray(before).replace("\n", "\r\n") : before));
    // The folder must hold only the original afterwards: no temporary file survives any of the
    // failures.
    QCOMPARE(Entries(dir_->path()), QStringList{QStringLiteral("text.txt")});
}

void ReplaceInFileTest::modeAndOwnerChangedOnlyWhereNeeded_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("anotherOwner");
    QTest::addColumn<QString>("message");

    // The temporary file starts with mode 0600, owned by this process.
    QTest::newRow("chmod refused, mode already right") << "chmod" << EPERM << 0600 << false << "";
    QTest::newRow("chmod refused, mode differs") << "chmod" << EPERM << 0644 << false
                                                 << "Unexpected Error (Error #1): Operation not permitted";
    QTest::newRow("chown failing, owner and group already right") << "chown" << EIO << 0600 << false << "";
    // chown must succeed only where the owner or group differs, and its failure gets its own
    // wording with the error text in brackets.
    QTest::newRow("chown failing, another owner") << "chown" << EIO << 0600 << true
                                                  << "Unexpected Error (Error #5): The file's owner and group cannot "
                                                     "be kept (Input/output error).";
}

void ReplaceInFileTest::modeAndOwnerChangedOnlyWhereNeeded()
{
    QFETCH(QString, step);
    QFETCH(int, error);
    QFETCH(int, mode);
    QFETCH(bool, anotherOwner);
    QFETCH(QString, message);

    const QString file = Path(QStringLiteral("text.txt"));
    const QByteArray name = QFile::encodeName(file);
    WriteBytes(file, "a\n");
    QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
    if (anotherOwner) {
        // Root may give the file to anyone; anyone else only to a second group of their own.
        std::vector<gid_t> groups(std::max(::getgroups(0, nullptr), 0));
        groups.resize(std::max(::getgroups(int(groups.size()), groups.data()), 0));
        const auto other = std::find_if(groups.begin(), groups.end(), [](gid_t group) { return group != ::getegid(); });
        if (::geteuid() == 0)
            QCOMPARE(::chown(name.constData(), 1234, 2345), 0);
        else if (other != groups.end())
            QCOMPARE(::chown(name.constData(), uid_t(-1), *other), 0);
        else
            QSKIP("needs root or a second group to give the file another owner");
    }
    // The status taken after the ownership change is the one the rewrite must keep, whether it
    // succeeds or not.
    struct stat before {};
    QCOMPARE(::stat(name.constData(), &before), 0);
    FailingCalls calls(step, 1, error);

    ReplaceInFile(dialogs_, nullptr, file, QString(), QString(), QString(), calls);

    QCOMPARE(dialogs_.asked.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(dialogs_.asked[0].text, message);
    // No message means the file was converted; a message means it kept its single LF line.
    QCOMPARE(ReadBytes(file), QByteArray(message.isEmpty() ? "a\r\n" : "a\n"));
    struct stat after {};
    QCOMPARE(::stat(name.constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(Entries(dir_->path()), QStringList{QStringLiteral("text.txt")});
}

void ReplaceInFileTest::pathsThatCannotBeRewritten_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    // An empty path and a dangling link both end in ENOENT, since the link points at a name that
    // does not exist in the folder.
    QTest::newRow("empty path") << "" << "Unexpected Error (Error #2): No such file or directory";
    QTest::newRow("missing file") << "missing.txt" << "Unexpected Error (Error #2): No such file or directory";
    QTest::newRow("folder") << "folder" << "Unexpected Error (Error #21): Is a directory";
    // Opening a FIFO for reading blocks until a writer appears, so a rewrite that opened the pipe
    // would hang the test; the row expects EOPNOTSUPP instead.
    QTest::newRow("named pipe, never opened") << "pipe" << "Unexpected Error (Error #95): Operation not supported";
    // An absolute path is used as it stands, so this row works on a device outside the temporary
    // folder.
    QTest::newRow("device") << "/dev/null" << "Unexpected Error (Error #95): Operation not supported";
    QTest::newRow("dangling link") << "dangling" << "Unexpected Error (Error #2): No such file or directory";
}

void ReplaceInFileTest::pathsThatCannotBeRewritten()
{
    QFETCH(QString, path);
    QFETCH(QString, message);

    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("folder")));
    QCOMPARE(::mkfifo(QFile::encodeName(Path(QStringLiteral("pipe"))).constData(), 0600), 0);
    QVERIFY(QFile::link(QStringLiteral("nowhere.txt"), Path(QStringLiteral("dangling"))));
    const QStringList before = Entries(dir_->path());
    // Empty and absolute paths pass unchanged; relative ones are placed in the test's folder.
    const QString file = path.isEmpty() || path.startsWith(u'/') ? path : Path(path);

    ReplaceInFile(dialogs_, nullptr, file, QString(), QString(), QString(), files_);

    QCOMPARE(dialogs_.asked.size(), 1);
    QCOMPARE(dialogs_.asked[0].text, message);
    QCOMPARE(dialogs_.asked[0].title, QStringLiteral("Zelmora"));
    // The entries taken before the call must match afterwards, and the folder inside must stay
    // empty, so nothing is created anywhere.
    QCOMPARE(Entries(dir_->path()), before);
    QVERIFY(Entries(Path(QStringLiteral("folder"))).isEmpty());
}

void ReplaceInFileTest::fullDisk()
{
    // A small file system of its own fills up halfway through the rewrite.
    const QByteArray mountPoint = QFile::encodeName(dir_->path());
    // The tmpfs is mounted over the temporary folder itself and capped at one mebibyte by size=1m,
    // so the file and any copy of it live on this small file system until it is unmounted.
    if (::mount("zelmora-test", mountPoint.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m") != 0)
        QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs here (%1); needs root or CAP_SYS_ADMIN")
                             .arg(QString::fromLocal8Bit(strerror(errno)))));
    // The guard unmounts on every way out of the test, including the return of a failed QCOMPARE;
    // MNT_DETACH lets the unmount go ahead even if something still holds the mount open.
    const auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });

    const QString file = Path(QStringLiteral("text.txt"));
    const QByteArray before = TextOfLines(600 << 10);
    WriteBytes(file, before);

    ReplaceInFile(dialogs_, nullptr, file, QString(), QString(), QString(), files_);

    QCOMPARE(dialogs_.asked.size(), 1);
    QCOMPARE(dialogs_.asked[0].text, QStringLiteral("Unexpected Error (Error #28): No space left on device"));
    // After ENOSPC the original must be whole, and the partly written copy must be gone from the
    // small file system.
    QVERIFY(ReadBytes(file) == before);
    QCOMPARE(Entries(dir_->path()), QStringList{QStringLiteral("text.txt")});
}

QTEST_MAIN(ReplaceInFileTest)
#include "ReplaceInFileTest.moc"
