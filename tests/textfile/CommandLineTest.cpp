/*
 * Tests the command-line mode: which arguments select it over the windows, and for each case the
 * exit status, the standard output and error, and the files left behind. Cases() fills one table
 * shared by core and program. Check builds each case's files in a fresh temporary folder, runs the
 * case through a given runner and compares everything. core calls RunCommandLine in-process with
 * string streams; program starts the built executable with no display, and as an unprivileged user
 * when the tests run as root.
 */
#include "base/Failure.h"
#include "tests/textfile/Scratch.h"
#include "textfile/CommandLine.h"
#include "textfile/FileCalls.h"

#include <QtTest>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Files by name; a name ending in "/" is a folder, "unreadable.txt" is made with no permissions.
using Files = QMap<QString, QByteArray>;
// The file that Check makes with no permissions at all, for the permission-denied case.
const QString Unreadable = QStringLiteral("unreadable.txt");

QString Exactly(const QString &text)
{
    // Escaped and anchored, so the expected text must match the whole output literally.
    return QRegularExpression::anchoredPattern(QRegularExpression::escape(text));
}

QString UsageMessage(const QString &text)
{
    // Every usage error prints its message after the program name, then the same hint line.
    return Exactly(QStringLiteral("zelmora: ") + text + QStringLiteral("\nTry 'zelmora --help' for more information.\n"));
}

// Root reads every file: the file without permissions is refused as it is to everyone else.
class PermissionsForAll : public FileCalls
{
public:
    int OpenForReading(const QByteArray &path) override
    {
        // A file with no read bit for owner, group or others is refused even for root, so the
        // unreadable case gives Permission denied whoever runs the test.
        if ((Status(path).st_mode & 0444) == 0)
            throw Failure(EACCES);
        return FileCalls::OpenForReading(path);
    }
};

struct Outcome
{
    // -1 stays when the program never finishes normally, so any expected status then fails the
    // comparison.
    int status = -1;
    QString out;
    QString err;
};

} // namespace

// The command line, from its arguments to its exit status, its output and the bytes it leaves: each
// case run through the core function, and through the real program with no display.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wantsCommandLine_data();
    void wantsCommandLine();
    // Both slots take one table from Cases(), so every case is checked the same way in-process and
    // as a separate program.
    void core_data() { Cases(); }
    void core();
    void program_data() { Cases(); }
    void program();

private:
    void Cases();
    // Makes the files of a case in a fresh folder, runs it there, and checks all it gives.
    template <typename Run>
    void Check(Run &&run);
};

void CommandLineTest::initTestCase()
{
    // The --version case expects this version, which is set here for the in-process run.
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELMORA_VERSION));
}

void CommandLineTest::wantsCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("commandLine");
    QTest::newRow("no argument: the windows") << QStringList() << false;
    QTest::newRow("a mode") << QStringList{"--rebuild", "a.txt"} << true;
    QTest::newRow("an unknown long option") << QStringList{"--rebiuld"} << true;
    QTest::newRow("-h") << QStringList{"-h"} << true;
    QTest::newRow("-v") << QStringList{"-v"} << true;
    // Options meant for the toolkit, such as -platform and -session, do not select the command
    // line.
    QTest::newRow("the toolkit's options for the windows") << QStringList{"-platform", "xcb", "-session", "1a2b"}
                                                           << false;
    QTest::newRow("a file name alone: the windows, as before") << QStringList{"notes.txt"} << false;
}

void CommandLineTest::wantsCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, commandLine);
    // `bytes` keeps the UTF-8 arguments alive while `argv` points into them; element 0 is the
    // program name, as in a real argv.
    std::vector<QByteArray> bytes{"zelmora"};
    for (const QString &argument : arguments)
        bytes.push_back(argument.toUtf8());
    std::vector<const char *> argv;
    for (const QByteArray &argument : bytes)
        argv.push_back(argument.constData());
    QCOMPARE(WantsCommandLine(int(argv.size()), argv.data()), commandLine);
}

void CommandLineTest::Cases()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Files>("before");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<Files>("after");

    // Line endings of every kind in one file: two bare LF, a CR LF, a CR CR LF, a CR CR CR LF and
    // a lone CR. The info case counts them as 2 LF, 1 CR LF and 2 CR CR LF: the triple CR counts
    // as CR CR LF, and the lone CR is not counted.
    const QByteArray mixed = "lf\n\ncrlf\r\ncrcrlf\r\r\ncrcrcrlf\r\r\r\nlone cr\rend";
    const Files two{{"a.txt", "one\ntwo\r\n"}, {"b.txt", "three\r\r\n"}};
    const QString none;

    // Rebuild puts a CR before every LF: "one\ntwo\r\n" becomes "one\r\ntwo\r\r\n".
    QTest::newRow("rebuild, two files") << QStringList{"--rebuild", "a.txt", "b.txt"} << two << 0 << none << none
                                        << Files{{"a.txt", "one\r\ntwo\r\r\n"}, {"b.txt", "three\r\r\r\n"}};
    // Protect adds a CR only where an LF already follows a CR: the bare LF in a.txt stays, and
    // "three\r\r\n" gains a third CR.
    QTest::newRow("protect") << QStringList{"--protect", "a.txt", "b.txt"} << two << 0 << none << none
                             << Files{{"a.txt", "one\ntwo\r\r\n"}, {"b.txt", "three\r\r\r\n"}};
    // Unprotect takes one CR away only before CR LF: a.txt has none and stays, while b.txt goes
    // from CR CR LF to CR LF.
    QTest::newRow("unprotect") << QStringList{"--unprotect", "a.txt", "b.txt"} << two << 0 << none << none
                               << Files{{"a.txt", "one\ntwo\r\n"}, {"b.txt", "three\r\n"}};
    // A missing file is reported on standard error and gives status 1, yet the files before and
    // after it are still rewritten.
    QTest::newRow("one file of three missing: the others are done")
        << QStringList{"--rebuild", "a.txt", "missing.txt", "b.txt"} << two << 1 << none
        << Exactly("zelmora: missing.txt: No such file or directory\n")
        << Files{{"a.txt", "one\r\ntwo\r\r\n"}, {"b.txt", "three\r\r\r\n"}};
    // --info writes counts and leaves every file unchanged. The UTF-16 file counts 1 LF and 1 CR
    // LF, so its line endings are counted as characters, not as bytes.
    QTest::newRow("info on mixed files, which stay as they are")
        << QStringList{"--info", "mixed.txt", "a.txt", "missing.txt", "utf16.txt"}
        << Files{{"mixed.txt", mixed}, {"a.txt", "one\ntwo\r\n"}, {"utf16.txt", QByteArray("\xFF\xFE\r\0\n\0\n\0", 8)}}
        << 1
        << Exactly("mixed.txt: 2 LF, 1 CR LF, 2 CR CR LF\n"
                   "a.txt: 1 LF, 1 CR LF, 0 CR CR LF\n"
                   "utf16.txt: 1 LF, 1 CR LF, 0 CR CR LF\n")
        << Exactly("zelmora: missing.txt: No such file or directory\n")
        << Files{{"mixed.txt", mixed}, {"a.txt", "one\ntwo\r\n"}, {"utf16.txt", QByteArray("\xFF\xFE\r\0\n\0\n\0", 8)}};
    // A table name ending in "/" is made as a folder; naming it is an error, while a.txt after it
    // is still rebuilt.
    QTest::newRow("a folder") << QStringList{"--rebuild", "folder", "a.txt"} << Files{{"folder/", {}}, {"a.txt", "x\n"}}
                              << 1 << none << Exactly("zelmora: folder: Is a directory\n")
                              << Files{{"folder/", {}}, {"a.txt", "x\r\n"}};
    // The unreadable file keeps its bytes, and a.txt after it is still protected.
    QTest::newRow("an unreadable file") << QStringList{"--protect", Unreadable, "a.txt"}
                                        << Files{{Unreadable, "x\r\n"}, {"a.txt", "y\r\n"}} << 1 << none
                                        << Exactly("zelmora: unreadable.txt: Permission denied\n")
                                        << Files{{Unreadable, "x\r\n"}, {"a.txt", "y\r\r\n"}};
    // After "--", a name starting with a dash is taken as a file, not as an option.
    QTest::newRow("a file whose name begins with a dash, after --")
        << QStringList{"--rebuild", "--", "-dash.txt"} << Files{{"-dash.txt", "x\n"}} << 0 << none << none
        << Files{{"-dash.txt", "x\r\n"}};
    // Usage errors give status 2 and touch no file.
    QTest::newRow("usage: no file") << QStringList{"--rebuild"} << two << 2 << none << UsageMessage("No file named.")
                                    << two;
    QTest::newRow("usage: two modes") << QStringList{"--rebuild", "--protect", "a.txt"} << two << 2 << none
                                      << UsageMessage("Give one of --rebuild, --protect, --unprotect and --info.") << two;
    QTest::newRow("usage: files without a mode") << QStringList{"--", "a.txt"} << two << 2 << none
                                                 << UsageMessage("Give one of --rebuild, --protect, --unprotect and --info.")
                                                 << two;
    QTest::newRow("usage: an unknown option") << QStringList{"--rebiuld", "a.txt"} << two << 2 << none
                                              << UsageMessage("Unknown option 'rebiuld'.") << two;
    // Help is matched by a pattern: a usage line with any program name, any number of lines, then
    // the four mode options in this order.
    QTest::newRow("help") << QStringList{"--help"} << two << 0
                          << "^Usage: \\S+ \\[options\\] FILE\\.\\.\\.\n(.*\n)*"
                             "  --rebuild .*\n  --protect .*\n  --unprotect .*\n  --info .*\n"
                          << none << two;
    QTest::newRow("version") << QStringList{"--version"} << two << 0
                             << Exactly(QStringLiteral("zelmora " ZELMORA_VERSION "\n")) << none << two;
}

template <typename Run>
void CommandLineTest::Check(Run &&run)
{
    QFETCH(QStringList, arguments);
    QFETCH(Files, before);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(Files, after);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Folders are made and files written, and the unreadable one loses every permission, all
    // before the run.
    for (auto file = before.cbegin(); file != before.cend(); ++file) {
        if (file.key().endsWith(u'/')) {
            QVERIFY(QDir(dir.path()).mkdir(file.key()));
            continue;
        }
        WriteBytes(dir.filePath(file.key()), file.value());
        if (file.key() == Unreadable)
            QCOMPARE(::chmod(QFile::encodeName(dir.filePath(file.key())).constData(), 0), 0);
    }

    // `run` gets the folder and the arguments, without the program name, and reports the status
    // and both outputs.
    const Outcome outcome = run(dir.path(), arguments);

    QCOMPARE(outcome.status, status);
    const auto matches = [](const QString &pattern, const QString &text) {
        // An empty pattern requires empty output; any other pattern is searched for as a regular
        // expression.
        return pattern.isEmpty() ? text.isEmpty() : QRegularExpression(pattern).match(text).hasMatch();
    };
    QVERIFY2(matches(out, outcome.out), qPrintable(outcome.out));
    QVERIFY2(matches(err, outcome.err), qPrintable(outcome.err));
    // Every file as expected, and nothing else beside them.
    QStringList names = after.keys();
    for (QString &name : names) {
        if (name.endsWith(u'/'))
            name.chop(1);
    }
    names.sort();
    QCOMPARE(Entries(dir.path()), names);
    for (auto file = after.cbegin(); file != after.cend(); ++file) {
        if (!file.key().endsWith(u'/'))
            QCOMPARE(ReadBytes(dir.filePath(file.key())), file.value());
    }
}

void CommandLineTest::core()
{
    Check([](const QString &folder, const QStringList &arguments) {
        // File names in the arguments are relative, so the case's folder is made the current
        // directory for the run and restored afterwards.
        const QString before = QDir::currentPath();
        QDir::setCurrent(folder);
        // Used instead of the plain file calls, so the unreadable case is refused even when the
        // tests run as root.
        PermissionsForAll calls;
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        Outcome outcome;
        // The program name is put first, as a real command line has it.
        outcome.status = int(RunCommandLine(QStringList{QStringLiteral("zelmora")} + arguments, calls, outStream, errStream));
        outcome.out = out;
        outcome.err = err;
        QDir::setCurrent(before);
        return outcome;
    });
}

void CommandLineTest::program()
{
    Check([](const QString &folder, const QStringList &arguments) {
        QProcess process;
        process.setWorkingDirectory(folder);
        // No display of any kind: the command line must not need one.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With these removed the program has no display and no chosen platform, so this case shows
        // the command line does without them.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        process.setProcessEnvironment(environment);
        if (::geteuid() == 0) {
            // Root reads every file: the program runs as nobody, who owns the folder and its files.
            for (const QString &entry : Entries(folder) + QStringList{QStringLiteral(".")}) {
                const QByteArray path = QFile::encodeName(QDir(folder).filePath(entry));
                // Each entry, and the folder itself as ".", goes to user and group 65534 so that
                // the demoted program may rewrite them; a failure here stops the whole test run.
                if (::chown(path.constData(), 65534, 65534) != 0)
                    qFatal("cannot give %s to nobody", path.constData());
            }
            // setpriv sets the real and effective user and group to 65534 and drops the
            // supplementary groups before it runs the program.
            process.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=65534"),
                                                                 QStringLiteral("--regid=65534"),
                                                                 QStringLiteral("--clear-groups"),
                                                                 QStringLiteral(ZELMORA_PROGRAM)}
                                                         + arguments);
        } else {
            process.start(QStringLiteral(ZELMORA_PROGRAM), arguments);
        }
        Outcome outcome;
        // A run still going after 60 s, or one that crashes, leaves status -1, which fails the
        // status comparison.
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return outcome;
        outcome.status = process.exitCode();
        // Both outputs are decoded as UTF-8 before matching.
        outcome.out = QString::fromUtf8(process.readAllStandardOutput());
        outcome.err = QString::fromUtf8(process.readAllStandardError());
        return outcome;
    });
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
