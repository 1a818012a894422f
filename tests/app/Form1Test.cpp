/*
 * Checks the main window as a user meets it: its fixed size, title and icon, where each control
 * sits and what it says, the Tab order, the copy popup menu, and how the numeric fields filter
 * keys, select their text on focus and rewrite it when focus leaves. init builds a fresh Form1
 * over the fixture's scripted dialogs, clipboard, run time and file calls before every test
 * function, and cleanup deletes it, so no test sees another's edits. closeBeforeTheLoopEndsTheRun
 * builds its own window and RunTime instead, because it runs the event loop.
 */
#include "app/Application.h"
#include "app/Form1.h"
#include "textfile/FileCalls.h"
#include "widgets/RunTime.h"
#include "convert/LongTextBox.h"
#include "tests/support/Layout.h"
#include "tests/support/ScriptedClipboard.h"
#include "tests/support/ScriptedDialogs.h"

#include <QtTest>
#include <QAbstractButton>
#include <QColorSpace>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

class Form1Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void window();
    void layout_data();
    void layout();
    void focusOrder();
    void copyPopup();
    void numericFields_data();
    void numericFields();
    void focusReceivedByMouseSelectsAll();
    void closeBeforeTheLoopEndsTheRun();

private:
    // These four live for the whole test case and are shared by every test function; only form_ is
    // rebuilt for each one.
    ScriptedDialogs dialogs_;
    ScriptedClipboard clipboard_;
    RunTime runTime_;
    FileCalls files_;
    // Owned here between init and cleanup, and null outside a test function.
    Form1 *form_ = nullptr;
};

void Form1Test::initTestCase()
{
    SetUpApplication(*qApp);
    // Fixes the default locale to C so that number texts compared below, such as "1.5", do not
    // follow the machine's locale.
    QLocale::setDefault(QLocale::c());
}

void Form1Test::init()
{
    form_ = new Form1(runTime_, dialogs_, clipboard_, files_);
    form_->show();
    // Waits until the window is active so that key clicks and focusWidget checks land on it;
    // without this, the first focusWidget in focusOrder could still be null.
    QVERIFY(QTest::qWaitForWindowActive(form_));
}

void Form1Test::cleanup()
{
    delete form_;
    form_ = nullptr;
}

void Form1Test::window()
{
    QCOMPARE(form_->windowTitle(), QStringLiteral("Zelmora By Brenwick v2.5.2"));
    QCOMPARE(form_->size(), QSize(361, 489));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // The window icon shows the icon files' pictures in each of their sizes, as pixmaps made of them.
    const QIcon icon = qApp->windowIcon();
    // The icon must hold exactly these three sizes, in this order, and no others.
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
    for (int size : {16, 32, 48}) {
        const QImage file(QStringLiteral(ZELMORA_ICONS "/zelmora-%1.png").arg(size));
        QVERIFY(!file.isNull());
        QImage drawn = icon.pixmap(size, size).toImage();
        QImage expected = QPixmap::fromImage(file).toImage();
        // Pixels only: the file also names its colour space, which nothing applies to a window icon.
        drawn.setColorSpace(QColorSpace());
        expected.setColorSpace(QColorSpace());
        QCOMPARE(drawn, expected);
    }
}

void Form1Test::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLength"); // 0 where it does not apply
    // maxLength defaults to 0, so rows for controls without a length limit skip that check in
    // layout.
    const auto row = [](const char *name, int left, int top, int width, int height, const QString &text, int maxLength = 0) {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, width, height) << text << maxLength;
    };
    // Text1 and Text2 carry the same rectangle inside different frames, so each rectangle is
    // relative to the control's parent rather than to the window.
    row("Frame1", 120, 120, 2415, 855, "ASCII Code  (0 - 255)");
    row("Text1", 120, 360, 375, 285, "", 2); // one character, a pair of UTF-16 units beyond the BMP
    row("Text5", 600, 390, 1575, 285, "Character Code: 0");
    row("Frame2", 120, 1080, 2415, 855, "ASCII Character  (0 - 255)");
    row("Text2", 120, 360, 375, 285, "0", 3);
    row("Text6", 600, 390, 1575, 285, "Character: (null)");
    row("Frame3", 2640, 120, 2655, 1815, "Error Description");
    row("Text4", 240, 360, 2175, 855, "(No Description)");
    row("Label3", 240, 1350, 855, 255, "Error Code:");
    row("Text3", 1080, 1320, 615, 285, "0", 5);
    row("Command1", 1800, 1320, 615, 285, "&Copy");
    row("Frame4", 120, 2040, 2415, 2175, "ASCII Character Set  0 - 255");
    row("ListView1", 120, 240, 2175, 1455, "");
    row("Label5", 120, 1830, 615, 255, "From #:");
    row("Text10", 720, 1800, 375, 285, "0", 3);
    row("Label6", 1440, 1830, 495, 255, "To #:");
    row("Text11", 1920, 1800, 375, 285, "255", 3);
    row("Frame5", 2640, 2040, 2655, 2175, "RGB Function");
    row("Label1", 240, 360, 615, 255, "Red");
    row("Label2", 1000, 360, 615, 255, "Green");
    row("Label4", 1770, 360, 615, 255, "Blue");
    row("Text7", 240, 600, 615, 285, "0", 5);
    row("Text8", 1000, 600, 615, 285, "0", 5);
    row("Text9", 1770, 600, 615, 285, "0", 5);
    row("Shape1", 240, 960, 2175, 615, "");
    row("Command2", 240, 1680, 855, 285, "&Fader...");
    row("Command3", 1560, 1680, 855, 285, "&Random");
    row("Frame6", 120, 4320, 5175, 2415, "Conversion: Hexadecimal / Decimal / Binary / Character");
    row("Label7", 240, 480, 135, 615, "H e x");
    row("Text13", 480, 240, 2055, 975, "");
    row("Label8", 2760, 480, 135, 615, "D e c");
    row("Text12", 3000, 240, 2055, 975, "");
    row("Label10", 240, 1560, 135, 615, "B i n");
    row("Text15", 480, 1320, 2055, 975, "");
    row("Label9", 2760, 1440, 135, 735, "C h a r");
    row("Text14", 3000, 1320, 2055, 975, "");
    row("Command5", 120, 6840, 1575, 375, "&Text File Tools...");
    row("Command4", 3720, 6840, 1575, 375, "&Picture Fader...");
}

void Form1Test::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    QFETCH(int, maxLength);
    VerifyPlaced(form_, name, twips, text);
    // Only rows with a nonzero length look up a QLineEdit; frames, labels and buttons would not be
    // found as one.
    if (maxLength)
        QCOMPARE(form_->findChild<QLineEdit *>(name)->maxLength(), maxLength);
}

void Form1Test::focusOrder()
{
    // The full Tab chain, starting at the control that holds focus once the window is shown.
    const QStringList expected = {"Text1",  "Text5",  "Text2",    "Text6",    "Text3",  "Text4",  "Command1",
                                  "ListView1", "Text10", "Text11", "Text7",    "Text8",  "Text9",  "Command2",
                                  "Command3", "Text13", "Text12",  "Text15",   "Text14", "Command5", "Command4"};
    QCOMPARE(QApplication::focusWidget()->objectName(), expected.constFirst());
    // Runs up to i == size so that the last Tab must wrap back to expected[0] (i % size is 0).
    // With 21 names, the 21st Tab must return to Text1, which proves the chain closes on itself.
    for (qsizetype i = 1; i <= expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected[i % expected.size()]);
    }
}

void Form1Test::copyPopup()
{
    auto *menu = form_->findChild<QMenu *>(QStringLiteral("CopyPopup"));
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("Copy Popup"));
    QStringList captions;
    QStringList names;
    for (QAction *item : menu->actions()) {
        captions << item->text();
        names << item->objectName();
    }
    QCOMPARE(names, QStringList({"CopyCode", "CopyChar", "CopyBoth"}));
    QCOMPARE(captions, QStringList({"Copy &Code to Clipboard", "Copy C&haracter to Clipboard", "Copy &Both to Clipboard"}));
    // The popup only appears on demand; once created, it stays hidden until then.
    QVERIFY(!menu->isVisible());
}

void Form1Test::numericFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("start");      // text before the field gets the focus
    QTest::addColumn<QString>("afterFocus"); // text once it has the focus by Tab
    QTest::addColumn<QString>("typed"); // \b is Backspace, \x7f Delete
    QTest::addColumn<QString>("afterTyping");
    QTest::addColumn<QString>("afterLeaving");
    // Each row sets the start text, tabs into the field, types, and then tabs out, checking the
    // text after each phase. Text3 empties a zero value on focus ("0" and "00") but keeps "5". On
    // leaving, empty becomes 0 and leading zeros go, and Text7 to Text9 also turn values above 255
    // into 0.
    QTest::newRow("digits refuse letters, signs, points, spaces") << "Text10" << "" << "" << "1a-. 2" << "12" << "12";
    QTest::newRow("digits take backspace") << "Text10" << "" << "" << "12\b" << "1" << "1";
    QTest::newRow("digits take Delete") << "Text10" << "12" << "12" << "\x7f" << "" << "0";
    QTest::newRow("select all: typing replaces") << "Text10" << "0" << "0" << "7" << "7" << "7";
    QTest::newRow("blank a zero empties 0") << "Text3" << "0" << "" << "" << "" << "0";
    QTest::newRow("blank a zero empties 00") << "Text3" << "00" << "" << "42" << "42" << "42";
    QTest::newRow("blank a zero keeps 5") << "Text3" << "5" << "5" << "9" << "9" << "9";
    QTest::newRow("rewrite drops leading zeros") << "Text3" << "" << "" << "007" << "007" << "7";
    QTest::newRow("point field takes a point") << "Text7" << "" << "" << "1.5-e" << "1.5" << "1.5";
    QTest::newRow("point field: 256 becomes 0") << "Text7" << "" << "" << "256" << "256" << "0";
    QTest::newRow("point field: 255.5 becomes 0") << "Text8" << "" << "" << "255.5" << "255.5" << "0";
    QTest::newRow("point field: .5 stays") << "Text9" << "" << "" << ".5" << ".5" << ".5";
    QTest::newRow("point field: 0.50 becomes .5") << "Text9" << "" << "" << "0.50" << "0.50" << ".5";
    QTest::newRow("point field: empty becomes 0") << "Text7" << "" << "" << "" << "" << "0";
    QTest::newRow("point field: 1.2.3 becomes 1.2") << "Text8" << "" << "" << "1.2.3" << "1.2.3" << "1.2";
}

void Form1Test::numericFields()
{
    QFETCH(QString, field);
    QFETCH(QString, start);
    QFETCH(QString, afterFocus);
    QFETCH(QString, typed);
    QFETCH(QString, afterTyping);
    QFETCH(QString, afterLeaving);
    auto *box = form_->findChild<QLineEdit *>(field);
    // The text is set before focus arrives so that the focus handler sees it, as afterFocus then
    // shows.
    box->setText(start);
    // Reach the field with Tab from its predecessor, as a user does.
    QWidget *before = box->previousInFocusChain();
    // Skips labels and other controls that Tab passes over, so the Tab below really starts from
    // the field's predecessor in the chain.
    while (!(before->focusPolicy() & Qt::TabFocus))
        before = before->previousInFocusChain();
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->text(), afterFocus);
    // The whole text is selected after focus by Tab, so the first typed key replaces it.
    QCOMPARE(box->selectedText(), afterFocus);
    for (QChar c : typed) {
        if (c == u'\b')
            QTest::keyClick(box, Qt::Key_Backspace);
        else if (c == u'\x7f') // Delete carries this character on X11
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Delete, QString(c), Qt::NoModifier);
        else
            QTest::keyClick(box, c.toLatin1());
    }
    QCOMPARE(box->text(), afterTyping);
    QTest::keyClick(box, Qt::Key_Tab);
    // Leaving the field is what triggers the rewrite checked next.
    QVERIFY(QApplication::focusWidget() != box);
    QCOMPARE(box->text(), afterLeaving);
}

void Form1Test::focusReceivedByMouseSelectsAll()
{
    auto *box = form_->findChild<QLineEdit *>(QStringLiteral("Text11"));
    // Focus by mouse must select everything, just as Tab does, so typing '7' replaces "255" whole
    // instead of inserting into it.
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->selectedText(), QStringLiteral("255"));
    QTest::keyClick(box, '7');
    QCOMPARE(box->text(), QStringLiteral("7"));
}

// A close handled before the event loop runs (as events processed while the window still loads
// would handle it) ends the run all the same: every window is hidden and the loop does not start.
void Form1Test::closeBeforeTheLoopEndsTheRun()
{
    // A separate RunTime, so the Run call below leaves the fixture's runTime_ untouched.
    RunTime runTime;
    Form1 main(runTime, dialogs_, clipboard_, files_);
    main.show();
    // Command2 opens the fader as a child of main, which is then found under the object name
    // Form2.
    main.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    auto *fader = main.findChild<QWidget *>(QStringLiteral("Form2"));
    QVERIFY(fader && fader->isVisible());

    // Closing main must also hide the fader it opened.
    main.close();
    QVERIFY(main.isHidden());
    QVERIFY(fader->isHidden());

    // Only this guard would end a loop that started.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    // Run must return 0 at once. Had it started the loop, only the guard could end it, and Run
    // would return 1.
    QCOMPARE(runTime.Run(), 0);
    // The guard still being active shows that Run returned well before its five seconds ran out.
    QVERIFY(guard.isActive());
    QVERIFY(main.isHidden());
}

QTEST_MAIN(Form1Test)
#include "Form1Test.moc"
