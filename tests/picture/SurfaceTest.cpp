/*
 * Checks how a colour value splits into red, green and blue and back, and how a Surface stores,
 * reads and ignores pixels. The data rows show red in the lowest byte, green in the next byte, and
 * blue taking every bit above them, so any negative value splits to all zeros.
 */
#include "base/ColorValue.h"
#include "picture/Surface.h"

#include <QtTest>

class SurfaceTest : public QObject
{
    Q_OBJECT

private slots:
    void splitColor_data();
    void splitColor();
    void pixelsOutsideAreIgnoredAndReadAsInvalid();
};

void SurfaceTest::splitColor_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::newRow("black") << 0 << 0 << 0 << 0;
    QTest::newRow("white") << 0xFFFFFF << 255 << 255 << 255;
    QTest::newRow("0x123456") << 0x123456 << 0x56 << 0x34 << 0x12;
    QTest::newRow("light grey") << 0xC0C0C0 << 192 << 192 << 192;
    QTest::newRow("invalid marker") << -1 << 0 << 0 << 0;
    QTest::newRow("top bit set") << int(0x8000000F) << 0 << 0 << 0;
    QTest::newRow("most negative") << int(-2147483648LL) << 0 << 0 << 0;
    // 0x01FF8040 splits as red 0x40 = 64, green 0x80 = 128 and blue 0x1FF = 511: blue keeps all
    // the bits above green.
    QTest::newRow("blue not cut to a byte") << 0x01FF8040 << 64 << 128 << 511;
    QTest::newRow("largest") << 0x7FFFFFFF << 255 << 255 << 32767;
}

void SurfaceTest::splitColor()
{
    QFETCH(int, value);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    const RgbColor color = SplitColor(value);
    QCOMPARE(color.Red, red);
    QCOMPARE(color.Green, green);
    QCOMPARE(color.Blue, blue);
    // Composing back is checked only for values in the 24-bit range; the negative and wider rows
    // are checked only as split.
    if (value >= 0 && value <= 0xFFFFFF)
        QCOMPARE(ComposeColor(red, green, blue), value);
}

void SurfaceTest::pixelsOutsideAreIgnoredAndReadAsInvalid()
{
    Surface surface(3, 2, 0xC0C0C0);
    QCOMPARE(surface.GetPixel(0, 0), 0xC0C0C0);
    surface.SetPixel(2, 1, 0x123456);
    QCOMPARE(surface.GetPixel(2, 1), 0x123456);
    // The stored pixel is what a QImage of Format_RGB32 shows.
    QCOMPARE(surface.Bits()[1 * 3 + 2], 0xFF563412u);
    // Each point lies just outside one edge of the 3 by 2 surface: writing there changes nothing,
    // and reading there gives -1.
    for (const QPoint outside : {QPoint(-1, 0), QPoint(0, -1), QPoint(3, 0), QPoint(0, 2)}) {
        surface.SetPixel(outside.x(), outside.y(), 0xFFFFFF);
        QCOMPARE(surface.GetPixel(outside.x(), outside.y()), -1);
    }
    QCOMPARE(surface.GetPixel(0, 0), 0xC0C0C0);
    QCOMPARE(surface.GetPixel(2, 0), 0xC0C0C0);
    // A default-made Surface has no pixel at all, so even (0, 0) reads as -1.
    QCOMPARE(Surface().GetPixel(0, 0), -1);
}

QTEST_GUILESS_MAIN(SurfaceTest)
#include "SurfaceTest.moc"
