/*
 * Renders each window twice, first with the program's own proxy style and then with the platform's
 * base style plus an equivalent style sheet, and requires the same frame content rectangles and
 * the same pixels. Windows builds the four windows afresh on each call, shows them, grabs each one
 * and records every QGroupBox contentsRect in turn, so the two Look values line up index by index.
 * The first Windows call has to run before the style is replaced.
 */
#include "app/Application.h"
#include "app/Form1.h"
#include "colour/Form2.h"
#include "colour/RgbPanel.h"
#include "picture/Form4.h"
#include "textfile/FileCalls.h"
#include "textfile/Form5.h"
#include "widgets/RunTime.h"
#include "tests/support/ScriptedClipboard.h"
#include "tests/support/ScriptedDialogs.h"

#include <QtTest>
#include <QApplication>
#include <QGroupBox>
#include <QProxyStyle>
#include <QStyleFactory>

// The frames' style and the result boxes' palette draw every window exactly as the style sheets the
// program used before drew it: the same pixels and the same room for the controls inside each frame.
class FrameStyleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowsLookAsWithTheStyleSheet();

private:
    // Every window with frames, shown, with the frames' inner rectangles; painted into images.
    struct Look
    {
        // One image per window, in the order main, fader, pictures, text files.
        QList<QImage> pictures;
        // The frame rectangles of all windows, concatenated in the order findChildren returns
        // them.
        QList<QRect> frameContents;
    };
    Look Windows();

    ScriptedDialogs dialogs_;
    ScriptedClipboard clipboard_;
    RunTime runTime_;
    FileCalls files_;
};

void FrameStyleTest::initTestCase()
{
    SetUpApplication(*qApp);
}

FrameStyleTest::Look FrameStyleTest::Windows()
{
    Form1 main(runTime_, dialogs_, clipboard_, files_);
    // The fader is built over main's Frame5 RGB panel, so main has to exist first.
    Form2 fader(&main, *main.findChild<RgbPanel *>(QStringLiteral("Frame5")), runTime_, clipboard_);
    Form4 pictures(dialogs_, clipboard_, runTime_, &main);
    Form5 textFiles(dialogs_, &main, files_);
    Look look;
    for (QWidget *window : std::initializer_list<QWidget *>{&main, &fader, &pictures, &textFiles}) {
        window->show();
        look.pictures << window->grab().toImage();
        for (const QGroupBox *frame : window->findChildren<QGroupBox *>())
            look.frameContents << frame->contentsRect();
    }
    return look;
}

void FrameStyleTest::windowsLookAsWithTheStyleSheet()
{
    // The program must have installed a proxy style; its base style's name is what the reference
    // rendering uses.
    QVERIFY(qobject_cast<QProxyStyle *>(QApplication::style()));
    const QString platformStyle = static_cast<QProxyStyle *>(QApplication::style())->baseStyle()->name();
    const Look drawn = Windows();

    // The style is replaced before the sheet is set, so the sheet draws over the same platform
    // style the proxy wraps.
    QApplication::setStyle(QStyleFactory::create(platformStyle));
    qApp->setStyleSheet(
        QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: 1ex; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 4px; padding: 0 1px; }"
                       "QLineEdit[readOnly=\"true\"][frame=\"false\"] { background: #C0C0C0; border: none; }"));
    const Look reference = Windows();

    // Room is compared first, so a shifted frame is reported before the pixel differences it
    // causes.
    QCOMPARE(drawn.frameContents, reference.frameContents);
    QCOMPARE(drawn.pictures.size(), reference.pictures.size());
    for (qsizetype i = 0; i < drawn.pictures.size(); ++i) {
        const QImage &a = drawn.pictures[i], &b = reference.pictures[i];
        QCOMPARE(a.size(), b.size());
        QStringList differences;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                // Each differing pixel is listed as its coordinates followed by both ARGB values
                // in eight hex digits; the message gives the count and the first 20.
                if (a.pixel(x, y) != b.pixel(x, y))
                    differences << QStringLiteral("(%1,%2) %3 not %4").arg(x).arg(y)
                                       .arg(a.pixel(x, y), 8, 16).arg(b.pixel(x, y), 8, 16);
            }
        }
        QVERIFY2(differences.isEmpty(), qPrintable(QStringLiteral("window %1: %2 pixels differ: %3")
                                                       .arg(i).arg(differences.size())
                                                       .arg(differences.mid(0, 20).join(u", "))));
    }
}

QTEST_MAIN(FrameStyleTest)
#include "FrameStyleTest.moc"
