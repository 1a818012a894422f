/*
 * Qt Test cases for the number routines. HexText and AppendHexText write a value in upper-case hex
 * within 16 or 32 bits, and Dec2Bin and AppendDec2Bin write a 16-bit value in binary. Bin2Dec and
 * Hex2Dec, with their Read forms, parse text into an int32. CheckReading runs each reading row
 * twice: the throwing routine must throw a Failure carrying the row's errno number, and the
 * reading form must return that number and leave its output untouched.
 */
#include "base/Failure.h"
#include "convert/ConversionRoutines.h"

#include <QtTest>

#include <cerrno>

using namespace Qt::StringLiterals;

class ConversionRoutinesTest : public QObject
{
    Q_OBJECT

private slots:
    void hexText_data();
    void hexText();
    void dec2Bin_data();
    void dec2Bin();
    void bin2Dec_data();
    void bin2Dec();
    void hex2Dec_data();
    void hex2Dec();

private:
    // Columns of the reading routines: the text, then the value, or the errno number it fails with.
    static void ReadingColumns();
    // Checks the throwing routine and the reading form that the panel runs, which returns the
    // failure and leaves the value alone.
    static void CheckReading(std::int32_t (*routine)(QStringView), int (*reading)(QStringView, std::int32_t &));
};

namespace {

QString Repeated(QStringView piece, int times)
{
    return piece.toString().repeated(times);
}

} // namespace

void ConversionRoutinesTest::hexText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << 16 << "0";
    QTest::newRow("no leading zeros") << 65 << 16 << "41";
    QTest::newRow("upper-case letters") << 48879 << 32 << "BEEF";
    // The width chooses how many low bits of the two's complement are written, so -1 gives FFFF in
    // 16 bits and FFFFFFFF in 32.
    QTest::newRow("-1 in 16 bits") << -1 << 16 << "FFFF";
    QTest::newRow("-1 in 32 bits") << -1 << 32 << "FFFFFFFF";
    QTest::newRow("-32768 in 16 bits") << -32768 << 16 << "8000";
    QTest::newRow("-40000 in 32 bits") << -40000 << 32 << "FFFF63C0";
    QTest::newRow("largest 32-bit") << 2147483647 << 32 << "7FFFFFFF";
    QTest::newRow("smallest 32-bit") << int(INT32_MIN) << 32 << "80000000";
}

// The panel appends to a box that already holds entries.
void ConversionRoutinesTest::hexText()
{
    QFETCH(int, value);
    QFETCH(int, width);
    QFETCH(QString, text);
    QCOMPARE(HexText(value, width), text);
    // The append forms must add the same text after what the box already holds, with no separator
    // added.
    QString box = u"1F "_s;
    AppendHexText(box, value, width);
    QCOMPARE(box, u"1F "_s + text);
}

void ConversionRoutinesTest::dec2Bin_data()
{
    QTest::addColumn<int>("nDec");
    QTest::addColumn<QString>("bin");
    // Only zero is padded, to four digits; 1 stays "1".
    QTest::newRow("0 keeps four zeros") << 0 << "0000";
    QTest::newRow("1") << 1 << "1";
    QTest::newRow("5") << 5 << "101";
    QTest::newRow("10") << 10 << "1010";
    QTest::newRow("255") << 255 << "11111111";
    QTest::newRow("256") << 256 << "100000000";
    QTest::newRow("32767") << 32767 << Repeated(u"1", 15);
    // Negative values come out as their 16-bit two's complement.
    QTest::newRow("-1 gives all sixteen") << -1 << Repeated(u"1", 16);
    QTest::newRow("-32768") << -32768 << "1" + Repeated(u"0", 15);
}

void ConversionRoutinesTest::dec2Bin()
{
    QFETCH(int, nDec);
    QFETCH(QString, bin);
    QCOMPARE(Dec2Bin(static_cast<std::int16_t>(nDec)), bin);
    QString box = u"11 "_s;
    AppendDec2Bin(box, static_cast<std::int16_t>(nDec));
    QCOMPARE(box, u"11 "_s + bin);
}

void ConversionRoutinesTest::ReadingColumns()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("failure");
}

void ConversionRoutinesTest::CheckReading(std::int32_t (*routine)(QStringView),
                                          int (*reading)(QStringView, std::int32_t &))
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(int, failure);
    // The -7 sentinel shows whether a failing read wrote to its output.
    constexpr std::int32_t untouched = -7;
    std::int32_t read = untouched;
    QCOMPARE(reading(text, read), failure);
    QCOMPARE(read, failure == 0 ? value : untouched);
    try {
        // If this returns, the row must expect no failure. If it throws a Failure, that Failure's
        // number must match the row's failure column.
        const std::int32_t result = routine(text);
        QCOMPARE(0, failure);
        QCOMPARE(result, value);
    } catch (const Failure &f) {
        QCOMPARE(f.Number(), failure);
    }
}

void ConversionRoutinesTest::bin2Dec_data()
{
    ReadingColumns();
    // Empty text reads as 0 and is not a failure.
    QTest::newRow("empty") << "" << 0 << 0;
    QTest::newRow("1010") << "1010" << 10 << 0;
    QTest::newRow("leading zeros") << "00000101" << 5 << 0;
    QTest::newRow("31 ones") << Repeated(u"1", 31) << 2147483647 << 0;
    // A leading zero does not count toward the 31 bits.
    QTest::newRow("0 and 31 ones") << "0" + Repeated(u"1", 31) << 2147483647 << 0;
    // 2^31 does not fit int32, so the row expects ERANGE.
    QTest::newRow("1 and 31 zeros") << "1" + Repeated(u"0", 31) << 0 << ERANGE;
    QTest::newRow("1 far left") << "1" + Repeated(u"0", 40) << 0 << ERANGE;
    // Up to 1024 zeros read as 0, and 1025 already give ERANGE, so length alone can fail a read.
    QTest::newRow("1024 zeros") << Repeated(u"0", 1024) << 0 << 0;
    QTest::newRow("1025 zeros") << Repeated(u"0", 1025) << 0 << ERANGE;
    // Any character that is not a binary digit gives EINVAL, spaces, signs and line breaks
    // included.
    QTest::newRow("space") << "1 0" << 0 << EINVAL;
    QTest::newRow("digit 2") << "12" << 0 << EINVAL;
    QTest::newRow("sign") << "-1" << 0 << EINVAL;
    QTest::newRow("line break") << "1\r\n0" << 0 << EINVAL;
}

void ConversionRoutinesTest::bin2Dec()
{
    CheckReading(Bin2Dec, ReadBin);
}

void ConversionRoutinesTest::hex2Dec_data()
{
    ReadingColumns();
    QTest::newRow("empty") << "" << 0 << 0;
    QTest::newRow("FF") << "FF" << 255 << 0;
    QTest::newRow("0041") << "0041" << 65 << 0;
    QTest::newRow("lower case") << "ff" << 255 << 0;
    QTest::newRow("7FFFFFFF") << "7FFFFFFF" << 2147483647 << 0;
    // Values with the top bit set give ERANGE rather than a negative number.
    QTest::newRow("80000000") << "80000000" << 0 << ERANGE;
    QTest::newRow("FFFFFFFF") << "FFFFFFFF" << 0 << ERANGE;
    QTest::newRow("nine significant digits") << "100000000" << 0 << ERANGE;
    // Leading zeros do not count toward the eight significant digits. The 256 and 257 zeros rows
    // show a separate length limit.
    QTest::newRow("leading zeros beyond 32 bits") << "000000000001" << 1 << 0;
    QTest::newRow("256 zeros") << Repeated(u"0", 256) << 0 << 0;
    QTest::newRow("257 zeros") << Repeated(u"0", 257) << 0 << ERANGE;
    QTest::newRow("letter beyond F") << "G" << 0 << EINVAL;
    QTest::newRow("space") << "1 0" << 0 << EINVAL;
    QTest::newRow("sign") << "-1" << 0 << EINVAL;
    // A "0x" prefix is not accepted.
    QTest::newRow("prefix") << "0x1" << 0 << EINVAL;
}

void ConversionRoutinesTest::hex2Dec()
{
    CheckReading(Hex2Dec, ReadHex);
}

QTEST_GUILESS_MAIN(ConversionRoutinesTest)
#include "ConversionRoutinesTest.moc"
