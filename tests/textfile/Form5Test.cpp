#include "app/Application.h"
#include "app/Form1.h"
#include "textfile/FileCalls.h"
#include "widgets/RunTime.h"
#include "tests/support/ScriptedClipboard.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/textfile/Scratch.h"
#include "textfile/Form5.h"

#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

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

private:
    // A control of the window by its object name.
    template <typename Control>
    Control *Find(const char *name) const
    {
        return form_->findChild<Control *>(QLatin1String(name));
    }

    QString Path(const QString &name) const { return dir_->filePath(name); }

    ScriptedDialogs dialogs_;
    RunTime runTime_;
    FileCalls files_;
    std::unique_ptr<QTemporaryDir> dir_;
    Form5 *form_ = nullptr;
    QLineEdit *pathBox_ = nullptr;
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
    form_ = new Form5(dialogs_, nullptr, files_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    pathBox_ = Find<QLineEdit>("Text1");
    QVERIFY(pathBox_);
}

void Form5Test::cleanup()
{
    delete form_;
    form_ = nullptr;
}

void Form5Test::window()
{
    QCOMPARE(form_->windowTitle(), QStringLiteral("Text File Tools"));
    QCOMPARE(form_->size(), QSize(309, 72));
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    QCOMPARE(pathBox_->text(), QString());
    QCOMPARE(pathBox_->maxLength(), 256);
    // No button is bound to Escape: a stray one keeps the window and the typed path.
    QTest::keyClicks(pathBox_, QStringLiteral("notes.txt"));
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
    for (const char *next : {"Command1", "Command2", "Command3", "Command4", "Text1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(next));
    }
    Find<QPushButton>("Command3")->setFocus();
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
    QTest::newRow("Rebuild of CR LF") << "Command2" << Qt::Key_R << QByteArray("a\r\n") << QByteArray("a\r\r\n");
    QTest::newRow("Protect: CR LF to CR CR LF") << "Command3" << Qt::Key_P << QByteArray("a\r\nb\n")
                                                << QByteArray("a\r\r\nb\n");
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
    QSignalSpy clicks(command, &QPushButton::clicked);
    const QString file = Path(QStringLiteral("text.txt"));
    pathBox_->setText(file);
    WriteBytes(file, before);
    QTest::mouseClick(command, Qt::LeftButton);
    QCOMPARE(ReadBytes(file), after);
    WriteBytes(file, before);
    // An access key clicks its button after a short press animation.
    QTest::keyClick(pathBox_, accessKey, Qt::AltModifier);
    QTRY_COMPARE(clicks.count(), 2);
    QCOMPARE(ReadBytes(file), after);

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
        QCOMPARE(asked.text, QStringLiteral("Unexpected Error (Error #2): No such file or directory"));
        QCOMPARE(asked.title, QStringLiteral("Zelmora"));
        QCOMPARE(asked.icon, MsgIcon::None);
    }
    QCOMPARE(ReadBytes(Path(QStringLiteral("text.txt"))), QByteArray("a\n"));
    QVERIFY(form_->isVisible());
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void Form5Test::browse_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("toldTooLong");
    QTest::newRow("chosen file") << "/home/user/notes.txt" << "/home/user/notes.txt" << false;
    QTest::newRow("cancel keeps the path") << "" << "typed.txt" << false;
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
    Find<QPushButton>("Command2")->setFocus();
    dialogs_.fileReplies.enqueue(reply);
    QTest::keyClick(Find<QPushButton>("Command1"), Qt::Key_Space);

    QCOMPARE(dialogs_.asked.size(), toldTooLong ? 2 : 1);
    QCOMPARE(dialogs_.asked[0].kind, QStringLiteral("OpenFileName"));
    QCOMPARE(dialogs_.asked[0].title, QStringLiteral("Open File"));
    QCOMPARE(dialogs_.asked[0].text, QStringLiteral("Text Files (*.txt);;All Files (*.*)"));
    if (toldTooLong)
        VerifyToldTooLong(dialogs_.asked[1]);
    QCOMPARE(pathBox_->text(), expected);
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
    QTest::newRow("web address") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/a.txt"))} << false
                                 << "typed.txt" << false;
    QTest::newRow("two files") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/a")), QUrl::fromLocalFile(QStringLiteral("/b"))}
                               << false << "typed.txt" << false;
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
    const QPoint at = pathBox_->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pathBox_, &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pathBox_, &drop);
    // No message box while the drop is under way: the drag's source waits for it to end.
    QVERIFY(dialogs_.asked.isEmpty());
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
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<Form5 *>(QApplication::activeModalWidget());
        seen = dialog && dialog->parentWidget() == &main && dialog->isModal();
        if (dialog)
            dialog->reject();
    });
    main.findChild<QPushButton *>(QStringLiteral("Command5"), Qt::FindDirectChildrenOnly)->click();
    QVERIFY(seen);
}

QTEST_MAIN(Form5Test)
#include "Form5Test.moc"
