/*
 * Drives the real colour windows through QtTest: a main Form1 built on scripted dialogs,
 * clipboard, run-time and file services, and its RGB panel "Frame5". It also drives the fader
 * Form2, opened by the panel's Command2, and the gradient window Form3 that the fader's Fade
 * paints. init makes and shows a fresh main window for each test. cleanup deletes it and any
 * visible gradient windows, then flushes pending deletes, so windows from one test do not reach
 * the next. Helpers find controls by object name, read grabbed pixels as packed colours, send
 * window-system close requests and queue actions into the next event-processing yield of the code
 * under test.
 */
#include "app/Application.h"
#include "app/Form1.h"
#include "textfile/FileCalls.h"
#include "widgets/RunTime.h"
#include "colour/Form2.h"
#include "colour/Form3.h"
#include "colour/RgbPanel.h"
#include "widgets/ColourButton.h"
#include "tests/support/Layout.h"
#include "tests/support/PopupMenu.h"
#include "tests/support/ScriptedClipboard.h"
#include "tests/support/ScriptedDialogs.h"

#include <QtTest>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include <functional>

namespace {

// The colour value of a pixel.
int ValueOf(QRgb pixel)
{
    // Packs a pixel like the swatch colours, red in the low byte: (2, 2, 2) gives 2 + 512 +
    // 131072.
    return qRed(pixel) + 256 * qGreen(pixel) + 65536 * qBlue(pixel);
}

int ValueOf(QColor colour)
{
    return ValueOf(colour.rgb());
}

// What the gradient window shows in a row.
int ShownRow(Form3 *window, int y)
{
    // Takes a fresh grab and samples the middle column, so it reads what the window paints, not
    // its backing picture.
    return ValueOf(window->grab().toImage().pixel(window->width() / 2, y));
}

// A close asked for through the title bar: the window system's close request, as a window manager
// sends it.
void CloseByTitleBar(QWidget *window)
{
    // The event goes to the QWindow rather than the widget, so the close takes the path a
    // window-system request takes.
    QCloseEvent close;
    QCoreApplication::sendEvent(window->windowHandle(), &close);
}

void FlushDeletes()
{
    // Runs pending deleteLater deletions now, so a QPointer checked right after shows whether the
    // window was destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs an action inside the next yield of whatever is running then.
void DuringNextYield(std::function<void()> action)
{
    // A queued call on qApp runs the next time events are processed, for example inside a
    // processEvents that the painting calls.
    QMetaObject::invokeMethod(qApp, std::move(action), Qt::QueuedConnection);
}

QList<Form3 *> GradientWindows()
{
    QList<Form3 *> windows;
    // Hidden gradient windows are left out, which the last test relies on when it finds its
    // gradient window hidden.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *gradient = qobject_cast<Form3 *>(window); gradient && !gradient->isHidden())
            windows.append(gradient);
    }
    return windows;
}

// A control of a window or panel by its object name.
template <typename Control>
Control *Find(const QWidget *parent, const char *name)
{
    // findChild searches recursively, so controls inside nested frames are found; it gives null
    // when no child of that type has the name.
    return parent->findChild<Control *>(QLatin1String(name));
}

// The texts of a window's fields, in the order named.
QStringList Texts(const QWidget *window, std::initializer_list<const char *> names)
{
    QStringList texts;
    for (const char *name : names)
        texts << Find<QLineEdit>(window, name)->text();
    return texts;
}

} // namespace

class ColourWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void panelSwatchFollowsTheFields();
    void panelRandomWritesRedGreenBlue();
    void swatchesCopyTheirColours();
    void faderLoadCopiesTheTexts_data();
    void faderLoadCopiesTheTexts();
    void faderLayout_data();
    void faderLayout();
    void faderFocusOrder();
    void faderIsOnePerProcess();
    void escapeIsBoundToNothing();
    void fadePaintsBesideTheFader();
    void fadeTwiceLeavesOneGradientWindow();
    void gradientWindowFrameUnlikeItsNeighbours();
    void randomWithAutoFade_data();
    void randomWithAutoFade();
    void fieldTextsGoToThePaintingUnrounded_data();
    void fieldTextsGoToThePaintingUnrounded();
    void closingTheFader_data();
    void closingTheFader();
    void closingTheGradientWindowLeavesTheFader();
    void interruptedPainting_data();
    void interruptedPainting();
    // Ends the process's run-time services for good, so it runs last.
    void closingTheMainWindowSkipsCloseHandling();

private:
    // The panel is looked up under the main window each time, because init makes a new main window
    // per test.
    RgbPanel *Panel() const { return Find<RgbPanel>(form_, "Frame5"); }
    Form2 *OpenFader();
    Form2 *FadedFader();

    // These services outlive each test's main window, and every new Form1 is handed the same
    // instances.
    ScriptedDialogs dialogs_;
    ScriptedClipboard clipboard_;
    RunTime runTime_;
    FileCalls files_;
    Form1 *form_ = nullptr;
};

void ColourWindowsTest::initTestCase()
{
    // Application set-up runs once before any window exists. The C locale makes locale-dependent
    // number handling the same on every machine.
    SetUpApplication(*qApp);
    QLocale::setDefault(QLocale::c());
}

void ColourWindowsTest::init()
{
    form_ = new Form1(runTime_, dialogs_, clipboard_, files_);
    form_->show();
    // Waiting for activation lets later key clicks and focus checks reach the window.
    QVERIFY(QTest::qWaitForWindowActive(form_));
}

void ColourWindowsTest::cleanup()
{
    // The fader is a child of the main window, so deleting the main window takes it along.
    delete form_;
    form_ = nullptr;
    // Gradient windows have no parent, so they are deleted here by hand.
    qDeleteAll(GradientWindows());
    FlushDeletes();
}

Form2 *ColourWindowsTest::OpenFader()
{
    // Clicks the panel's Command2 and returns the first visible fader under the main window, or
    // null if none appeared.
    QTest::mouseClick(Find<QPushButton>(Panel(), "Command2"), Qt::LeftButton);
    for (Form2 *fader : form_->findChildren<Form2 *>()) {
        if (fader->isVisible())
            return fader;
    }
    return nullptr;
}

// A fader whose Fade has painted its gradient window, Enter pressed in Text1.
Form2 *ColourWindowsTest::FadedFader()
{
    Form2 *fader = OpenFader();
    if (fader)
        QTest::keyClick(Find<QLineEdit>(fader, "Text1"), Qt::Key_Return);
    return fader;
}

void ColourWindowsTest::panelSwatchFollowsTheFields()
{
    RgbPanel *panel = Panel();
    auto *red = Find<QLineEdit>(panel, "Text7");
    auto *green = Find<QLineEdit>(panel, "Text8");
    auto *blue = Find<QLineEdit>(panel, "Text9");
    auto *swatch = Find<ColourButton>(panel, "Shape1");
    // A new panel's swatch is black.
    QCOMPARE(swatch->Colour(), 0);
    red->setFocus();
    QTest::keyClicks(red, "255");
    // The swatch follows each keystroke, not only leaving the field.
    QCOMPARE(swatch->Colour(), 255);
    QTest::keyClick(red, Qt::Key_Tab);
    QTest::keyClicks(green, "128");
    QCOMPARE(swatch->Colour(), 255 + 128 * 256);
    QTest::keyClick(green, Qt::Key_Tab);
    QTest::keyClicks(blue, "256");
    // 256 is above 255, so while it is typed the whole colour is black.
    QCOMPARE(swatch->Colour(), 0);
    // Leaving the field rewrites 256 to 0, which the swatch follows.
    QTest::keyClick(blue, Qt::Key_Tab);
    QCOMPARE(blue->text(), QStringLiteral("0"));
    // With blue rewritten to 0, the colour is 255 + 32768 = 33023.
    QCOMPARE(swatch->Colour(), 255 + 128 * 256);
}

// The panel's and the fader's swatches tell their colours as #RRGGBB and copy them from their menus.
void ColourWindowsTest::swatchesCopyTheirColours()
{
    RgbPanel *panel = Panel();
    Find<QLineEdit>(panel, "Text7")->setText(QStringLiteral("255"));
    Find<QLineEdit>(panel, "Text8")->setText(QStringLiteral("128"));
    Form2 *fader = OpenFader();
    QVERIFY(fader);
    // Opens a swatch's context menu with a synthetic right click at (5, 5) and gives
    // PopupMenuEntries the Copy Color entry's name.
    const auto copy = [](ColourButton *swatch) {
        return PopupMenuEntries(
            [swatch] {
                QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), swatch->mapToGlobal(QPoint(5, 5)));
                QCoreApplication::sendEvent(swatch, &rightClick);
            },
            QStringLiteral("&Copy Color"));
    };
    ColourButton *panelSwatch = Find<ColourButton>(panel, "Shape1");
    // The tooltip spells red first (FF, 80, 00), the reverse of the packed value's byte order.
    QCOMPARE(panelSwatch->toolTip(), QStringLiteral("#FF8000"));
    QCOMPARE(copy(panelSwatch), QStringList{"&Copy Color|"});
    QCOMPARE(clipboard_.text, QStringLiteral("#FF8000"));
    // The fader's colour 1 swatch is loaded from the panel's fields.
    QCOMPARE(Find<ColourButton>(fader, "Shape1")->toolTip(), QStringLiteral("#FF8000"));
    ColourButton *white = Find<ColourButton>(fader, "Shape2");
    QCOMPARE(white->toolTip(), QStringLiteral("#FFFFFF"));
    QCOMPARE(copy(white), QStringList{"&Copy Color|"});
    QCOMPARE(clipboard_.text, QStringLiteral("#FFFFFF"));
}

void ColourWindowsTest::panelRandomWritesRedGreenBlue()
{
    RgbPanel *panel = Panel();
    const QList<QLineEdit *> fields = {Find<QLineEdit>(panel, "Text7"), Find<QLineEdit>(panel, "Text8"),
                                       Find<QLineEdit>(panel, "Text9")};
    // No draw gives 999, so every field changes.
    for (QLineEdit *field : fields)
        field->setText(QStringLiteral("999"));
    // Records the order in which the three fields are rewritten.
    QStringList written;
    for (QLineEdit *field : fields)
        connect(field, &QLineEdit::textChanged, this, [&written, field] { written.append(field->objectName()); });
    // Alt+R goes to whichever widget has the focus, as the access key of the panel's Random
    // button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    // An access key presses its button after a short animation.
    QTRY_COMPARE(written, QStringList({"Text7", "Text8", "Text9"}));
    int expected = 0;
    int weight = 1;
    for (QLineEdit *field : fields) {
        // Each text must be a plain decimal with no sign, point or leading zero.
        QVERIFY2(QRegularExpression("^(0|[1-9][0-9]{0,2})$").match(field->text()).hasMatch(), qPrintable(field->text()));
        QVERIFY(field->text().toInt() <= 255);
        // The weights 1, 256 and 65536 rebuild the packed colour from the three texts.
        expected += weight * field->text().toInt();
        weight *= 256;
    }
    QCOMPARE(Find<ColourButton>(panel, "Shape1")->Colour(), expected);
}

void ColourWindowsTest::faderLoadCopiesTheTexts_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("swatch");
    // 10 + 5120 + 1966080 = 1976090.
    QTest::newRow("whole numbers") << QStringList{"10", "20", "30"} << 10 + 20 * 256 + 30 * 65536;
    // The fields get the panel's texts verbatim, while the swatch reads 12.50 as 12, 007 as 7 and
    // the empty text as 0: 12 + 1792.
    QTest::newRow("as they stand, not re-read") << QStringList{"12.50", "007", ""} << 12 + 7 * 256;
    // 300 blackens the swatch but is kept in the field as typed.
    QTest::newRow("out of range stays as typed") << QStringList{"300", "1", "1"} << 0;
}

void ColourWindowsTest::faderLoadCopiesTheTexts()
{
    QFETCH(QStringList, texts);
    QFETCH(int, swatch);
    Find<QLineEdit>(Panel(), "Text7")->setText(texts[0]);
    Find<QLineEdit>(Panel(), "Text8")->setText(texts[1]);
    Find<QLineEdit>(Panel(), "Text9")->setText(texts[2]);
    Form2 *fader = OpenFader();
    QVERIFY(fader);
    QCOMPARE(fader->windowTitle(), QStringLiteral("Color Fader"));
    // The fader's fixed 201-pixel height is the height that the band-row tests call the fader's
    // height.
    QCOMPARE(fader->size(), QSize(377, 201));
    QCOMPARE(fader->parentWidget(), form_);
    QCOMPARE(Texts(fader, {"Text1", "Text2", "Text3"}), texts);
    QCOMPARE(Find<ColourButton>(fader, "Shape1")->Colour(), swatch);
    // Colour 2 starts white, whatever the panel holds.
    QCOMPARE(Texts(fader, {"Text4", "Text5", "Text6"}), QStringList({"255", "255", "255"}));
    QCOMPARE(Find<ColourButton>(fader, "Shape2")->Colour(), 0xFFFFFF);
    QVERIFY(Find<QCheckBox>(fader, "Check1")->isChecked() && Find<QCheckBox>(fader, "Check2")->isChecked());
    // Being the default button, Fade is what Enter in a field triggers.
    QVERIFY(Find<QPushButton>(fader, "Command3")->isDefault());
    QCOMPARE(fader->focusWidget(), Find<QLineEdit>(fader, "Text1"));
}

void ColourWindowsTest::faderLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");
    // Each row names a fader control with its expected rectangle in twips and its text, which
    // VerifyPlaced checks.
    const auto row = [](const char *name, int left, int top, int width, int height, const QString &text) {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, width, height) << text;
    };
    row("Frame1", 120, 120, 2655, 2175, "Color 1");
    row("Label1", 240, 360, 615, 255, "Red");
    row("Label2", 1000, 360, 615, 255, "Green");
    row("Label3", 1770, 360, 615, 255, "Blue");
    row("Text1", 240, 600, 615, 285, "0");
    row("Text2", 1000, 600, 615, 285, "0");
    row("Text3", 1770, 600, 615, 285, "0");
    row("Shape1", 240, 960, 2175, 615, "");
    row("Check1", 240, 1680, 1215, 255, "Auto Fade");
    row("Command1", 1560, 1680, 855, 285, "Random");
    row("Frame2", 2880, 120, 2655, 2175, "Color 2");
    row("Label4", 240, 360, 615, 255, "Red");
    row("Label5", 1000, 360, 615, 255, "Green");
    row("Label6", 1770, 360, 615, 255, "Blue");
    row("Text4", 240, 600, 615, 285, "255");
    row("Text5", 1000, 600, 615, 285, "255");
    row("Text6", 1800, 600, 615, 285, "255");
    row("Shape2", 240, 960, 2175, 615, "");
    row("Check2", 240, 1680, 1215, 255, "Auto Fade");
    row("Command2", 1560, 1680, 855, 285, "Random");
    row("Command4", 120, 2520, 1215, 375, "Cancel");
    row("Command3", 4320, 2520, 1215, 375, "Fade...");
}

void ColourWindowsTest::faderLayout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    Form2 *fader = OpenFader();
    QVERIFY(fader);
    VerifyPlaced(fader, name, twips, text);
    // For line edits, the placement check also covers the five-character limit and centred text.
    if (auto *field = fader->findChild<QLineEdit *>(name)) {
        QCOMPARE(field->maxLength(), 5);
        QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
}

void ColourWindowsTest::faderFocusOrder()
{
    Form2 *fader = OpenFader();
    QVERIFY(fader);
    // Cancel (Command4) comes before Fade (Command3) in the chain even though Fade sits to the
    // right.
    const QStringList expected = {"Text1", "Text2",  "Text3",    "Check1",   "Command1", "Text4",
                                  "Text5", "Text6", "Check2", "Command2", "Command4", "Command3"};
    QTRY_COMPARE(QApplication::focusWidget(), Find<QLineEdit>(fader, "Text1"));
    // The loop makes as many tabs as there are controls; the last index wraps to 0, so the chain
    // must return to Text1.
    for (qsizetype i = 1; i <= expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected[i % expected.size()]);
    }
}

void ColourWindowsTest::faderIsOnePerProcess()
{
    // A freshly loaded fader shows the panel's 10 in Text1.
    Find<QLineEdit>(Panel(), "Text7")->setText(QStringLiteral("10"));
    QPointer<Form2> fader = OpenFader();
    QVERIFY(fader);
    Find<QLineEdit>(fader, "Text1")->setText(QStringLiteral("77"));
    // Reactivating the main window makes the second click a real return to a fader left behind.
    form_->activateWindow();
    // A second click brings the same fader forward without loading it again.
    QCOMPARE(OpenFader(), fader.data());
    // Text1 keeps the 77 typed into it, so the panel's fields were not loaded again.
    QCOMPARE(Find<QLineEdit>(fader, "Text1")->text(), QStringLiteral("77"));
    QCOMPARE(form_->findChildren<Form2 *>().size(), 1);
    QVERIFY(QTest::qWaitForWindowActive(fader));
    // Once closed, the next click loads a new one.
    QTest::mouseClick(Find<QPushButton>(fader, "Command4"), Qt::LeftButton);
    // Cancel destroys the fader through a deferred delete, which the flush carries out before the
    // QPointer check.
    FlushDeletes();
    QVERIFY(!fader);
    Form2 *fresh = OpenFader();
    QVERIFY(fresh);
    // The new fader reads the panel again and shows 10, not the old fader's 77.
    QCOMPARE(Find<QLineEdit>(fresh, "Text1")->text(), QStringLiteral("10"));
}

void ColourWindowsTest::escapeIsBoundToNothing()
{
    Form2 *fader = FadedFader();
    QVERIFY(fader);
    // Escape is sent both to a field and to the fader itself; neither closes the fader or its
    // gradient window.
    QTest::keyClick(Find<QLineEdit>(fader, "Text2"), Qt::Key_Escape);
    QTest::keyClick(fader, Qt::Key_Escape);
    QVERIFY(fader->isVisible());
    QCOMPARE(GradientWindows().size(), 1);
}

void ColourWindowsTest::fadePaintsBesideTheFader()
{
    Form2 *fader = FadedFader();
    QVERIFY(fader);
    const QList<Form3 *> windows = GradientWindows();
    QCOMPARE(windows.size(), 1);
    Form3 *gradient = windows.first();
    // GradientWindow returns the window the last Fade painted.
    QCOMPARE(fader->GradientWindow(), gradient);
    QCOMPARE(gradient->windowTitle(), QStringLiteral("RGB Fader"));
    QVERIFY(gradient->windowFlags() & Qt::Tool);
    // As a parentless tool window it is not deleted with the fader's owner, which is why cleanup
    // deletes it by hand.
    QVERIFY(!gradient->parentWidget());
    const QRect besides = fader->frameGeometry();
    // The frame sits one pixel past the fader's right edge and is top-aligned with it.
    QCOMPARE(gradient->frameGeometry().topLeft(), QPoint(besides.right() + 1, besides.top()));
    QCOMPARE(gradient->frameGeometry().height(), besides.height());
    QCOMPARE(gradient->width(), 118);
    // The fader keeps the keyboard: Enter was pressed in Text1, which still has the focus.
    QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(fader, "Text1"));
    // Black at the top to white at the bottom, kept in the backing image. The top row shows band 1
    // at the fader's height.
    QCOMPARE(ShownRow(gradient, 0), ValueOf(QColor(2, 2, 2)));
    QCOMPARE(ShownRow(gradient, gradient->height() - 1), 0xFFFFFF);
    // Row 100 is painted last by band 128, because floor(128 × 201/256) = 100, and band 128 of
    // black to white is 128.
    QCOMPARE(ShownRow(gradient, gradient->height() / 2), ValueOf(QColor(128, 128, 128)));
    // The grab matches the backing picture, so the window paints from that image.
    QCOMPARE(gradient->grab().toImage().convertToFormat(QImage::Format_RGB32), gradient->Picture());
}

void ColourWindowsTest::fadeTwiceLeavesOneGradientWindow()
{
    Form2 *fader = FadedFader();
    QVERIFY(fader);
    QPointer<Form3> first = fader->GradientWindow();
    QVERIFY(first);
    // The gradient window stays put when the fader moves; the next Fade places a new one anew.
    fader->move(fader->pos() + QPoint(40, 30));
    // Confirms the old window did not follow the fader before Fade runs again.
    QVERIFY(first->frameGeometry().left() != fader->frameGeometry().right() + 1);
    // This Fade deletes the first window and places the new one beside the fader's new position.
    QTest::mouseClick(Find<QPushButton>(fader, "Command3"), Qt::LeftButton);
    FlushDeletes();
    QVERIFY(!first);
    QCOMPARE(GradientWindows().size(), 1);
    Form3 *second = GradientWindows().first();
    QCOMPARE(second->frameGeometry().topLeft(), QPoint(fader->frameGeometry().right() + 1, fader->frameGeometry().top()));
    QCOMPARE(ShownRow(second, second->height() - 1), 0xFFFFFF);
}

// Until it is shown the gradient window takes its neighbour's frame for its own; a neighbour without
// a frame (a child widget) makes that guess wrong, and the real frame corrects it.
void ColourWindowsTest::gradientWindowFrameUnlikeItsNeighbours()
{
    QWidget host;
    QWidget neighbour(&host);
    neighbour.setGeometry(10, 20, 100, 201);
    Form3 gradient(runTime_);
    gradient.PlaceBeside(&neighbour);
    gradient.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gradient));
    QVERIFY(gradient.frameGeometry().height() > gradient.height());
    // Placement from the frameless child gives a left edge of 10 + 100 = 110 and a height of 201.
    // QTRY waits for the window system to report the real frame.
    QTRY_COMPARE(gradient.frameGeometry(), QRect(110, 20, gradient.frameGeometry().width(), 201));
}

void ColourWindowsTest::randomWithAutoFade_data()
{
    QTest::addColumn<bool>("autoFade");
    QTest::newRow("checked repaints at once") << true;
    QTest::newRow("cleared keeps the old picture") << false;
}

void ColourWindowsTest::randomWithAutoFade()
{
    QFETCH(bool, autoFade);
    Form2 *fader = FadedFader();
    QVERIFY(fader);
    QPointer<Form3> before = fader->GradientWindow();
    // The picture is kept so the cleared case can show it was not repainted.
    const QImage oldPicture = before->Picture();
    // No draw gives 999, so colour 2 changes whatever is drawn.
    for (const char *name : {"Text4", "Text5", "Text6"})
        Find<QLineEdit>(fader, name)->setText(QStringLiteral("999"));
    Find<QCheckBox>(fader, "Check2")->setChecked(autoFade);
    // Command2 is colour 2's Random button.
    QTest::mouseClick(Find<QPushButton>(fader, "Command2"), Qt::LeftButton);
    FlushDeletes();
    const int colour2 = Find<ColourButton>(fader, "Shape2")->Colour();
    const QStringList texts = Texts(fader, {"Text4", "Text5", "Text6"});
    // The swatch matches the drawn texts packed in the usual weights.
    QCOMPARE(colour2, texts[0].toInt() + 256 * texts[1].toInt() + 65536 * texts[2].toInt());
    QCOMPARE(GradientWindows().size(), 1);
    Form3 *after = GradientWindows().first();
    if (autoFade) {
        // With Auto Fade checked, Random replaces the gradient window with one whose bottom row is
        // the new colour 2.
        QVERIFY(!before);
        QCOMPARE(ShownRow(after, after->height() - 1), colour2);
    } else {
        // With Auto Fade cleared, the same window keeps its exact old picture.
        QCOMPARE(after, before.data());
        QCOMPARE(after->Picture(), oldPicture);
    }
}

void ColourWindowsTest::fieldTextsGoToThePaintingUnrounded_data()
{
    QTest::addColumn<QString>("red1");
    QTest::addColumn<QString>("red2");
    QTest::addColumn<int>("topRed"); // the red of the top row: band 1 at the fader's height
    // 300 is clamped to 255 in the painting, and with colour 2 also 255 every band is 255.
    QTest::newRow("300 is clamped, not rewritten to 0") << "300" << "255" << 255;
    // With 12.5 to 13.5 the step is 1/256, and band 1 is 12.5 + 2/256 ≈ 12.51, which rounds to 13.
    // A rounded 12 would have given 12 + 3/256, which rounds to 12.
    QTest::newRow("12.5 is sent, not 12") << "12.5" << "13.5" << 13;
}

void ColourWindowsTest::fieldTextsGoToThePaintingUnrounded()
{
    QFETCH(QString, red1);
    QFETCH(QString, red2);
    QFETCH(int, topRed);
    Form2 *fader = OpenFader();
    QVERIFY(fader);
    Find<QLineEdit>(fader, "Text4")->setText(red2);
    auto *red = Find<QLineEdit>(fader, "Text1");
    red->setFocus();
    // Selecting all makes the typed text replace what the fader loaded.
    red->selectAll();
    QTest::keyClicks(red, red1);
    QTest::keyClick(red, Qt::Key_Return);
    // Enter does not move the focus, so the field keeps its text.
    QCOMPARE(red->text(), red1);
    Form3 *gradient = fader->GradientWindow();
    QVERIFY(gradient);
    // Pixel (0, 0) of the grab is the top row, where band 1 shows.
    QCOMPARE(qRed(gradient->grab().toImage().pixel(0, 0)), topRed);
}

void ColourWindowsTest::closingTheFader_data()
{
    QTest::addColumn<bool>("titleBar");
    QTest::newRow("Cancel") << false;
    QTest::newRow("title bar") << true;
}

void ColourWindowsTest::closingTheFader()
{
    QFETCH(bool, titleBar);
    QPointer<Form2> fader = FadedFader();
    QVERIFY(fader);
    QPointer<Form3> gradient = fader->GradientWindow();
    QVERIFY(gradient);
    // Both routes are expected to end the same way.
    if (titleBar)
        CloseByTitleBar(fader);
    else
        QTest::mouseClick(Find<QPushButton>(fader, "Command4"), Qt::LeftButton);
    FlushDeletes();
    // Closing the fader also destroys its gradient window, and the main window stays visible and
    // becomes active again.
    QVERIFY(!fader);
    QVERIFY(!gradient);
    QVERIFY(form_->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(form_));
}

void ColourWindowsTest::closingTheGradientWindowLeavesTheFader()
{
    QPointer<Form2> fader = FadedFader();
    QVERIFY(fader);
    QPointer<Form3> gradient = fader->GradientWindow();
    // Text5's 40 is the marker that the fader survives with its fields intact.
    Find<QLineEdit>(fader, "Text5")->setText(QStringLiteral("40"));
    CloseByTitleBar(gradient);
    FlushDeletes();
    QVERIFY(!gradient);
    QVERIFY(fader && fader->isVisible());
    QCOMPARE(Find<QLineEdit>(fader, "Text5")->text(), QStringLiteral("40"));
    // The fader drops its reference once the gradient window it points to is destroyed.
    QVERIFY(!fader->GradientWindow());
    // Fade then creates a new gradient window, with no deferred delete needed.
    QTest::mouseClick(Find<QPushButton>(fader, "Command3"), Qt::LeftButton);
    QCOMPARE(GradientWindows().size(), 1);
}

void ColourWindowsTest::interruptedPainting_data()
{
    QTest::addColumn<QString>("interruption");
    QTest::addColumn<int>("windowsLeft");
    // Only another Fade leaves a window, the one it paints itself; every other interruption leaves
    // none.
    QTest::newRow("another Fade") << "Fade" << 1;
    QTest::newRow("Cancel") << "Cancel" << 0;
    QTest::newRow("fader closed by its title bar") << "fader title bar" << 0;
    QTest::newRow("gradient window closed by its title bar") << "gradient title bar" << 0;
}

// The interruption comes at the first yield, and the windows it closes are deleted there and then,
// while the interrupted painting is still on the stack.
void ColourWindowsTest::interruptedPainting()
{
    QFETCH(QString, interruption);
    QFETCH(int, windowsLeft);
    QPointer<Form2> fader = OpenFader();
    QVERIFY(fader);
    QPointer<Form3> interrupted;
    bool deletedWhilePainting = false;
    // Records the window being painted, makes the interruption and flushes deletes while still
    // inside the painting's yield. It then notes whether that window was already destroyed.
    DuringNextYield([&] {
        interrupted = fader->GradientWindow();
        if (interruption == "Fade")
            QTest::mouseClick(Find<QPushButton>(fader, "Command3"), Qt::LeftButton);
        else if (interruption == "Cancel")
            QTest::mouseClick(Find<QPushButton>(fader, "Command4"), Qt::LeftButton);
        else if (interruption == "fader title bar")
            CloseByTitleBar(fader);
        else
            CloseByTitleBar(interrupted);
        FlushDeletes();
        deletedWhilePainting = !interrupted;
    });
    // This click starts the painting, whose first yield runs the queued action; the click returns
    // once the painting is over.
    QTest::mouseClick(Find<QPushButton>(fader, "Command3"), Qt::LeftButton);
    QVERIFY(deletedWhilePainting);
    FlushDeletes();
    QCOMPARE(GradientWindows().size(), windowsLeft);
    if (windowsLeft == 1) {
        Form3 *gradient = GradientWindows().first();
        // The window from the interrupting Fade is painted all the way to its white bottom row.
        QCOMPARE(ShownRow(gradient, gradient->height() - 1), 0xFFFFFF);
    }
    // The fader survives only the interruptions that do not close it: another Fade and closing the
    // gradient window.
    QCOMPARE(fader.isNull(), interruption == "Cancel" || interruption == "fader title bar");
}

void ColourWindowsTest::closingTheMainWindowSkipsCloseHandling()
{
    QPointer<Form2> fader = OpenFader();
    QVERIFY(fader);
    QPointer<Form3> gradient;
    // The main window's title-bar close is requested from inside the painting's first yield.
    DuringNextYield([&] {
        gradient = fader->GradientWindow();
        CloseByTitleBar(form_);
    });
    QTest::mouseClick(Find<QPushButton>(fader, "Command3"), Qt::LeftButton);
    FlushDeletes();
    // Everything is hidden, nothing closed: a closed window would have been deleted, and the
    // painting stopped at its first band.
    QVERIFY(gradient && fader);
    QVERIFY(gradient->isHidden() && fader->isHidden() && form_->isHidden());
    const QImage picture = gradient->Picture();
    // The backing picture's bottom row still holds the window's background colour, so the painting
    // did not reach the last band.
    QCOMPARE(ValueOf(picture.pixel(0, picture.height() - 1)), ValueOf(gradient->palette().color(QPalette::Window)));
}

// QTEST_MAIN creates a full QApplication, which these widget tests need.
QTEST_MAIN(ColourWindowsTest)
#include "ColourWindowsTest.moc"
