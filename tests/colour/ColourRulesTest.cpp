/*
 * Checks the pure colour rules with QtTest data tables. SwatchColor turns three field texts into a
 * packed colour. RandomComponentText maps a draw from 0 up to just below 1 onto a component text.
 * GradientBands steps between two colours band by band and gives each band's row range. Each _data
 * slot builds named rows that QtTest runs through the matching slot by QFETCH. Packed colours hold
 * red in the low byte, green in the second byte and blue in the third.
 */
#include "colour/ComponentTexts.h"
#include "colour/GradientBands.h"
#include "base/ColorValue.h"

#include <QtTest>

#include <cmath>

// Each private slot pair is a data table and the test QtTest runs once for every row of it.
class ColourRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void swatchColor_data();
    void swatchColor();
    void randomComponentText_data();
    void randomComponentText();
    void bandColors_data();
    void bandColors();
    void bandRows_data();
    void bandRows();
};

// The rows pin the SwatchColor rule: each text is read as a number, rounded half to even and
// packed. Any component that is negative or above 255 blackens the whole colour.
void ColourRulesTest::swatchColor_data()
{
    QTest::addColumn<QString>("red");
    QTest::addColumn<QString>("green");
    QTest::addColumn<QString>("blue");
    QTest::addColumn<int>("expected");
    QTest::newRow("black") << "0" << "0" << "0" << 0;
    QTest::newRow("white") << "255" << "255" << "255" << 0xFFFFFF;
    QTest::newRow("red is the low byte") << "255" << "0" << "0" << 255;
    QTest::newRow("blue is the third byte") << "0" << "0" << "255" << 0xFF0000;
    // An empty text reads as 0, so only green counts: 128 × 256 = 32768.
    QTest::newRow("empty fields read as 0") << "" << "128" << "" << 32768;
    // Half-to-even rounding, not half-up: 12.5 goes down to the even 12, while 13.5 goes up to 14.
    QTest::newRow("12.5 rounds down to even") << "12.5" << "0" << "0" << 12;
    QTest::newRow("13.5 rounds up to even") << "13.5" << "0" << "0" << 14;
    QTest::newRow("0.5 rounds to 0") << "0" << ".5" << "0" << 0;
    QTest::newRow("254.5 rounds to 254") << "0" << "0" << "254.5" << 254 * 65536;
    QTest::newRow("254.6 rounds to 255") << "254.6" << "0" << "0" << 255;
    // 255.4 would round to 255, yet the colour is 0, so the range check uses the unrounded value.
    QTest::newRow("255.4 is above 255") << "255.4" << "10" << "10" << 0;
    QTest::newRow("300 blackens the others") << "10" << "300" << "10" << 0;
    QTest::newRow("five nines") << "10" << "10" << "99999" << 0;
    QTest::newRow("pasted negative") << "-3" << "100" << "100" << 0;
    // Reading stops at the second point, so 1.2 is left, which rounds to 1.
    QTest::newRow("1.2.3 reads as 1.2") << "1.2.3" << "0" << "0" << 1;
    // A lone point reads as 0, leaving green 2 × 256 = 512.
    QTest::newRow("lone point") << "." << "2" << "0" << 512;
    // 9e999 is beyond a double's range; the colour is still black rather than some wrapped value.
    QTest::newRow("beyond a double") << "9e999" << "10" << "10" << 0;
}

void ColourRulesTest::swatchColor()
{
    QFETCH(QString, red);
    QFETCH(QString, green);
    QFETCH(QString, blue);
    QFETCH(int, expected);
    QCOMPARE(SwatchColor(red, green, blue), expected);
}

void ColourRulesTest::randomComponentText_data()
{
    // The rows fit floor(draw × 256): 1/256 gives 1 and 0.5 gives 128.
    QTest::addColumn<double>("draw");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0.0 << "0";
    // A draw just under 1/256 gives 0, so the draw is truncated, not rounded.
    QTest::newRow("just below 1/256") << std::nextafter(1.0 / 256, 0.0) << "0";
    QTest::newRow("1/256") << 1.0 / 256 << "1";
    QTest::newRow("half") << 0.5 << "128";
    // The largest double below 1 gives 255, so the result never reaches 256.
    QTest::newRow("largest draw") << std::nextafter(1.0, 0.0) << "255";
}

void ColourRulesTest::randomComponentText()
{
    QFETCH(double, draw);
    QFETCH(QString, expected);
    QCOMPARE(RandomComponentText(draw), expected);
}

void ColourRulesTest::bandColors_data()
{
    QTest::addColumn<QList<double>>("colours"); // R1, G1, B1, R2, G2, B2
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    // The rows fit a running value that starts at colour 1 and gains (colour 2 − colour 1)/256 on
    // each Next. The value is clamped to 0..255 and kept clamped, then rounded half to even. For
    // black to white, band 127 is 128 × 255/256 = 127.5, which ties to 128.
    const QList<double> blackToWhite{0, 0, 0, 255, 255, 255};
    QTest::newRow("black to white, band 0") << blackToWhite << 0 << 1 << 1 << 1;
    QTest::newRow("black to white, band 126") << blackToWhite << 126 << 127 << 127 << 127;
    QTest::newRow("black to white, band 127 ties to even") << blackToWhite << 127 << 128 << 128 << 128;
    QTest::newRow("black to white, band 128") << blackToWhite << 128 << 128 << 128 << 128;
    QTest::newRow("black to white, band 255") << blackToWhite << 255 << 255 << 255 << 255;
    const QList<double> whiteToBlack{255, 255, 255, 0, 0, 0};
    // Band 0 is already one step in: 255 − 255/256 ≈ 254.004, which rounds to 254.
    QTest::newRow("white to black, band 0") << whiteToBlack << 0 << 254 << 254 << 254;
    QTest::newRow("white to black, band 255") << whiteToBlack << 255 << 0 << 0 << 0;
    const QList<double> same{12, 34, 56, 12, 34, 56};
    QTest::newRow("one colour, band 0") << same << 0 << 12 << 34 << 56;
    QTest::newRow("one colour, band 255") << same << 255 << 12 << 34 << 56;
    const QList<double> red999{999, 0, 0, 0, 0, 0};
    // The step is taken from the unclamped ends: (0 − 999)/256 ≈ −3.90. Band 0 is about 995, which
    // clamps to 255.
    QTest::newRow("red 999, band 0 clamped") << red999 << 0 << 255 << 0 << 0;
    // The clamped 255 is what carries on: 255 − 3.90 ≈ 251.1 gives 251.
    QTest::newRow("red 999, band 1 from the clamp") << red999 << 1 << 251 << 0 << 0;
    QTest::newRow("red 999, band 2") << red999 << 2 << 247 << 0 << 0;
    // 255 − 65 × 3.90 ≈ 1.4 gives 1; one more step goes below 0 and clamps there.
    QTest::newRow("red 999, band 65") << red999 << 65 << 1 << 0 << 0;
    QTest::newRow("red 999, band 66") << red999 << 66 << 0 << 0 << 0;
    QTest::newRow("red 999, band 255") << red999 << 255 << 0 << 0 << 0;
    const QList<double> redMinus100{-100, 0, 0, 100, 0, 0};
    // The step is 200/256 = 0.78125. Band 0 is about −99.2 and clamps to 0.
    QTest::newRow("red -100, band 0 clamped") << redMinus100 << 0 << 0 << 0 << 0;
    QTest::newRow("red -100, band 1 climbs from 0") << redMinus100 << 1 << 1 << 0 << 0;
    QTest::newRow("red -100, band 2") << redMinus100 << 2 << 2 << 0 << 0;
    QTest::newRow("red -100, band 3") << redMinus100 << 3 << 2 << 0 << 0;
    // Climbing from the clamp, 255 × 0.78125 ≈ 199.2 gives 199, past the end value of 100.
    QTest::newRow("red -100, band 255 overshoots") << redMinus100 << 255 << 199 << 0 << 0;
    const QList<double> half{0.5, 0, 0, 0.5, 0, 0};
    // With a zero step the value stays 0.5, which ties to the even 0 in every band.
    QTest::newRow("0.5 at both ends, band 0") << half << 0 << 0 << 0 << 0;
    QTest::newRow("0.5 at both ends, band 255") << half << 255 << 0 << 0 << 0;
    // Each component clamps on its own: 300 to 255, −50 to 0, and 128 stays.
    QTest::newRow("clamped per component") << QList<double>{300, -50, 128, 300, -50, 128} << 100 << 255 << 0 << 128;
}

void ColourRulesTest::bandColors()
{
    QFETCH(QList<double>, colours);
    QFETCH(int, band);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    // Next is called band + 1 times, so the last result is the colour of the band asked for.
    GradientBands bands(colours[0], colours[1], colours[2], colours[3], colours[4], colours[5]);
    std::int32_t colour = -1;
    for (int i = 0; i <= band; ++i)
        colour = bands.Next();
    // ComposeColor packs the expected components in the same layout that Next returns.
    QCOMPARE(colour, ComposeColor(red, green, blue));
}

void ColourRulesTest::bandRows_data()
{
    // The rows fit Top = floor(band × height / 256) and Bottom = ceil((band + 1) × height / 256),
    // with Bottom exclusive. At height 201, band 1 runs from floor(0.79) = 0 to ceil(1.57) = 2.
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::newRow("two rows a band") << 512 << 10 << 20 << 22;
    QTest::newRow("one row a band") << 256 << 10 << 10 << 11;
    QTest::newRow("fader's height, band 0") << 201 << 0 << 0 << 1;
    QTest::newRow("fader's height, band 1 shares row 0") << 201 << 1 << 0 << 2;
    QTest::newRow("fader's height, last band") << 201 << 255 << 200 << 201;
    // At height 300, band 1 runs from floor(1.17) = 1 to ceil(2.34) = 3.
    QTest::newRow("uneven") << 300 << 1 << 1 << 3;
    QTest::newRow("one row") << 1 << 128 << 0 << 1;
}

void ColourRulesTest::bandRows()
{
    QFETCH(int, height);
    QFETCH(int, band);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QCOMPARE(GradientBands::Top(band, height), top);
    QCOMPARE(GradientBands::Bottom(band, height), bottom);
    // Together the bands cover the height without a gap, and none is empty.
    QCOMPARE(GradientBands::Top(0, height), 0);
    // The last band ends at the height itself, since 256 × height / 256 is exact.
    QCOMPARE(GradientBands::Bottom(GradientBands::kCount - 1, height), height);
    // Each band is checked to be non-empty and to start no lower than the previous band's end.
    // Bands may overlap, as band 1 overlaps row 0 at height 201.
    for (int i = 0; i < GradientBands::kCount; ++i) {
        QVERIFY2(GradientBands::Bottom(i, height) > GradientBands::Top(i, height), qPrintable(QString::number(i)));
        if (i > 0)
            QVERIFY2(GradientBands::Top(i, height) <= GradientBands::Bottom(i - 1, height), qPrintable(QString::number(i)));
    }
}

// The rules need no widgets, so a core application is enough. The moc include supplies the
// meta-object code for the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(ColourRulesTest)
#include "ColourRulesTest.moc"
