/*
 * Feeds ChosenPlatform a made-up environment through a lookup lambda and checks which platform
 * name it returns. According to the rows, a Wayland session, shown by WAYLAND_DISPLAY or
 * XDG_SESSION_TYPE, that also has an X display yields "xcb". An explicit QT_QPA_PLATFORM, a plain
 * X11 session, Wayland without DISPLAY, or no session at all yields an empty result.
 */
#include "app/Platform.h"

#include <QtTest>

#include <map>

// Which windowing platform the program asks for in which session.
class PlatformTest : public QObject
{
    Q_OBJECT

private slots:
    void chosenPlatform_data();
    void chosenPlatform();
};

void PlatformTest::chosenPlatform_data()
{
    QTest::addColumn<QByteArray>("qpa");         // QT_QPA_PLATFORM
    QTest::addColumn<QByteArray>("wayland");     // WAYLAND_DISPLAY
    QTest::addColumn<QByteArray>("sessionType"); // XDG_SESSION_TYPE
    QTest::addColumn<QByteArray>("display");     // DISPLAY
    // An empty expected value means no platform is requested.
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("X11 session") << QByteArray() << QByteArray() << QByteArray("x11") << QByteArray(":0") << QByteArray();
    QTest::newRow("Wayland with XWayland") << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland")
                                           << QByteArray(":0") << QByteArray("xcb");
    QTest::newRow("Wayland display only, XWayland") << QByteArray() << QByteArray("wayland-0") << QByteArray()
                                                    << QByteArray(":1") << QByteArray("xcb");
    QTest::newRow("Wayland session type only, XWayland") << QByteArray() << QByteArray() << QByteArray("wayland")
                                                         << QByteArray(":0") << QByteArray("xcb");
    QTest::newRow("Wayland without XWayland") << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland")
                                              << QByteArray() << QByteArray();
    QTest::newRow("user chose Wayland") << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray("wayland")
                                        << QByteArray(":0") << QByteArray();
    // A set QT_QPA_PLATFORM decides the outcome even when nothing else is present.
    QTest::newRow("user chose offscreen") << QByteArray("offscreen") << QByteArray() << QByteArray() << QByteArray()
                                          << QByteArray();
    QTest::newRow("no session at all") << QByteArray() << QByteArray() << QByteArray() << QByteArray() << QByteArray();
}

void PlatformTest::chosenPlatform()
{
    QFETCH(QByteArray, qpa);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, expected);
    // Each key maps to a possibly empty array, and a lookup of any other name also returns an
    // empty one, so an absent variable and an empty one look the same.
    const std::map<QByteArray, QByteArray> environment = {
        {"QT_QPA_PLATFORM", qpa}, {"WAYLAND_DISPLAY", wayland}, {"XDG_SESSION_TYPE", sessionType}, {"DISPLAY", display}};
    QCOMPARE(ChosenPlatform([&](const char *name) {
                 const auto found = environment.find(name);
                 return found == environment.end() ? QByteArray() : found->second;
             }),
             expected);
}

QTEST_GUILESS_MAIN(PlatformTest)
#include "PlatformTest.moc"
