/*
 * Tests the Text File Tools window: its fixed size, layout, focus order and access keys, the
 * Rebuild, Protect and Unprotect buttons on real files, error reports, browsing for a file,
 * dropping a file, and its modal opening from the main window. init gives each test a fresh window
 * and a new temporary folder, and cleanup deletes the window; dialogs are scripted and recorded.
 * The last test drives the real windows through a 300 MB rewrite. GatedCalls holds the reads a
 * third of the way through, while a Script, ticking in whatever event loop runs, steps through the
 * windows and then cancels the rewrite, closes a window or lets it finish.
 */
#include "app/Application.h"
#include "app/Form1.h"
#include "textfile/FileCalls.h"
#include "widgets/RunTime.h"
#include "tests/support/ScriptedClipboard.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/textfile/Scratch.h"
#include "textfile/Form5.h"
#include "textfile/RewriteProgressDialog.h"

#include <QtTest>

#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>

namespace {

// File calls whose reads wait, once a given number of bytes has been read, until the test opens
// the gate: a rewrite then runs as long as the test needs.
class GatedCalls : public FileCalls
{
public:
    // Resets the count of bytes read and sets the limit at which reads start to wait.
    void CloseAfter(qint64 bytes)
    {
        const std::lock_guard lock(mutex_);
        read_ = 0;
        gate_ = bytes;
    }
    void Open()
    {
        {
            const std::lock_guard lock(mutex_);
            // Raising the gate to the largest value lets every waiting read and every later read
            // go on; notify_all wakes all the waiting reads.
            gate_ = std::numeric_limits<qint64>::max();
        }
        opened_.notify_all();
    }

    std::size_t Read(int fd, char *buffer, std::size_t size) override
    {
        {
            std::unique_lock lock(mutex_);
            // The wait comes only before a read. A read that starts below the gate runs in full,
            // so the total can pass the gate by up to one read's size, and the read after it
            // waits.
            opened_.wait(lock, [&] { return read_ < gate_; });
        }
        const std::size_t got = FileCalls::Read(fd, buffer, size);
        const std::lock_guard lock(mutex_);
        read_ += qint64(got);
        return got;
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    qint64 read_ = 0;
    qint64 gate_ = std::numeric_limits<qint64>::max();
};

// Steps that drive the windows from a timer, inside whatever event loop runs (a modal window's, or
// the one that waits for a rewrite). Each step is tried until it returns true; one that has not
// within a generous bound fails the script, which then runs `unwind` so that every loop can end.
class Script : public QObject
{
public:
    using Step = std::pair<QString, std::function<bool()>>;

    // The 20 ms timer fires in whatever event loop runs, nested modal loops included; that is how
    // steps reach windows that block their caller.
    Script(QList<Step> steps, std::function<void()> unwind) : steps_(std::move(steps)), unwind_(std::move(unwind))
    {
        connect(&timer_, &QTimer::timeout, this, &Script::Tick);
        timer_.start(20);
        started_.start();
    }

    // A script has finished when every step has passed or one step has failed.
    bool Finished() const { return next_ == steps_.size() || !failure.isEmpty(); }
    QString failure;

private:
    void Tick()
    {
        if (Finished())
            return;
        // Each success restarts the clock, so the 60 s bound applies to each step, not to the
        // whole script.
        if (steps_[next_].second()) {
            ++next_;
            started_.start();
        } else if (started_.hasExpired(60000)) {
            failure = QStringLiteral("timed out: ") + steps_[next_].first;
            unwind_();
        }
        if (Finished())
            timer_.stop();
    }

    QList<Step> steps_;
    std::function<void()> unwind_;
    qsizetype next_ = 0;
    QTimer timer_;
    QElapsedTimer started_;
};

// Counts the paint events of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Adds 1 for a paint event and 0 otherwise; returning false lets every event reach the
        // widget.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// A folder in memory where there is one: the large files of the tests need no disk.
std::unique_ptr<QTemporaryDir> LargeFilesFolder()
{
    // /dev/shm is a memory-backed folder on Linux; where it is missing or read-only, the default
    // temporary folder is used.
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    if (shm.isDir() && shm.isWritable())
        return std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/zelmora-test-XXXXXX"));
    return std::make_unique<QTemporaryDir>();
}

QByteArray HashOfFile(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A file that cannot be opened or read stops the whole test run.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        qFatal("cannot read %s", qPrintable(path));
    return hash.result();
}

// Writes a file of about `size` bytes of short lines of varied length; gives the hashes of its bytes
// and of the bytes a Rebuild makes of it.
std::pair<QByteArray, QByteArray> WriteLargeFile(const QString &path, qint64 size)
{
    QByteArray piece;
    QRandomGenerator random(20261216);
    // One piece of at least 8 MiB, made of lines holding 0 to 80 copies of one random letter; the
    // fixed seed makes the content the same on every run.
    while (piece.size() < (8 << 20))
        piece += QByteArray(random.bounded(81), 'a' + char(random.bounded(26))) + '\n';
    // The piece holds no CR, so its Rebuild is the piece with every LF turned into CR LF.
    const QByteArray rebuilt = QByteArray(piece).replace("\n", "\r\n");
    QFile file(path);
    QCryptographicHash before(QCryptographicHash::Sha256);
    QCryptographicHash after(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // Whole pieces are written until at least `size` bytes are, so the file can exceed `size` by
    // up to one piece; each piece is hashed in its before and after forms as it goes.
    for (qint64 written = 0; written < size; written += piece.size()) {
        if (file.write(piece) != piece.size())
            qFatal("cannot write %s", qPrintable(path));
        before.addData(piece);
        after.addData(rebuilt);
    }
    return {before.result(), after.result()};
}

// Checks the message given when a path exceeds the box's 256 characters.
void VerifyToldTooLong(const ScriptedDialogs::Asked &asked)
{
    QCOMPARE(asked.kind, QStringLiteral("MsgBox"));
    QCOMPARE(asked.text, QStringLiteral("The path is longer than the 256 characters the Text File box holds."));
    QCOMPARE(asked.title, QStringLiteral("Zelmora"));
    QCOMPARE(asked.icon, MsgIcon::Exclamation);
}

} // namespace

class Form5Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void window();
    void layout_data();
    void layout();
    void focusOrderAndAccessKeys();
    void commands_data();
    void commands();
    void protectThenUnprotectGivesTheTextBack();
    void failureIsReportedAndTheWindowGoesOn();
    void browse_data();
    void browse();
    void dropOfAFileNamesIt_data();
    void dropOfAFileNamesIt();
    void mainWindowOpensItModally();
    void largeFileInTheRealWindows_data();
    void largeFileInTheRealWindows();

private:
    // A control of the window by its object name.
    template <typename Control>
    Control *Find(const char *name) const
    {
        // Searches every descendant of the window, not only its direct children.
        return form_->findChild<Control *>(QLatin1String(name));
    }

    QString Path(const QString &name) const { return dir_->filePath(name); }

    ScriptedDialogs dialogs_;
    RunTime runTime_;
    FileCalls files_;
    std::unique_ptr<QTemporaryDir> dir_;
    Form5 *form_ = nullptr;
    QLineEdit *pathBox_ = nullptr;
    // A file of 300 MB and the hashes of its bytes before and after a Rebuild.
    std::unique_ptr<QTemporaryDir> largeFiles_;
    std::pair<QByteArray, QByteArray> largeFileHashes_;
};

void Form5Test::initTestCase()
{
    SetUpApplication(*qApp);
}

void Form5Test::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    dialogs_.asked.clear();
    dialogs_.fileReplies.clear();
    // A new window for each test, with no parent, using the shared scripted dialogs and the plain
    // file calls.
    form_ = new Form5(dialogs_, nullptr, files_);
    form_->show();
    // Key clicks need an active window, so each test starts only once it is.
    QVERIFY(QTest::qWaitForWindowActive(form_));
    pathBox_ = Find<QLineEdit>("Text1");
    QVERIFY(pathBox_);
}

void Form5Test::cleanup()
{
    // Deleting the window deletes its controls too, so `pathBox_` is stale from here on.
    delete form_;
    form_ = nullptr;
}

void Form5Test::window()
{
    QCOMPARE(form_->windowTitle(), QStringLiteral("Text File Tools"));
    QCOMPARE(form_->size(), QSize(309, 72));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    QCOMPARE(pathBox_->text(), QString());
    QCOMPARE(pathBox_->maxLength(), 256);
    // No button is bound to Escape: a stray one keeps the window and the typed path.
    QTest::keyClicks(pathBox_, QStringLiteral("notes.txt"));
    // Escape goes both to the box and to the window, so neither route may close the window.
    QTest::keyClick(pathBox_, Qt::Key_Escape);
    QTest::keyClick(form_, Qt::Key_Escape);
    QVERIFY(form_->isVisible());
    QCOMPARE(pathBox_->text(), QStringLiteral("notes.txt"));
}

void Form5Test::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("Label1") << "Label1" << QRect(8, 13, 49, 17) << "&Text File: " << "";
    // Text1 is neither a label nor a button, so its caption is not compared.
    QTest::newRow("Text1") << "Text1" << QRect(64, 8, 209, 21) << "" << "";
    QTest::newRow("Command1") << "Command1" << QRect(280, 8, 21, 21) << "..." << "Browse...";
    QTest::newRow("Command2") << "Command2" << QRect(64, 40, 65, 25) << "&Rebuild" << "Rebuild the text file";
    QTest::newRow("Command3") << "Command3" << QRect(136, 40, 65, 25) << "&Protect" << "Save protect the text file";
    QTest::newRow("Command4") << "Command4" << QRect(208, 40, 65, 25) << "&Unprotect" << "Unprotect the text file";
}

void Form5Test::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);

    auto *control = form_->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->toolTip(), tooltip);
    if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), caption);
    else if (auto *button = qobject_cast<QPushButton *>(control))
        QCOMPARE(button->text(), caption);
}

void Form5Test::focusOrderAndAccessKeys()
{
    QCOMPARE(QApplication::focusWidget(), pathBox_);
    // Tab goes from the path box through the browse button and the three commands, then back to
    // the box.
    for (const char *next : {"Command1", "Command2", "Command3", "Command4", "Text1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(next));
    }
    Find<QPushButton>("Command3")->setFocus();
    // Alt+T, the access key of the "&Text File: " label, moves focus to the path box from anywhere
    // in the window.
    QTest::keyClick(form_, Qt::Key_T, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), pathBox_);
}

void Form5Test::commands_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Qt::Key>("accessKey");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("Rebuild: LF to CR LF") << "Command2" << Qt::Key_R << QByteArray("a\nb") << QByteArray("a\r\nb");
    // Rebuild adds a CR before each LF, even one that already follows a CR.
    QTest::newRow("Rebuild of CR LF") << "Command2" << Qt::Key_R << QByteArray("a\r\n") << QByteArray("a\r\r\n");
    QTest::newRow("Protect: CR LF to CR CR LF") << "Command3" << Qt::Key_P << QByteArray("a\r\nb\n")
                                                << QByteArray("a\r\r\nb\n");
    // Unprotect removes one CR before a CR LF, so three CRs before an LF become two.
    QTest::newRow("Unprotect: CR CR LF to CR LF") << "Command4" << Qt::Key_U << QByteArray("a\r\r\nb\r\r\r\n")
                                                  << QByteArray("a\r\nb\r\r\n");
    QTest::newRow("Unprotect without CR CR LF") << "Command4" << Qt::Key_U << QByteArray("a\r\nb")
                                                << QByteArray("a\r\nb");
}

void Form5Test::commands()
{
    QFETCH(QString, button);
    QFETCH(Qt::Key, accessKey);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    // Once by click, once more by access key on a fresh copy.
    auto *command = form_->findChild<QPushButton *>(button);
    // The spy counts both the mouse click and the later click from the access key.
    QSignalSpy clicks(command, &QPushButton::clicked);
    const QString file = Path(QStringLiteral("text.txt"));
    pathBox_->setText(file);
    WriteBytes(file, before);
    QTest::mouseClick(command, Qt::LeftButton);
    QCOMPARE(ReadBytes(file), after);
    // The file is reset, so the access key acts on the original bytes again.
    WriteBytes(file, before);
    // An access key clicks its button after a short press animation.
    QTest::keyClick(pathBox_, accessKey, Qt::AltModifier);
    QTRY_COMPARE(clicks.count(), 2);
    QCOMPARE(ReadBytes(file), after);

    // A success opens no dialog and keeps both the path and the window.
    QVERIFY(dialogs_.asked.isEmpty());
    QCOMPARE(pathBox_->text(), file);
    QVERIFY(form_->isVisible());
}

void Form5Test::protectThenUnprotectGivesTheTextBack()
{
    const QString file = Path(QStringLiteral("text.txt"));
    const QByteArray text = "one\r\ntwo\r\n\r\nlast";
    WriteBytes(file, text);
    pathBox_->setText(file);
    Find<QPushButton>("Command3")->click();
    QCOMPARE(ReadBytes(file), QByteArray("one\r\r\ntwo\r\r\n\r\r\nlast"));
    Find<QPushButton>("Command4")->click();
    QCOMPARE(ReadBytes(file), text);
}

void Form5Test::failureIsReportedAndTheWindowGoesOn()
{
    // The path goes as typed: no trimming, no check that it exists.
    Find<QPushButton>("Command2")->click();
    pathBox_->setText(Path(QStringLiteral("text.txt")) + u' ');
    WriteBytes(Path(QStringLiteral("text.txt")), "a\n");
    Find<QPushButton>("Command2")->click();

    QCOMPARE(dialogs_.asked.size(), 2);
    for (const auto &asked : dialogs_.asked) {
        QCOMPARE(asked.kind, QStringLiteral("MsgBox"));
        // Both failures report error 2 with the system's text for it, and with no icon.
        QCOMPARE(asked.text, QStringLiteral("Unexpected Error (Error #2): No such file or directory"));
        QCOMPARE(asked.title, QStringLiteral("Zelmora"));
        QCOMPARE(asked.icon, MsgIcon::None);
    }
    // The file named without the space is left untouched.
    QCOMPARE(ReadBytes(Path(QStringLiteral("text.txt"))), QByteArray("a\n"));
    QVERIFY(form_->isVisible());
    // No override cursor is left behind after a failure.
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void Form5Test::browse_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("toldTooLong");
    QTest::newRow("chosen file") << "/home/user/notes.txt" << "/home/user/notes.txt" << false;
    QTest::newRow("cancel keeps the path") << "" << "typed.txt" << false;
    // A slash and 255 letters make exactly the 256 characters the box holds; one letter more and
    // the whole path is refused.
    QTest::newRow("longest path the box holds") << "/" + QString(255, u'x') << "/" + QString(255, u'x') << false;
    QTest::newRow("a path too long for the box is refused, not cut") << "/" + QString(256, u'x') << "typed.txt"
                                                                      << true;
}

void Form5Test::browse()
{
    QFETCH(QString, reply);
    QFETCH(QString, expected);
    QFETCH(bool, toldTooLong);

    pathBox_->setText(QStringLiteral("typed.txt"));
    // Focus starts on another button, so the test can check that a chosen path moves it to the
    // path box.
    Find<QPushButton>("Command2")->setFocus();
    dialogs_.fileReplies.enqueue(reply);
    // Space on the focused browse button clicks it, as the keyboard would.
    QTest::keyClick(Find<QPushButton>("Command1"), Qt::Key_Space);

    QCOMPARE(dialogs_.asked.size(), toldTooLong ? 2 : 1);
    QCOMPARE(dialogs_.asked[0].kind, QStringLiteral("OpenFileName"));
    QCOMPARE(dialogs_.asked[0].title, QStringLiteral("Open File"));
    QCOMPARE(dialogs_.asked[0].text, QStringLiteral("Text Files (*.txt);;All Files (*.*)"));
    if (toldTooLong)
        VerifyToldTooLong(dialogs_.asked[1]);
    QCOMPARE(pathBox_->text(), expected);
    // Only an accepted path gets the focus, with all of it selected; a cancel or a refusal keeps
    // the typed text.
    if (expected == reply) {
        QCOMPARE(QApplication::focusWidget(), pathBox_);
        QCOMPARE(pathBox_->selectedText(), reply);
    }
}

void Form5Test::dropOfAFileNamesIt_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("toldTooLong");
    QTest::newRow("local file") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/a b/notes.txt"))} << true
                                << "/tmp/a b/notes.txt" << false;
    // A web address is not a local file, and two files are more than one, so both drops are
    // refused as soon as the drag enters.
    QTest::newRow("web address") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/a.txt"))} << false
                                 << "typed.txt" << false;
    QTest::newRow("two files") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/a")), QUrl::fromLocalFile(QStringLiteral("/b"))}
                               << false << "typed.txt" << false;
    // An overlong local path is accepted when the drag enters and refused only after the drop,
    // with a message.
    QTest::newRow("path too long for the box is refused with a message")
        << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/") + QString(300, u'x'))} << true << "typed.txt" << true;
}

void Form5Test::dropOfAFileNamesIt()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, accepted);
    QFETCH(QString, expected);
    QFETCH(bool, toldTooLong);

    pathBox_->setText(QStringLiteral("typed.txt"));
    QMimeData data;
    data.setUrls(urls);
    // Both events go straight to the path box at its centre, with no real drag.
    const QPoint at = pathBox_->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pathBox_, &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pathBox_, &drop);
    // No message box while the drop is under way: the drag's source waits for it to end.
    QVERIFY(dialogs_.asked.isEmpty());
    // The message box comes from a later event, which this lets run.
    QCoreApplication::processEvents();
    QCOMPARE(pathBox_->text(), expected);
    QCOMPARE(dialogs_.asked.size(), toldTooLong ? 1 : 0);
    if (toldTooLong)
        VerifyToldTooLong(dialogs_.asked[0]);
}

void Form5Test::mainWindowOpensItModally()
{
    delete form_;
    form_ = nullptr;
    ScriptedClipboard clipboard;
    Form1 main(runTime_, dialogs_, clipboard, files_);
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    bool seen = false;
    // The button's click blocks in the modal window's event loop, so this zero-delay timer runs
    // inside that loop. It checks the active modal widget and rejects it, which lets the click
    // return.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<Form5 *>(QApplication::activeModalWidget());
        seen = dialog && dialog->parentWidget() == &main && dialog->isModal();
        if (dialog)
            dialog->reject();
    });
    // Command5 is looked for only among the main window's direct children.
    main.findChild<QPushButton *>(QStringLiteral("Command5"), Qt::FindDirectChildrenOnly)->click();
    QVERIFY(seen);
}

void Form5Test::largeFileInTheRealWindows_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("rewritten");
    // The rows share one file, which the last rewrites.
    QTest::newRow("Cancel") << "cancel" << false;
    QTest::newRow("the window closed") << "close window" << false;
    QTest::newRow("the main window closed") << "close main window" << false;
    // Only this row rewrites the shared file, and it comes last, so each earlier row finds the
    // original bytes.
    QTest::newRow("runs to its end") << "wait" << true;
}

void Form5Test::largeFileInTheRealWindows()
{
    QFETCH(QString, then);
    QFETCH(bool, rewritten);
    // Closing the main window ends the run of the windows: it leaves every event loop and keeps new
    // ones from starting until the application's own loop runs again, as it does here.
    const auto runAgain = qScopeGuard([] {
        // A loop that quits at once lets the application's own loop run again, so later tests can
        // start event loops.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    });

    delete form_;
    form_ = nullptr;
    // The first row makes the large file and its hashes once, and the rows after it reuse them.
    if (!largeFiles_) {
        largeFiles_ = LargeFilesFolder();
        QVERIFY(largeFiles_->isValid());
        // 300 << 20 is 300 MiB, which the file reaches or passes.
        largeFileHashes_ = WriteLargeFile(largeFiles_->filePath(QStringLiteral("large.txt")), 300 << 20);
    }
    const QString file = largeFiles_->filePath(QStringLiteral("large.txt"));
    const auto [before, after] = largeFileHashes_;

    // The rewrite's reads stop a third of the way through until the script lets them go on.
    GatedCalls calls;
    // A third of the file's bytes; reads beyond that wait until calls.Open().
    calls.CloseAfter(QFileInfo(file).size() / 3);
    RunTime runTime;
    ScriptedClipboard clipboard;
    Form1 main(runTime, dialogs_, clipboard, calls);
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    PaintCounter mainPaints(&main);

    // QPointer reads as null once its window is deleted, which later steps rely on.
    QPointer<Form5> tools;
    QPointer<RewriteProgressDialog> progress;
    int paintsBefore = 0;
    bool modalAsBefore = false;
    int shownPerMille = 0;
    const auto click = [](QPushButton *button) {
        // The click is queued, so the step returns and the script advances before the click's own
        // event loop takes over.
        QMetaObject::invokeMethod(button, [button] { QTest::mouseClick(button, Qt::LeftButton); }, Qt::QueuedConnection);
    };
    Script script(
        {
            {"the Text File Tools window opens",
             [&] {
                 // Until Form5 is the active modal widget the step returns false, and it is tried
                 // again on the next tick.
                 tools = qobject_cast<Form5 *>(QApplication::activeModalWidget());
                 if (!tools)
                     return false;
                 tools->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(file);
                 click(tools->findChild<QPushButton *>(QStringLiteral("Command2")));
                 return true;
             }},
            {"the progress shows",
             [&] {
                 progress = qobject_cast<RewriteProgressDialog *>(QApplication::activeModalWidget());
                 if (!progress || !progress->isVisible())
                     return false;
                 // The progress window must be modal over the tools window, which itself stays
                 // modal.
                 modalAsBefore = tools->isModal() && progress->parentWidget() == tools;
                 paintsBefore = mainPaints.paints;
                 // Asks the main window to repaint; the next step waits for that paint, which
                 // happens only if events are handled during the rewrite.
                 main.update();
                 return true;
             }},
            {"the main window repaints",
             [&] {
                 if (mainPaints.paints == paintsBefore)
                     return false;
                 // The reads are held a third of the way: the bar shows that much.
                 shownPerMille = progress->findChild<QProgressBar *>(QStringLiteral("progressBar"))->value();
                 // 333 per mille is a third: the step waits until the bar shows every read the
                 // gate has let through.
                 return shownPerMille >= 333;
             }},
            {"the rewrite is let go on, stopped, or its windows closed",
             [&] {
                 if (then == QLatin1String("cancel"))
                     QTest::mouseClick(progress->findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
                 else if (then == QLatin1String("close window"))
                     tools->close();
                 else if (then == QLatin1String("close main window"))
                     main.close();
                 // The gate opens whatever was chosen, so no read stays held.
                 calls.Open();
                 return true;
             }},
            {"the rewrite ends",
             [&] {
                 // The progress pointer turns null once its window is destroyed, which marks the
                 // end of the rewrite.
                 if (progress)
                     return false;
                 // A tools window still shown is rejected, which ends its modal loop.
                 if (tools && tools->isVisible())
                     tools->reject();
                 return true;
             }},
        },
        [&] {
            // On a timeout the gate opens and the tools window is rejected, so every nested loop
            // can return and the failure can be reported.
            calls.Open();
            if (tools)
                tools->reject();
        });
    click(main.findChild<QPushButton *>(QStringLiteral("Command5"), Qt::FindDirectChildrenOnly));
    // Waits up to 300 s while handling events, which also runs the queued click on Command5.
    QTRY_VERIFY_WITH_TIMEOUT(script.Finished(), 300000);
    QVERIFY2(script.failure.isEmpty(), qPrintable(script.failure));

    QVERIFY(modalAsBefore);
    // A value below 1000 shows the bar was read during the run, not after its end.
    QVERIFY(shownPerMille < 1000);
    QVERIFY(dialogs_.asked.isEmpty());
    // Cancel and both closes leave the original bytes; only a run that finishes gives the rebuilt
    // hash.
    QCOMPARE(HashOfFile(file), rewritten ? after : before);
    // Only the large file remains, so a stopped rewrite leaves no other file behind.
    QCOMPARE(Entries(largeFiles_->path()), QStringList{QStringLiteral("large.txt")});
    // Closing the main window hides it; in every other row it stays shown.
    QCOMPARE(main.isVisible(), then != QLatin1String("close main window"));
}

QTEST_MAIN(Form5Test)
#include "Form5Test.moc"
