#include "base/Failure.h"
#include "tests/textfile/Scratch.h"
#include "textfile/FileCalls.h"
#include "textfile/RewriteFile.h"

#include <QtTest>

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const QByteArray LF = "\n";
const QByteArray CRLF = "\r\n";
const QByteArray CRCRLF = "\r\r\n";

// The names the temporary file can have.
const QRegularExpression TempNamePattern(QStringLiteral("^[0-9A-Za-y\\[\\\\\\]^_`]{8}\\.tmp$"));

// Takes the temporary names from a list, and counts the waits for a new one.
class ListedNames : public FileCalls
{
public:
    QStringList names;
    int waits = 0;

    QString TempName() override { return names.size() > 1 ? names.takeFirst() : names.constFirst(); }
    void WaitForNewName() override { ++waits; }
};

struct stat StatusOf(const QString &path, bool followLinks = true)
{
    struct stat status {};
    const QByteArray name = QFile::encodeName(path);
    if ((followLinks ? ::stat(name.constData(), &status) : ::lstat(name.constData(), &status)) != 0)
        qFatal("cannot stat %s", name.constData());
    return status;
}

} // namespace

class RewriteFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void byteCases_data();
    void byteCases();
    void anyCutOfTheStreamGivesTheSameBytes_data();
    void anyCutOfTheStreamGivesTheSameBytes();
    void modeAndOwnerKept();
    void symbolicLinkStaysALink();
    void hardLinkKeepsTheOldContent();
    void takenTemporaryNamesAreNeverTouched();
    void outputFile();
    void killedAtAnyMomentLeavesOldOrNewContent();

private:
    QString Path(const QString &name) const { return dir_->filePath(name); }

    std::unique_ptr<QTemporaryDir> dir_;
    FileCalls files_;
};

void RewriteFileTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void RewriteFileTest::byteCases_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<int>("bufferSize");
    QTest::addColumn<QByteArray>("after");

    const QString lf = QStringLiteral("\n"), crlf = QStringLiteral("\r\n"), crcrlf = QStringLiteral("\r\r\n");
    const int big = int(RewriteBufferSize);
    QTest::newRow("empty file") << QByteArray() << lf << crlf << big << QByteArray();
    QTest::newRow("no occurrence, nothing appended") << QByteArray("abc") << lf << crlf << big << QByteArray("abc");
    QTest::newRow("LF only") << QByteArray("a\nb\n") << lf << crlf << big << QByteArray("a\r\nb\r\n");
    QTest::newRow("rebuild of CR LF gives CR CR LF") << QByteArray("a\r\nb\r\n") << lf << crlf << big
                                                      << QByteArray("a\r\r\nb\r\r\n");
    QTest::newRow("protect CR LF") << QByteArray("a\r\nb\r\n") << crlf << crcrlf << big << QByteArray("a\r\r\nb\r\r\n");
    QTest::newRow("unprotect CR CR LF") << QByteArray("a\r\r\nb\r\r\n") << crcrlf << crlf << big
                                        << QByteArray("a\r\nb\r\n");
    QTest::newRow("unprotect CR CR CR LF matches from the second CR")
        << QByteArray("\r\r\r\n") << crcrlf << crlf << big << QByteArray("\r\r\n");
    QTest::newRow("lone CR untouched") << QByteArray("a\rb\n") << lf << crlf << big << QByteArray("a\rb\r\n");
    QTest::newRow("no final line break") << QByteArray("a\nb") << lf << crlf << big << QByteArray("a\r\nb");
    QTest::newRow("empty find and replace mean LF and CR LF") << QByteArray("a\nb") << QString() << QString() << big
                                                              << QByteArray("a\r\nb");
    QTest::newRow("inserted text never searched again") << QByteArray("aa") << "a" << "aa" << big << QByteArray("aaaa");
    QTest::newRow("occurrences do not overlap") << QByteArray("aaa") << "aa" << "b" << big << QByteArray("ba");
    QTest::newRow("pattern across the buffer boundary") << QByteArray("abc\r\r\nd") << crcrlf << crlf << 4
                                                        << QByteArray("abc\r\nd");
    QTest::newRow("partial pattern at the end") << QByteArray("abc\r\r") << crcrlf << crlf << 4 << QByteArray("abc\r\r");
    QTest::newRow("high bytes pass through") << QByteArray("\x80\xFF\n\x81") << lf << crlf << big
                                             << QByteArray("\x80\xFF\r\n\x81");
    QTest::newRow("find and replace in the code page") << QByteArray("caf\xE9 \x80") << QString::fromUtf8("é €")
                                                       << "e E" << big << QByteArray("cafe E");
    QTest::newRow("UTF-8 byte-order mark is bytes") << QByteArray("\xEF\xBB\xBFz\n") << lf << crlf << big
                                                    << QByteArray("\xEF\xBB\xBFz\r\n");
    QTest::newRow("UTF-16LE by code units") << QByteArray("\xFF\xFEz\0\n\0", 6) << lf << crlf << big
                                            << QByteArray("\xFF\xFEz\0\r\0\n\0", 8);
    QTest::newRow("UTF-16BE by code units") << QByteArray("\xFE\xFF\0z\0\n", 6) << lf << crlf << big
                                            << QByteArray("\xFE\xFF\0z\0\r\0\n", 8);
    QTest::newRow("UTF-16LE bytes of LF across two units are no LF")
        << QByteArray("\xFF\xFE\0\n\0\0", 6) << lf << crlf << big << QByteArray("\xFF\xFE\0\n\0\0", 6);
    QTest::newRow("UTF-16LE unit across the buffer boundary") << QByteArray("\xFF\xFEz\0\n\0\n\0", 8) << lf << crlf << 3
                                                              << QByteArray("\xFF\xFEz\0\r\0\n\0\r\0\n\0", 12);
    QTest::newRow("UTF-16LE odd last byte kept") << QByteArray("\xFF\xFE\n\0A", 5) << lf << crlf << big
                                                 << QByteArray("\xFF\xFE\r\0\n\0A", 7);
}

void RewriteFileTest::byteCases()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, find);
    QFETCH(QString, replace);
    QFETCH(int, bufferSize);
    QFETCH(QByteArray, after);

    const QString file = Path(QStringLiteral("text.txt"));
    WriteBytes(file, before);
    RewriteFile(file, QString(), find, replace, files_, std::size_t(bufferSize));
    QCOMPARE(ReadBytes(file), after);
    QCOMPARE(Entries(dir_->path()), QStringList{QStringLiteral("text.txt")});
}

void RewriteFileTest::anyCutOfTheStreamGivesTheSameBytes_data()
{
    QTest::addColumn<bool>("utf16");
    QTest::newRow("bytes") << false;
    QTest::newRow("UTF-16LE") << true;
}

void RewriteFileTest::anyCutOfTheStreamGivesTheSameBytes()
{
    QFETCH(bool, utf16);
    // Texts made of line-break characters, and of units whose bytes look like them, cut into pieces of
    // every small size; the whole-text replacement is the reference.
    const QStringList patterns = {QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r\r\n"),
                                  QStringLiteral("\r")};
    const QString alphabet = utf16 ? QStringLiteral("\r\n\u0A0D\u0D0Aa") : QStringLiteral("\r\na");
    QRandomGenerator random(20261215);
    const QString file = Path(QStringLiteral("text.txt"));
    for (int round = 0; round < 150; ++round) {
        QString text;
        for (int length = int(random.bounded(40)); length > 0; --length)
            text += alphabet[random.bounded(int(alphabet.size()))];
        const QString find = patterns[random.bounded(int(patterns.size()))];
        const QString replace = patterns[random.bounded(int(patterns.size()))];
        const auto bytesOf = [utf16](const QString &t) {
            return utf16 ? QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(t.utf16()), t.size() * 2)
                         : t.toLatin1();
        };
        const std::size_t bufferSize = 1 + random.bounded(9);
        WriteBytes(file, bytesOf(text));
        RewriteFile(file, QString(), find, replace, files_, bufferSize);
        QCOMPARE(ReadBytes(file), bytesOf(QString(text).replace(find, replace)));
    }
}

void RewriteFileTest::modeAndOwnerKept()
{
    const QString file = Path(QStringLiteral("script.sh"));
    WriteBytes(file, "echo\n");
    const QByteArray name = QFile::encodeName(file);
    QCOMPARE(::chmod(name.constData(), 02751), 0);
    // Only root can give the file to someone else; anyone else sees the owner kept as it is.
    const bool root = ::geteuid() == 0;
    if (root)
        QCOMPARE(::chown(name.constData(), 1234, 2345), 0);
    const struct stat before = StatusOf(file);

    RewriteFile(file, QString(), QString(), QString(), files_);

    const struct stat after = StatusOf(file);
    QCOMPARE(ReadBytes(file), QByteArray("echo\r\n"));
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QVERIFY(after.st_ino != before.st_ino);
}

void RewriteFileTest::symbolicLinkStaysALink()
{
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("real")));
    const QString target = Path(QStringLiteral("real/text.txt"));
    const QString link = Path(QStringLiteral("link.txt"));
    WriteBytes(target, "a\nb\n");
    QVERIFY(QFile::link(QStringLiteral("real/text.txt"), link));

    RewriteFile(link, QString(), QString(), QString(), files_);

    QVERIFY(S_ISLNK(StatusOf(link, false).st_mode));
    QCOMPARE(QFile::symLinkTarget(link), target);
    QCOMPARE(ReadBytes(target), QByteArray("a\r\nb\r\n"));
    QCOMPARE(Entries(dir_->path()), (QStringList{QStringLiteral("link.txt"), QStringLiteral("real")}));
    QCOMPARE(Entries(Path(QStringLiteral("real"))), QStringList{QStringLiteral("text.txt")});
}

void RewriteFileTest::hardLinkKeepsTheOldContent()
{
    // The new content is a new file renamed over the path: another name of the old file still
    // reaches the old content, as with any rewrite by rename.
    const QString file = Path(QStringLiteral("text.txt"));
    const QString other = Path(QStringLiteral("other.txt"));
    WriteBytes(file, "a\n");
    QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(other).constData()), 0);

    RewriteFile(file, QString(), QString(), QString(), files_);

    QCOMPARE(ReadBytes(file), QByteArray("a\r\n"));
    QCOMPARE(ReadBytes(other), QByteArray("a\n"));
    QCOMPARE(StatusOf(file).st_nlink, nlink_t(1));
    QCOMPARE(StatusOf(other).st_nlink, nlink_t(1));
}

void RewriteFileTest::takenTemporaryNamesAreNeverTouched()
{
    const QString file = Path(QStringLiteral("text.txt"));
    WriteBytes(file, "a\n");
    WriteBytes(Path(QStringLiteral("AAAAAAAA.tmp")), "someone's file");

    // A taken name is passed over for a fresh one.
    ListedNames fresh;
    fresh.names = {QStringLiteral("AAAAAAAA.tmp"), QStringLiteral("BBBBBBBB.tmp")};
    RewriteFile(file, QString(), QString(), QString(), fresh);
    QCOMPARE(ReadBytes(file), QByteArray("a\r\n"));
    QCOMPARE(ReadBytes(Path(QStringLiteral("AAAAAAAA.tmp"))), QByteArray("someone's file"));
    QCOMPARE(Entries(dir_->path()), (QStringList{QStringLiteral("AAAAAAAA.tmp"), QStringLiteral("text.txt")}));

    // A clock that never moves on gives the same name again: the rewrite waits for a new one a
    // bounded number of times, then gives up.
    ListedNames stuck;
    stuck.names = {QStringLiteral("AAAAAAAA.tmp")};
    try {
        RewriteFile(file, QString(), QString(), QString(), stuck);
        QFAIL("a rewrite without a free name succeeded");
    } catch (const Failure &failure) {
        QCOMPARE(failure.Number(), EEXIST);
    }
    QVERIFY(stuck.waits > 0 && stuck.waits < 1000);
    QCOMPARE(ReadBytes(file), QByteArray("a\r\n"));
    QCOMPARE(ReadBytes(Path(QStringLiteral("AAAAAAAA.tmp"))), QByteArray("someone's file"));
    QCOMPARE(Entries(dir_->path()), (QStringList{QStringLiteral("AAAAAAAA.tmp"), QStringLiteral("text.txt")}));
}

void RewriteFileTest::outputFile()
{
    const QString file = Path(QStringLiteral("in.txt"));
    WriteBytes(file, "a\nb");

    // A new output file gets the mode new files get; the input stays as it was.
    const QString fresh = Path(QStringLiteral("new.txt"));
    const mode_t mask = ::umask(027);
    RewriteFile(file, fresh, QString(), QString(), files_);
    ::umask(mask);
    QCOMPARE(ReadBytes(fresh), QByteArray("a\r\nb"));
    QCOMPARE(StatusOf(fresh).st_mode & 07777, mode_t(0640));
    QCOMPARE(ReadBytes(file), QByteArray("a\nb"));

    // An existing output file is replaced whole and keeps its mode.
    const QString existing = Path(QStringLiteral("old.txt"));
    WriteBytes(existing, "a much longer earlier content");
    QCOMPARE(::chmod(QFile::encodeName(existing).constData(), 0604), 0);
    RewriteFile(file, existing, QStringLiteral("b"), QStringLiteral("c"), files_);
    QCOMPARE(ReadBytes(existing), QByteArray("a\nc"));
    QCOMPARE(StatusOf(existing).st_mode & 07777, mode_t(0604));

    // An output in a missing folder fails before anything is created.
    try {
        RewriteFile(file, Path(QStringLiteral("missing/out.txt")), QString(), QString(), files_);
        QFAIL("writing into a missing folder succeeded");
    } catch (const Failure &failure) {
        QCOMPARE(failure.Number(), ENOENT);
    }
    QCOMPARE(Entries(dir_->path()),
             (QStringList{QStringLiteral("in.txt"), QStringLiteral("new.txt"), QStringLiteral("old.txt")}));
}

void RewriteFileTest::killedAtAnyMomentLeavesOldOrNewContent()
{
    const QString file = Path(QStringLiteral("large.txt"));
    const QByteArray before = TextOfLines(24 << 20);
    const QByteArray after = QByteArray(before).replace(LF, CRLF);
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    const QByteArray name = QFile::encodeName(file);
    char *argv[] = {const_cast<char *>(program.constData()), const_cast<char *>("--rewrite"),
                    const_cast<char *>(name.constData()), nullptr};
    const auto spawn = [&] {
        pid_t child = 0;
        if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv, environ) != 0)
            qFatal("cannot start the rewriting child");
        return child;
    };

    // One undisturbed run tells how long a rewrite takes.
    WriteBytes(file, before);
    const auto started = std::chrono::steady_clock::now();
    int status = 0;
    QCOMPARE(::waitpid(spawn(), &status, 0) > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
    const auto duration = std::chrono::steady_clock::now() - started;
    QVERIFY(ReadBytes(file) == after);

    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u, one rewrite takes %lld ms", seed,
          qlonglong(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count()));
    QRandomGenerator random(seed);
    int leftovers = 0;
    int rewritten = 0;
    for (int kill = 0; kill < 30; ++kill) {
        WriteBytes(file, before);
        const pid_t child = spawn();
        std::this_thread::sleep_for(duration * random.bounded(1.1));
        ::kill(child, SIGKILL);
        QCOMPARE(::waitpid(child, &status, 0), child);

        const QByteArray now = ReadBytes(file);
        QVERIFY2(now == before || now == after, "the file holds neither its old nor its new content");
        rewritten += now == after;
        for (const QString &entry : Entries(dir_->path())) {
            if (entry == QStringLiteral("large.txt"))
                continue;
            QVERIFY2(TempNamePattern.match(entry).hasMatch(), qPrintable(entry));
            QVERIFY(QFile::remove(Path(entry)));
            ++leftovers;
        }
    }
    qInfo("30 kills: %d left the new content, %d a temporary file", rewritten, leftovers);
    // Some kills must have struck in the middle of a rewrite, or the test proved nothing.
    QVERIFY(leftovers > 0);
}

int main(int argc, char *argv[])
{
    // The child of the crash test: one rewrite of LF to CR LF, as the window's Rebuild does.
    if (argc == 3 && qstrcmp(argv[1], "--rewrite") == 0) {
        try {
            FileCalls files;
            RewriteFile(QFile::decodeName(argv[2]), QString(), QString(), QString(), files);
            return 0;
        } catch (const Failure &failure) {
            return failure.Number();
        }
    }
    QCoreApplication app(argc, argv);
    RewriteFileTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "RewriteFileTest.moc"
