/*
 * Qt Test cases for turning one box's text into the texts of the other boxes. ConvertFrom converts
 * a whole text from nothing, LongestEntry gives the widest entry expected in each target box, and
 * a BoxConversion object keeps its state between Convert calls. Each data-driven slot has a _data
 * method that builds named rows and a test method that fetches them. The kept-conversion tests
 * feed successive texts to one BoxConversion and compare each result with a fresh ConvertFrom
 * through VerifySteps, so state carried from earlier calls must never change what comes out.
 */
#include "convert/BoxConversion.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Registers Notation with the meta-type system so that QTest::addColumn<Notation> and QFETCH can
// carry it in data rows.
Q_DECLARE_METATYPE(Notation)

class BoxConversionTest : public QObject
{
    Q_OBJECT

private slots:
    void convertFrom_data();
    void convertFrom();
    void longestEntries_data();
    void longestEntries();
    void everyTokenOfALargeBox();
    void keptConversion_data();
    void keptConversion();
    void keptConversionUnderRandomEdits_data();
    void keptConversionUnderRandomEdits();
};

namespace {

// Maps the letters used in the sources strings. Any letter other than H, D or C gives Bin, and
// that includes 'B'.
Notation NotationOf(QChar letter)
{
    switch (letter.unicode()) {
    case u'H':
        return Notation::Hex;
    case u'D':
        return Notation::Dec;
    case u'C':
        return Notation::Char;
    }
    return Notation::Bin;
}

// Checks that the kept conversion gives, for each text in turn, what a conversion from nothing gives.
void VerifySteps(BoxConversion &conversion, Notation source, const QString &text)
{
    // kept is a reference to what Convert returns, and it is read here before the conversion is
    // used again.
    const BoxTexts &kept = conversion.Convert(source, text);
    const BoxTexts whole = ConvertFrom(source, text);
    // Only the targets from TargetsOf are compared, so the source box's text is not checked in
    // either result.
    for (Notation target : TargetsOf(source))
        QCOMPARE(kept.Of(target), whole.Of(target));
}

} // namespace

// The source's own column is left empty. Numbers in the number boxes are each followed by a space.
void BoxConversionTest::convertFrom_data()
{
    QTest::addColumn<Notation>("source");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("dec");
    QTest::addColumn<QString>("chars");
    QTest::addColumn<QString>("bin");

    const auto row = [](const char *name, Notation source, const QString &text, const QString &hex,
                        const QString &dec, const QString &chars, const QString &bin) {
        QTest::newRow(name) << source << text << hex << dec << chars << bin;
    };
    // Short local names keep each row on one line.
    const Notation Hex = Notation::Hex, Dec = Notation::Dec, Char = Notation::Char, Bin = Notation::Bin;

    row("dec: empty box", Dec, "", "", "", "", "");
    row("dec: 65 66", Dec, "65 66", "41 42 ", "", "AB", "1000001 1000010 ");
    // "65 " splits into "65" and an empty token, which reads as 0. That gives two entries: hex "41
    // 0 ", the character A followed by code 0, and bin "1000001 0000 ", where zero is written as
    // four zeros.
    row("dec: trailing space reads as 0", Dec, "65 ", "41 0 ", "", u"A\0"_s, "1000001 0000 ");
    row("dec: two spaces read as 0", Dec, "1  2", "1 0 2 ", "", u"\x01\0\x02"_s, "1 0000 10 ");
    // -1 is written as 32 bits in Hex but as 16 ones in Bin, and it gets no character.
    row("dec: -1", Dec, "-1", "FFFFFFFF ", "", "", "1111111111111111 ");
    // 40000 does not fit 16 bits, so Bin and Char stay empty while Hex still shows the value.
    row("dec: 40000 beyond 16 bits", Dec, "40000", "9C40 ", "", "", "");
    // 2.5 rounds to 2. On the next row 255.5 rounds to 256, which gets a Bin entry but no
    // character.
    row("dec: 2.5 halves to even", Dec, "2.5", "2 ", "", "\x02", "10 ");
    row("dec: 255.5 rounds past the codes", Dec, "255.5", "100 ", "", "", "100000000 ");
    row("dec: -0.4 has no character", Dec, "-0.4", "0 ", "", "", "0000 ");
    // A token beyond the range is dropped with no entry at all, and the 7 after it still converts.
    row("dec: beyond 32 bits", Dec, "3000000000 7", "7 ", "", "\x07", "111 ");
    row("dec: beyond a double", Dec, "1e999 7", "7 ", "", "\x07", "111 ");
    // Reading stops at the first character that is not part of the number, so "12abc" gives 12.
    row("dec: text after the number", Dec, "12abc", "C ", "", "\x0C", "1100 ");
    row("dec: code page", Dec, "128 160 255", "80 A0 FF ", "", u"\u20AC\u00A0\u00FF"_s, "10000000 10100000 11111111 ");
    // CR LF does not separate tokens, so only the 6 comes out.
    row("dec: CR LF stays inside its token", Dec, "6\r\n5", "6 ", "", "\x06", "110 ");

    // 7FFFFFFF is the largest hex value accepted. The next row's 80000000 leaves every box empty.
    row("hex: 7FFFFFFF", Hex, "7FFFFFFF", "", "2147483647 ", "", "");
    row("hex: 80000000 fails", Hex, "80000000", "", "", "", "");
    row("hex: lower case", Hex, "ff 41", "", "255 65 ", u"\u00FFA"_s, "11111111 1000001 ");
    row("hex: FFFF beyond 16 bits", Hex, "FFFF", "", "65535 ", "", "");
    // A token that is not a valid number is skipped with no entry. An empty token reads as 0
    // instead, and one space makes two of them.
    row("hex: not a digit skips its token", Hex, "G 1", "", "1 ", "\x01", "1 ");
    row("hex: empty token", Hex, " ", "", "0 0 ", u"\0\0"_s, "0000 0000 ");

    // "1010 101" reads as 10 and 5, and 10 comes out as the character LF.
    row("bin: 1010 101", Bin, "1010 101", "A 5 ", "10 5 ", "\n\x05", "");
    row("bin: 31 ones", Bin, u"1"_s.repeated(31), "7FFFFFFF ", "2147483647 ", "", "");
    row("bin: digit 2 skips its token", Bin, "2 1", "1 ", "1 ", "\x01", "");
    // A 1 followed by 31 zeros is one bit past the largest int32, so no box gets an entry.
    row("bin: 32 digits fail", Bin, "1" + u"0"_s.repeated(31), "", "", "", "");

    row("char: A", Char, "A", "41 ", "65 ", "", "1000001 ");
    // Each character is one entry, code 0 included. CR and LF become two separate entries.
    row("char: space and code 0", Char, u" \0"_s, "20 0 ", "32 0 ", "", "100000 0000 ");
    row("char: CR LF", Char, "\r\n", "D A ", "13 10 ", "", "1101 1010 ");
    row("char: lone LF", Char, "\n", "A ", "10 ", "", "1010 ");
    row("char: code page", Char, u"\u20AC\u00A0\u0081"_s, "80 A0 81 ", "128 160 129 ", "",
        "10000000 10100000 10000001 ");
    // Characters without a code are left out, a surrogate pair included, so only A and B produce
    // entries.
    row("char: no code is skipped", Char, u"A\u4E2D\U0001F600\u2029B"_s, "41 42 ", "65 66 ", "", "1000001 1000010 ");
}

void BoxConversionTest::convertFrom()
{
    QFETCH(Notation, source);
    QFETCH(QString, text);
    // Each box is compared with the same row's column. The source's column is empty, so the source
    // box must come out empty.
    const BoxTexts texts = ConvertFrom(source, text);
    QTEST(texts.Hex, "hex");
    QTEST(texts.Dec, "dec");
    QTEST(texts.Char, "chars");
    QTEST(texts.Bin, "bin");
}

// The widest values of each source reach exactly the room set aside for one entry of each target.
void BoxConversionTest::longestEntries_data()
{
    QTest::addColumn<Notation>("source");
    QTest::addColumn<QString>("text");
    QTest::newRow("dec: -1, 65") << Notation::Dec << "-1 65";
    QTest::newRow("hex: 7FFFFFFF, 7FFF, 41") << Notation::Hex << "7FFFFFFF 7FFF 41";
    QTest::newRow("bin: 31 ones, 1000001") << Notation::Bin << u"1"_s.repeated(31) + u" 1000001"_s;
    QTest::newRow("char: code 255") << Notation::Char << u"\u00FF"_s;
}

void BoxConversionTest::longestEntries()
{
    QFETCH(Notation, source);
    QFETCH(QString, text);
    const BoxTexts texts = ConvertFrom(source, text);
    for (Notation target : TargetsOf(source)) {
        const QString &box = texts.Of(target);
        qsizetype longest = 0;
        if (target == Notation::Char) {
            // A Char entry is a single character, so a non-empty box counts as width 1.
            longest = box.isEmpty() ? 0 : 1;
        } else {
            // The +1 counts the space after each entry, so "FFFFFFFF " counts as 9.
            for (QStringView entry : QStringView(box).split(u' ', Qt::SkipEmptyParts))
                longest = std::max(longest, entry.size() + 1);
        }
        QCOMPARE(longest, LongestEntry(source, target));
    }
}

// Far more tokens than a 16-bit count reaches, all converted: Hex read back gives the Dec text again.
void BoxConversionTest::everyTokenOfALargeBox()
{
    QString dec;
    // The values 0 to 99999 give 100000 Hex entries. Only 0 to 32767 fit 16 bits for Bin (32768
    // entries), and only 0 to 255 have characters (256).
    for (int value = 0; value < 100'000; ++value)
        dec += QString::number(value) + u' ';
    // Removes the last space so the text does not end in an empty token, which would read as 0.
    dec.chop(1);
    const BoxTexts fromDec = ConvertFrom(Notation::Dec, dec);
    QCOMPARE(fromDec.Hex.count(u' '), 100'000);
    QCOMPARE(fromDec.Bin.count(u' '), 32'768);
    QCOMPARE(fromDec.Char.size(), 256);

    QString hex = fromDec.Hex;
    // The Hex output also ends in a space, which is removed for the same reason. The Dec output
    // ends in one, hence dec + ' '.
    hex.chop(1);
    QCOMPARE(ConvertFrom(Notation::Hex, hex).Dec, dec + u' ');
}

// Successive texts of the boxes (one letter each for the source box: H, D, C, B), long enough that
// the conversion is taken up again in the middle.
void BoxConversionTest::keptConversion_data()
{
    QTest::addColumn<QString>("sources");
    QTest::addColumn<QStringList>("texts");
    QStringList values;
    for (int value = 0; value < 300; ++value)
        values << QString::number(value);
    const QString dec = values.join(u' ');
    QString middle = dec;
    // "15x0" reads as 15, which changes one token in the middle of the text.
    middle.replace(u" 150 "_s, u" 15x0 "_s);
    QString chars;
    // 500 letters cycling from A to Z.
    for (int i = 0; i < 500; ++i)
        chars += QChar(u'A' + i % 26);

    QTest::newRow("typing at the end") << "DDD" << QStringList{dec, dec + u'5', dec + u"56"_s};
    // chopped(1) cuts the last value "299" down to "29".
    QTest::newRow("backspace at the end") << "DDD" << QStringList{dec, dec.chopped(1), dec.chopped(2)};
    QTest::newRow("a space after the last value reads as 0") << "DDD" << QStringList{dec, dec + u' ', dec + u" 7"_s};
    QTest::newRow("a change in the middle") << "DDD" << QStringList{dec, middle, dec};
    // Prepending 9 turns the first token "0" into "90".
    QTest::newRow("a change in the first value") << "DD" << QStringList{dec, u'9' + dec};
    QTest::newRow("emptied and typed again") << "DDD" << QStringList{dec, QString(), u"65"_s};
    // The same Dec text is then given with Hex as its source, so state kept from the Dec step must
    // not carry over.
    QTest::newRow("another box becomes the source") << "DHD" << QStringList{dec, dec, dec + u'1'};
    QTest::newRow("characters changed in the middle and at the end")
        << "CCC" << QStringList{chars, QString(chars).replace(250, 1, u'~'), chars + u'Z'};
}

void BoxConversionTest::keptConversion()
{
    QFETCH(QString, sources);
    QFETCH(QStringList, texts);
    // One conversion lives across all steps, so each step follows from the state the previous one
    // left.
    BoxConversion conversion;
    for (qsizetype step = 0; step < texts.size(); ++step) {
        VerifySteps(conversion, NotationOf(sources[step]), texts[step]);
        // A failed QCOMPARE returns only from VerifySteps, so the failure is caught here and the
        // step is reported.
        if (QTest::currentTestFailed())
            qWarning() << "at step" << step;
    }
}

// Random insertions and deletions anywhere in a long box, each compared with a whole conversion.
void BoxConversionTest::keptConversionUnderRandomEdits_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("alphabet");
    QTest::newRow("dec") << "D" << "0123456789 -.";
    QTest::newRow("hex") << "H" << "0123456789ABCDEFabcx ";
    // Repeated digits weight the choice. Space, '2', 'x', signs and line breaks make invalid or
    // empty tokens.
    QTest::newRow("bin") << "B" << "0011 2";
    QTest::newRow("char") << "C" << u"AZaz09 \u20AC\u00FF\u0100\r\n"_s;
}

void BoxConversionTest::keptConversionUnderRandomEdits()
{
    QFETCH(QString, source);
    QFETCH(QString, alphabet);
    // The fixed seed makes the same edits happen on every run.
    QRandomGenerator random(7);
    const auto randomText = [&](int length) {
        QString text;
        for (int i = 0; i < length; ++i)
            text += alphabet[random.bounded(alphabet.size())];
        return text;
    };
    QString text = randomText(3000);
    BoxConversion conversion;
    for (int edit = 0; edit < 400; ++edit) {
        // at runs from 0 to size inclusive, so an edit can also happen at the very end.
        const qsizetype at = random.bounded(text.size() + 1);
        // An empty text always gets an insertion.
        if (random.bounded(2) == 0 || text.isEmpty())
            text.insert(at, randomText(1 + random.bounded(4)));
        else
            text.remove(at, 1 + random.bounded(4));
        VerifySteps(conversion, NotationOf(source[0]), text);
        // Stops at the first mismatch so that later edits do not bury it.
        if (QTest::currentTestFailed())
            return;
    }
}

// The .moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(BoxConversionTest)
#include "BoxConversionTest.moc"
