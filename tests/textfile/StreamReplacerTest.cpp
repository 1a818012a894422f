#include "textfile/StreamReplacer.h"

#include <QtTest>

#include <QRandomGenerator>

namespace {

// Keeps everything it is given, drained in pieces of its capacity.
class KeptSink : public ByteSink
{
public:
    using ByteSink::ByteSink;
    QByteArray kept;

protected:
    void Drain(const char *data, std::size_t size) override { kept.append(data, qsizetype(size)); }
};

// The text in code units of unitSize bytes, little-endian: each character's low byte, then its high
// byte, then zeros.
QByteArray InUnits(const QString &text, int unitSize)
{
    QByteArray bytes;
    for (const QChar character : text) {
        bytes += char(character.unicode() & 0xFF);
        if (unitSize > 1)
            bytes += char(character.unicode() >> 8) + QByteArray(unitSize - 2, '\0');
    }
    return bytes;
}

// Feeds the stream to the replacer in pieces of random sizes, as a rewrite does with its buffer.
QByteArray Replaced(const StreamReplacer &replacer, const QByteArray &stream, std::size_t sinkCapacity,
                    QRandomGenerator &random)
{
    KeptSink out(sinkCapacity);
    QByteArray buffer;
    qsizetype from = 0;
    for (;;) {
        const qsizetype piece = 1 + random.bounded(random.bounded(2) ? 300 : 5000);
        buffer += stream.mid(from, piece);
        from += piece;
        const bool atEnd = from >= stream.size();
        const std::size_t settled = replacer.Scan(buffer.constData(), std::size_t(buffer.size()), atEnd, out);
        if (atEnd)
            break;
        buffer.remove(0, qsizetype(settled));
    }
    out.Flush();
    return out.kept;
}

} // namespace

class StreamReplacerTest : public QObject
{
    Q_OBJECT

private slots:
    void longTextsInAnyPiecesGiveTheWholeTextReplacement_data();
    void longTextsInAnyPiecesGiveTheWholeTextReplacement();
};

void StreamReplacerTest::longTextsInAnyPiecesGiveTheWholeTextReplacement_data()
{
    QTest::addColumn<int>("unitSize");
    QTest::addColumn<int>("sinkCapacity");
    QTest::newRow("bytes") << 1 << (1 << 20);
    QTest::newRow("bytes, small sink") << 1 << 7;
    QTest::newRow("UTF-16LE") << 2 << (1 << 20);
    QTest::newRow("UTF-32LE") << 4 << (1 << 20);
}

void StreamReplacerTest::longTextsInAnyPiecesGiveTheWholeTextReplacement()
{
    QFETCH(int, unitSize);
    QFETCH(int, sinkCapacity);
    // Lines of every length, short ones most, with characters whose bytes look like line breaks;
    // replacements shorter and longer than the short copies the scan makes.
    const QStringList patterns = {QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r\r\n"),
                                  QStringLiteral("\r"), QStringLiteral("a\r")};
    const QStringList replacements = patterns + QStringList{QString(), QString(9, u'\r'), QString(40, u'x')};
    const QString filler = unitSize > 1 ? QStringLiteral("ab\u0A0D\u0D0A\u0D00\r") : QStringLiteral("ab\r\xE9");
    QRandomGenerator random(20261216);
    for (int round = 0; round < 60; ++round) {
        QString text;
        while (text.size() < 20000) {
            const int length = random.bounded(10) == 0 ? random.bounded(3000) : random.bounded(90);
            for (int i = 0; i < length; ++i)
                text += filler[random.bounded(int(filler.size()))];
            text += patterns[random.bounded(int(patterns.size()))];
        }
        const QString find = patterns[random.bounded(int(patterns.size()))];
        const QString replace = replacements[random.bounded(int(replacements.size()))];
        const StreamReplacer replacer(InUnits(find, unitSize), InUnits(replace, unitSize), std::size_t(unitSize));
        const QByteArray actual = Replaced(replacer, InUnits(text, unitSize), std::size_t(sinkCapacity), random);
        QVERIFY2(actual == InUnits(QString(text).replace(find, replace), unitSize), qPrintable(QString::number(round)));
    }
}

QTEST_GUILESS_MAIN(StreamReplacerTest)
#include "StreamReplacerTest.moc"
