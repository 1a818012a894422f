/*
 * Checks the character tools without a window: the names table and the list rows built from it,
 * the lookups from a typed character to its code, from a typed code to its character and from an
 * error number to its description, and the texts copied from a row or reported when a copy fails.
 * Each slot with a _data partner runs once per row of the table that partner fills, fetching the
 * columns by name and type. initTestCase fixes the default locale to C, and listCodesInPlainDigits
 * is the only slot that changes it, putting it back before it returns.
 */
#include "chars/CharList.h"
#include "chars/CharLookup.h"
#include "chars/CharNames.h"
#include "chars/ErrorDescription.h"

#include <QtTest>

#include <cerrno>

class CharToolsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void codes_data();
    void codes();
    void namesFilledOnce();
    void firstCharacter_data();
    void firstCharacter();
    void characterTexts_data();
    void characterTexts();
    void clampedCodeTexts_data();
    void clampedCodeTexts();
    void codeTexts_data();
    void codeTexts();
    void errorDescriptions_data();
    void errorDescriptions();
    void listRows_data();
    void listRows();
    void listCodesInPlainDigits();
    void rowCopies_data();
    void rowCopies();
    void copyFailureMessages_data();
    void copyFailureMessages();
};

void CharToolsTest::initTestCase()
{
    // With the C locale a pasted fraction such as 7.5 is written with a plain point, which the
    // expected rows below spell out.
    QLocale::setDefault(QLocale::c());
}

// One code seen by all three tools: its name in the list, the character box for the code typed,
// and the code box for the character typed.
void CharToolsTest::codes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("name");
    // The name comes through fromUtf8 so that literals such as "€" and "ÿ" arrive as one character
    // each.
    const auto row = [](const char *tag, int code, QChar character, const char *name) {
        QTest::newRow(tag) << code << QString(character) << QString::fromUtf8(name);
    };
    // QChar(0) makes a one-character string holding a null, which is not the same input as the
    // empty string that characterTexts also maps to code 0.
    row("0 null", 0, QChar(0), "(null)");
    row("1 raw control", 1, QChar(1), "\x01");
    row("8 backspace", 8, QChar(8), "(backspace)");
    row("9 tab", 9, u'\t', "(tab)");
    row("10 line feed", 10, u'\n', "(lf)");
    row("13 carriage return", 13, u'\r', "(cr/enter)");
    row("27 escape", 27, QChar(27), "(esc)");
    row("32 space", 32, u' ', "(space)");
    row("65 A", 65, u'A', "A");
    row("127 raw delete", 127, QChar(127), "\x7f");
    // Above 127 the code and the character part ways: 128 pairs with U+20AC, while 129 keeps
    // U+0081 and is shown raw as its own name.
    row("128 euro", 128, QChar(0x20AC), "€");
    row("129 unassigned byte", 129, QChar(0x81), "\u0081");
    // 32 and 160 share the name "(space)", so a name does not lead back to one code.
    row("160 no-break space", 160, QChar(0xA0), "(space)");
    row("255 y diaeresis", 255, QChar(0xFF), "ÿ");
}

void CharToolsTest::codes()
{
    QFETCH(int, code);
    QFETCH(QString, character);
    QFETCH(QString, name);

    CharNameTable names;
    names.WriteNames();
    // Building the rows is what fills the table; WriteNames alone leaves entries empty, so
    // names[code] is only compared after this call.
    const QList<CharListRow> rows = CharListRows(0, 255, names);
    QCOMPARE(rows.size(), 256);
    QCOMPARE(rows[code].code, QString::number(code));
    QCOMPARE(rows[code].character, name);
    QCOMPARE(names[code], name);

    QCOMPARE(CharCodeText(character), QStringLiteral("Character Code: ") + QString::number(code));
    // The code box shows a raw character even where the list shows a name, for example 9 gives a
    // tab rather than "(tab)"; only 0 is spelled out.
    const QString expected = code == 0 ? QStringLiteral("(null)") : character;
    QCOMPARE(CodeCharText(QString::number(code)), QStringLiteral("Character: ") + expected);
}

void CharToolsTest::namesFilledOnce()
{
    CharNameTable names;
    QVERIFY(names[65].isEmpty());
    names.WriteNames();
    // WriteNames on its own still leaves code 65 without a name.
    QVERIFY(names[65].isEmpty());
    // Only codes inside the range get names: 60 to 70 fills 65, while 59 and 71 stay empty.
    CharListRows(60, 70, names);
    QCOMPARE(names[65], QStringLiteral("A"));
    QVERIFY(names[59].isEmpty());
    QVERIFY(names[71].isEmpty());
    // The whole range then fills every one of the 256 entries, which the loop checks one by one.
    CharListRows(0, 255, names);
    for (int code = 0; code < 256; ++code)
        QVERIFY2(!names[code].isEmpty(), qPrintable(QString::number(code)));
}

void CharToolsTest::firstCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("one letter") << "A" << "A";
    QTest::newRow("word") << "AB" << "A";
    // A character is a whole code point: the two UTF-16 units of an emoji are kept together.
    QTest::newRow("emoji is one character") << "😀" << "😀";
    QTest::newRow("emoji then letter") << "😀x" << "😀";
    // A trailing half of a pair is dropped because only the first character is kept, while a lone
    // half at the start stays untouched.
    QTest::newRow("letter then half an emoji") << QStringLiteral("A") + QChar(0xD83D) << "A";
    QTest::newRow("lone half stays as it is") << QString(QChar(0xD83D)) << QString(QChar(0xD83D));
}

void CharToolsTest::firstCharacter()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QCOMPARE(FirstCharacter(text), kept);
}

void CharToolsTest::characterTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Every character outside the code page reports the same error number instead of a code.
    const QString noCode = QStringLiteral("Error ") + QString::number(EILSEQ);
    QTest::newRow("empty") << QString() << "Character Code: 0";
    QTest::newRow("letter beyond the code page") << QStringLiteral("Ā") << noCode;
    QTest::newRow("half of a surrogate pair") << QString(QChar(0xD83D)) << noCode;
    QTest::newRow("emoji") << QStringLiteral("😀") << noCode;
    // U+0080 fails even though it sits below 256, because the page puts code 128 at the euro.
    QTest::newRow("C1 control the page maps elsewhere") << QString(QChar(0x80)) << noCode;
}

void CharToolsTest::characterTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(CharCodeText(text), shown);
}

void CharToolsTest::clampedCodeTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clamped"); // empty: the text stays
    QTest::newRow("255 stays") << "255" << "";
    QTest::newRow("256 clamps") << "256" << "255";
    QTest::newRow("999 clamps") << "999" << "255";
    QTest::newRow("empty stays") << "" << "";
    QTest::newRow("pasted 255.5 clamps") << "255.5" << "255";
    QTest::newRow("pasted exponent clamps") << "1e9" << "255";
    QTest::newRow("pasted negative stays") << "-999" << "";
}

void CharToolsTest::clampedCodeTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, clamped);
    // value_or turns no result into an empty string, so a row with an empty clamped text checks
    // that ClampedCodeText returned nothing; 255.5 and 1e9 exceed 255 and clamp, while -999 is
    // left alone.
    QCOMPARE(ClampedCodeText(text).value_or(QString()), clamped);
}

void CharToolsTest::codeTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << "" << "Character: (null)";
    QTest::newRow("00") << "00" << "Character: (null)";
    QTest::newRow("000") << "000" << "Character: (null)";
    QTest::newRow("leading zero") << "065" << "Character: A";
    // A pasted half goes to the even neighbour: 2.5 gives code 2, just as 1.5 does in listRows.
    QTest::newRow("pasted half rounds to even") << "2.5" << "Character: \x02";
    QTest::newRow("pasted minus alone") << "-" << "Character: (null)";
    // A negative code has no character and shows "(none)", unlike text that is not a number, which
    // counts as 0.
    QTest::newRow("pasted negative") << "-5" << "Character: (none)";
    QTest::newRow("pasted letters") << "abc" << "Character: (null)";
}

void CharToolsTest::codeTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(CodeCharText(text), shown);
}

void CharToolsTest::errorDescriptions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description");
    QTest::newRow("0") << "0" << "(No Description)";
    QTest::newRow("00") << "00" << "(No Description)";
    QTest::newRow("empty") << "" << "(No Description)";
    QTest::newRow("2") << "2" << "No such file or directory";
    QTest::newRow("leading zeros") << "00002" << "No such file or directory";
    QTest::newRow("pasted 2.5 rounds to even") << "2.5" << "No such file or directory";
    // Numbers past the accepted range, like an unparsable huge value, fall back to "(No
    // Description)" rather than reporting an error.
    QTest::newRow("refused 200") << "200" << "(No Description)";
    QTest::newRow("refused 99999") << "99999" << "(No Description)";
    QTest::newRow("pasted negative") << "-2" << "(No Description)";
    QTest::newRow("pasted beyond a double") << "9e999" << "(No Description)";
}

void CharToolsTest::errorDescriptions()
{
    QFETCH(QString, text);
    QFETCH(QString, description);
    QCOMPARE(ErrorDescription(text), description);
}

void CharToolsTest::listRows_data()
{
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    QTest::addColumn<QStringList>("rows"); // "code=character" for short ranges
    QTest::addColumn<int>("count");
    QTest::newRow("65 to 65") << 65.0 << 65.0 << QStringList{"65=A"} << 1;
    QTest::newRow("to below from") << 100.0 << 50.0 << QStringList{} << 0;
    QTest::newRow("0 to 0") << 0.0 << 0.0 << QStringList{"0=(null)"} << 1;
    // 1.5 to 4 steps by one through 1.5, 2.5 and 3.5; each row keeps its fractional code but is
    // named after the code rounded to even, so 1.5 and 2.5 both name code 2 and 3.5 names code 4.
    QTest::newRow("fraction names the code rounded to even")
        << 1.5 << 4.0 << QStringList{"1.5=\x02", "2.5=\x02", "3.5=\x04"} << 3;
    // The start is raised to 0 and the end lowered to 255, so -5 to 2 gives three rows and 253 to
    // 300 stops at 255.
    QTest::newRow("negative first starts at 0") << -5.0 << 2.0 << QStringList{"0=(null)", "1=\x01", "2=\x02"} << 3;
    QTest::newRow("negative range is empty") << -9.0 << -5.0 << QStringList{} << 0;
    QTest::newRow("last beyond 255 stops there") << 253.0 << 300.0 << QStringList{"253=ý", "254=þ", "255=ÿ"} << 3;
    QTest::newRow("whole set") << 0.0 << 255.0 << QStringList{} << 256;
}

void CharToolsTest::listRows()
{
    QFETCH(double, first);
    QFETCH(double, last);
    QFETCH(QStringList, rows);
    QFETCH(int, count);
    CharNameTable names;
    names.WriteNames();
    const QList<CharListRow> made = CharListRows(first, last, names);
    QCOMPARE(made.size(), count);
    // Long ranges list no rows and are checked by count alone.
    if (!rows.isEmpty()) {
        QStringList shown;
        for (const CharListRow &row : made)
            shown << row.code + u'=' + row.character;
        QCOMPARE(shown, rows);
    }
}

// A locale with digits of its own: whole codes stay in plain digits, as the clipboard gets them;
// only a pasted fraction is written the user's way.
void CharToolsTest::listCodesInPlainDigits()
{
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    QLocale::setDefault(arabic);
    // QCOMPARE returns from the slot on failure, and the guard still puts the C locale back for
    // the slots after this one.
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    CharNameTable names;
    names.WriteNames();
    QStringList codes;
    // 64.5 to 66 yields the two fractional codes 64.5 and 65.5.
    for (const CharListRow &row : CharListRows(64.5, 66, names))
        codes << row.code;
    QStringList wholeCodes;
    for (const CharListRow &row : CharListRows(0, 255, names))
        wholeCodes << row.code;
    QCOMPARE(codes, QStringList({arabic.toString(64.5), arabic.toString(65.5)}));
    // This rules out a locale whose digits are plain, which would let the comparison above pass
    // without testing anything.
    QVERIFY(codes.constFirst() != QStringLiteral("64.5"));
    for (int code = 0; code < 256; ++code)
        QCOMPARE(wholeCodes[code], QString::number(code));
}

void CharToolsTest::rowCopies_data()
{
    QTest::addColumn<double>("code");
    QTest::addColumn<QStringList>("copied"); // Code, Character, Both
    QTest::newRow("65") << 65.0 << QStringList{"65", "A", "65    A"};
    QTest::newRow("9") << 9.0 << QStringList{"9", "(tab)", "9    (tab)"};
    QTest::newRow("8") << 8.0 << QStringList{"8", "(backspace)", "8    (backspace)"};
    QTest::newRow("32") << 32.0 << QStringList{"32", "(space)", "32    (space)"};
    QTest::newRow("pasted fraction") << 7.5 << QStringList{"7.5", "(backspace)", "7.5    (backspace)"};
}

void CharToolsTest::rowCopies()
{
    QFETCH(double, code);
    QFETCH(QStringList, copied);
    CharNameTable names;
    names.WriteNames();
    // The same first and last code give exactly one row, here the row whose copies are checked.
    const QList<CharListRow> rows = CharListRows(code, code, names);
    QCOMPARE(rows.size(), 1);
    QStringList got;
    // Both joins the code and the character with four spaces; a fraction such as 7.5 keeps its
    // code but takes the name of code 8.
    for (RowCopy what : {RowCopy::Code, RowCopy::Character, RowCopy::Both})
        got << RowCopyText(rows.constFirst(), what);
    QCOMPARE(got, copied);
}

void CharToolsTest::copyFailureMessages_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("ofDescription");
    QTest::addColumn<QString>("ofRow"); // the number after its sign position
    QTest::newRow("5") << 5 << "Unexpected Error 5" << "Unexpected Error 5";
    QTest::newRow("0") << 0 << "Unexpected Error 0" << "Unexpected Error 0";
    // The row message writes the number straight after its sign position, a space for zero or more
    // and a minus for a negative, so only -5 loses the space.
    QTest::newRow("negative") << -5 << "Unexpected Error -5" << "Unexpected Error-5";
}

void CharToolsTest::copyFailureMessages()
{
    QFETCH(int, number);
    QFETCH(QString, ofDescription);
    QFETCH(QString, ofRow);
    QCOMPARE(CopyFailureMessage(number), ofDescription);
    QCOMPARE(RowCopyFailureMessage(number), ofRow);
}

QTEST_GUILESS_MAIN(CharToolsTest)
#include "CharToolsTest.moc"
