#include "app/Application.h"
#include "app/Form1.h"
#include "textfile/FileCalls.h"
#include "widgets/RunTime.h"
#include "convert/LongTextBox.h"
#include "tests/support/ScriptedClipboard.h"
#include "tests/support/ScriptedDialogs.h"

#include <QtTest>

#include <deque>

using namespace Qt::StringLiterals;

class ConversionPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void typing_data();
    void typing();
    void charBoxKeepsEveryCode();
    void typingIntoATargetMakesItTheSource();
    void clearingTheSourceEmptiesTheOthers();
    void changesWhileConvertingAreTurnedAway();

private:
    LongTextBox *Box(const QString &name) const;
    // Types the text at the end of the box key by key; "\n" is the Return key.
    static void Type(LongTextBox *box, const QString &text);

    ScriptedDialogs dialogs_;
    ScriptedClipboard clipboard_;
    RunTime runTime_;
    FileCalls files_;
    Form1 *form_ = nullptr;
};

void ConversionPanelTest::initTestCase()
{
    SetUpApplication(*qApp);
}

void ConversionPanelTest::init()
{
    form_ = new Form1(runTime_, dialogs_, clipboard_, files_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_));
}

void ConversionPanelTest::cleanup()
{
    delete form_;
    form_ = nullptr;
}

LongTextBox *ConversionPanelTest::Box(const QString &name) const
{
    return form_->findChild<LongTextBox *>(name);
}

void ConversionPanelTest::Type(LongTextBox *box, const QString &text)
{
    box->setFocus();
    box->setCursorPosition(box->text().size());
    for (QChar c : text) {
        if (c == u'\n')
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Boxes: Text13 Hex, Text12 Dec, Text14 Char, Text15 Bin. The typed box's own column is not checked.
void ConversionPanelTest::typing_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("dec");
    QTest::addColumn<QString>("chars");
    QTest::addColumn<QString>("bin");

    QTest::newRow("dec: 65 66") << "Text12" << "65 66" << "41 42 " << "" << "AB" << "1000001 1000010 ";
    QTest::newRow("dec: trailing space") << "Text12" << "65 " << "41 0 " << "" << u"A\0"_s
                                         << "1000001 0000 ";
    QTest::newRow("dec: 13 10") << "Text12" << "13 10" << "D A " << "" << "\r\n" << "1101 1010 ";
    QTest::newRow("hex: 7FFFFFFF") << "Text13" << "7FFFFFFF" << "" << "2147483647 " << "" << "";
    QTest::newRow("hex: 80000000") << "Text13" << "80000000" << "" << "" << "" << "";
    QTest::newRow("char: line break is CR LF") << "Text14" << "\n" << "D A " << "13 10 " << "" << "1101 1010 ";
    QTest::newRow("char: no-break space") << "Text14" << u"A\u00A0"_s << "41 A0 " << "65 160 " << ""
                                          << "1000001 10100000 ";
    QTest::newRow("bin: 1 0") << "Text15" << "1 0" << "1 0 " << "1 0 " << u"\x01\0"_s << "";
}

void ConversionPanelTest::typing()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    Type(Box(box), typed);
    const std::pair<const char *, const char *> columns[] = {
        {"Text13", "hex"}, {"Text12", "dec"}, {"Text14", "chars"}, {"Text15", "bin"}};
    for (const auto &[name, column] : columns) {
        if (box != QLatin1String(name))
            QTEST(Box(name)->text(), column);
    }
    // Whatever the conversion met, the panel takes the next change.
    Box("Text12")->setText("66");
    QCOMPARE(Box("Text13")->text(), "42 ");
}

// Code 0 and lone CR and LF stay in the Char box as they are, so it converts back to the same codes.
void ConversionPanelTest::charBoxKeepsEveryCode()
{
    Type(Box("Text12"), "0 13 65 10 ");
    QCOMPARE(Box("Text14")->text(), u"\0\rA\n\0"_s);
    Type(Box("Text14"), "B");
    QCOMPARE(Box("Text12")->text(), "0 13 65 10 0 66 ");
}

void ConversionPanelTest::typingIntoATargetMakesItTheSource()
{
    Type(Box("Text12"), "65");
    QCOMPARE(Box("Text13")->text(), "41 ");
    Type(Box("Text13"), "42");
    QCOMPARE(Box("Text12")->text(), "65 66 ");
    QCOMPARE(Box("Text14")->text(), "AB");
    QCOMPARE(Box("Text15")->text(), "1000001 1000010 ");
}

void ConversionPanelTest::clearingTheSourceEmptiesTheOthers()
{
    LongTextBox *bin = Box("Text15");
    Type(bin, "1 10");
    QCOMPARE(Box("Text12")->text(), "1 2 ");
    QTest::keyClick(bin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(bin, Qt::Key_Delete);
    QCOMPARE(bin->text(), "");
    QCOMPARE(Box("Text12")->text(), "");
    QCOMPARE(Box("Text13")->text(), "");
    QCOMPARE(Box("Text14")->text(), "");
}

// The panel's own writes raise the change handling of the boxes it writes, which must not convert
// back: every keystroke writes each of the other boxes once and leaves the typed box alone.
void ConversionPanelTest::changesWhileConvertingAreTurnedAway()
{
    const QStringList names = {"Text13", "Text12", "Text14", "Text15"};
    std::deque<QSignalSpy> changes;
    for (const QString &name : names)
        changes.emplace_back(Box(name), &LongTextBox::textChanged);
    Type(Box("Text12"), "65");
    QCOMPARE(Box("Text12")->text(), "65");
    QCOMPARE(Box("Text13")->text(), "41 ");
    for (qsizetype i = 0; i < names.size(); ++i)
        QVERIFY2(changes[i].count() == 2, qPrintable(names[i] + QStringLiteral(" changed %1 times").arg(changes[i].count())));
}

QTEST_MAIN(ConversionPanelTest)
#include "ConversionPanelTest.moc"
