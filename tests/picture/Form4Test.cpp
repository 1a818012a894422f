#include "app/Application.h"
#include "app/Form1.h"
#include "textfile/FileCalls.h"
#include "widgets/RunTime.h"
#include "widgets/ColourButton.h"
#include "picture/Form4.h"
#include "picture/PictureArea.h"
#include "tests/support/Layout.h"
#include "tests/support/ScriptedClipboard.h"
#include "tests/support/ScriptedDialogs.h"

#include <QtTest>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace {

constexpr int Grey = 0xC0C0C0;
constexpr int Red = 0x0000FF;    // colour values: red in the lowest byte
constexpr int Olive = 0x008080;
constexpr int White = 0xFFFFFF;

// A picture area's pixels as colour values, row by row.
QList<int> Pixels(PictureArea *area)
{
    QList<int> pixels;
    for (int y = 0; y < area->ScaleHeight(); ++y)
        for (int x = 0; x < area->ScaleWidth(); ++x)
            pixels << area->hDC().GetPixel(x, y);
    return pixels;
}

// The pointer at (x, y) of the area's drawing, with the buttons held.
void Move(PictureArea *area, int x, int y, Qt::MouseButtons buttons)
{
    const QPointF local(x + 2.5, y + 2.5);
    QMouseEvent event(QEvent::MouseMove, local, area->mapToGlobal(local), Qt::NoButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &event);
}

void Release(PictureArea *area, int x, int y, Qt::MouseButton button)
{
    const QPointF local(x + 2.5, y + 2.5);
    QMouseEvent event(QEvent::MouseButtonRelease, local, area->mapToGlobal(local), button, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(area, &event);
}

} // namespace

class Form4Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void window();
    void layout_data();
    void layout();
    void colourFrame();
    void load_data();
    void load();
    void prompts_data();
    void prompts();
    void fadeShowsEveryPass();
    void fadeFailures_data();
    void fadeFailures();
    void duringFadeTheWindowWorks_data();
    void duringFadeTheWindowWorks();
    void combineAndSunburst_data();
    void combineAndSunburst();
    void swapTwiceRestoresThePictures();
    void wells();
    void picking_data();
    void picking();
    void pointerPosition();
    void openedModallyFromMainWindow();

private:
    // A control of the open window by its object name.
    template <typename Control>
    Control *Find(const char *name) const
    {
        return form_->findChild<Control *>(QLatin1String(name));
    }

    // Opens the window with the two file dialogs answered (an empty text cancels) and shows it.
    Form4 *Open(const QString &file1, const QString &file2);
    QString Path(const QString &name) const { return dir_.filePath(name); }
    QStringList Asked(const QString &kind) const;

    QTemporaryDir dir_;
    ScriptedDialogs dialogs_;
    RunTime runTime_;
    std::unique_ptr<Form4> form_;
};

void Form4Test::initTestCase()
{
    SetUpApplication(*qApp);
    QLocale::setDefault(QLocale::c());
    QVERIFY(dir_.isValid());
    QImage left(20, 10, QImage::Format_RGB32);
    left.fill(QColor(255, 0, 0));
    QVERIFY(left.save(Path("left.bmp")));
    QVERIFY(left.save(Path("left@2x.bmp")));
    QImage right(300, 250, QImage::Format_RGB32);
    right.fill(QColor(128, 128, 0));
    QVERIFY(right.save(Path("right.bmp")));
    QFile text(Path("text.bmp"));
    QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a picture") > 0);
    text.close();
    // A bitmap header that claims 16000 x 16000 pixels, far beyond the reader's allocation limit.
    QByteArray huge("BM");
    QDataStream stream(&huge, QIODevice::Append);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << quint32(54) << quint32(0) << quint32(54) << quint32(40) << qint32(16000) << qint32(16000)
           << quint16(1) << quint16(24) << quint32(0) << quint32(0) << qint32(0) << qint32(0) << quint32(0)
           << quint32(0);
    QFile hugeFile(Path("huge.bmp"));
    QVERIFY(hugeFile.open(QIODevice::WriteOnly) && hugeFile.write(huge) == 54);
}

void Form4Test::cleanup()
{
    form_.reset();
    dialogs_ = ScriptedDialogs();
}

Form4 *Form4Test::Open(const QString &file1, const QString &file2)
{
    dialogs_.fileReplies.append({file1.isEmpty() ? QString() : Path(file1), file2.isEmpty() ? QString() : Path(file2)});
    form_ = std::make_unique<Form4>(dialogs_, runTime_, nullptr);
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get()))
        return nullptr;
    return form_.get();
}

QStringList Form4Test::Asked(const QString &kind) const
{
    QStringList asked;
    for (const ScriptedDialogs::Asked &dialog : dialogs_.asked)
        if (dialog.kind == kind)
            asked << dialog.title + u'|' + dialog.text + u'|' + dialog.defaultText;
    return asked;
}

void Form4Test::window()
{
    Form4 *form = Open("left.bmp", "right.bmp");
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Picture Functions"));
    QCOMPARE(form->size(), QSize(556, 304));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    for (PictureArea *area : {Find<PictureArea>("Picture1"), Find<PictureArea>("Picture2")}) {
        QCOMPARE(QSize(area->ScaleWidth(), area->ScaleHeight()), QSize(261, 213));
        QCOMPARE(area->cursor().shape(), Qt::CrossCursor);
        QCOMPARE(area->toolTip(), QStringLiteral("Left Click to create gradient, Right Click to get color, and "
                                                 "Middle Click to create sunburst."));
    }
    QCOMPARE(Find<ColourButton>("Picture3")->Colour(), 0);
    QCOMPARE(Find<ColourButton>("Picture4")->Colour(), White);
    QVERIFY(Find<QLabel>("Label1")->text().isEmpty());
    // What the areas show on screen is their surface.
    const QImage shown = Find<PictureArea>("Picture1")->grab().toImage();
    QCOMPARE(shown.pixel(2, 2), QColor(255, 0, 0).rgb());
    QCOMPARE(shown.pixel(2 + 30, 2 + 30), QColor(0xC0, 0xC0, 0xC0).rgb());
    // No button is bound to Escape: a stray one keeps the window and its pictures.
    QTest::keyClick(Find<ColourButton>("Picture3"), Qt::Key_Escape);
    QTest::keyClick(form, Qt::Key_Escape);
    QVERIFY(form->isVisible());
    QCOMPARE(Find<PictureArea>("Picture1")->grab().toImage().pixel(2, 2), QColor(255, 0, 0).rgb());
}

void Form4Test::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");
    const auto row = [](const char *name, int left, int top, int width, int height, const char *text = "") {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, width, height)
                            << QString::fromLatin1(text);
    };
    row("Picture1", 120, 120, 3975, 3255);
    row("Picture2", 4200, 120, 3975, 3255);
    row("Command1", 120, 3480, 975, 375, "Fade");
    row("Command2", 1560, 3480, 975, 375, "Swap");
    row("Command3", 3120, 3480, 975, 375, "Reset");
    row("Command4", 1440, 3960, 1215, 375, "Combine");
    row("Frame1", 4200, 3480, 2895, 735, "Gradient/Sunburst Colors");
    row("Picture3", 240, 240, 615, 375);
    row("Picture4", 960, 240, 615, 375);
    row("Command5", 1800, 240, 855, 375, "Swap");
    row("Command6", 7200, 3600, 975, 255, "Sunburst");
    row("Command7", 7200, 3960, 975, 255, "SB Invert");
}

void Form4Test::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    Form4 *form = Open("", "");
    QVERIFY(form);
    VerifyPlaced(form, name, twips, text);
}

// The wells and the frame's Swap button stand inside the frame's border, and each well shows all
// four edges, the white one too.
void Form4Test::colourFrame()
{
    Form4 *form = Open("", "");
    QVERIFY(form);
    ColourButton *firstWell = Find<ColourButton>("Picture3");
    ColourButton *secondWell = Find<ColourButton>("Picture4");
    const QImage frame = Find<QGroupBox>("Frame1")->grab().toImage();
    const QRgb ground = form->palette().color(QPalette::Window).rgb();
    QList<int> borderRows; // where the border crosses the frame's right edge
    for (int y = 0; y < frame.height(); ++y)
        if (frame.pixel(frame.width() - 1, y) != ground)
            borderRows << y;
    QVERIFY(!borderRows.isEmpty());
    const QList<QWidget *> controls = {firstWell, secondWell, Find<QPushButton>("Command5")};
    for (const QWidget *control : controls) {
        QVERIFY2(borderRows.constFirst() < control->y(), qPrintable(control->objectName()));
        QVERIFY2(control->geometry().bottom() < borderRows.constLast(), qPrintable(control->objectName()));
    }
    for (ColourButton *well : {firstWell, secondWell}) {
        const QImage shown = well->grab().toImage();
        const int right = shown.width() - 1;
        const int bottom = shown.height() - 1;
        for (const QPoint edge : {QPoint(0, bottom / 2), QPoint(right, bottom / 2), QPoint(right / 2, 0),
                                  QPoint(right / 2, bottom)})
            QVERIFY2(qGray(shown.pixel(edge)) < 96,
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(well->objectName()).arg(edge.x()).arg(edge.y())));
    }
}

void Form4Test::load_data()
{
    QTest::addColumn<QString>("file1");
    QTest::addColumn<int>("corner"); // Picture1's pixels (0, 0) and (19, 9), the picture's corners
    QTest::addColumn<QString>("message");
    QTest::newRow("a bitmap") << "left.bmp" << Red << "";
    QTest::newRow("named as for a doubled screen") << "left@2x.bmp" << Red << "";
    QTest::newRow("cancelled") << "" << Grey << "";
    QTest::newRow("not a picture") << "text.bmp" << Grey << "text.bmp\" cannot be loaded.\nUnsupported image format.";
    QTest::newRow("beyond the allocation limit")
        << "huge.bmp" << Grey << "huge.bmp\" cannot be loaded.\nIt is too large: 16000 x 16000 pixels.";
    QTest::newRow("no such file") << "missing.gif" << Grey << "missing.gif";
}

void Form4Test::load()
{
    QFETCH(QString, file1);
    QFETCH(int, corner);
    QFETCH(QString, message);
    Form4 *form = Open(file1, "right.bmp");
    QVERIFY(form);
    PictureArea *picture1 = Find<PictureArea>("Picture1");
    const QString filter = QStringLiteral("All Image Files (*.bmp *.jpeg *.jpg *.gif);;All Files (*.*)");
    QCOMPARE(Asked("OpenFileName"),
             QStringList({"Picture 1|" + filter + "|", "Picture 2|" + filter + "|"}));
    QCOMPARE(picture1->hDC().GetPixel(0, 0), corner);
    QCOMPARE(picture1->hDC().GetPixel(19, 9), corner);
    QCOMPARE(picture1->hDC().GetPixel(20, 0), Grey);
    QCOMPARE(Find<PictureArea>("Picture2")->hDC().GetPixel(260, 212), Olive);
    const QStringList messages = Asked("MsgBox");
    if (message.isEmpty()) {
        QVERIFY(messages.isEmpty());
    } else {
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.constFirst().contains(message), qPrintable(messages.constFirst()));
        // Shown as soon as the first picture fails, before the second is chosen.
        QCOMPARE(dialogs_.asked[1].kind, QStringLiteral("MsgBox"));
        QCOMPARE(dialogs_.asked[1].icon, MsgIcon::Exclamation);
    }
    // Reset loads the same paths again: the same picture, or the same message.
    dialogs_.asked.clear();
    Find<QPushButton>("Command3")->click();
    QCOMPARE(picture1->hDC().GetPixel(0, 0), corner);
    QCOMPARE(Asked("MsgBox").size(), messages.size());
}

void Form4Test::prompts_data()
{
    // A command run with every prompt cancelled: what it asked, and what it drew.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("asked"); // title|prompt|default
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("picture1Changed");
    QTest::newRow("fade") << "Command1"
                          << QStringList{"Pic Fader|Enter the Width:|261", "Pic Fader|Enter the Height:|213",
                                         "Pic Fader|Enter the Fade Num (1-99):|10"}
                          << "An error had occurred during the fade" << false;
    QTest::newRow("combine") << "Command4"
                             << QStringList{"Pic Fader|Enter the Width:|261", "Pic Fader|Enter the Height:|213"} << ""
                             << false;
    QTest::newRow("gradient: left button at 61,13")
        << "left" << QStringList{"Gradient|Width:|200", "Gradient|Height:|200", "Gradient|Type:|0"} << "" << false;
    // A sunburst of size 0 sets the one pixel at the pointer to the first colour.
    QTest::newRow("sunburst: middle button at 61,13")
        << "middle" << QStringList{"Sunburst|Width:|200", "Sunburst|Height:|200"} << "" << true;
}

void Form4Test::prompts()
{
    QFETCH(QString, command);
    QFETCH(QStringList, asked);
    QFETCH(QString, message);
    QFETCH(bool, picture1Changed);
    Form4 *form = Open("right.bmp", "left.bmp");
    QVERIFY(form);
    PictureArea *picture1 = Find<PictureArea>("Picture1");
    const QList<int> before = Pixels(picture1);
    if (command == "left")
        Release(picture1, 61, 13, Qt::LeftButton);
    else if (command == "middle")
        Release(picture1, 61, 13, Qt::MiddleButton);
    else
        form->findChild<QPushButton *>(command)->click();
    QCOMPARE(Asked("InputBox"), asked);
    QCOMPARE(Asked("MsgBox"), message.isEmpty() ? QStringList() : QStringList{"Zelmora|" + message + "|"});
    const QList<int> after = Pixels(picture1);
    QCOMPARE(after != before, picture1Changed);
    if (picture1Changed) {
        QCOMPARE(picture1->hDC().GetPixel(61, 13), 0);
        QCOMPARE(picture1->hDC().GetPixel(62, 13), Olive);
    }
}

void Form4Test::fadeShowsEveryPass()
{
    Form4 *form = Open("left.bmp", "right.bmp");
    QVERIFY(form);
    PictureArea *picture1 = Find<PictureArea>("Picture1");
    dialogs_.inputReplies.append({"30", "20", "3"});
    // Each pass is painted as it is drawn; the red corner runs 255 -> 213 -> 170 -> 128.
    QList<int> shown;
    struct PaintSpy : QObject
    {
        PictureArea *area;
        QList<int> *shown;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                *shown << area->hDC().GetPixel(0, 0);
            return false;
        }
    } spy;
    spy.area = picture1;
    spy.shown = &shown;
    picture1->installEventFilter(&spy);
    QElapsedTimer clock;
    clock.start();
    Find<QPushButton>("Command1")->click();
    // One pass a frame of the display: the next pass waits for the frame after the last one.
    const qint64 frame = qRound64(1000 / form->screen()->refreshRate());
    QVERIFY2(clock.elapsed() >= 2 * (frame - 1), qPrintable(QString::number(clock.elapsed())));
    picture1->removeEventFilter(&spy);
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    QCOMPARE(shown, QList<int>({213 + 43 * 256, 170 + 85 * 256, 128 + 128 * 256}));
    QVERIFY(Asked("MsgBox").isEmpty());
    // Only the rectangle changed.
    QCOMPARE(picture1->hDC().GetPixel(29, 19), Olive);
    QCOMPARE(picture1->hDC().GetPixel(30, 0), Grey);
}

void Form4Test::fadeFailures_data()
{
    QTest::addColumn<QStringList>("replies");
    QTest::addColumn<int>("prompts");
    QTest::newRow("width 0") << QStringList{"0", "213", "10"} << 3;
    QTest::newRow("negative height") << QStringList{"261", "-1", "10"} << 3;
    QTest::newRow("width beyond 16 bits") << QStringList{"32767.5", "213"} << 2;
    QTest::newRow("steps beyond 16 bits") << QStringList{"261", "213", "-40000"} << 3;
    QTest::newRow("a number beyond a double") << QStringList{"9e999", "213"} << 1;
}

void Form4Test::fadeFailures()
{
    QFETCH(QStringList, replies);
    QFETCH(int, prompts);
    Form4 *form = Open("left.bmp", "right.bmp");
    QVERIFY(form);
    const QList<int> before = Pixels(Find<PictureArea>("Picture1"));
    dialogs_.inputReplies.append(replies);
    Find<QPushButton>("Command1")->click();
    QCOMPARE(Asked("InputBox").size(), prompts);
    QCOMPARE(Asked("MsgBox"), QStringList{"Zelmora|An error had occurred during the fade|"});
    QVERIFY(Pixels(Find<PictureArea>("Picture1")) == before);
}

void Form4Test::duringFadeTheWindowWorks_data()
{
    QTest::addColumn<QString>("during");
    QTest::addColumn<int>("corner"); // Picture1's pixel (0, 0) afterwards
    // Closed after the first of two passes: the fade stops there.
    QTest::newRow("close") << "close" << 192 + 64 * 256;
    // A Reset in between is drawn over by the second pass.
    QTest::newRow("reset") << "reset" << Olive;
    // Gone altogether: nothing is written to its surfaces again.
    QTest::newRow("delete") << "delete" << -1;
}

void Form4Test::duringFadeTheWindowWorks()
{
    QFETCH(QString, during);
    QFETCH(int, corner);
    Form4 *form = Open("left.bmp", "right.bmp");
    QVERIFY(form);
    dialogs_.inputReplies.append({"261", "213", "2"});
    QTimer::singleShot(0, form, [&] {
        if (during == "close")
            form_->close();
        else if (during == "reset")
            Find<QPushButton>("Command3")->click();
        else
            form_.reset();
    });
    Find<QPushButton>("Command1")->click();
    QVERIFY(Asked("MsgBox").isEmpty());
    if (form_)
        QCOMPARE(Find<PictureArea>("Picture1")->hDC().GetPixel(0, 0), corner);
    else
        QCOMPARE(corner, -1);
}

void Form4Test::combineAndSunburst_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("replies");
    QTest::addColumn<QList<QPoint>>("points"); // Picture1's points for combine, Picture2's otherwise
    QTest::addColumn<QList<int>>("colors");
    // Red 255 0 0 over olive 128 128 0: the red stays, the green moves halfway up.
    QTest::newRow("combine") << "Command4" << QStringList{"261", "213"} << QList<QPoint>{{0, 0}, {20, 0}}
                             << QList<int>{255 + 64 * 256, Grey};
    QTest::newRow("combine beyond 16 bits draws nothing") << "Command4" << QStringList{"40000", "213"}
                                                          << QList<QPoint>{{0, 0}} << QList<int>{Red};
    QTest::newRow("sunburst") << "Command6" << QStringList{} << QList<QPoint>{{130, 130}, {0, 0}, {130, 0}}
                              << QList<int>{0x020202, White, 0xFEFEFE};
    QTest::newRow("SB invert") << "Command7" << QStringList{} << QList<QPoint>{{130, 130}, {0, 0}}
                               << QList<int>{0xFDFDFD, 0};
}

void Form4Test::combineAndSunburst()
{
    QFETCH(QString, command);
    QFETCH(QStringList, replies);
    QFETCH(QList<QPoint>, points);
    QFETCH(QList<int>, colors);
    Form4 *form = Open("left.bmp", "right.bmp");
    QVERIFY(form);
    dialogs_.inputReplies.append(replies);
    form->findChild<QPushButton *>(command)->click();
    PictureArea *area = Find<PictureArea>(command == "Command4" ? "Picture1" : "Picture2");
    for (qsizetype i = 0; i < points.size(); ++i)
        QCOMPARE(area->hDC().GetPixel(points[i].x(), points[i].y()), colors[i]);
}

void Form4Test::swapTwiceRestoresThePictures()
{
    Form4 *form = Open("left.bmp", "right.bmp");
    QVERIFY(form);
    PictureArea *picture1 = Find<PictureArea>("Picture1");
    PictureArea *picture2 = Find<PictureArea>("Picture2");
    const QList<int> left = Pixels(picture1);
    const QList<int> right = Pixels(picture2);
    Find<QPushButton>("Command6")->click();
    QVERIFY(Pixels(picture2) != right);
    Find<QPushButton>("Command2")->click();
    QCOMPARE(picture1->hDC().GetPixel(0, 0), Olive);
    QCOMPARE(picture2->hDC().GetPixel(0, 0), Red);
    // Beside the smaller picture the area's own background shows.
    QVERIFY(picture2->hDC().GetPixel(20, 0) != Red);
    QCOMPARE(picture2->hDC().GetPixel(20, 0), picture2->hDC().GetPixel(260, 212));
    Find<QPushButton>("Command2")->click();
    QVERIFY(Pixels(picture1) == left);
    QVERIFY(Pixels(picture2) == right);
}

void Form4Test::wells()
{
    Form4 *form = Open("", "");
    QVERIFY(form);
    ColourButton *firstWell = Find<ColourButton>("Picture3");
    ColourButton *secondWell = Find<ColourButton>("Picture4");
    dialogs_.colorReplies.append({0x123456, std::nullopt});
    QTest::mouseClick(firstWell, Qt::LeftButton);
    QCOMPARE(firstWell->Colour(), 0x123456);
    secondWell->setFocus();
    QTest::keyClick(secondWell, Qt::Key_Space);
    QCOMPARE(secondWell->Colour(), White);
    QCOMPARE(Asked("ChooseColor"), QStringList({"||0", "||" + QString::number(White)}));
    Find<QPushButton>("Command5")->click();
    QCOMPARE(firstWell->Colour(), White);
    QCOMPARE(secondWell->Colour(), 0x123456);
    Find<QPushButton>("Command5")->click();
    QCOMPARE(firstWell->Colour(), 0x123456);
    QCOMPARE(secondWell->Colour(), White);
}

void Form4Test::picking_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("well3");
    QTest::addColumn<int>("well4");
    QTest::newRow("right drag over Picture1 feeds the first well") << "drag1" << QPoint(5, 5) << Red << White;
    QTest::newRow("right drag over Picture2 feeds the second well") << "drag2" << QPoint(5, 5) << 0 << Olive;
    QTest::newRow("right and left held pick nothing") << "both1" << QPoint(5, 5) << 0 << White;
    QTest::newRow("left held picks nothing") << "left1" << QPoint(5, 5) << 0 << White;
    QTest::newRow("right release picks") << "release1" << QPoint(30, 5) << Grey << White;
    QTest::newRow("beyond the edge leaves the well") << "drag1" << QPoint(-3, 40) << 0 << White;
}

void Form4Test::picking()
{
    QFETCH(QString, how);
    QFETCH(QPoint, at);
    QFETCH(int, well3);
    QFETCH(int, well4);
    Form4 *form = Open("left.bmp", "right.bmp");
    QVERIFY(form);
    PictureArea *area = Find<PictureArea>(how.endsWith(u'2') ? "Picture2" : "Picture1");
    if (how.startsWith("drag"))
        Move(area, at.x(), at.y(), Qt::RightButton);
    else if (how.startsWith("both"))
        Move(area, at.x(), at.y(), Qt::RightButton | Qt::LeftButton);
    else if (how.startsWith("left"))
        Move(area, at.x(), at.y(), Qt::LeftButton);
    else
        Release(area, at.x(), at.y(), Qt::RightButton);
    QCOMPARE(Find<ColourButton>("Picture3")->Colour(), well3);
    QCOMPARE(Find<ColourButton>("Picture4")->Colour(), well4);
    QVERIFY(dialogs_.asked.size() == 2); // the two file dialogs, no prompt
}

void Form4Test::pointerPosition()
{
    Form4 *form = Open("", "");
    QVERIFY(form);
    QLabel *position = Find<QLabel>("Label1");
    Move(Find<PictureArea>("Picture2"), 57, 120, Qt::NoButton);
    QCOMPARE(position->text(), QStringLiteral("57,120"));
    QVERIFY(position->width() >= position->sizeHint().width());
    Move(Find<PictureArea>("Picture1"), -3, 40, Qt::LeftButton);
    QCOMPARE(position->text(), QStringLiteral("-3,40"));
    QMouseEvent background(QEvent::MouseMove, QPointF(2, 2), form->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form, &background);
    QCOMPARE(position->text(), QString());
}

void Form4Test::openedModallyFromMainWindow()
{
    ScriptedClipboard clipboard;
    FileCalls files;
    Form1 main(runTime_, dialogs_, clipboard, files);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    bool modal = false;
    QTimer::singleShot(0, &main, [&] {
        auto *form = qobject_cast<Form4 *>(QApplication::activeModalWidget());
        modal = form && form->isModal() && form->windowModality() == Qt::ApplicationModal;
        if (form)
            form->close();
    });
    main.findChild<QPushButton *>(QStringLiteral("Command4"), Qt::FindDirectChildrenOnly)->click();
    QVERIFY(modal);
    QCOMPARE(Asked("OpenFileName").size(), 2);
}

QTEST_MAIN(Form4Test)
#include "Form4Test.moc"
