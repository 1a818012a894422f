/*
 * Checks the random names RandomName builds from a generator. It tests their shape for each mix of
 * extension, lengths and character classes, and that each class is drawn over its whole range. It
 * also checks that the names FileCalls::TempName hands out suit common file systems. shape matches
 * each result against an anchored pattern from shape_data, charactersCoverTheirWholeRange draws
 * one 3000-character name and tallies it, and the last test asks for names until 200 distinct ones
 * have been seen.
 */
#include "base/Random.h"
#include "textfile/FileCalls.h"
#include "textfile/RandomName.h"

#include <QtTest>

#include <QRegularExpression>

class RandomNameTest : public QObject
{
    Q_OBJECT

private slots:
    void shape_data();
    void shape();
    void charactersCoverTheirWholeRange_data();
    void charactersCoverTheirWholeRange();
    void temporaryNamesSuitCommonFileSystems();
};

void RandomNameTest::shape_data()
{
    QTest::addColumn<QString>("sExt");
    QTest::addColumn<int>("nNameLen");
    QTest::addColumn<int>("nExtLen");
    QTest::addColumn<bool>("bDigits");
    QTest::addColumn<bool>("bLetters");
    QTest::addColumn<QString>("pattern");

    const QString any = QStringLiteral("[0-9A-Za-y\\[\\\\\\]^_`]");
    QTest::newRow("temporary file") << "tmp" << 8 << 3 << true << true << any + "{8}\\.tmp";
    QTest::newRow("digits only") << "" << 5 << 0 << true << false << QStringLiteral("[0-9]{5}");
    QTest::newRow("letter range only") << "txt" << 4 << 3 << false << true
                                       << QStringLiteral("[A-Za-y\\[\\\\\\]^_`]{4}\\.txt");
    // An empty pattern, once anchored, matches only the empty string, so no characters at all are
    // expected when both classes are off.
    QTest::newRow("neither digits nor letters") << "tmp" << 8 << 3 << false << false << QString();
    QTest::newRow("no extension length, no point") << "tmp" << 4 << 0 << true << true << any + "{4}tmp";
    QTest::newRow("random extension when none given") << "" << 3 << 2 << true << true << any + "{3}\\." + any + "{2}";
    // With a zero name length the expected result is three random characters, the extension
    // length, with no point and no trace of tmp.
    QTest::newRow("no name length: no point, extension unused") << "tmp" << 0 << 3 << true << true << any + "{3}";
}

void RandomNameTest::shape()
{
    QFETCH(QString, sExt);
    QFETCH(int, nNameLen);
    QFETCH(int, nExtLen);
    QFETCH(bool, bDigits);
    QFETCH(bool, bLetters);
    QFETCH(QString, pattern);

    const QRegularExpression expected(QRegularExpression::anchoredPattern(pattern));
    RandomGenerator generator;
    const QString name = RandomName(generator, sExt, qint16(nNameLen), qint16(nExtLen), bDigits, bLetters);
    QVERIFY2(expected.match(name).hasMatch(), qPrintable(name));
}

void RandomNameTest::charactersCoverTheirWholeRange_data()
{
    QTest::addColumn<bool>("bDigits");
    QTest::addColumn<bool>("bLetters");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("letter range A to y, never z") << false << true << "A" << "y";
    QTest::newRow("digits 0 to 9") << true << false << "0" << "9";
    QTest::newRow("both, in equal shares") << true << true << "0" << "y";
}

void RandomNameTest::charactersCoverTheirWholeRange()
{
    QFETCH(bool, bDigits);
    QFETCH(bool, bLetters);
    QFETCH(QString, first);
    QFETCH(QString, last);

    // One long name draws thousands of characters from one seed.
    RandomGenerator generator;
    const QString name = RandomName(generator, QString(), 3000, 0, bDigits, bLetters);
    QCOMPARE(name.size(), 3000);
    int digits = 0;
    for (const QChar character : name) {
        QVERIFY(character >= first[0] && character <= last[0]);
        // The first check alone lets too much through when both classes are on: the range 0 to y
        // also holds : ; < = > ? @, which no name may contain, so this second check closes that
        // gap.
        QVERIFY(character.isDigit() || (character.unicode() >= 65 && character.unicode() <= 121));
        digits += character.isDigit();
    }
    QVERIFY(name.contains(first) && name.contains(last));
    if (bDigits && bLetters)
        QVERIFY2(digits > 1300 && digits < 1700, qPrintable(QString::number(digits)));
}

void RandomNameTest::temporaryNamesSuitCommonFileSystems()
{
    // Characters that FAT, exFAT, NTFS or network shares refuse in a name. The random names' range
    // holds one of them, the backslash, in about one name in eight.
    const QString refused = QStringLiteral("\\/:*?\"<>|");
    // Unlike the class in shape_data, this one has no backslash, so a name holding one fails here.
    const QRegularExpression shape(QStringLiteral("^[0-9A-Za-y\\[\\]^_`]{8}\\.tmp$"));
    FileCalls files;
    QSet<QString> names;
    QString previous;
    for (int tries = 0; names.size() < 200 && tries < 100000; ++tries) {
        const QString name = files.TempName();
        // A name equal to the previous one is neither counted nor checked, and WaitForNewName is
        // called before the next try; the 100000 tries bound the loop should names stop changing.
        if (name == previous) {
            files.WaitForNewName();
            continue;
        }
        previous = name;
        names.insert(name);
        QVERIFY2(shape.match(name).hasMatch(), qPrintable(name));
        for (const QChar character : name)
            QVERIFY2(!refused.contains(character) && character.unicode() >= 32, qPrintable(name));
    }
    QCOMPARE(names.size(), 200);
}

QTEST_GUILESS_MAIN(RandomNameTest)
#include "RandomNameTest.moc"
