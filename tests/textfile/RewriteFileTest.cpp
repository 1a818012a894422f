/*
 * Exercises RewriteFile, which rewrites a file with find text turned into replace text, from
 * single bytes up to whole processes. The byte tests pin output for plain, UTF-16 and UTF-32 text
 * at any buffer size. Others check that mode, owner, ACLs and attributes survive, that links and
 * temporary names are handled, and that concurrent writers, kills or stops never leave a mixed
 * file. FileCalls subclasses inject names, failures or another process's changes at chosen steps.
 * Tests needing a separate process start this program with --rewrite, which main turns into one
 * rewrite whose exit status is the Failure's number.
 */
#include "base/Failure.h"
#include "tests/textfile/Scratch.h"
#include "textfile/FileCalls.h"
#include "textfile/RewriteFile.h"

#include <QtTest>

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

namespace {

// Line-break byte sequences used to build expected contents; CR CR LF is the form the protect rows
// turn CR LF into.
const QByteArray LF = "\n";
const QByteArray CRLF = "\r\n";
const QByteArray CRCRLF = "\r\r\n";

// The names the temporary file can have: no backslash, which FAT, exFAT and NTFS refuse.
const QRegularExpression TempNamePattern(QStringLiteral("^[0-9A-Za-y\\[\\]^_`]{8}\\.tmp$"));

// Takes the temporary names from a list, and counts the waits for a new one.
class ListedNames : public FileCalls
{
public:
    using FileCalls::FileCalls;

    // Names handed out in order, which a test fills before the rewrite runs.
    QStringList names;
    int waits = 0;

    // Hands out names in order but keeps the last one. With {A, B} the first call gives A, then B
    // forever; with {A} every call gives A, as a clock that never moves on would.
    QString TempName() override { return names.size() > 1 ? names.takeFirst() : names.constFirst(); }
    // Counts the wait without sleeping, so a rewrite stuck on one name loops quickly and the count
    // shows how often it waited.
    void WaitForNewName() override { ++waits; }
};

// Refuses the first name offered to the temporary file with an error: when it is created under that
// name (named temporary files) or given it at the end (unnamed ones).
class RefusedName : public FileCalls
{
public:
    // named_ picks the step that sees the name: CreateExclusive for temporary files named from the
    // start, GiveName for unnamed ones that get their name at the end.
    RefusedName(TemporaryFiles files, int error) : FileCalls(files), named_(files == TemporaryFiles::Named), error_(error)
    {
    }

    // Every name offered, in order, the refused first one included.
    QStringList offered;

    int CreateExclusive(const QByteArray &path) override
    {
        if (named_)
            Offer(path);
        return FileCalls::CreateExclusive(path);
    }
    void GiveName(int fd, const QByteArray &path) override
    {
        Offer(path);
        FileCalls::GiveName(fd, path);
    }

private:
    // The name is recorded before the throw, so offered holds the refused name too; only the first
    // offer fails and later ones reach the system.
    void Offer(const QByteArray &path)
    {
        offered += QFile::decodeName(path);
        if (offered.size() == 1)
            throw Failure(error_);
    }

    bool named_;
    int error_;
};

// Runs `meddle` at one moment of a rewrite, as another process could: at the second read of the
// original, at the last moment before the check that the original is unchanged, after that check
// (while the rewrite holds its lock), or after the rename.
class Meddling : public FileCalls
{
public:
    enum Moment { WhileReading, BeforeCheck, WhileLocked, AfterRename };

    Meddling(Moment moment, std::function<void()> meddle) : moment_(moment), meddle_(std::move(meddle)) {}

    std::size_t Read(int fd, char *buffer, std::size_t size) override
    {
        // The second read, not the first, so part of the original has already been read and copied
        // when the file changes.
        if (moment_ == WhileReading && ++reads_ == 2)
            meddle_();
        return FileCalls::Read(fd, buffer, size);
    }
    void Lock(int fd) override
    {
        if (moment_ == BeforeCheck)
            meddle_();
        FileCalls::Lock(fd);
    }
    void Rename(const QByteArray &from, const QByteArray &to) override
    {
        if (moment_ == WhileLocked)
            meddle_();
        FileCalls::Rename(from, to);
    }
    void SyncFolder(const QByteArray &path) override
    {
        // SyncFolder follows the rename, so a change made here lands on the already renamed new
        // file.
        if (moment_ == AfterRename)
            meddle_();
        FileCalls::SyncFolder(path);
    }

private:
    Moment moment_;
    std::function<void()> meddle_;
    int reads_ = 0;
};

// Fails one attribute call with an error.
class RefusedAttribute : public FileCalls
{
public:
    // removal picks which call fails: RemoveAttribute when true, SetAttribute when false; the
    // other call goes to the system.
    RefusedAttribute(bool removal, int error) : removal_(removal), error_(error) {}

    void SetAttribute(int fd, const QByteArray &name, const QByteArray &value) override
    {
        if (!removal_)
            throw Failure(error_);
        FileCalls::SetAttribute(fd, name, value);
    }
    void RemoveAttribute(int fd, const QByteArray &name) override
    {
        if (removal_)
            throw Failure(error_);
        FileCalls::RemoveAttribute(fd, name);
    }

private:
    bool removal_;
    int error_;
};

// A failing stat ends the whole test program through qFatal rather than failing one test;
// followLinks false uses lstat, which reports a symbolic link itself.
struct stat StatusOf(const QString &path, bool followLinks = true)
{
    struct stat status {};
    const QByteArray name = QFile::encodeName(path);
    if ((followLinks ? ::stat(name.constData(), &status) : ::lstat(name.constData(), &status)) != 0)
        qFatal("cannot stat %s", name.constData());
    return status;
}

// Every extended attribute of a file, name and value, sorted by name.
QStringList AttributesOf(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // 64 KiB buffers for the name list and for each value; a failing call returns -1, which is
    // clamped to zero so the file counts as having none.
    QByteArray list(65536, '\0');
    const ssize_t size = ::listxattr(name.constData(), list.data(), std::size_t(list.size()));
    QStringList attributes;
    for (const QByteArray &attribute : list.left(std::max<ssize_t>(size, 0)).split('\0')) {
        if (attribute.isEmpty())
            continue;
        QByteArray value(65536, '\0');
        const ssize_t length = ::getxattr(name.constData(), attribute.constData(), value.data(), std::size_t(value.size()));
        // Values are written in hex so that binary ones, such as access control lists, compare as
        // text; sorting removes any dependence on the order listxattr reports.
        attributes += QString::fromLatin1(attribute + '=' + value.left(std::max<ssize_t>(length, 0)).toHex());
    }
    attributes.sort();
    return attributes;
}

// Starts a program, found on the path unless named by its path.
pid_t Spawn(const QStringList &arguments)
{
    std::vector<QByteArray> bytes;
    for (const QString &argument : arguments)
        bytes.push_back(QFile::encodeName(argument));
    // argv points into the byte arrays held in bytes, which must stay alive and unchanged until
    // posix_spawnp has copied them.
    std::vector<char *> argv;
    for (QByteArray &argument : bytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawnp searches PATH when argv[0] has no slash, and the child gets this process's
    // environment; a program that cannot start ends the test program.
    if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        qFatal("cannot start %s", argv[0]);
    return child;
}

// Runs a program to its end; its exit status, or -1 when it did not exit normally.
int Run(const QStringList &arguments)
{
    const pid_t child = Spawn(arguments);
    int status = 0;
    // A child ended by a signal, or a failing waitpid, gives -1, which no exit status can equal.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// This test program started as the child that rewrites one file (see main).
QStringList RewritingChild(const QString &file)
{
    // The child branch in main checks for exactly these three arguments.
    return {QCoreApplication::applicationFilePath(), QStringLiteral("--rewrite"), file};
}

bool CanCreateUnnamedFiles(const QString &folder)
{
    // O_TMPFILE asks for a file with no name in the folder; a file system without support refuses,
    // which tells whether the unnamed temporary-file path of a rewrite can run there.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY, 0600);
    if (fd == -1)
        return false;
    ::close(fd);
    return true;
}

void Append(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Each call opens, appends and closes again, so every append goes to the end of whatever file
    // the path names at that moment.
    if (!file.open(QIODevice::Append) || file.write(bytes) != bytes.size())
        qFatal("cannot append to %s", qPrintable(path));
}

QByteArray LinesOfAnotherWriter(int count)
{
    QByteArray lines;
    for (int line = 0; line < count; ++line)
        lines += "another writer's line " + QByteArray::number(line) + '\n';
    return lines;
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
    void attributesKept_data();
    void attributesKept();
    void attributeThatCannotBeKeptRefuses_data();
    void attributeThatCannotBeKeptRefuses();
    void rewriteByAnotherUser_data();
    void rewriteByAnotherUser();
    void symbolicLinkStaysALink();
    void hardLinkKeepsTheOldContent();
    void takenTemporaryNamesAreNeverTouched_data();
    void takenTemporaryNamesAreNeverTouched();
    void refusedNamesAreRetried_data();
    void refusedNamesAreRetried();
    void outputFile();
    void changesByOthersAreNeverLost_data();
    void changesByOthersAreNeverLost();
    void writerAppendingDuringARewrite();
    void fileSizeLimitGivesAFailure();
    void killedAtAnyMomentLeavesOldOrNewContent();
    void progressIsToldAndAStopLeavesTheFile_data();
    void progressIsToldAndAStopLeavesTheFile();
    void outputKeptCloseBehindOnTheDisk();

private:
    QString Path(const QString &name) const { return dir_->filePath(name); }

    std::unique_ptr<QTemporaryDir> dir_;
    FileCalls files_;
};

// Each test function gets its own temporary folder; Path names a file inside it.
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
    // big is RewriteBufferSize, so most rows fit in one buffer; rows with a small bufferSize push
    // patterns and code units across buffer boundaries.
    const int big = int(RewriteBufferSize);
    // Little-endian, with the byte-order mark.
    const auto utf16 = [](const QString &text) {
        QByteArray bytes("\xFF\xFE");
        for (const QChar character : text) {
            bytes += char(character.unicode() & 0xFF);
            bytes += char(character.unicode() >> 8);
        }
        return bytes;
    };
    const auto utf32 = [](const QString &text) {
        // The mark FF FE 00 00 and then each code point as four little-endian bytes; the explicit
        // length of 4 keeps the two NUL bytes of the mark.
        QByteArray bytes("\xFF\xFE\0\0", 4);
        // toUcs4 joins a surrogate pair into one code point, so a character beyond the BMP becomes
        // one four-byte unit.
        for (const char32_t point : text.toUcs4()) {
            for (int shift = 0; shift < 32; shift += 8)
                bytes += char((point >> shift) & 0xFF);
        }
        return bytes;
    };
    QTest::newRow("empty file") << QByteArray() << lf << crlf << big << QByteArray();
    QTest::newRow("no occurrence, nothing appended") << QByteArray("abc") << lf << crlf << big << QByteArray("abc");
    QTest::newRow("LF only") << QByteArray("a\nb\n") << lf << crlf << big << QByteArray("a\r\nb\r\n");
    // Replacing LF by CR LF looks only at LF, so an LF that already follows a CR gains a second
    // CR.
    QTest::newRow("rebuild of CR LF gives CR CR LF") << QByteArray("a\r\nb\r\n") << lf << crlf << big
                                                      << QByteArray("a\r\r\nb\r\r\n");
    QTest::newRow("protect CR LF") << QByteArray("a\r\nb\r\n") << crlf << crcrlf << big << QByteArray("a\r\r\nb\r\r\n");
    QTest::newRow("unprotect CR CR LF") << QByteArray("a\r\r\nb\r\r\n") << crcrlf << crlf << big
                                        << QByteArray("a\r\nb\r\n");
    // In CR CR CR LF the search fails at the first CR and matches the last three bytes, leaving
    // that first CR followed by the replacement CR LF.
    QTest::newRow("unprotect CR CR CR LF matches from the second CR")
        << QByteArray("\r\r\r\n") << crcrlf << crlf << big << QByteArray("\r\r\n");
    QTest::newRow("lone CR untouched") << QByteArray("a\rb\n") << lf << crlf << big << QByteArray("a\rb\r\n");
    QTest::newRow("no final line break") << QByteArray("a\nb") << lf << crlf << big << QByteArray("a\r\nb");
    QTest::newRow("empty find and replace mean LF and CR LF") << QByteArray("a\nb") << QString() << QString() << big
                                                              << QByteArray("a\r\nb");
    // The search goes on after the inserted text, so aa with a replaced by aa gives aaaa and does
    // not keep growing.
    QTest::newRow("inserted text never searched again") << QByteArray("aa") << "a" << "aa" << big << QByteArray("aaaa");
    // After aa matches at the start, the search resumes at the third a, which matches nothing, so
    // aaa gives ba.
    QTest::newRow("occurrences do not overlap") << QByteArray("aaa") << "aa" << "b" << big << QByteArray("ba");
    // With 4-byte buffers the first holds abc CR and the rest of CR CR LF arrives in the next, yet
    // the match is still found.
    QTest::newRow("pattern across the buffer boundary") << QByteArray("abc\r\r\nd") << crcrlf << crlf << 4
                                                        << QByteArray("abc\r\nd");
    // The trailing CR CR, a possible start of CR CR LF, is written out unchanged once the file
    // ends.
    QTest::newRow("partial pattern at the end") << QByteArray("abc\r\r") << crcrlf << crlf << 4 << QByteArray("abc\r\r");
    QTest::newRow("high bytes pass through") << QByteArray("\x80\xFF\n\x81") << lf << crlf << big
                                             << QByteArray("\x80\xFF\r\n\x81");
    // Find and replace are encoded in the file's single-byte code page: é and € become E9 and 80,
    // matching caf E9 space 80, and the replacement gives cafe E.
    QTest::newRow("find and replace in the code page") << QByteArray("caf\xE9 \x80") << QString::fromUtf8("é €")
                                                       << "e E" << big << QByteArray("cafe E");
    // A UTF-8 mark changes nothing: the text is handled byte by byte and the mark passes through.
    QTest::newRow("UTF-8 byte-order mark is bytes") << QByteArray("\xEF\xBB\xBFz\n") << lf << crlf << big
                                                    << QByteArray("\xEF\xBB\xBFz\r\n");
    // After FF FE each two bytes form one unit; LF is the unit 0A 00 and becomes 0D 00 0A 00.
    QTest::newRow("UTF-16LE by code units") << QByteArray("\xFF\xFEz\0\n\0", 6) << lf << crlf << big
                                            << QByteArray("\xFF\xFEz\0\r\0\n\0", 8);
    QTest::newRow("UTF-16BE by code units") << QByteArray("\xFE\xFF\0z\0\n", 6) << lf << crlf << big
                                            << QByteArray("\xFE\xFF\0z\0\r\0\n", 8);
    // The units here are 0A00 and 0000; the 0A byte is the high half of a unit, so nothing is
    // replaced.
    QTest::newRow("UTF-16LE bytes of LF across two units are no LF")
        << QByteArray("\xFF\xFE\0\n\0\0", 6) << lf << crlf << big << QByteArray("\xFF\xFE\0\n\0\0", 6);
    // Three-byte buffers split every other two-byte unit between two reads.
    QTest::newRow("UTF-16LE unit across the buffer boundary") << utf16("z\n\n\n\n\n\n") << lf << crlf << 3
                                                              << utf16("z\r\n\r\n\r\n\r\n\r\n\r\n");
    // The pair D83D DE00 passes through whole, and the LF unit after it is the one converted.
    QTest::newRow("UTF-16LE surrogate pair") << QByteArray("\xFF\xFE\x3D\xD8\x00\xDE\n\0", 8) << lf << crlf << big
                                             << QByteArray("\xFF\xFE\x3D\xD8\x00\xDE\r\0\n\0", 10);
    // Unlike the odd-length rows below, which fit in one buffer, this seven-byte file is read in
    // 4-byte buffers and still treated as UTF-16: its units are converted and the lone last byte
    // is kept as it is.
    QTest::newRow("UTF-16LE odd last byte beyond the first buffer kept")
        << QByteArray("\xFF\xFE\n\0\n\0A", 7) << lf << crlf << 4 << QByteArray("\xFF\xFE\r\0\n\0\r\0\n\0A", 11);
    // After FF FE 00 00 each four bytes form one code point; LF is 0A 00 00 00.
    QTest::newRow("UTF-32LE by code points") << QByteArray("\xFF\xFE\0\0z\0\0\0\n\0\0\0", 12) << lf << crlf << big
                                             << QByteArray("\xFF\xFE\0\0z\0\0\0\r\0\0\0\n\0\0\0", 16);
    QTest::newRow("UTF-32BE by code points") << QByteArray("\0\0\xFE\xFF\0\0\0z\0\0\0\n", 12) << lf << crlf << big
                                             << QByteArray("\0\0\xFE\xFF\0\0\0z\0\0\0\r\0\0\0\n", 16);
    // The unit 00 0A 00 00 is the code point U+0A00, not LF, so it stays.
    QTest::newRow("UTF-32LE bytes of LF inside a unit are no LF")
        << QByteArray("\xFF\xFE\0\0\0\n\0\0", 8) << lf << crlf << big << QByteArray("\xFF\xFE\0\0\0\n\0\0", 8);
    QTest::newRow("UTF-32LE unit across the buffer boundary") << utf32("\n\n\n\n\n") << lf << crlf << 5
                                                              << utf32("\r\n\r\n\r\n\r\n\r\n");
    QTest::newRow("UTF-32LE beyond the BMP") << utf32(QString::fromUtf8("\U0001F600\n")) << lf << crlf << big
                                             << utf32(QString::fromUtf8("\U0001F600\r\n"));
    QTest::newRow("UTF-32LE protect") << QByteArray("\xFF\xFE\0\0\r\0\0\0\n\0\0\0", 12) << crlf << crcrlf << big
                                      << QByteArray("\xFF\xFE\0\0\r\0\0\0\r\0\0\0\n\0\0\0", 16);
    // Six bytes cannot be whole UTF-32 units, so FF FE 00 00 is read as the UTF-16 mark followed
    // by a NUL unit.
    QTest::newRow("UTF-16LE mark and a NUL that are no UTF-32 text")
        << QByteArray("\xFF\xFE\0\0\n\0", 6) << lf << crlf << big << QByteArray("\xFF\xFE\0\0\r\0\n\0", 8);
    // Read as UTF-32LE, 0A 00 20 00 would be 0x0020000A, beyond U+10FFFF, so the file is taken as
    // UTF-16 and its LF unit gets a CR unit before it.
    QTest::newRow("UTF-32LE mark before a code point beyond U+10FFFF is UTF-16")
        << QByteArray("\xFF\xFE\0\0\n\0\x20\0", 8) << lf << crlf << big << QByteArray("\xFF\xFE\0\0\r\0\n\0\x20\0", 10);
    // Windows-1252 text that happens to begin with the characters of a byte-order mark.
    QTest::newRow("\xC3\xBF\xC3\xBE text of odd length is bytes") << QByteArray("\xFF\xFEr\xE9sum\xE9\n") << lf << crlf
                                                                  << big << QByteArray("\xFF\xFEr\xE9sum\xE9\r\n");
    // As UTF-16LE the units would be DC4E, a lone low surrogate, then 0A0A; the file is bytes
    // instead, so both LF bytes become CR LF.
    QTest::newRow("\xC3\xBF\xC3\xBE text with an unpaired surrogate is bytes")
        << QByteArray("\xFF\xFEN\xDC\n\n") << lf << crlf << big << QByteArray("\xFF\xFEN\xDC\r\n\r\n");
    // As UTF-16BE the first unit DBFF is a high surrogate followed by 610A rather than a low one,
    // so again the bytes are converted one by one.
    QTest::newRow("\xC3\xBE\xC3\xBF text with an unpaired surrogate is bytes")
        << QByteArray("\xFE\xFF\xDB\xFF" "a\n") << lf << crlf << big << QByteArray("\xFE\xFF\xDB\xFF" "a\r\n");
    // The last unit D83D is a high surrogate with nothing after it; handled as bytes, the LF byte
    // becomes CR LF and the 00 after it stays, giving seven bytes.
    QTest::newRow("UTF-16LE ending in half a surrogate pair is bytes")
        << QByteArray("\xFF\xFE\n\0\x3D\xD8", 6) << lf << crlf << big << QByteArray("\xFF\xFE\r\n\0\x3D\xD8", 7);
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
    // After every successful rewrite only the original name remains: the temporary file is gone.
    QCOMPARE(Entries(dir_->path()), QStringList{QStringLiteral("text.txt")});
}

void RewriteFileTest::anyCutOfTheStreamGivesTheSameBytes_data()
{
    QTest::addColumn<int>("unitSize");
    QTest::newRow("bytes") << 1;
    QTest::newRow("UTF-16LE") << 2;
    QTest::newRow("UTF-32LE") << 4;
}

void RewriteFileTest::anyCutOfTheStreamGivesTheSameBytes()
{
    QFETCH(int, unitSize);
    // Texts made of line-break characters, and of units whose bytes look like them, cut into pieces of
    // every small size; the whole-text replacement is the reference.
    const QStringList patterns = {QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r\r\n"),
                                  QStringLiteral("\r")};
    // For wide units the alphabet adds U+0A0D, U+0D0A and U+0D00, whose bytes are 0D and 0A in
    // other positions and must never be taken for CR or LF.
    const QString alphabet = unitSize > 1 ? QStringLiteral("\r\n\u0A0D\u0D0A\u0D00a") : QStringLiteral("\r\na");
    // A fixed seed makes every run check the same 150 texts.
    QRandomGenerator random(20261215);
    const QString file = Path(QStringLiteral("text.txt"));
    for (int round = 0; round < 150; ++round) {
        QString text;
        for (int length = int(random.bounded(40)); length > 0; --length)
            text += alphabet[random.bounded(int(alphabet.size()))];
        const QString find = patterns[random.bounded(int(patterns.size()))];
        const QString replace = patterns[random.bounded(int(patterns.size()))];
        const auto bytesOf = [unitSize](const QString &t) {
            // The mark FF FE 00 00 cut to the unit size gives FF FE for UTF-16LE and all four
            // bytes for UTF-32LE; single bytes get no mark.
            QByteArray bytes = unitSize == 1 ? QByteArray() : QByteArray("\xFF\xFE\0\0", unitSize);
            for (const QChar character : t) {
                bytes += char(character.unicode() & 0xFF);
                // A unit is the low byte, then for wide units the high byte and, for UTF-32, two
                // zero bytes.
                if (unitSize > 1)
                    bytes += char(character.unicode() >> 8) + QByteArray(unitSize - 2, '\0');
            }
            return bytes;
        };
        // Buffers of 1 to 9 bytes cut units and patterns at every small offset.
        const std::size_t bufferSize = 1 + random.bounded(9);
        WriteBytes(file, bytesOf(text));
        RewriteFile(file, QString(), find, replace, files_, bufferSize);
        // QString::replace, which also works left to right without overlap, gives the reference
        // bytes.
        QCOMPARE(ReadBytes(file), bytesOf(QString(text).replace(find, replace)));
    }
}

void RewriteFileTest::modeAndOwnerKept()
{
    const QString file = Path(QStringLiteral("script.sh"));
    WriteBytes(file, "echo\n");
    const QByteArray name = QFile::encodeName(file);
    // 02751 sets the set-group-ID bit with rwx for the owner, r-x for the group and x for others,
    // which the rewrite must carry over.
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
    // A new inode shows the content went into a new file renamed into place, so mode and owner
    // were set on that new file, not merely left alone.
    QVERIFY(after.st_ino != before.st_ino);
}

void RewriteFileTest::attributesKept_data()
{
    QTest::addColumn<QStringList>("fileAcl");
    QTest::addColumn<QStringList>("folderAcl");
    QTest::addColumn<bool>("userAttribute");

    // One user may write and the group only read: the mask, the group bits of the mode, is rw.
    const QStringList userMayWrite = {QStringLiteral("-m"), QStringLiteral("u:nobody:rw-,g::r--")};
    QTest::newRow("access control list") << userMayWrite << QStringList() << false;
    QTest::newRow("user. attribute") << QStringList() << QStringList() << true;
    QTest::newRow("both") << userMayWrite << QStringList() << true;
    // A file made before its folder got a default list has none; the new file would inherit one.
    QTest::newRow("no list where the folder's default would give one")
        << QStringList() << QStringList{QStringLiteral("-d"), QStringLiteral("-m"), QStringLiteral("u:nobody:rwx")}
        << false;
}

void RewriteFileTest::attributesKept()
{
    QFETCH(QStringList, fileAcl);
    QFETCH(QStringList, folderAcl);
    QFETCH(bool, userAttribute);

    const QString file = Path(QStringLiteral("text.txt"));
    WriteBytes(file, "a\n");
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    if (!fileAcl.isEmpty() || !folderAcl.isEmpty()) {
        if (QStandardPaths::findExecutable(QStringLiteral("setfacl")).isEmpty())
            QSKIP("needs setfacl (Debian package acl)");
        if (!fileAcl.isEmpty() && Run(QStringList{QStringLiteral("setfacl")} + fileAcl + QStringList{file}) != 0)
            QSKIP("the file system of the temporary folder has no access control lists");
        if (!folderAcl.isEmpty() && Run(QStringList{QStringLiteral("setfacl")} + folderAcl + QStringList{dir_->path()}) != 0)
            QSKIP("the file system of the temporary folder has no access control lists");
    }
    // 12 is the byte length of the value, without a terminating NUL.
    if (userAttribute && ::setxattr(QFile::encodeName(file).constData(), "user.origin", "Zelmora test", 12, 0) != 0)
        QSKIP(qPrintable(QStringLiteral("the file system of the temporary folder keeps no user. attributes (%1)")
                             .arg(QString::fromLocal8Bit(strerror(errno)))));
    const QStringList before = AttributesOf(file);
    // The mode is read after setfacl, which sets the group bits to the list's mask, so the later
    // check compares against the mode the list produced.
    const mode_t mode = StatusOf(file).st_mode;
    // Without attributes to start with, the comparison after the rewrite would pass even if they
    // were dropped.
    if (!fileAcl.isEmpty() || userAttribute)
        QVERIFY(!before.isEmpty());

    RewriteFile(file, QString(), QString(), QString(), files_);

    QCOMPARE(ReadBytes(file), QByteArray("a\r\n"));
    // Same names and same hex values: nothing lost, and nothing inherited from the folder's
    // default list.
    QCOMPARE(AttributesOf(file), before);
    QCOMPARE(StatusOf(file).st_mode, mode);
    QCOMPARE(Entries(dir_->path()), QStringList{QStringLiteral("text.txt")});
}

void RewriteFileTest::attributeThatCannotBeKeptRefuses_data()
{
    QTest::addColumn<bool>("removal");
    QTest::addColumn<int>("error");
    QTest::newRow("attribute the process may not set") << false << EPERM;
    QTest::newRow("attribute the file system cannot keep") << false << ENOTSUP;
    QTest::newRow("inherited list that cannot be removed") << true << EPERM;
}

void RewriteFileTest::attributeThatCannotBeKeptRefuses()
{
    QFETCH(bool, removal);
    QFETCH(int, error);

    const QString file = Path(QStringLiteral("text.txt"));
    WriteBytes(file, "a\n");
    if (removal) {
        if (QStandardPaths::findExecutable(QStringLiteral("setfacl")).isEmpty())
            QSKIP("needs setfacl (Debian package acl)");
        if (Run({QStringLiteral("setfacl"), QStringLiteral("-d"), QStringLiteral("-m"), QStringLiteral("u:nobody:rwx"),
                 dir_->path()}) != 0)
            QSKIP("the file system of the temporary folder has no access control lists");
    } else if (::setxattr(QFile::encodeName(file).constData(), "user.origin", "Zelmora test", 12, 0) != 0) {
        QSKIP("the file system of the temporary folder keeps no user. attributes");
    }
    const QStringList before = AttributesOf(file);
    RefusedAttribute calls(removal, error);

    // The injected error must come out of the rewrite; QFAIL marks a rewrite that finished with
    // the attribute lost.
    try {
        RewriteFile(file, QString(), QString(), QString(), calls);
        QFAIL("a rewrite that lost an attribute succeeded");
    } catch (const Failure &failure) {
        QCOMPARE(failure.Number(), error);
    }
    // The original keeps its single LF line and its attributes, and no temporary file is left.
    QCOMPARE(ReadBytes(file), QByteArray("a\n"));
    QCOMPARE(AttributesOf(file), before);
    QCOMPARE(Entries(dir_->path()), QStringList{QStringLiteral("text.txt")});
}

void RewriteFileTest::rewriteByAnotherUser_data()
{
    QTest::addColumn<uint>("owner");
    QTest::addColumn<int>("result");
    // The rewriting user is nobody, whose own group is nogroup, and who is also in the group users.
    QTest::newRow("own file of a shared group keeps its group") << 65534u << 0;
    QTest::newRow("another user's file is refused, not taken over") << 1u << EPERM;
}

void RewriteFileTest::rewriteByAnotherUser()
{
    QFETCH(uint, owner);
    QFETCH(int, result);

    // setpriv changes the real and effective user, which only root may do.
    if (::geteuid() != 0)
        QSKIP("needs root to run the rewrite as another user");
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        QSKIP("needs setpriv (Debian package util-linux)");
    // A folder where the group may create files; the file is the group's to write.
    const QByteArray folder = QFile::encodeName(dir_->path());
    // Group 100 may create files in the folder, so the child, a member of it, can make its
    // temporary file beside the original.
    QCOMPARE(::chown(folder.constData(), 0, 100), 0);
    QCOMPARE(::chmod(folder.constData(), 0775), 0);
    const QString file = Path(QStringLiteral("text.txt"));
    WriteBytes(file, "a\n");
    QCOMPARE(::chown(QFile::encodeName(file).constData(), uid_t(owner), 100), 0);
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0664), 0);
    const struct stat before = StatusOf(file);

    // The child's exit status is 0 on success or the number of the Failure it caught.
    const int status = Run(QStringList{setpriv, QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                       QStringLiteral("--groups=100")}
                           + RewritingChild(file));

    // A new file made by nobody belongs to nobody, and only root may hand it to user 1, so for
    // another user's file the child must refuse with EPERM.
    QCOMPARE(status, result);
    QCOMPARE(ReadBytes(file), QByteArray(result == 0 ? "a\r\n" : "a\n"));
    const struct stat after = StatusOf(file);
    // In both rows owner, group and mode stay as they were; in the first the group stays 100
    // although the child's own group is 65534.
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(Entries(dir_->path()), QStringList{QStringLiteral("text.txt")});
}

void RewriteFileTest::symbolicLinkStaysALink()
{
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("real")));
    const QString target = Path(QStringLiteral("real/text.txt"));
    const QString link = Path(QStringLiteral("link.txt"));
    WriteBytes(target, "a\nb\n");
    // The link's target is relative to the link's folder, so it reaches real/text.txt inside the
    // temporary folder.
    QVERIFY(QFile::link(QStringLiteral("real/text.txt"), link));

    RewriteFile(link, QString(), QString(), QString(), files_);

    // lstat shows the path is still a symbolic link: the new content replaced the target, not the
    // link.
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
    // Each name now counts one link: the renamed new file and the old inode are separate files.
    QCOMPARE(StatusOf(file).st_nlink, nlink_t(1));
    QCOMPARE(StatusOf(other).st_nlink, nlink_t(1));
}

void RewriteFileTest::takenTemporaryNamesAreNeverTouched_data()
{
    QTest::addColumn<bool>("named");
    QTest::newRow("unnamed until the end") << false;
    QTest::newRow("named from the start") << true;
}

void RewriteFileTest::takenTemporaryNamesAreNeverTouched()
{
    QFETCH(bool, named);
    // The name clashes at creation when named and at the final naming step when unnamed; either
    // way AAAAAAAA.tmp must be passed over.
    const auto files = named ? FileCalls::TemporaryFiles::Named : FileCalls::TemporaryFiles::UnnamedWherePossible;
    const QString file = Path(QStringLiteral("text.txt"));
    WriteBytes(file, "a\n");
    WriteBytes(Path(QStringLiteral("AAAAAAAA.tmp")), "someone's file");

    // A taken name is passed over for a fresh one.
    ListedNames fresh(files);
    fresh.names = {QStringLiteral("AAAAAAAA.tmp"), QStringLiteral("BBBBBBBB.tmp")};
    // The first listed name is taken, so the rewrite asks again and gets BBBBBBBB.tmp.
    RewriteFile(file, QString(), QString(), QString(), fresh);
    QCOMPARE(ReadBytes(file), QByteArray("a\r\n"));
    QCOMPARE(ReadBytes(Path(QStringLiteral("AAAAAAAA.tmp"))), QByteArray("someone's file"));
    QCOMPARE(Entries(dir_->path()), (QStringList{QStringLiteral("AAAAAAAA.tmp"), QStringLiteral("text.txt")}));

    // A clock that never moves on gives the same name again: the rewrite waits for a new one a
    // bounded number of times, then gives up.
    ListedNames stuck(files);
    stuck.names = {QStringLiteral("AAAAAAAA.tmp")};
    try {
        RewriteFile(file, QString(), QString(), QString(), stuck);
        QFAIL("a rewrite without a free name succeeded");
    } catch (const Failure &failure) {
        // EEXIST, the error of the last clash, is what the rewrite reports once it stops waiting.
        QCOMPARE(failure.Number(), EEXIST);
    }
    QVERIFY(stuck.waits > 0 && stuck.waits < 1000);
    // The first call already converted the file; this failed one leaves a CR LF as it was rather
    // than adding another CR.
    QCOMPARE(ReadBytes(file), QByteArray("a\r\n"));
    QCOMPARE(ReadBytes(Path(QStringLiteral("AAAAAAAA.tmp"))), QByteArray("someone's file"));
    QCOMPARE(Entries(dir_->path()), (QStringList{QStringLiteral("AAAAAAAA.tmp"), QStringLiteral("text.txt")}));
}

void RewriteFileTest::refusedNamesAreRetried_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("retried");

    // What FAT, exFAT and other file systems answer for a name they will not take.
    for (const bool named : {true, false}) {
        const char *step = named ? "creating" : "naming";
        // strerrorname_np gives the symbolic name, such as EINVAL, for the row title.
        for (const int error : {EINVAL, EILSEQ, ENOENT, EPERM})
            QTest::addRow("%s: %s", step, strerrorname_np(error)) << named << error << true;
        // A folder the process may not write to is no matter of the name.
        QTest::addRow("%s: EACCES is no name's fault", step) << named << EACCES << false;
    }
}

void RewriteFileTest::refusedNamesAreRetried()
{
    QFETCH(bool, named);
    QFETCH(int, error);
    QFETCH(bool, retried);

    const QString file = Path(QStringLiteral("text.txt"));
    WriteBytes(file, "a\n");
    RefusedName calls(named ? FileCalls::TemporaryFiles::Named : FileCalls::TemporaryFiles::UnnamedWherePossible,
                      error);
    // Without O_TMPFILE support the unnamed case would never reach GiveName, so no name would be
    // offered at all.
    if (!named && !CanCreateUnnamedFiles(dir_->path()))
        QSKIP("the file system of the temporary folder has no unnamed files");

    try {
        RewriteFile(file, QString(), QString(), QString(), calls);
        QVERIFY(retried);
    } catch (const Failure &failure) {
        QVERIFY(!retried);
        QCOMPARE(failure.Number(), error);
    }
    // A retried rewrite offers exactly two different names; an error that is not the name's fault
    // stops after the first.
    QCOMPARE(calls.offered.size(), retried ? 2 : 1);
    if (retried)
        QVERIFY(calls.offered[0] != calls.offered[1]);
    QCOMPARE(ReadBytes(file), QByteArray(retried ? "a\r\n" : "a\n"));
    QCOMPARE(Entries(dir_->path()), QStringList{QStringLiteral("text.txt")});
}

void RewriteFileTest::outputFile()
{
    const QString file = Path(QStringLiteral("in.txt"));
    WriteBytes(file, "a\nb");

    // A new output file gets the mode new files get; the input stays as it was.
    const QString fresh = Path(QStringLiteral("new.txt"));
    // Under this mask a new output file is expected to get 0640; the old mask is restored straight
    // after the call.
    const mode_t mask = ::umask(027);
    RewriteFile(file, fresh, QString(), QString(), files_);
    ::umask(mask);
    QCOMPARE(ReadBytes(fresh), QByteArray("a\r\nb"));
    QCOMPARE(StatusOf(fresh).st_mode & 07777, mode_t(0640));
    QCOMPARE(ReadBytes(file), QByteArray("a\nb"));

    // An existing output file is replaced whole and keeps its mode and attributes.
    const QString existing = Path(QStringLiteral("old.txt"));
    WriteBytes(existing, "a much longer earlier content");
    QCOMPARE(::chmod(QFile::encodeName(existing).constData(), 0604), 0);
    const bool attributes = ::setxattr(QFile::encodeName(existing).constData(), "user.origin", "kept", 4, 0) == 0;
    const QStringList attributesBefore = AttributesOf(existing);
    // A non-empty find and replace convert only b to c, so the LF stays.
    RewriteFile(file, existing, QStringLiteral("b"), QStringLiteral("c"), files_);
    QCOMPARE(ReadBytes(existing), QByteArray("a\nc"));
    QCOMPARE(StatusOf(existing).st_mode & 07777, mode_t(0604));
    if (attributes)
        QCOMPARE(AttributesOf(existing), attributesBefore);

    // An output in a missing folder fails before anything is created.
    try {
        // The check of the folder's entries after this call shows the failed call left no
        // temporary file anywhere.
        RewriteFile(file, Path(QStringLiteral("missing/out.txt")), QString(), QString(), files_);
        QFAIL("writing into a missing folder succeeded");
    } catch (const Failure &failure) {
        QCOMPARE(failure.Number(), ENOENT);
    }
    QCOMPARE(Entries(dir_->path()),
             (QStringList{QStringLiteral("in.txt"), QStringLiteral("new.txt"), QStringLiteral("old.txt")}));
}

void RewriteFileTest::changesByOthersAreNeverLost_data()
{
    QTest::addColumn<int>("moment");
    QTest::addColumn<QString>("meddling");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray lines = LinesOfAnotherWriter(3);
    const QByteArray before = TextOfLines(64);
    const QByteArray after = QByteArray(before).replace(LF, CRLF);
    // Rows give the moment, the kind of change, the expected Failure number (0 for success) and
    // the file's final bytes.
    QTest::newRow("lines appended while it is read") << int(Meddling::WhileReading) << "append" << EBUSY
                                                     << before + lines;
    QTest::newRow("lines appended just before the check") << int(Meddling::BeforeCheck) << "append" << EBUSY
                                                          << before + lines;
    QTest::newRow("rewritten in place, same size") << int(Meddling::WhileReading) << "overwrite" << EBUSY
                                                   << QByteArray(before).replace("line", "LINE");
    // The path now names another file holding only the appended lines, which must be left as it
    // is.
    QTest::newRow("replaced by another file") << int(Meddling::WhileReading) << "replace" << EBUSY << lines;
    // The other rewrite, LF to CR CR LF, runs to its end between two reads of this one, so this
    // one must refuse.
    QTest::newRow("another rewrite finished meanwhile") << int(Meddling::WhileReading) << "rewrite" << EBUSY
                                                        << QByteArray(before).replace(LF, CRCRLF);
    // The other rewrite finds the lock of this one, which holds from its check to its rename.
    QTest::newRow("another rewrite between the check and the rename") << int(Meddling::WhileLocked) << "rewrite"
                                                                      << 0 << after;
    // Lines appended after the rename land after the converted text and keep their plain LF.
    QTest::newRow("lines appended after the rename") << int(Meddling::AfterRename) << "append" << 0 << after + lines;
}

void RewriteFileTest::changesByOthersAreNeverLost()
{
    QFETCH(int, moment);
    QFETCH(QString, meddling);
    QFETCH(int, result);
    QFETCH(QByteArray, expected);

    const QString file = Path(QStringLiteral("text.txt"));
    const QByteArray before = TextOfLines(64);
    WriteBytes(file, before);
    // Older than any change to come, however coarse the file system's clock.
    const struct timespec longAgo[2] = {{946684800, 0}, {946684800, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), longAgo, 0), 0);
    const QByteArray lines = LinesOfAnotherWriter(3);
    // Stays -1 unless the nested rewrite runs, then holds 0 for success or its Failure's number.
    int otherRewrite = -1;
    // QVERIFY and QCOMPARE inside this lambda return only from the lambda, though a failure is
    // still recorded for the test.
    Meddling calls(Meddling::Moment(moment), [&] {
        if (meddling == QLatin1String("append")) {
            Append(file, lines);
        } else if (meddling == QLatin1String("overwrite")) {
            QFile same(file);
            QVERIFY(same.open(QIODevice::ReadWrite));
            QVERIFY(same.write(QByteArray(before).replace("line", "LINE")) == before.size());
        } else if (meddling == QLatin1String("replace")) {
            WriteBytes(Path(QStringLiteral("other.txt")), lines);
            QCOMPARE(::rename(QFile::encodeName(Path(QStringLiteral("other.txt"))).constData(),
                              QFile::encodeName(file).constData()),
                     0);
        } else {
            otherRewrite = 0;
            FileCalls others;
            try {
                // A nested rewrite with plain FileCalls acts as a second program on the same file.
                RewriteFile(file, QString(), QStringLiteral("\n"), QStringLiteral("\r\r\n"), others);
            } catch (const Failure &failure) {
                otherRewrite = failure.Number();
            }
        }
    });

    int number = 0;
    QString message;
    try {
        // 16-byte buffers spread the reading over many reads, so the second read comes early in
        // the file.
        RewriteFile(file, QString(), QString(), QString(), calls, 16);
    } catch (const Failure &failure) {
        number = failure.Number();
        message = UnexpectedErrorText(failure);
    }

    QCOMPARE(number, result);
    // The refusal says why, which the number's own text ("Device or resource busy") does not.
    if (result == EBUSY)
        QCOMPARE(message, QStringLiteral("Unexpected Error (Error #16): Another program changed the file while it was "
                                         "being rewritten; it is left as that program left it."));
    QVERIFY2(ReadBytes(file) == expected, ReadBytes(file).left(200).constData());
    // Exactly one of the two rewrites wins; the other must fail with EBUSY.
    if (meddling == QLatin1String("rewrite"))
        QCOMPARE(otherRewrite, result == 0 ? EBUSY : 0);
    QCOMPARE(Entries(dir_->path()), QStringList{QStringLiteral("text.txt")});
}

void RewriteFileTest::writerAppendingDuringARewrite()
{
    // Another process appends line after line, each through its own opening, as a shell's >> does,
    // from before the rewrite starts until it has ended.
    const QString file = Path(QStringLiteral("log.txt"));
    const QByteArray before = TextOfLines(16 << 20);
    WriteBytes(file, before);

    QByteArray written;
    int line = 0;
    const auto appendLine = [&] {
        const QByteArray text = "appended line " + QByteArray::number(line++) + '\n';
        Append(file, text);
        written += text;
    };
    // One line goes in before the child starts and one after it ends, so appends come before,
    // during and after the rewrite.
    appendLine();
    const pid_t rewriter = Spawn(RewritingChild(file));
    int status = 0;
    // With WNOHANG waitpid returns 0 while the child still runs, so lines are appended as fast as
    // possible until it exits.
    while (::waitpid(rewriter, &status, WNOHANG) == 0)
        appendLine();
    appendLine();
    QVERIFY(WIFEXITED(status));
    qInfo("%d lines appended; the rewrite ended with %d", line, WEXITSTATUS(status));

    const QByteArray now = ReadBytes(file);
    if (WEXITSTATUS(status) == EBUSY) {
        QVERIFY2(now == before + written, "the refused rewrite changed the file or lost lines");
    } else {
        // Whatever it read, it converted; every line came after, or went into the new file.
        QCOMPARE(WEXITSTATUS(status), 0);
        QVERIFY(now.startsWith(QByteArray(before).replace(LF, CRLF)));
        // Splitting drops the LF, so each line is found whether it stayed as it was or went into
        // the new file with CR LF; the last, empty piece matches trivially.
        for (const QByteArray &text : written.split('\n'))
            QVERIFY2(now.contains(text), text.constData());
    }
    QCOMPARE(Entries(dir_->path()), QStringList{QStringLiteral("log.txt")});
}

void RewriteFileTest::fileSizeLimitGivesAFailure()
{
    // The limit is inherited by the child; the program ignores SIGXFSZ, so the write fails instead.
    const QString file = Path(QStringLiteral("text.txt"));
    const QByteArray before = TextOfLines(4 << 20);
    WriteBytes(file, before);
    struct rlimit limit {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    // A 1 MiB soft limit with the hard limit unchanged, so the old limit can be restored; this
    // process is limited too until then.
    const struct rlimit small = {1 << 20, limit.rlim_max};
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const int status = Run(RewritingChild(file));
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);

    // The child's exit status is its Failure's number, EFBIG from the refused write.
    QCOMPARE(status, EFBIG);
    QVERIFY(ReadBytes(file) == before);
    QCOMPARE(Entries(dir_->path()), QStringList{QStringLiteral("text.txt")});
}

void RewriteFileTest::killedAtAnyMomentLeavesOldOrNewContent()
{
    const QString file = Path(QStringLiteral("large.txt"));
    const QByteArray before = TextOfLines(24 << 20);
    const QByteArray after = QByteArray(before).replace(LF, CRLF);
    // Where the new content stays unnamed until the end, a kill leaves nothing behind, except in the
    // instant between naming it and the rename, when it is whole.
    const bool unnamed = CanCreateUnnamedFiles(dir_->path());

    // One undisturbed run tells how long a rewrite takes.
    WriteBytes(file, before);
    const auto started = std::chrono::steady_clock::now();
    // The timing includes starting the child, the same cost every killed run pays.
    QCOMPARE(Run(RewritingChild(file)), 0);
    const auto duration = std::chrono::steady_clock::now() - started;
    QVERIFY(ReadBytes(file) == after);

    // A fresh seed each run, logged so a failing run can be repeated.
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u, one rewrite takes %lld ms, unnamed temporary files: %s", seed,
          qlonglong(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count()), unnamed ? "yes" : "no");
    QRandomGenerator random(seed);
    int leftovers = 0;
    int rewritten = 0;
    int untouched = 0;
    for (int kill = 0; kill < 30; ++kill) {
        WriteBytes(file, before);
        const pid_t child = Spawn(RewritingChild(file));
        // random.bounded(1.1) picks a fraction from 0 up to 1.1 of the measured time, so a few
        // kills land after the rewrite has already finished.
        std::this_thread::sleep_for(duration * random.bounded(1.1));
        ::kill(child, SIGKILL);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);

        const QByteArray now = ReadBytes(file);
        QVERIFY2(now == before || now == after, "the file holds neither its old nor its new content");
        rewritten += now == after;
        untouched += now == before;
        // Any other entry must have a temporary file's name; it is removed so the next run starts
        // clean and counted as a leftover.
        for (const QString &entry : Entries(dir_->path())) {
            if (entry == QStringLiteral("large.txt"))
                continue;
            QVERIFY2(TempNamePattern.match(entry).hasMatch(), qPrintable(entry));
            // With unnamed temporary files a leftover can only come from the instant between
            // naming and rename, so it must hold the whole new content.
            if (unnamed)
                QVERIFY2(ReadBytes(Path(entry)) == after, "a partly written temporary file was left behind");
            QVERIFY(QFile::remove(Path(entry)));
            ++leftovers;
        }
    }
    qInfo("30 kills: %d left the old content, %d the new, %d a temporary file", untouched, rewritten, leftovers);
    // Some kills must have struck before the rename, or the test proved nothing.
    QVERIFY(untouched > 0);
    // With named temporary files some kill during the writing must have left a temporary file, or
    // that path went untested.
    if (!unnamed)
        QVERIFY(leftovers > 0);
}

void RewriteFileTest::progressIsToldAndAStopLeavesTheFile_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("stop");
    for (const bool named : {false, true}) {
        const char *temp = named ? "named temporary file" : "unnamed temporary file";
        // Each row pairs a temporary-file kind with the call at which the callback returns false.
        QTest::addRow("%s, never stopped", temp) << named << "never";
        QTest::addRow("%s, stopped after the first piece", temp) << named << "first";
        QTest::addRow("%s, stopped halfway", temp) << named << "half";
        QTest::addRow("%s, stopped at the last moment, after the flush", temp) << named << "last";
    }
}

void RewriteFileTest::progressIsToldAndAStopLeavesTheFile()
{
    QFETCH(bool, named);
    QFETCH(QString, stop);

    const QString file = Path(QStringLiteral("text.txt"));
    const QByteArray before = TextOfLines((5 << 20) + 123);
    // One FileCalls serves both runs of a row.
    FileCalls calls(named ? FileCalls::TemporaryFiles::Named : FileCalls::TemporaryFiles::UnnamedWherePossible);
    // An undisturbed run tells how often the progress is told.
    QList<std::int64_t> told;
    WriteBytes(file, before);
    RewriteFile(file, QString(), QString(), QString(), calls, RewriteBufferSize, [&](std::int64_t done, std::int64_t total) {
        // QCOMPARE returns from the function it is in, while the callback must return bool, so it
        // sits in a void lambda called on the spot.
        [&] { QCOMPARE(total, std::int64_t(before.size())); }();
        told += done;
        return true;
    });
    QVERIFY(ReadBytes(file) == QByteArray(before).replace(LF, CRLF));
    // At least five calls, so the first, middle and last stop points fall on different calls.
    QVERIFY(told.size() >= 5);
    QVERIFY(std::is_sorted(told.begin(), told.end()));
    QCOMPARE(told.constLast(), std::int64_t(before.size()));
    if (stop == QLatin1String("never"))
        return;

    // first stops at the first call, half at the middle one and last at the final one; with 8
    // calls these are 1, 4 and 8.
    const qsizetype stopAt = stop == QLatin1String("first") ? 1 : stop == QLatin1String("half") ? told.size() / 2 : told.size();
    qsizetype toldNow = 0;
    WriteBytes(file, before);
    try {
        RewriteFile(file, QString(), QString(), QString(), calls, RewriteBufferSize,
                    [&](std::int64_t, std::int64_t) { return ++toldNow < stopAt; });
        QFAIL("a stopped rewrite succeeded");
    } catch (const Failure &failure) {
        QCOMPARE(failure.Number(), ECANCELED);
    }
    QCOMPARE(toldNow, stopAt);
    QVERIFY(ReadBytes(file) == before);
    QCOMPARE(Entries(dir_->path()), QStringList{QStringLiteral("text.txt")});
}

void RewriteFileTest::outputKeptCloseBehindOnTheDisk()
{
    // Records how far the output ran ahead of what was waited onto the disk, and fails the wait once.
    class Recording : public FileCalls
    {
    public:
        // written counts the bytes written and onDisk is where the waited-for range ends;
        // furthestAhead is the largest gap between them.
        off_t written = 0;
        off_t onDisk = 0;
        off_t furthestAhead = 0;
        bool failWait = false;

        void Write(int fd, const char *data, std::size_t size) override
        {
            FileCalls::Write(fd, data, size);
            written += off_t(size);
            furthestAhead = std::max(furthestAhead, written - onDisk);
        }
        void AwaitWriteback(int fd, off_t offset, off_t length) override
        {
            if (failWait)
                throw Failure(EIO);
            // Each wait must start where the previous one ended, so the waited ranges follow the
            // output without gaps or overlap.
            QCOMPARE(offset, onDisk);
            FileCalls::AwaitWriteback(fd, offset, length);
            onDisk = offset + length;
        }
    };

    const QString file = Path(QStringLiteral("text.txt"));
    const QByteArray before = TextOfLines(64 << 20);
    WriteBytes(file, before);
    Recording calls;
    RewriteFile(file, QString(), QString(), QString(), calls);
    QVERIFY(calls.onDisk > 0);
    // However long the file, the output may run at most 48 MiB ahead of what was waited onto the
    // disk.
    QVERIFY2(calls.furthestAhead <= (48 << 20), qPrintable(QString::number(calls.furthestAhead)));

    // A failure the disk reports while the output is written fails the rewrite.
    WriteBytes(file, before);
    // The first wait now throws EIO, before the offset check, so the counters left by the earlier
    // run play no part.
    calls.failWait = true;
    try {
        RewriteFile(file, QString(), QString(), QString(), calls);
        QFAIL("a rewrite whose output the disk refused succeeded");
    } catch (const Failure &failure) {
        QCOMPARE(failure.Number(), EIO);
    }
    QVERIFY(ReadBytes(file) == before);
    QCOMPARE(Entries(dir_->path()), QStringList{QStringLiteral("text.txt")});
}

int main(int argc, char *argv[])
{
    // The child of the process tests: one rewrite of LF to CR LF, as the window's Rebuild does, in a
    // program set up as the real one.
    if (argc == 3 && qstrcmp(argv[1], "--rewrite") == 0) {
        // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with EFBIG and becomes a Failure
        // instead of ending the child.
        IgnoreFileSizeSignal();
        try {
            FileCalls files;
            RewriteFile(QFile::decodeName(argv[2]), QString(), QString(), QString(), files);
            return 0;
        } catch (const Failure &failure) {
            // The Failure's number becomes the exit status; the tests expect EBUSY, EFBIG or
            // EPERM, all small enough to survive the 8 bits of an exit status.
            return failure.Number();
        }
    }
    // Only the test run builds the application; the child branch above returns before this point.
    QCoreApplication app(argc, argv);
    RewriteFileTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "RewriteFileTest.moc"
