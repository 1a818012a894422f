/*
 * Runs under a German locale, which initTestCase requires before anything else, and checks the
 * German catalogue and its effects. everyTextTranslated reads the .ts file as XML, pairing each
 * translation with the source text read just before it and comparing placeholders and accelerator
 * counts. mainWindow and standardDialogs check translated captions, Qt's own button texts and
 * error descriptions from the C library. captionsFit shows one window per row and checks that
 * every control's caption fits.
 */
#include "app/Application.h"
#include "app/Form1.h"
#include "colour/Form2.h"
#include "colour/Form3.h"
#include "colour/RgbPanel.h"
#include "picture/Form4.h"
#include "textfile/FileCalls.h"
#include "textfile/Form5.h"
#include "widgets/RunTime.h"
#include "tests/support/Layout.h"
#include "tests/support/ScriptedClipboard.h"
#include "tests/support/ScriptedDialogs.h"

#include <QtTest>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <memory>

// The program under a German locale: its own texts, Qt's dialogs and the C library's error texts in
// German, and every caption still fitting its control.
class TranslationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextTranslated();
    void mainWindow();
    void standardDialogs();
    void captionsFit_data();
    void captionsFit();

private:
    ScriptedDialogs dialogs_;
    ScriptedClipboard clipboard_;
    RunTime runTime_;
    FileCalls files_;
};

void TranslationTest::initTestCase()
{
    // The locale comes from the environment the binary starts in; any other locale is refused,
    // because the expected German texts below depend on it.
    QCOMPARE(QLocale().name(), QStringLiteral("de_DE"));
    SetUpApplication(*qApp);
}

// Every text has a translation that keeps its placeholders and has at most one accelerator, as
// the English text does.
void TranslationTest::everyTextTranslated()
{
    QFile file(QStringLiteral(ZELMORA_TRANSLATIONS "/zelmora_de.ts"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    const QRegularExpression placeholder(QStringLiteral("%\\d"));
    const auto placeholders = [&](const QString &text) {
        QStringList found;
        for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
            found << match.captured();
        found.sort();
        return found;
    };
    // A doubled "&&" is a literal ampersand and is removed first, so only real accelerator marks
    // are counted: "Save && &Exit" counts 1.
    const auto accelerators = [](const QString &text) { return QString(text).remove(QStringLiteral("&&")).count(u'&'); };
    QString source;
    int messages = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source") {
            // The source element comes before the translation in each message, so source holds the
            // matching English text when the translation is read.
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // Attributes are read before readElementText, which moves the reader past the start
            // element.
            const bool unfinished = xml.attributes().value(QStringLiteral("type")) == QStringLiteral("unfinished");
            const QString german = xml.readElementText();
            ++messages;
            QVERIFY2(!unfinished && !german.isEmpty(), qPrintable(source));
            QCOMPARE(placeholders(german), placeholders(source));
            QCOMPARE(accelerators(german), accelerators(source));
        }
    }
    QVERIFY(!xml.hasError());
    // Makes sure the file really held messages, so the checks in the loop ran on something.
    QVERIFY(messages > 100);
}

void TranslationTest::mainWindow()
{
    Form1 form(runTime_, dialogs_, clipboard_, files_);
    form.show();
    QCOMPARE(form.windowTitle(), QStringLiteral("Zelmora von Brenwick v2.5.2"));
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("Command5"))->text(), QStringLiteral("&Textdatei-Tools..."));
    auto *description = form.findChild<QPlainTextEdit *>(QStringLiteral("Text4"));
    QCOMPARE(description->toPlainText(), QStringLiteral("(Keine Beschreibung)"));
    // The descriptions come from the C library, in its language.
    auto *number = form.findChild<QLineEdit *>(QStringLiteral("Text3"));
    number->setFocus();
    // selectAll makes the typed text replace the field's contents instead of adding to them.
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("2"));
    QCOMPARE(description->toPlainText(), QStringLiteral("Datei oder Verzeichnis nicht gefunden"));
    number->selectAll();
    // The C library has no German text for 200, so the window falls back to its own text.
    QTest::keyClicks(number, QStringLiteral("200"));
    QCOMPARE(description->toPlainText(), QStringLiteral("(Keine Beschreibung)"));
}

void TranslationTest::standardDialogs()
{
    const QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Shows that Qt's own translations are loaded, not just the program's.
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}

void TranslationTest::captionsFit_data()
{
    QTest::addColumn<int>("window");
    const char *names[] = {"main window", "color fader", "gradient", "picture functions", "text file tools"};
    for (int window = 0; window < 5; ++window)
        QTest::newRow(names[window]) << window;
}

void TranslationTest::captionsFit()
{
    QFETCH(int, window);
    Form1 form(runTime_, dialogs_, clipboard_, files_);
    std::unique_ptr<QWidget> other;
    // Row 0 leaves other empty, so the main window itself is checked.
    switch (window) {
    case 1:
        other = std::make_unique<Form2>(&form, *form.findChild<RgbPanel *>(), runTime_, clipboard_);
        break;
    case 2:
        other = std::make_unique<Form3>(runTime_);
        break;
    case 3:
        other = std::make_unique<Form4>(dialogs_, clipboard_, runTime_, &form);
        break;
    case 4:
        other = std::make_unique<Form5>(dialogs_, &form, files_);
        break;
    }
    QWidget *shown = other ? other.get() : &form;
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    if (shown == &form) {
        // The character list's widest caption: "255 - 255".
        auto *from = form.findChild<QLineEdit *>(QStringLiteral("Text10"));
        from->setFocus();
        from->selectAll();
        QTest::keyClicks(from, QStringLiteral("255"));
        // The frame title is checked after Tab, once the field has lost focus.
        QTest::keyClick(from, Qt::Key_Tab);
        QVERIFY(form.findChild<QGroupBox *>(QStringLiteral("Frame4"))->title().endsWith(QStringLiteral("255 - 255")));
    }
    for (const QWidget *control : shown->findChildren<QWidget *>()) {
        VerifyCaptionFits(control);
        // VerifyCaptionFits reports through the test's failure state rather than a return value,
        // so the loop stops at the first failing control and names it.
        if (QTest::currentTestFailed()) {
            qWarning() << "in" << control->objectName();
            return;
        }
    }
}

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
