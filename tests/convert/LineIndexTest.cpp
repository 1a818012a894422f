/*
 * Tests LineIndex, which splits text into display lines from character widths kept in a CharWidths
 * cache. init installs a fake measure with fixed advances that counts its calls; every LineIndex a
 * test builds shares that cache. The tests check where lines break at given widths, and that
 * Update after an edit gives exactly the lines a full Rebuild gives. They also check where End and
 * a click put the caret, the x of tab stops, which line a place at a wrap belongs to, and that
 * each distinct character is measured only once. Rebuild is called before any query.
 */
#include "convert/LineIndex.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class LineIndexTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, so every test starts with a fresh measure and a zero count.
    void init();
    void wrapping_data();
    void wrapping();
    void updates_data();
    void updates();
    void places_data();
    void places();
    void tabStops();
    void lineOfAPlaceAtALineEnd();
    void charactersAreMeasuredOnce();

private:
    QStringList LinesOf(const QString &text, qreal width);

    // Shared by each LineIndex a test builds, so widths measured by one Rebuild serve later ones.
    CharWidths widths_;
    // How many times the measure has been called since init.
    int measured_ = 0;
};

// Every character 10 wide, a blank 5, W 20; f reaches 3 past its advance; tab stops every 40.
void LineIndexTest::init()
{
    // Resets the count, because init runs again before every test function.
    measured_ = 0;
    // The second argument is the tab stop spacing, 40.
    widths_.SetMeasure(
        [this](QStringView character) {
            ++measured_;
            // Only the first code unit decides the width here.
            const QChar c = character.front();
            const float advance = c == u' ' ? 5 : c == u'W' ? 20 : 10;
            // Any character other than f reports no overhang.
            return CharWidths::Metrics{advance, c == u'f' ? 3.0f : 0.0f};
        },
        40);
}

QStringList LineIndexTest::LinesOf(const QString &text, qreal width)
{
    LineIndex index(widths_);
    index.Rebuild(text, width);
    QStringList lines;
    for (qsizetype line = 0; line < index.Count(); ++line)
        lines << text.sliced(index.At(line).start, index.At(line).length);
    return lines;
}

void LineIndexTest::wrapping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<QStringList>("lines");

    // "11 " is 25 wide and "22" reaches 45. The blank after it hangs at 50, and "33" would reach
    // 70, so it wraps.
    QTest::newRow("after the blank that follows the last word that fits")
        << u"11 22 33"_s << 50.0 << QStringList{"11 22 ", "33"};
    // "11 22" ends at exactly 45, so it stays; the blank after it hangs past the width.
    QTest::newRow("a word that fits exactly stays") << u"11 22 33"_s << 45.0 << QStringList{"11 22 ", "33"};
    // "22" would end at 45, past 44, so it moves down with its blank.
    QTest::newRow("a word a little too wide goes") << u"11 22 33"_s << 44.0 << QStringList{"11 ", "22 ", "33"};
    // Each WW is 40 wide, and the blank hangs at 45.
    QTest::newRow("a wide character") << u"WW WW"_s << 45.0 << QStringList{"WW ", "WW"};
    // "1" and four blanks fill 10 + 4 × 5 = 30, and the fifth blank hangs. The other three blanks
    // wrap along with the 2.
    QTest::newRow("one blank hangs, a run of blanks wraps")
        << u"1        2"_s << 30.0 << QStringList{"1     ", "   2"};
    // A word with no break in it is cut after three 10-wide letters, since 30 ≤ 35 < 40.
    QTest::newRow("a word longer than a line fills it")
        << u"AAAAAAAAAA"_s << 35.0 << QStringList{"AAA", "AAA", "AAA", "A"};
    // The long word moves off the line of "1 " and is then cut every three letters; its blank
    // hangs after the second part.
    QTest::newRow("a long word after short ones starts a line of its own")
        << u"1 AAAAAA 2"_s << 35.0 << QStringList{"1 ", "AAA", "AAA ", "2"};
    // "ff" is 20 wide but reaches 23 past 22, so the first f stands alone (10 + 3 = 13).
    QTest::newRow("a letter reaching past its advance wraps sooner")
        << u"ff aa"_s << 22.0 << QStringList{"f", "f ", "aa"};
    QTest::newRow("the same width without it") << u"aa aa"_s << 22.0 << QStringList{"aa ", "aa"};
    // "aaa-" is 40 wide, and "bbb-" would reach 80 past 60, so the break falls after the hyphen.
    QTest::newRow("a break after a hyphen") << u"aaa-bbb-ccc"_s << 60.0 << QStringList{"aaa-", "bbb-", "ccc"};
    // A hyphen that follows a blank and starts a number is not a break point, so "-22" moves as
    // one.
    QTest::newRow("no break after a minus sign") << u"1 -22"_s << 30.0 << QStringList{"1 ", "-22"};
    QTest::newRow("a no-break space holds a word together")
        << u"11\u00A022 33"_s << 40.0 << QStringList{u"11\u00A02"_s, "2 33"};
    // a ends at 10, the tab reaches 40, b ends at 50 and the next tab reaches 80. That tab hangs,
    // and c wraps.
    QTest::newRow("a tab reaches the next tab stop") << u"a\tb\tc"_s << 70.0 << QStringList{"a\tb\t", "c"};
    // CR LF, CR, LF, U+2028 and U+2029 each end a line. The break at the very end leaves an empty
    // last line.
    QTest::newRow("line breaks of every kind")
        << u"1\r\n2\r3\n4\u20285\u2029"_s << 100.0 << QStringList{"1", "2", "3", "4", "5", ""};
    // An empty text still has one empty line.
    QTest::newRow("an empty text") << QString() << 100.0 << QStringList{""};
    QTest::newRow("a line break at the end") << u"12\r\n"_s << 100.0 << QStringList{"12", ""};
}

void LineIndexTest::wrapping()
{
    QFETCH(QString, text);
    QFETCH(qreal, width);
    QTEST(LinesOf(text, width), "lines");
}

// An edit rewraps only what it can change; the lines must be those of the whole text wrapped anew.
void LineIndexTest::updates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("inserted");

    // 27 characters repeated 20 times makes 540. Each token with its blank is 25 wide, so a
    // 60-wide line holds two tokens.
    const QString tokens = u"11 22 33 44 55 66 77 88 99 "_s.repeated(20);
    QTest::newRow("typing at the end") << tokens << 60.0 << int(tokens.size()) << 0 << u"7"_s;
    QTest::newRow("inserting at the start moves every line") << tokens << 60.0 << 0 << 0 << u"9"_s;
    // Removing a 3 at 6 leaves "3", which ends at 60 after "11 22 " (50). It fits, so it moves up
    // a line.
    QTest::newRow("a shorter word moves up to the line before") << u"11 22 33 44 55"_s << 60.0 << 6 << 1 << QString();
    QTest::newRow("a longer word moves down") << u"11 22 3 44 55"_s << 60.0 << 6 << 0 << u"3"_s;
    QTest::newRow("a blank removed joins two words") << tokens << 60.0 << 8 << 1 << QString();
    // Removes the CR LF at 5, so "11 22" and "33 44 55" become one paragraph.
    QTest::newRow("removing a line break joins two paragraphs") << u"11 22\r\n33 44 55"_s << 60.0 << 5 << 2 << QString();
    QTest::newRow("inserting a line break") << tokens << 60.0 << 6 << 0 << u"\r\n"_s;
    // The CR left behind still ends a line on its own.
    QTest::newRow("removing the LF of a CR LF") << u"1\r\n2"_s << 60.0 << 2 << 1 << QString();
    // The x splits CR LF into two separate line breaks with a line between them.
    QTest::newRow("inserting between CR and LF") << u"1\r\n2"_s << 60.0 << 2 << 0 << u"x"_s;
    // Removing 18 of the 20 A's at 3 leaves "AA", which can join the line of "1 ".
    QTest::newRow("most of a long word removed") << u"1 "_s + QString(20, u'A') + u" 2"_s << 60.0 << 3 << 18 << QString();
    QTest::newRow("typing inside a long word") << QString(100, u'A') << 35.0 << 50 << 0 << u"B"_s;
    QTest::newRow("a tab moves with the text before it") << u"a\tb\tc d e f g"_s << 70.0 << 0 << 0 << u"xx"_s;
    QTest::newRow("everything removed") << tokens << 60.0 << 0 << int(tokens.size()) << QString();
    QTest::newRow("everything replaced") << tokens << 60.0 << 0 << int(tokens.size()) << u"1 2\r\n3"_s;
}

void LineIndexTest::updates()
{
    QFETCH(QString, text);
    QFETCH(qreal, width);
    QFETCH(int, position);
    QFETCH(int, removed);
    QFETCH(QString, inserted);
    LineIndex index(widths_);
    index.Rebuild(text, width);
    // The text is edited first; Update gets the new text with the edit's position, removed count
    // and inserted length.
    text.replace(position, removed, inserted);
    index.Update(text, position, removed, inserted.size());
    QStringList updated;
    for (qsizetype line = 0; line < index.Count(); ++line)
        updated << u"%1+%2"_s.arg(index.At(line).start).arg(index.At(line).length);
    LineIndex fresh(widths_);
    fresh.Rebuild(text, width);
    QStringList rebuilt;
    for (qsizetype line = 0; line < fresh.Count(); ++line)
        rebuilt << u"%1+%2"_s.arg(fresh.At(line).start).arg(fresh.At(line).length);
    // The updated index must match one rebuilt from scratch on the edited text.
    QCOMPARE(updated, rebuilt);
}

// Where End, or a click `x` from the left of a line, puts the caret.
void LineIndexTest::places_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("line");
    QTest::addColumn<qreal>("x");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("atLineEnd");

    // For End rather than a click.
    const qreal end = qInf();
    const QString tokens = u"11 22 33"_s;
    const QString word = u"AAAAAAAAAA"_s;
    QTest::newRow("End: before the blank a line wraps after") << tokens << 50.0 << 0 << end << 5 << false;
    QTest::newRow("End: the end of a paragraph") << tokens << 50.0 << 1 << end << 8 << false;
    QTest::newRow("End: before a line break") << u"11\r\n22"_s << 50.0 << 0 << end << 2 << false;
    QTest::newRow("End: a line wrapped inside a word, at its end") << word << 35.0 << 0 << end << 3 << true;
    // The second 1 spans 10 to 20 with its middle at 15, so 14 places the caret before it and 16
    // after it.
    QTest::newRow("x left of a character's middle") << tokens << 50.0 << 0 << 14.0 << 1 << false;
    QTest::newRow("x right of a character's middle") << tokens << 50.0 << 0 << 16.0 << 2 << false;
    // A click on the hanging blank (45 to 50) still stops before it.
    QTest::newRow("x on the blank a line wraps after") << tokens << 50.0 << 0 << 49.0 << 5 << false;
    QTest::newRow("x right of a line wrapped after a blank") << tokens << 50.0 << 0 << 200.0 << 5 << false;
    QTest::newRow("x right of a line wrapped inside a word") << word << 35.0 << 0 << 200.0 << 3 << true;
    QTest::newRow("x right of the last line") << tokens << 50.0 << 1 << 200.0 << 8 << false;
    QTest::newRow("x left of a line") << tokens << 50.0 << 1 << -5.0 << 6 << false;
    // The tab spans 10 to 40 with its middle at 25, so 20 gives 1 and 30 gives 2.
    QTest::newRow("x in the first half of a tab") << u"a\tb"_s << 100.0 << 0 << 20.0 << 1 << false;
    QTest::newRow("x in the second half of a tab") << u"a\tb"_s << 100.0 << 0 << 30.0 << 2 << false;
}

void LineIndexTest::places()
{
    QFETCH(QString, text);
    QFETCH(qreal, width);
    QFETCH(int, line);
    QFETCH(qreal, x);
    LineIndex index(widths_);
    index.Rebuild(text, width);
    // EndOf and PlaceAtX both take the text along with the line.
    const LineIndex::Place place = qIsInf(x) ? index.EndOf(text, line) : index.PlaceAtX(text, line, x);
    QTEST(int(place.position), "position");
    QTEST(place.atLineEnd, "atLineEnd");
}

// A tab reaches the next stop, a whole stop when it starts on one.
void LineIndexTest::tabStops()
{
    const QString text = u"a\tb\t\tc"_s;
    LineIndex index(widths_);
    index.Rebuild(text, 200);
    QList<qreal> xs;
    for (qsizetype position = 0; position <= text.size(); ++position)
        xs << index.XOf(text, 0, position);
    // a ends at 10 and the tab goes to 40; b ends at 50 and the tab goes to 80. The next tab
    // starts on a stop, so it goes a whole stop to 120, and c ends at 130.
    QCOMPARE(xs, (QList<qreal>{0, 10, 40, 50, 80, 120, 130}));
}

void LineIndexTest::lineOfAPlaceAtALineEnd()
{
    const QString word = u"AAAAAAAAAA"_s;
    LineIndex index(widths_);
    // At width 35 the lines are AAA, AAA, AAA and A.
    index.Rebuild(word, 35);
    // Without the end flag, position 3 belongs to the line it starts.
    QCOMPARE(index.LineOf(3), 1);
    // With the flag, a place where a line wraps belongs to the line above.
    QCOMPARE(index.LineOf(3, true), 0);
    QVERIFY(index.IsWrapped(0));
    // The flag cannot move the start of the text to a line before it.
    QCOMPARE(index.LineOf(0, true), 0);
    // The end of the text lies on the last line, and that line is not wrapped.
    QCOMPARE(index.LineOf(word.size(), true), 3);
    QVERIFY(!index.IsWrapped(3));
}

// Megabytes are wrapped from remembered widths: nothing is measured before it is met, and each
// character once, whatever the text.
void LineIndexTest::charactersAreMeasuredOnce()
{
    QCOMPARE(measured_, 0);
    // Eleven distinct characters repeated ten thousand times.
    const QString text = u"11 22 33 \u00E9\u00E9 44 55 66 77 88 99 "_s.repeated(10000);
    LineIndex index(widths_);
    index.Rebuild(text, 60);
    // A second Rebuild at another width must reuse the widths already measured.
    index.Rebuild(text, 90);
    QCOMPARE(measured_, 11); // the nine digits, the space and the accented letter
}

QTEST_GUILESS_MAIN(LineIndexTest)
#include "LineIndexTest.moc"
