/*
 * Tests the fade, combine, sunburst and gradient effects on Surface pictures with Qt Test. Small
 * data-driven cases pin exact colours, including halves rounded to even and clamping at 0 and 255.
 * Plain holds straightforward per-pixel reference loops that the real effects must match. Plain's
 * helpers keep each component as a double, add a fixed step, clamp to 0..255 and round only when
 * writing a pixel. Random rounds compare each effect with its reference on rectangles that cross
 * or miss the surface, and the every-pair tests run fade and combine over all 256 x 256 component
 * pairings.
 */
#include "base/ColorValue.h"
#include "picture/CombinePictures.h"
#include "picture/DrawGradient.h"
#include "picture/DrawSunburst.h"
#include "picture/FadePictures.h"
#include "base/RunningColor.h"
#include "picture/Surface.h"

#include <QtTest>

#include <cmath>
#include <random>

namespace {

constexpr int White = 0xFFFFFF;
constexpr int Marker = 0x00FF00; // a colour none of the blends below produce

// Repeats the level in all three components, so 128 gives 0x808080.
int Grey(int level)
{
    return level * 0x010101;
}

// The surface's colours row by row, for comparing whole pictures.
QList<int> Pixels(const Surface &surface)
{
    QList<int> pixels;
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x)
            pixels << surface.GetPixel(x, y);
    return pixels;
}

// The effects as plain per-pixel loops through GetPixel and SetPixel, unclipped: what the clipped
// and tabled versions must match pixel for pixel.
namespace Plain {

// Keeps a running component inside 0..255 after every step, so a sum that overshoots an end stays
// there instead of carrying the excess into later steps.
double Clamped(double c)
{
    return c < 0 ? 0 : c > 255 ? 255 : c;
}

int Round(double c)
{
    // std::nearbyint uses the default rounding mode, to nearest with halves to even, so 127.5
    // gives 128 and 76.5 gives 76; the expected colours in the tables rely on this.
    return static_cast<int>(std::nearbyint(c));
}

int Compose(const double c[3])
{
    // Rounding happens only here, when a pixel is written; the running sums themselves stay
    // unrounded.
    return ComposeColor(Round(c[0]), Round(c[1]), Round(c[2]));
}

void Components(int color, double c[3])
{
    // Red goes to index 0, green to 1 and blue to 2, the order Compose passes back to
    // ComposeColor.
    const RgbColor rgb = SplitColor(color);
    c[0] = rgb.Red;
    c[1] = rgb.Green;
    c[2] = rgb.Blue;
}

void Set(Surface &surface, int x, int y, int color, bool &failed)
{
    // Only coordinates that FitsInt16 accepts are written; any other is skipped, and the failure
    // is recorded while drawing goes on.
    if (FitsInt16(x) && FitsInt16(y))
        surface.SetPixel(x, y, color);
    else
        failed = true;
}

void Steps(const double a[3], const double b[3], double divisor, double steps[3], bool &failed)
{
    // A zero divisor gives zero steps, so the shape is still drawn in one colour, and it sets
    // failed; failed only ever goes from false to true, so two calls can share it.
    for (int i = 0; i < 3; ++i)
        steps[i] = divisor == 0 ? 0 : (b[i] - a[i]) / divisor;
    failed = failed || divisor == 0;
}

int Fade(Surface &dest, const Surface &src, int width, int height, int steps, QList<QList<int>> &frames)
{
    // An empty or negative rectangle returns 0 before reading anything, so no frames are recorded.
    if (width < 1 || height < 1)
        return 0;
    // Step counts outside 1..99 are pulled in: 0 and -5 run one pass, 150 runs 99.
    const int n = std::clamp(steps, 1, 99);
    // Start values and per-pass steps for every pixel are read once, before the first pass, at
    // index (y * width + x) * 3 + component; later changes to either surface do not affect later
    // passes.
    std::vector<double> running(width * height * 3), step(width * height * 3);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            double a[3], b[3];
            Components(dest.GetPixel(x, y), a);
            Components(src.GetPixel(x, y), b);
            for (int i = 0; i < 3; ++i) {
                // Example: 0 to 255 in 10 passes steps by 25.5; pass 1 shows 25.5 rounded to 26,
                // pass 3 shows 76.5 rounded to 76, and pass 5 shows 127.5 rounded to 128.
                step[(y * width + x) * 3 + i] = (b[i] - a[i]) / n;
                running[(y * width + x) * 3 + i] = a[i];
            }
        }
    }
    for (int pass = 0; pass < n; ++pass) {
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                double *c = &running[(y * width + x) * 3];
                for (int i = 0; i < 3; ++i)
                    c[i] = Clamped(c[i] + step[(y * width + x) * 3 + i]);
                dest.SetPixel(x, y, Compose(c));
            }
        }
        // One frame per pass, and every pass runs; nothing here can stop early the way
        // FadePictures' callback can.
        frames << Pixels(dest);
    }
    // The value FadePictures must also return for a non-empty rectangle.
    return -1;
}

void Combine(Surface &dest, const Surface &src, int width, int height)
{
    // A zero or negative width or height skips the loops and leaves dest unchanged.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            double a[3], b[3], c[3];
            Components(dest.GetPixel(x, y), a);
            Components(src.GetPixel(x, y), b);
            for (int i = 0; i < 3; ++i)
                c[i] = a[i] + std::clamp((b[i] - a[i]) / 2, 0.0, 255.0);
            dest.SetPixel(x, y, Compose(c));
        }
    }
}

int Sunburst(Surface &s, int left, int top, int width, int height, int color1, int color2)
{
    bool failed = false;
    double a[3], b[3], xs[3], ys[3], c[3];
    Components(color1, a);
    Components(color2, b);
    // Dividing by half the width and half the height: a 4 x 4 box from 0 to 200 steps by 100 per
    // ring. A zero width or height fails the division, but the rest is still drawn.
    Steps(a, b, width / 2.0, xs, failed);
    Steps(a, b, height / 2.0, ys, failed);
    // Centres round halves to even, so width 7 gives 4 and 261 gives 130.
    const int cx = Round(width / 2.0);
    const int cy = Round(height / 2.0);
    std::copy(a, a + 3, c);
    // First phase: rows from the centre up to the box's top, each one pixel wider on both sides,
    // mirrored onto row top + height - i. This forms upper and lower triangles whose colour moves
    // by the vertical step on each row.
    for (int i = cy, l = cx, r = cx; i >= 0; --i, --l, ++r) {
        for (int j = l; j <= r; ++j) {
            Set(s, left + j, top + i, Compose(c), failed);
            Set(s, left + j, top + height - i, Compose(c), failed);
        }
        for (int k = 0; k < 3; ++k)
            c[k] = Clamped(c[k] + ys[k]);
    }
    std::copy(a, a + 3, c);
    // Second phase: columns from the centre out to the right edge, each one pixel taller up and
    // down, mirrored onto column left + width - j. It runs after the first phase, so it overwrites
    // the diagonals, and in a wide, flat box its spans reach rows above and below the box.
    for (int j = cx, t = cy, bo = cy; j <= width; ++j, --t, ++bo) {
        for (int i = t; i <= bo; ++i) {
            Set(s, left + j, top + i, Compose(c), failed);
            Set(s, left + width - j, top + i, Compose(c), failed);
        }
        for (int k = 0; k < 3; ++k)
            c[k] = Clamped(c[k] + xs[k]);
    }
    // 0 when a division or any pixel failed, otherwise -1.
    return failed ? 0 : -1;
}

int Gradient(Surface &s, int left, int top, int width, int height, int color1, int color2, int type)
{
    bool failed = false;
    double a[3], b[3], steps[3];
    Components(color1, a);
    Components(color2, b);
    // Type 0 divides by height and any other type by width, so type 2 with a zero width still
    // reports failure.
    Steps(a, b, type != 0 ? width : height, steps, failed);
    const bool byRows = type == 0;
    // Types other than 0 and 1 draw nothing and return only the outcome of the division.
    if (type != 0 && type != 1)
        return failed ? 0 : -1;
    // Each line runs from its start to start + length - 1, so a zero or negative length draws
    // nothing. Type 0 walks rows from top to bottom and type 1 walks columns from left to right,
    // and every pixel of a line gets the same colour.
    for (int line = byRows ? top : left; line <= (byRows ? top + height : left + width) - 1; ++line) {
        for (int across = byRows ? left : top; across <= (byRows ? left + width : top + height) - 1; ++across)
            byRows ? s.SetPixel(across, line, Compose(a)) : s.SetPixel(line, across, Compose(a));
        // The colour advances after each line, so 10 rows from 0 to white show 0, 26, 51 and so
        // on, ending at 230 rather than white.
        for (int k = 0; k < 3; ++k)
            a[k] = Clamped(a[k] + steps[k]);
    }
    return failed ? 0 : -1;
}

} // namespace Plain

// A small picture with every pixel different, from a seeded generator.
Surface Noise(int width, int height, std::mt19937 &random)
{
    Surface surface(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            surface.SetPixel(x, y, static_cast<int>(random() & 0xFFFFFF));
    return surface;
}

// Two pictures whose components meet in every pair: red runs from y to x, green from x to y.
std::pair<Surface, Surface> EveryPair()
{
    Surface from(256, 256, 0);
    Surface to(256, 256, 0);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            // Red takes y and green takes x in from, and they are swapped in to, so each pairing
            // of values in 0..255 occurs in both components; blue follows two different linear
            // mixes.
            from.SetPixel(x, y, ComposeColor(y, x, (x + y) & 0xFF));
            to.SetPixel(x, y, ComposeColor(x, y, (7 * x + 3 * y) & 0xFF));
        }
    }
    return {from, to};
}

} // namespace

// Qt Test runs each private slot as a test function; a slot ending in _data fills the table that
// the slot of the same name reads row by row with QFETCH.
class PictureEffectsTest : public QObject
{
    Q_OBJECT

private slots:
    void fadePasses_data();
    void fadePasses();
    void fadeEmptyRectangleDrawsNothing_data();
    void fadeEmptyRectangleDrawsNothing();
    void fadeBeyondTheAreas();
    void fadeKeepsWhatItReadAndStopsWhenAsked();
    void combine_data();
    void combine();
    void combineBeyondTheAreas();
    void sunburstWorkedExample();
    void sunburst_data();
    void sunburst();
    void gradient_data();
    void gradient();
    void clippedEffectsMatchPlainLoops();
    void fadeMatchesPlainLoopForEveryPair_data();
    void fadeMatchesPlainLoopForEveryPair();
    void combineMatchesPlainLoopForEveryPair();
};

void PictureEffectsTest::fadePasses_data()
{
    QTest::addColumn<int>("dest");
    QTest::addColumn<int>("src");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QList<int>>("passes"); // the colour each pass shows
    // Turns a list of levels into grey colours.
    const auto grey = [](QList<int> levels) {
        for (int &level : levels)
            level = Grey(level);
        return levels;
    };
    QTest::newRow("0 to 255 in 10, halves to even") << 0 << White << 10
                                                    << grey({26, 51, 76, 102, 128, 153, 178, 204, 230, 255});
    QTest::newRow("red 0 to 100 in 3") << 0 << 100 << 3 << QList<int>{33, 67, 100};
    // Blue falls by 200 / 7 per pass, so 171.43 rounds to 171 and 142.86 rounds to 143, and the
    // seventh pass reaches 0.
    QTest::newRow("blue 200 to 0 in 7") << 200 * 65536 << 0 << 7
                                        << QList<int>{171 * 65536, 143 * 65536, 114 * 65536, 86 * 65536,
                                                      57 * 65536, 29 * 65536, 0};
    QTest::newRow("one step") << 0x102030 << 0x405060 << 1 << QList<int>{0x405060};
    QTest::newRow("0 steps count as 1") << 0 << White << 0 << QList<int>{White};
    QTest::newRow("negative steps count as 1") << 0 << White << -5 << QList<int>{White};
    // 99 passes, each showing the unchanged colour.
    QList<int> same(99, 0x123456);
    QTest::newRow("150 steps count as 99; identical pictures") << 0x123456 << 0x123456 << 150 << same;
}

void PictureEffectsTest::fadePasses()
{
    QFETCH(int, dest);
    QFETCH(int, src);
    QFETCH(int, steps);
    QFETCH(QList<int>, passes);
    // A 3 x 2 picture in one colour; the callback records the corner pixel (2, 1) after each pass
    // and returns true to ask for the next.
    Surface destination(3, 2, dest);
    const Surface source(3, 2, src);
    QList<int> shown;
    const int result = FadePictures(destination, source, 3, 2, steps, [&] {
        shown << destination.GetPixel(2, 1);
        return true;
    });
    QCOMPARE(result, -1);
    QCOMPARE(shown, passes);
    // After the last pass the destination equals the source exactly.
    QCOMPARE(Pixels(destination), Pixels(source));
}

void PictureEffectsTest::fadeEmptyRectangleDrawsNothing_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("width 0") << 0 << 2;
    QTest::newRow("height 0") << 3 << 0;
    QTest::newRow("negative width") << -1 << 2;
    QTest::newRow("negative height") << 3 << -32768;
}

void PictureEffectsTest::fadeEmptyRectangleDrawsNothing()
{
    QFETCH(int, width);
    QFETCH(int, height);
    Surface destination(3, 2, 0);
    int passes = 0;
    // The comma expression counts a pass and returns true; the count must stay 0 because no pass
    // runs.
    QCOMPARE(FadePictures(destination, Surface(3, 2, White), width, height, 10, [&] { return ++passes, true; }), 0);
    QCOMPARE(passes, 0);
    QCOMPARE(Pixels(destination), Pixels(Surface(3, 2, 0)));
}

void PictureEffectsTest::fadeBeyondTheAreas()
{
    // Beyond the source the destination fades to black; the destination is drawn only where it is,
    // whatever size the rectangle is.
    Surface destination(4, 3, White);
    const Surface source(2, 2, 0x0000FF);
    // A 32767 x 32767 rectangle with two passes and an empty callback: the 2 x 2 top left takes
    // the source colour, and every other destination pixel ends black.
    QCOMPARE(FadePictures(destination, source, 32767, 32767, 2, {}), -1);
    QCOMPARE(Pixels(destination),
             QList<int>({0x0000FF, 0x0000FF, 0, 0, 0x0000FF, 0x0000FF, 0, 0, 0, 0, 0, 0}));
}

void PictureEffectsTest::fadeKeepsWhatItReadAndStopsWhenAsked()
{
    Surface destination(2, 2, 0);
    Surface source(2, 2, 200);
    QList<int> shown;
    int passes = 0;
    // 0 to 200 in 4 passes steps by 50. The callback overwrites (1, 1) on both surfaces with
    // white, yet the passes show 50, 100 and 150 because the fade works from the values it read at
    // the start. Returning false on the third call stops the fade, which still returns -1 and
    // leaves (0, 0) at 150.
    const int result = FadePictures(destination, source, 2, 2, 4, [&] {
        shown << destination.GetPixel(1, 1);
        // What happens to either surface between passes does not change what the next pass draws.
        source.SetPixel(1, 1, White);
        destination.SetPixel(1, 1, White);
        return ++passes < 3;
    });
    QCOMPARE(result, -1);
    QCOMPARE(shown, QList<int>({50, 100, 150}));
    QCOMPARE(destination.GetPixel(0, 0), 150);
}

void PictureEffectsTest::combine_data()
{
    QTest::addColumn<int>("dest");
    QTest::addColumn<int>("src");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("expected");
    QTest::newRow("10 and 13 give 12 (11.5 to even)") << 10 << 13 << 1 << 12;
    QTest::newRow("11 and 14 give 12 (12.5 to even)") << 11 * 256 << 14 * 256 << 1 << 12 * 256;
    QTest::newRow("black and white give 128") << 0 << White << 1 << Grey(128);
    QTest::newRow("a lower source changes nothing") << 100 * 65536 << 50 * 65536 << 1 << 100 * 65536;
    // Per component: the low byte, 10 and 13, gives 12; the middle byte, 200 and 255, gives 227.5,
    // which rounds to 228 (0xE4); the high byte of 100 stays, because the source's 50 is lower.
    QTest::newRow("only upwards, per component") << 0x64C80A << 0x32FF0D << 1 << 0x64E40C;
    // 1 + 99.5 = 100.5 rounds to 100, and then 100 + 50 = 150.
    QTest::newRow("twice: 1 and 200 give 100, then 150") << 1 << 200 << 2 << 150;
    QTest::newRow("with itself nothing changes") << 0x123456 << 0x123456 << 1 << 0x123456;
}

void PictureEffectsTest::combine()
{
    QFETCH(int, dest);
    QFETCH(int, src);
    QFETCH(int, times);
    QFETCH(int, expected);
    Surface destination(2, 2, dest);
    for (int i = 0; i < times; ++i)
        CombinePictures(destination, Surface(2, 2, src), 2, 2);
    QCOMPARE(Pixels(destination), QList<int>(4, expected));
}

void PictureEffectsTest::combineBeyondTheAreas()
{
    Surface destination(3, 2, 0);
    const Surface source(2, 3, White);
    // A zero width and a negative height draw nothing.
    CombinePictures(destination, source, 0, 2);
    CombinePictures(destination, source, 3, -1);
    QCOMPARE(Pixels(destination), QList<int>(6, 0));
    // Beyond the source's edge the destination keeps its pixels.
    CombinePictures(destination, source, 32767, 32767);
    const int g = Grey(128);
    // Only the 2 x 2 part that both pictures share becomes grey 128; column 2 lies beyond the
    // source and stays black.
    QCOMPARE(Pixels(destination), QList<int>({g, g, 0, g, g, 0}));
}

void PictureEffectsTest::sunburstWorkedExample()
{
    Surface surface(7, 7, Marker);
    // Box at (1, 1), 4 x 4, 0 to 200: the centre (3, 3) is 0, the ring around it is 100 and the
    // outer ring is 200. The box covers columns and rows 1 to 5, one more than its size, and the
    // marker border shows nothing is drawn past it.
    QCOMPARE(DrawSunburst(surface, 1, 1, 4, 4, 0, 200), -1);
    const int o = Marker;
    QCOMPARE(Pixels(surface), QList<int>({o, o,   o,   o,   o,   o,   o, //
                                          o, 200, 200, 200, 200, 200, o, //
                                          o, 200, 100, 100, 100, 200, o, //
                                          o, 200, 100, 0,   100, 200, o, //
                                          o, 200, 100, 100, 100, 200, o, //
                                          o, 200, 200, 200, 200, 200, o, //
                                          o, o,   o,   o,   o,   o,   o}));
}

void PictureEffectsTest::sunburst_data()
{
    // The box is drawn at (10, 10) on a 300 x 300 surface, so what reaches beyond it shows.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("color2");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<QPoint>>("points"); // relative to the box's top left corner
    QTest::addColumn<QList<int>>("colors");
    // Centre (3, 1). A vertical step of 200 takes rows 0 and 2 to 200 at once, while the column
    // phase steps by 200 / 3 and grows one pixel up and down per column, so column 1 spans rows -1
    // to 3 at 133 and columns 0 and 6 span rows -2 to 4 at 200.
    QTest::newRow("6 x 2: the side triangles reach past the box")
        << 6 << 2 << 200 << -1 << QList<QPoint>{{3, 1}, {0, -2}, {0, 4}, {6, -2}, {6, 4}, {0, -3}, {1, -1}, {1, -2}}
        << QList<int>{0, 200, 200, 200, 200, Marker, 133, Marker};
    // The centre is Round(3.5) = 4, and the mirror of ring i lands on 7 - i, so (4, 4) pairs with
    // (3, 4) at 0, while row 3 keeps 57 from the first phase.
    QTest::newRow("7 x 7: centres rounded to 4, odd rings overlap")
        << 7 << 7 << 200 << -1 << QList<QPoint>{{3, 4}, {4, 4}, {3, 3}, {4, 3}, {8, 0}, {8, 7}, {8, 8}, {-1, 0}}
        << QList<int>{0, 0, 57, 57, 229, 229, Marker, Marker};
    // Both divisions fail, so 0 is returned, yet the single centre pixel is drawn in color1.
    QTest::newRow("0 x 0: one pixel, and a failed division")
        << 0 << 0 << 200 << 0 << QList<QPoint>{{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}}
        << QList<int>{0, Marker, Marker, Marker, Marker};
    QTest::newRow("0 x 4: upper and lower triangles only")
        << 0 << 4 << 200 << 0
        << QList<QPoint>{{-2, 0}, {2, 0}, {-2, 4}, {2, 4}, {-1, 1}, {1, 3}, {0, 2}, {-2, 1}, {-3, 0}}
        << QList<int>{200, 200, 200, 200, 100, 100, 0, Marker, Marker};
    QTest::newRow("4 x 0: left and right triangles only")
        << 4 << 0 << 200 << 0 << QList<QPoint>{{0, -2}, {4, 2}, {3, -1}, {2, 0}, {1, -2}}
        << QList<int>{200, 200, 100, 0, Marker};
    // The step is 255 / 130.5, about 1.95 per ring. The column phase's mirror overwrites the
    // centre (130, 130) with the next ring's rounded 2. The row phase ends at 254 after 130 rings,
    // and the column phase, one ring longer, clamps to white.
    QTest::newRow("261 x 261 black to white")
        << 261 << 261 << White << -1 << QList<QPoint>{{130, 130}, {0, 130}, {261, 130}, {130, 0}, {130, 261}}
        << QList<int>{Grey(2), White, White, Grey(254), Grey(254)};
    // Columns past the 16-bit range fail through FitsInt16 and are skipped, so 0 is returned while
    // the box's left column is still drawn.
    QTest::newRow("columns beyond 16 bits fail, the rest is drawn")
        << 32767 << 4 << 200 << 0 << QList<QPoint>{{0, 2}, {-1, 2}, {0, 1}} << QList<int>{200, Marker, 200};
    // color2 equals color1, so every step is zero.
    QTest::newRow("one colour fills the box") << 5 << 3 << 0 << -1 << QList<QPoint>{{0, 0}, {5, 3}, {2, 1}}
                                              << QList<int>{0, 0, 0};
}

void PictureEffectsTest::sunburst()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, color2);
    QFETCH(int, result);
    QFETCH(QList<QPoint>, points);
    QFETCH(QList<int>, colors);
    Surface surface(300, 300, Marker);
    QCOMPARE(DrawSunburst(surface, 10, 10, width, height, 0, color2), result);
    for (qsizetype i = 0; i < points.size(); ++i)
        QCOMPARE(surface.GetPixel(10 + points[i].x(), 10 + points[i].y()), colors[i]);
}

void PictureEffectsTest::gradient_data()
{
    // Drawn on a 300 x 300 surface; rows lists the colours down the rectangle's first column from
    // its first row on the surface, columns those along that row (each list one past the end).
    // Lists left empty check that nothing at all was drawn.
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<int>>("columns");
    const int o = Marker;
    QList<int> levels{0, 26, 51, 76, 102, 128, 153, 178, 204, 230};
    for (int &level : levels)
        level = Grey(level);
    // Type 0 with height 10: the first column steps down the greys, all three pixels of the first
    // row share row 0's colour, and the fourth pixel is untouched.
    QTest::newRow("10 rows") << 5 << 7 << 3 << 10 << 0 << -1 << levels + QList<int>{o} << QList<int>{0, 0, 0, o};
    QTest::newRow("type 1: 10 columns") << 5 << 7 << 10 << 3 << 1 << -1 << QList<int>{0, 0, 0, o}
                                        << levels + QList<int>{o};
    QTest::newRow("type 2 draws nothing") << 5 << 7 << 10 << 3 << 2 << -1 << QList<int>{o, o, o, o}
                                          << QList<int>(11, o);
    // Type 0 divides by a height of 0, so 0 is returned and nothing is drawn.
    QTest::newRow("height 0, type 0: a failed division") << 5 << 7 << 3 << 0 << 0 << 0 << QList<int>{o}
                                                         << QList<int>{o, o, o, o};
    // A zero width with type 0 divides without failing but draws no pixel; with type 1 the same
    // rectangle also fails the division.
    QTest::newRow("width 0, type 0") << 5 << 7 << 0 << 3 << 0 << -1 << QList<int>{o, o, o, o} << QList<int>{o};
    QTest::newRow("width 0, type 1") << 5 << 7 << 0 << 3 << 1 << 0 << QList<int>{o, o, o, o} << QList<int>{o};
    QTest::newRow("negative width") << 5 << 7 << -3 << 3 << 0 << -1 << QList<int>{o, o, o, o} << QList<int>{o};
    QTest::newRow("negative height") << 5 << 7 << 3 << -3 << 1 << -1 << QList<int>{o} << QList<int>{o, o, o, o};
    // The bottom edge, 100 + 32700, passes 32767; DrawGradient is expected to return 0 and leave
    // the checked pixels untouched.
    QTest::newRow("nTop 100, height 32700") << 5 << 100 << 3 << 32700 << 0 << 0 << QList<int>{o, o}
                                            << QList<int>{o, o};
    // Empty lists make gradient check that the whole surface is unchanged.
    QTest::newRow("right end beyond 16 bits") << 5 << 7 << 32767 << 3 << 0 << 0 << QList<int>{} << QList<int>{};
    const int g = Grey(128);
    // Rows -5 to -1 lie off the surface, so checking starts at row 0, the rectangle's sixth row,
    // which is grey 128.
    QTest::newRow("from above the surface") << 5 << -5 << 3 << 10 << 0 << -1 << levels.mid(5) + QList<int>{o}
                                            << QList<int>{g, g, g, o};
    // 255 / 256 per row, sums exact: 127.5 rounds to 128 and the last row stops at 254.
    QList<int> greys;
    for (int k = 0; k < 256; ++k)
        greys << Grey(static_cast<int>(std::nearbyint(k * 255 / 256.0)));
    QVERIFY(greys[128] == Grey(128) && greys[255] == Grey(254));
    QTest::newRow("256 rows never reach white") << 0 << 0 << 2 << 256 << 0 << -1 << greys + QList<int>{o}
                                                << QList<int>{0, 0, o};
}

void PictureEffectsTest::gradient()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, type);
    QFETCH(int, result);
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, columns);
    Surface surface(300, 300, Marker);
    QCOMPARE(DrawGradient(surface, left, top, width, height, 0, White, type), result);
    // Checks start at the first visible row, since the rectangle may begin above the surface.
    const int firstRow = std::max(top, 0);
    for (qsizetype i = 0; i < rows.size(); ++i)
        QCOMPARE(surface.GetPixel(left, firstRow + i), rows[i]);
    for (qsizetype i = 0; i < columns.size(); ++i)
        QCOMPARE(surface.GetPixel(left + i, firstRow), columns[i]);
    if (rows.isEmpty() && columns.isEmpty())
        QCOMPARE(Pixels(surface), Pixels(Surface(300, 300, Marker)));
}

void PictureEffectsTest::clippedEffectsMatchPlainLoops()
{
    // A fixed seed keeps the 400 rounds the same on every run, and a failing round is named by its
    // number.
    std::mt19937 random(20240607);
    const auto draw = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    for (int round = 0; round < 400; ++round) {
        const int width = draw(1, 9);
        const int height = draw(1, 9);
        const Surface start = Noise(width, height, random);
        const Surface other = Noise(draw(1, 9), draw(1, 9), random);
        // Positions from -25 and sizes from -3 to 30 put rectangles off, across and inside
        // surfaces of 1 to 9 pixels, including empty and negative sizes.
        const int left = draw(-25, 12);
        const int top = draw(-25, 12);
        const int w = draw(-3, 30);
        const int h = draw(-3, 30);
        // color1 keeps whatever high bits the cast and a shift of 0 to 8 leave, while color2 is
        // limited to 24 bits, so inputs outside the colour range are compared too.
        const int color1 = static_cast<int>(random()) >> draw(0, 8);
        const int color2 = static_cast<int>(random() & 0xFFFFFF);
        const QByteArray what = QByteArray::number(round);

        // Each effect starts from copies of the same noise picture, and both its result and every
        // pixel must equal the Plain loop's.
        Surface fast = start;
        Surface plain = start;
        QCOMPARE(DrawSunburst(fast, left, top, w, h, color1, color2),
                 Plain::Sunburst(plain, left, top, w, h, color1, color2));
        QVERIFY2(Pixels(fast) == Pixels(plain), "sunburst " + what);

        fast = plain = start;
        const int type = draw(0, 2);
        QCOMPARE(DrawGradient(fast, left, top, w, h, color1, color2, type),
                 Plain::Gradient(plain, left, top, w, h, color1, color2, type));
        QVERIFY2(Pixels(fast) == Pixels(plain), "gradient " + what);

        fast = plain = start;
        CombinePictures(fast, other, w, h);
        Plain::Combine(plain, other, w, h);
        QVERIFY2(Pixels(fast) == Pixels(plain), "combine " + what);

        fast = plain = start;
        QList<QList<int>> frames;
        QList<QList<int>> plainFrames;
        // -1 and 0 exercise the clamp up to one pass.
        const int steps = draw(-1, 12);
        // The callback records each pass, and the comma operator returns true, so all passes run.
        QCOMPARE(FadePictures(fast, other, w, h, steps, [&] { return frames << Pixels(fast), true; }),
                 Plain::Fade(plain, other, w, h, steps, plainFrames));
        QVERIFY2(frames == plainFrames, "fade " + what);
    }
}

void PictureEffectsTest::fadeMatchesPlainLoopForEveryPair_data()
{
    QTest::addColumn<int>("steps");
    // The step counts whose running values most often fall on the other side of a half than the
    // exact values, and the ends of the range.
    for (int steps : {1, 2, 3, 6, 10, 12, 40, 60, 96, 99})
        QTest::addRow("%d steps", steps) << steps;
}

// Every pair of components, in every pass.
void PictureEffectsTest::fadeMatchesPlainLoopForEveryPair()
{
    QFETCH(int, steps);
    const auto [from, to] = EveryPair();
    Surface fast = from;
    Surface plain = from;
    QList<QList<int>> plainFrames;
    QCOMPARE(Plain::Fade(plain, to, 256, 256, steps, plainFrames), -1);
    int pass = 0;
    bool same = true;
    // Plain runs first. Each FadePictures pass is compared with the same pass of the reference,
    // and returning false on a mismatch stops the fade, so pass names the pass that differed.
    QCOMPARE(FadePictures(fast, to, 256, 256, steps, [&] { return same = Pixels(fast) == plainFrames[pass++]; }), -1);
    QVERIFY2(same, qPrintable(QStringLiteral("pass %1").arg(pass)));
    // Every requested pass ran.
    QCOMPARE(pass, steps);
}

void PictureEffectsTest::combineMatchesPlainLoopForEveryPair()
{
    const auto [from, to] = EveryPair();
    Surface fast = from;
    Surface plain = from;
    // A single combine over all 65536 component pairings.
    CombinePictures(fast, to, 256, 256);
    Plain::Combine(plain, to, 256, 256);
    QVERIFY(Pixels(fast) == Pixels(plain));
}

// Runs the tests without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this file.
QTEST_GUILESS_MAIN(PictureEffectsTest)
#include "PictureEffectsTest.moc"
