/*
 * Checks the program's numeric and run-time helpers as plain functions, without any window:
 * reading a leading number from text, rounding half to even into 16- and 32-bit integers, C
 * library error texts, the failure-handling wrappers, the seeded random generator, converting
 * pipe-separated file filters to Qt's form, the key filter, and the rewrites numeric fields make
 * when they lose focus. Failures arrive as Failure exceptions carrying an errno number: ERANGE for
 * overflow, EINVAL for a refused error number.
 */
#include "base/ErrorText.h"
#include "base/Failure.h"
#include "base/FailureNumber.h"
#include "base/FieldRules.h"
#include "base/FileFilter.h"
#include "base/LeadingNumber.h"
#include "base/Random.h"
#include "base/Rounding.h"

#include <QtTest>

#include <cerrno>
#include <clocale>
#include <cmath>

class RunTimeServicesTest : public QObject
{
    Q_OBJECT

private slots:
    // The C default locale keeps the number texts below independent of the machine's locale.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void leadingNumber_data();
    void leadingNumber();
    void leadingNumberBeyondDouble_data();
    void leadingNumberBeyondDouble();
    void rounding_data();
    void rounding();
    void errorText_data();
    void errorText();
    void failureHandlers_data();
    void failureHandlers();
    void randomDrawsStayBelowOneAndRepeatPerSeed();
    void fileFilter_data();
    void fileFilter();
    void keyFilter_data();
    void keyFilter();
    void focusLostRewrites_data();
    void focusLostRewrites();
};

void RunTimeServicesTest::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    // LeadingNumber reads as far as a number goes and gives 0 when none starts the text. Blanks,
    // tabs and line feeds are skipped even inside the digits ("1 2" gives 12), but a carriage
    // return or a non-breaking space ends the number. D works as an exponent letter like E, "&H"
    // and "&O" mark hexadecimal and octal, and an exponent without digits is ignored ("1e" gives
    // 1).
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("blanks then letters after") << "  12abc" << 12.0;
    QTest::newRow("blank inside digits") << "1 2" << 12.0;
    QTest::newRow("tab and line feed inside") << "\t1\n2" << 12.0;
    QTest::newRow("carriage return stops") << "1\r2" << 1.0;
    QTest::newRow("sign, fraction, exponent") << "-3.5e2" << -350.0;
    QTest::newRow("D exponent") << "1D3" << 1000.0;
    QTest::newRow("lower-case exponent sign") << "2e-1" << 0.2;
    QTest::newRow("exponent without digits") << "1e" << 1.0;
    QTest::newRow("exponent sign without digits") << "7E+x" << 7.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("plus sign") << "+4" << 4.0;
    QTest::newRow("sign then blank") << "- 3" << -3.0;
    // Only one sign is read, so "+-3" stops at the second sign and gives 0.
    QTest::newRow("two signs") << "+-3" << 0.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
    QTest::newRow("hexadecimal") << "&HFF" << 255.0;
    QTest::newRow("hexadecimal lower case") << "&hff" << 255.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    // 8 is not an octal digit, so "&O18" reads only "1".
    QTest::newRow("octal stops at 8") << "&O18" << 1.0;
    QTest::newRow("correctly rounded") << "0.1" << 0.1;
    // Underflow gives 0 without a failure, unlike the overflow cases in leadingNumberBeyondDouble.
    QTest::newRow("below the smallest double") << "1e-999" << 0.0;
    QTest::newRow("tiny with zeros") << "0.000001e-400" << 0.0;
    QTest::newRow("largest double") << "1.7976931348623157e308" << 1.7976931348623157e308;
    QTest::newRow("non-breaking space stops") << QString(QChar(0xA0)) + "5" << 0.0;
}

void RunTimeServicesTest::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(LeadingNumber(text), expected);
}

void RunTimeServicesTest::leadingNumberBeyondDouble_data()
{
    QTest::addColumn<QString>("text");
    // Each row is beyond a double: 400 nines is about 1e400 and 300 hex F digits about 16^300,
    // both past the largest double, which is near 1.8e308.
    QTest::newRow("9e999") << "9e999";
    QTest::newRow("negative") << "-1e309";
    QTest::newRow("fraction with huge exponent") << "0.5e309";
    QTest::newRow("many digits") << QString(400, u'9');
    QTest::newRow("long hexadecimal") << "&H" + QString(300, u'F');
}

void RunTimeServicesTest::leadingNumberBeyondDouble()
{
    QFETCH(QString, text);
    try {
        LeadingNumber(text);
        // Reached only if LeadingNumber did not throw.
        QFAIL("no failure");
    } catch (const Failure &failure) {
        QCOMPARE(failure.Number(), ERANGE);
    }
}

void RunTimeServicesTest::rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("sixteenBits");
    QTest::addColumn<int>("expected"); // -1 with "fails" true below
    QTest::addColumn<bool>("fails");
    // Halves go to the nearest even integer: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2.
    QTest::newRow("2.5 to even") << 2.5 << true << 2 << false;
    QTest::newRow("3.5 to even") << 3.5 << true << 4 << false;
    QTest::newRow("-2.5 to even") << -2.5 << true << -2 << false;
    QTest::newRow("2.6 up") << 2.6 << false << 3 << false;
    QTest::newRow("16-bit top") << 32767.4 << true << 32767 << false;
    // 32767.5 rounds to even 32768, one past the 16-bit maximum, so it fails; -32768.5 rounds to
    // even -32768, which fits.
    QTest::newRow("16-bit 32767.5 overflows") << 32767.5 << true << 0 << true;
    QTest::newRow("16-bit bottom") << -32768.5 << true << -32768 << false;
    QTest::newRow("16-bit -32769 overflows") << -32769.0 << true << 0 << true;
    QTest::newRow("32-bit top") << 2147483647.0 << false << 2147483647 << false;
    QTest::newRow("32-bit 2^31 overflows") << 2147483648.0 << false << 0 << true;
    // Written as a 64-bit literal and cast, because -2147483648 as an int literal is the negation
    // of a constant that does not fit in int.
    QTest::newRow("32-bit bottom") << -2147483648.0 << false << int(-2147483648LL) << false;
    // NaN has no integer value and is treated as an overflow.
    QTest::newRow("not a number overflows") << std::nan("") << false << 0 << true;
}

void RunTimeServicesTest::rounding()
{
    QFETCH(double, value);
    QFETCH(bool, sixteenBits);
    QFETCH(int, expected);
    QFETCH(bool, fails);
    try {
        const int result = sixteenBits ? RoundToInt16(value) : RoundToInt32(value);
        QVERIFY2(!fails, "no overflow");
        QCOMPARE(result, expected);
    } catch (const Failure &failure) {
        QVERIFY2(fails, "unexpected overflow");
        QCOMPARE(failure.Number(), ERANGE);
    }
}

void RunTimeServicesTest::errorText_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected"); // empty: refused
    QTest::newRow("0") << QByteArray("C") << 0 << "Success";
    QTest::newRow("ENOENT") << QByteArray("C") << ENOENT << "No such file or directory";
    QTest::newRow("ERANGE") << QByteArray("C") << ERANGE << "Numerical result out of range";
    // Numbers the library has no text for, and negative numbers, are refused with EINVAL rather
    // than given a generic text.
    QTest::newRow("gap in the table") << QByteArray("C") << 41 << "";
    QTest::newRow("unknown") << QByteArray("C") << 99999 << "";
    QTest::newRow("negative") << QByteArray("C") << -1 << "";
    // The library's texts follow the user's language, its stand-in for an unknown number too.
    QTest::newRow("ENOENT in German") << QByteArray("de_DE.UTF-8") << ENOENT << "Datei oder Verzeichnis nicht gefunden";
    QTest::newRow("unknown in German") << QByteArray("de_DE.UTF-8") << 200 << "";
}

void RunTimeServicesTest::errorText()
{
    QFETCH(QByteArray, locale);
    QFETCH(int, number);
    QFETCH(QString, expected);
    // setlocale returns null when the locale is missing. The guard restores C even if a check
    // below fails, so later rows and tests start from C.
    QVERIFY2(std::setlocale(LC_ALL, locale.constData()), "the locale is not installed: ./test.sh generates it");
    const auto backToC = qScopeGuard([] { std::setlocale(LC_ALL, "C"); });
    try {
        QCOMPARE(ErrorText(number), expected);
        // A text came back, so the row must have expected one.
        QVERIFY(!expected.isEmpty());
    } catch (const Failure &failure) {
        QVERIFY2(expected.isEmpty(), "refused a known number");
        QCOMPARE(failure.Number(), EINVAL);
    }
}

void RunTimeServicesTest::failureHandlers_data()
{
    QTest::addColumn<int>("thrown"); // 0: the step completes; -1: it runs out of memory
    QTest::addColumn<int>("number"); // the number the handlers see, 0 for none
    QTest::newRow("completes") << 0 << 0;
    QTest::newRow("fails with its number") << ERANGE << ERANGE;
    QTest::newRow("out of memory") << -1 << ENOMEM;
}

void RunTimeServicesTest::failureHandlers()
{
    QFETCH(int, thrown);
    QFETCH(int, number);
    int runs = 0;
    // The step counts its runs; each of the three helpers below must call it exactly once, so runs
    // ends at 3.
    const auto step = [&] {
        ++runs;
        if (thrown > 0)
            throw Failure(thrown);
        if (thrown < 0)
            throw std::bad_alloc();
        return QStringLiteral("done");
    };
    // Attempt reports success as a bool, FailureNumber gives the failure's number or nothing, and
    // HandledInPlace returns the step's result or the handler's text for that number. By the last
    // row, bad_alloc is seen as ENOMEM.
    QCOMPARE(Attempt(step), number == 0);
    QCOMPARE(FailureNumber(step).value_or(0), number);
    const QString inPlace = HandledInPlace(step, [](int n) { return QStringLiteral("Error %1").arg(n); });
    QCOMPARE(inPlace, number == 0 ? QStringLiteral("done") : QStringLiteral("Error %1").arg(number));
    QCOMPARE(runs, 3);
}

void RunTimeServicesTest::randomDrawsStayBelowOneAndRepeatPerSeed()
{
    RandomGenerator a;
    RandomGenerator b;
    // The same float seed must give the same sequence, which is checked draw by draw below.
    a.Reseed(12345.678f);
    b.Reseed(12345.678f);
    double lowest = 1;
    double highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const double r = a.Draw();
        QCOMPARE(b.Draw(), r);
        QVERIFY(r >= 0 && r < 1);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // Over 100000 draws, both ends of [0, 1) must be approached closely, which rules out a
    // generator stuck in a narrow band.
    QVERIFY(lowest < 0.001 && highest > 0.999);
    b.Reseed(12345.679f);
    // A slightly different seed must give a different next draw.
    QVERIFY(a.Draw() != b.Draw());
    const float now = SecondsSinceMidnight();
    // A day has 86400 seconds, so the value must lie in [0, 86400).
    QVERIFY(now >= 0 && now < 86400);
}

void RunTimeServicesTest::fileFilter_data()
{
    QTest::addColumn<QString>("pipe");
    QTest::addColumn<QString>("qt");
    // Pipe filters alternate description and pattern. Qt's form puts the patterns in parentheses
    // after the description, with ';' turned into spaces, and joins filters with ";;". A
    // description that already shows its patterns, such as "Text Files (*.txt)", does not get them
    // twice.
    QTest::newRow("pictures") << "All Image Files|*.bmp;*.jpeg;*.jpg;*.gif|All Files (*.*)|*.*"
                              << "All Image Files (*.bmp *.jpeg *.jpg *.gif);;All Files (*.*)";
    QTest::newRow("text files") << "Text Files (*.txt)|*.txt|All Files (*.*)|*.*"
                                << "Text Files (*.txt);;All Files (*.*)";
}

void RunTimeServicesTest::fileFilter()
{
    QFETCH(QString, pipe);
    QFETCH(QString, qt);
    QCOMPARE(QtFileFilter(pipe), qt);
}

void RunTimeServicesTest::keyFilter_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("withPoint");
    QTest::addColumn<QString>("passing");
    // The digits variant passes digits and Backspace only; the point variant also passes '.', even
    // when repeated. Other control codes, such as Enter, Escape and Tab, never pass.
    QTest::newRow("digits keep digits and backspace") << "0a9-. e\b" << false << "09\b";
    QTest::newRow("point variant keeps points") << "1.2.3-e" << true << "1.2.3";
    QTest::newRow("control codes never pass") << "\r\x1b\t" << true << "";
}

void RunTimeServicesTest::keyFilter()
{
    QFETCH(QString, keys);
    QFETCH(bool, withPoint);
    QFETCH(QString, passing);
    QString passed;
    for (QChar c : keys) {
        if (KeyPasses(c.unicode(), withPoint ? KeyVariant::DigitsAndPoint : KeyVariant::Digits))
            passed += c;
    }
    QCOMPARE(passed, passing);
}

void RunTimeServicesTest::focusLostRewrites_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rewritten");
    QTest::addColumn<QString>("resetRewritten");
    // RewrittenText writes a plain number: leading zeros and trailing fraction zeros go, ".5"
    // becomes "0.5", "-0" becomes "0", and overflow gives "0" instead of failing.
    // ResetRewrittenText also turns anything above 255 into "0" and writes a fraction below 1
    // without its leading zero.
    QTest::newRow("empty") << "" << "0" << "0";
    QTest::newRow("leading zeros") << "007" << "7" << "7";
    QTest::newRow("whole") << "42" << "42" << "42";
    QTest::newRow("pasted letters") << "12abc" << "12" << "12";
    QTest::newRow("256") << "256" << "256" << "0";
    QTest::newRow("300") << "300" << "300" << "0";
    QTest::newRow("255.5 is above 255") << "255.5" << "255.5" << "0";
    QTest::newRow("255") << "255" << "255" << "255";
    QTest::newRow("trailing zero") << "12.50" << "12.5" << "12.5";
    QTest::newRow("half") << ".5" << "0.5" << ".5";
    QTest::newRow("0.50") << "0.50" << "0.5" << ".5";
    QTest::newRow("point at end") << "12." << "12" << "12";
    QTest::newRow("lone point") << "." << "0" << "0";
    QTest::newRow("two points") << "1.2.3" << "1.2" << "1.2";
    QTest::newRow("pasted negative") << "-3" << "-3" << "-3";
    QTest::newRow("pasted negative fraction") << "-.25" << "-0.25" << "-.25";
    QTest::newRow("pasted negative zero") << "-0" << "0" << "0";
    QTest::newRow("beyond a double") << "9e999" << "0" << "0";
}

void RunTimeServicesTest::focusLostRewrites()
{
    QFETCH(QString, text);
    QFETCH(QString, rewritten);
    QFETCH(QString, resetRewritten);
    // Both rewrites are applied to the same text, so each row compares them side by side.
    QCOMPARE(RewrittenText(text), rewritten);
    QCOMPARE(ResetRewrittenText(text), resetRewritten);
}

QTEST_GUILESS_MAIN(RunTimeServicesTest)
#include "RunTimeServicesTest.moc"
