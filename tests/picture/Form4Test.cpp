/*
 * Drives the picture window through Qt Test. Each test opens a fresh window through Open, with
 * scripted file, input, colour and message dialogs and a scripted clipboard answering for the
 * user. It then checks the pixels read back through each area's hDC, the wells' colours, the
 * position label and the record of dialogs asked. initTestCase writes the sample files once into a
 * temporary folder that every test reads. cleanup destroys the window before it replaces the
 * dialog and clipboard scripts, so no replies or records carry over. The helpers in the anonymous
 * namespace send mouse and drop events in drawing coordinates and build a large JPEG by hand.
 */
#include "app/Application.h"
#include "app/Form1.h"
#include "textfile/FileCalls.h"
#include "widgets/RunTime.h"
#include "widgets/ColourButton.h"
#include "widgets/QtColor.h"
#include "picture/Form4.h"
#include "picture/PictureArea.h"
#include "tests/support/Layout.h"
#include "tests/support/PopupMenu.h"
#include "tests/support/ScriptedClipboard.h"
#include "tests/support/ScriptedDialogs.h"

#include <QtTest>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>

#include <functional>
#include <memory>

#include <sys/stat.h>

namespace {

// Grey is what an area shows where no picture covers it, for example at (20, 0) beside the 20 x 10
// left picture.
constexpr int Grey = 0xC0C0C0;
constexpr int Red = 0x0000FF;    // colour values: red in the lowest byte
// Olive has red 0x80 and green 0x80, which is the QColor(128, 128, 0) that fills right.bmp.
constexpr int Olive = 0x008080;
constexpr int White = 0xFFFFFF;

// A picture area's pixels as colour values, row by row.
QList<int> Pixels(PictureArea *area)
{
    QList<int> pixels;
    // ScaleWidth and ScaleHeight bound the drawing, 261 x 213 here, so the list holds 55593 values
    // in row order and compares equal only to a list built in the same order.
    for (int y = 0; y < area->ScaleHeight(); ++y)
        for (int x = 0; x < area->ScaleWidth(); ++x)
            pixels << area->hDC().GetPixel(x, y);
    return pixels;
}

// The pointer at (x, y) of the area's drawing, with the buttons held.
void Move(PictureArea *area, int x, int y, Qt::MouseButtons buttons)
{
    // The area's border is 2 pixels wide, so drawing point (x, y) lies at widget point (x + 2, y +
    // 2); the extra half centres the pointer in that pixel, so (0, 0) arrives as (2.5, 2.5).
    const QPointF local(x + 2.5, y + 2.5);
    // No button changes state here: the button argument is NoButton and only the held set is
    // passed, which is what the picking tests vary.
    QMouseEvent event(QEvent::MouseMove, local, area->mapToGlobal(local), Qt::NoButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &event);
}

// A button released at a point of the area's widget, its border included.
void ReleaseAt(PictureArea *area, QPointF local, Qt::MouseButton button)
{
    // A release names the button that went up, and lists no button as still held.
    QMouseEvent event(QEvent::MouseButtonRelease, local, area->mapToGlobal(local), button, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(area, &event);
}

void Release(PictureArea *area, int x, int y, Qt::MouseButton button)
{
    // This uses the same border offset as Move, so drawing coordinates can be passed straight
    // through.
    ReleaseAt(area, QPointF(x + 2.5, y + 2.5), button);
}

// Drags the files over the area and drops them there; returns whether the area took the drag.
bool Drop(PictureArea *area, const QStringList &paths)
{
    // Both events keep a pointer to this data, so it must stay alive until the drop has been sent;
    // it lives for the whole function.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    // Any point inside the widget will do; the same point is used for the enter and the drop.
    const QPoint at(100, 100);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &enter);
    // An area that refuses the enter never sees the drop, so false comes back without a drop being
    // sent, as in the two-file row.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &drop);
    return drop.isAccepted();
}

// A greyscale baseline JPEG whose 8 x 8 blocks are each one grey level, level(column, row) of the
// block, coded by hand: a photo far beyond the readers' allocation limit in a few hundred kilobytes.
QByteArray BlockJpeg(int width, int height, const std::function<int(int, int)> &level)
{
    QByteArray jpeg;
    // Writes a 16-bit value with the high byte first.
    const auto word = [&jpeg](int value) { jpeg.append(char(value >> 8)).append(char(value & 0xFF)); };
    // A segment is its marker, then a length that counts the two length bytes and the body but not
    // the marker, then the body.
    const auto segment = [&](int marker, const QByteArray &body) {
        word(marker);
        word(int(body.size()) + 2);
        jpeg.append(body);
    };
    word(0xFFD8);
    // Quantisation 8 throughout: a block whose DC value is v shows grey v + 128.
    segment(0xFFDB, QByteArray(1, 0) + QByteArray(64, 8));
    QByteArray frame(1, 8);
    // Height comes before width, each as two bytes with the high byte first, so neither can exceed
    // 65535.
    frame.append(char(height >> 8)).append(char(height & 0xFF)).append(char(width >> 8)).append(char(width & 0xFF));
    frame.append("\x01\x01\x11\x00", 4);
    segment(0xFFC0, frame);
    // The usual luminance DC table, and an AC table whose only code, "0", ends a block.
    const int dcCounts[16] = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    // One segment carries both tables: the DC table's sixteen counts of codes by length and its
    // symbols, then the AC table.
    QByteArray tables(1, 0x00);
    for (int count : dcCounts)
        tables.append(char(count));
    // The DC symbols are the categories 0 to 11; the levels here differ by at most 223, so no
    // category above 8 is used.
    for (int category = 0; category < 12; ++category)
        tables.append(char(category));
    tables.append(char(0x10)).append(char(1)).append(QByteArray(15, 0)).append(char(0));
    segment(0xFFC4, tables);
    segment(0xFFDA, QByteArray("\x01\x01\x00\x00\x3F\x00", 6));

    QList<QPair<int, int>> dcCodes; // code and length by category
    // Codes are handed out by length, each one greater than the last and doubled when the length
    // grows: nothing has length 1, category 0 gets 00, categories 1 to 5 get 010 to 110, category
    // 6 gets 1110, and so on.
    for (int length = 1, code = 0; length <= 16; ++length, code <<= 1)
        for (int i = 0; i < dcCounts[length - 1]; ++i)
            dcCodes.append({code++, length});
    // bits counts the bits gathered in held, from 0 to 7; a full byte is flushed at once.
    int bits = 0;
    int held = 0;
    const auto put = [&](int value, int length) {
        // The low length bits of value are written highest first.
        for (int bit = length - 1; bit >= 0; --bit) {
            held = held << 1 | (value >> bit & 1);
            if (++bits == 8) {
                jpeg.append(char(held));
                // A whole 0xFF byte in the coded data is followed by a zero byte, as JPEG
                // requires, so that a decoder does not take it for the start of a marker.
                if (held == 0xFF)
                    jpeg.append('\0');
                bits = held = 0;
            }
        }
    };
    // Each block's DC value is coded as its difference from the block before it in scan order,
    // which starts from 0.
    int previous = 0;
    // Counts are rounded up to whole blocks: 12000 x 9000 gives 1500 columns and 1125 rows.
    for (int row = 0; row < (height + 7) / 8; ++row) {
        for (int column = 0; column < (width + 7) / 8; ++column) {
            const int value = level(column, row) - 128;
            const int difference = value - previous;
            previous = value;
            int category = 0;
            // The category is the bit length of the difference's magnitude: for -5, 1, 2 and 4 are
            // all at most 5 but 8 is not, so the category is 3.
            while ((1 << category) <= std::abs(difference))
                ++category;
            put(dcCodes[category].first, dcCodes[category].second);
            // A negative difference is stored as difference + 2^category - 1, so -5 becomes 2,
            // written as 010. A difference of 0 has length 0 and writes nothing.
            put(difference >= 0 ? difference : difference + (1 << category) - 1, category);
            // The single one-bit AC code ends the block at once, so every coefficient after the DC
            // one is zero.
            put(0, 1);
        }
    }
    // Fills the last byte with one bits: with 3 bits held, the 5 low bits of 0x7F complete it.
    // With none held the length is 0 and nothing is written.
    put(0x7F, (8 - bits) % 8);
    word(0xFFD9);
    return jpeg;
}

// The grey levels of the photo's blocks: a pattern over what the areas show, plain grey beyond.
int PhotoLevel(int column, int row)
{
    // Blocks in the first 40 columns and 30 rows, 320 x 240 pixels, cover the 261 x 213 drawing,
    // with levels from 16 to 239; for example, block (1, 2) gives 16 + 219 % 224 = 235. Every
    // other block is 128, a DC value of 0, so it codes in 3 bits and the file stays near 630 000
    // bytes.
    return column < 40 && row < 30 ? 16 + (column * 37 + row * 91) % 224 : 128;
}

} // namespace

// Each private slot is a Qt Test case, and each _data slot supplies rows to the slot of the same
// name. The fields outlive the slots, so one temporary folder and one RunTime serve every test.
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
    void largePhotoShowsItsTopLeftCorner();
    void borderIsNotPartOfTheArea_data();
    void borderIsNotPartOfTheArea();
    void pictureMenu_data();
    void pictureMenu();
    void copyPicture();
    void savePicture_data();
    void savePicture();
    void dropPicture_data();
    void dropPicture();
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
    void wellsCopyTheirColours();
    void picking_data();
    void picking();
    void pointerPosition();
    void openedModallyFromMainWindow();

private:
    // A control of the open window by its object name.
    template <typename Control>
    Control *Find(const char *name) const
    {
        // findChild searches all of the window's descendants; this only works while form_ holds a
        // window.
        return form_->findChild<Control *>(QLatin1String(name));
    }

    // Opens the window with the two file dialogs answered (an empty text cancels) and shows it.
    Form4 *Open(const QString &file1, const QString &file2);
    // Every sample file lives in the temporary folder, so the names in the data rows are resolved
    // here.
    QString Path(const QString &name) const { return dir_.filePath(name); }
    // Returns title|text|default for each recorded dialog of one kind, in the order it was asked,
    // which is the form the data rows use.
    QStringList Asked(const QString &kind) const;

    // Created once and removed when the test object is destroyed; initTestCase fills it.
    QTemporaryDir dir_;
    // Replies are queued by the tests and dialogs are recorded as the form asks them; the form
    // holds this object for its whole life.
    ScriptedDialogs dialogs_;
    ScriptedClipboard clipboard_;
    RunTime runTime_;
    // Owns the window under test; cleanup destroys it before the scripts it refers to are
    // replaced.
    std::unique_ptr<Form4> form_;
};

void Form4Test::initTestCase()
{
    SetUpApplication(*qApp);
    // The C locale becomes the default, so anything the form formats or parses through the default
    // locale does not follow the machine's settings.
    QLocale::setDefault(QLocale::c());
    QVERIFY(dir_.isValid());
    // The left picture is 20 x 10 and pure red, saved in five formats and under a name with a
    // scale suffix.
    QImage left(20, 10, QImage::Format_RGB32);
    left.fill(QColor(255, 0, 0));
    QVERIFY(left.save(Path("left.bmp")));
    QVERIFY(left.save(Path("left@2x.bmp")));
    QVERIFY(left.save(Path("left.png")));
    QVERIFY(left.save(Path("left.webp"), nullptr, 100));
    QVERIFY(left.save(Path("left.tif")));
    // A named pipe that is named like a bitmap, so a check of the name alone would accept it.
    QVERIFY(mkfifo(QFile::encodeName(Path("pipe.bmp")).constData(), 0600) == 0);
    QVERIFY(QDir(dir_.path()).mkdir("folder.bmp"));
    // At 300 x 250 the right picture is larger than an area, so it covers all 261 x 213 pixels.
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
    // The header alone is 54 bytes, 2 + 52, and no pixel data follows it.
    stream << quint32(54) << quint32(0) << quint32(54) << quint32(40) << qint32(16000) << qint32(16000)
           << quint16(1) << quint16(24) << quint32(0) << quint32(0) << qint32(0) << qint32(0) << quint32(0)
           << quint32(0);
    QFile hugeFile(Path("huge.bmp"));
    QVERIFY(hugeFile.open(QIODevice::WriteOnly) && hugeFile.write(huge) == 54);
}

void Form4Test::cleanup()
{
    // The form goes first because it was built with references to dialogs_ and clipboard_, which
    // are replaced next.
    form_.reset();
    dialogs_ = ScriptedDialogs();
    clipboard_ = ScriptedClipboard();
}

Form4 *Form4Test::Open(const QString &file1, const QString &file2)
{
    // One reply is queued for each of the two file dialogs, in order; an empty name becomes a null
    // QString, the cancel answer, rather than a path.
    dialogs_.fileReplies.append({file1.isEmpty() ? QString() : Path(file1), file2.isEmpty() ? QString() : Path(file2)});
    form_ = std::make_unique<Form4>(dialogs_, clipboard_, runTime_, nullptr);
    form_->show();
    // Callers follow with QVERIFY(form), so a window that is never exposed fails the test there.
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
    // Minimum equal to maximum means the window cannot be resized.
    QCOMPARE(form->size(), QSize(556, 304));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    for (PictureArea *area : {Find<PictureArea>("Picture1"), Find<PictureArea>("Picture2")}) {
        // Both areas offer the same 261 x 213 drawing, the cross cursor and the same two-line tip.
        QCOMPARE(QSize(area->ScaleWidth(), area->ScaleHeight()), QSize(261, 213));
        QCOMPARE(area->cursor().shape(), Qt::CrossCursor);
        const QStringList tip = area->toolTip().split(u'\n');
        QCOMPARE(tip.constFirst(), QStringLiteral("Left Click to create gradient, Right Click to get color, and "
                                                  "Middle Click to create sunburst."));
        // The tip's second line must name every other way in: the copy and save keys, the menu,
        // and dropping files.
        for (const char *key : {"Ctrl+C", "Ctrl+S", "Shift+F10", "Ctrl+Right Click", "Drop"})
            QVERIFY2(tip.value(1).contains(QLatin1String(key)), key);
    }
    QCOMPARE(Find<ColourButton>("Picture3")->Colour(), 0);
    QCOMPARE(Find<ColourButton>("Picture4")->Colour(), White);
    QVERIFY(Find<QLabel>("Label1")->text().isEmpty());
    // What the areas show on screen is their surface.
    const QImage shown = Find<PictureArea>("Picture1")->grab().toImage();
    // Widget pixel (2, 2) is drawing pixel (0, 0), past the border, and shows the red picture.
    QCOMPARE(shown.pixel(2, 2), QColor(255, 0, 0).rgb());
    // Widget pixel (32, 32) is drawing pixel (30, 30), beyond the 20 x 10 picture, so it shows the
    // grey background.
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
    // The text defaults to empty for the areas and wells, which show no caption.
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
    // No pictures are needed here; both file dialogs are cancelled.
    Form4 *form = Open("", "");
    QVERIFY(form);
    ColourButton *firstWell = Find<ColourButton>("Picture3");
    ColourButton *secondWell = Find<ColourButton>("Picture4");
    const QImage frame = Find<QGroupBox>("Frame1")->grab().toImage();
    const QRgb ground = form->palette().color(QPalette::Window).rgb();
    // The frame's right edge differs from the window ground only where the border runs, so the
    // first and last such rows are the top and bottom border lines.
    QList<int> borderRows; // where the border crosses the frame's right edge
    for (int y = 0; y < frame.height(); ++y)
        if (frame.pixel(frame.width() - 1, y) != ground)
            borderRows << y;
    QVERIFY(!borderRows.isEmpty());
    const QList<QWidget *> controls = {firstWell, secondWell, Find<QPushButton>("Command5")};
    for (const QWidget *control : controls) {
        QVERIFY2(borderRows.constFirst() < control->y(), qPrintable(control->objectName()));
        // Each control must lie strictly between those two rows.
        QVERIFY2(control->geometry().bottom() < borderRows.constLast(), qPrintable(control->objectName()));
    }
    for (ColourButton *well : {firstWell, secondWell}) {
        const QImage shown = well->grab().toImage();
        const int right = shown.width() - 1;
        const int bottom = shown.height() - 1;
        // The midpoints of the four sides; a grey level below 96 counts as a visible dark edge,
        // which a white well would otherwise hide.
        for (const QPoint edge : {QPoint(0, bottom / 2), QPoint(right, bottom / 2), QPoint(right / 2, 0),
                                  QPoint(right / 2, bottom)})
            QVERIFY2(qGray(shown.pixel(edge)) < 96,
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(well->objectName()).arg(edge.x()).arg(edge.y())));
    }
}

void Form4Test::load_data()
{
    QTest::addColumn<QString>("file1");
    // (19, 9) is the last pixel of the 20 x 10 picture, and it shows Grey when no picture was
    // loaded.
    QTest::addColumn<int>("corner"); // Picture1's pixels (0, 0) and (19, 9), the picture's corners
    QTest::addColumn<QString>("message");
    QTest::newRow("a bitmap") << "left.bmp" << Red << "";
    QTest::newRow("a PNG") << "left.png" << Red << "";
    QTest::newRow("a WebP") << "left.webp" << Red << "";
    QTest::newRow("a TIFF") << "left.tif" << Red << "";
    QTest::newRow("named as for a doubled screen") << "left@2x.bmp" << Red << "";
    // A cancelled choice leaves the area at its background and reports nothing.
    QTest::newRow("cancelled") << "" << Grey << "";
    QTest::newRow("not a picture") << "text.bmp" << Grey << "text.bmp\" cannot be loaded.\nUnsupported image format.";
    QTest::newRow("beyond the allocation limit, and not readable in part")
        << "huge.bmp" << Grey << "huge.bmp\" cannot be loaded.\nIt is too large: 16000 x 16000 pixels.";
    QTest::newRow("no such file") << "missing.gif" << Grey << "missing.gif\" cannot be loaded.\nNo such file or directory.";
    // Refused before it is opened: opening a pipe would wait for a writer for good.
    QTest::newRow("a named pipe") << "pipe.bmp" << Grey
                                  << "pipe.bmp\" cannot be loaded.\nIt is not a file but a pipe, a socket or a device.";
    QTest::newRow("a folder") << "folder.bmp" << Grey << "folder.bmp\" cannot be loaded.\nIs a directory.";
}

void Form4Test::load()
{
    QFETCH(QString, file1);
    QFETCH(int, corner);
    QFETCH(QString, message);
    Form4 *form = Open(file1, "right.bmp");
    QVERIFY(form);
    PictureArea *picture1 = Find<PictureArea>("Picture1");
    // The first choice lists the usual formats first, then every other one the installed readers take.
    const QStringList asked = Asked("OpenFileName");
    // One dialog for each area.
    QCOMPARE(asked.size(), 2);
    // From the first '|' on, the text and the default are the same, so the two dialogs differ only
    // in their titles.
    QCOMPARE(asked[0].mid(asked[0].indexOf(u'|')), asked[1].mid(asked[1].indexOf(u'|')));
    QVERIFY2(asked[0].startsWith("Picture 1|All Image Files (*.bmp *.jpeg *.jpg *.gif *.png "), qPrintable(asked[0]));
    QVERIFY2(asked[0].endsWith(");;All Files (*.*)|"), qPrintable(asked[0]));
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    // The pattern check below needs these readers installed; without them the list would not prove
    // the extra formats appear.
    QVERIFY(formats.contains("webp") && formats.contains("tiff"));
    const QString prefix = QStringLiteral("Picture 1|All Image Files (");
    // The patterns are the words between the prefix and the first ')', such as *.bmp.
    const QStringList patterns = asked[0].mid(prefix.size(), asked[0].indexOf(u')') - prefix.size()).split(u' ');
    for (const QByteArray &format : formats)
        QVERIFY2(patterns.contains("*." + format), format);
    QCOMPARE(picture1->hDC().GetPixel(0, 0), corner);
    QCOMPARE(picture1->hDC().GetPixel(19, 9), corner);
    // The pixel just right of the picture shows that only the picture's own 20 x 10 pixels are
    // red.
    QCOMPARE(picture1->hDC().GetPixel(20, 0), Grey);
    // The bottom-right pixel of the second area is covered by the larger right picture whatever
    // happened to the first.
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
    // Reset and Swap show the pictures as they were read: a file that could not be read is not
    // reported again.
    dialogs_.asked.clear();
    // Reset (Command3) must leave the first area as it was loaded, with no new message.
    Find<QPushButton>("Command3")->click();
    QCOMPARE(picture1->hDC().GetPixel(0, 0), corner);
    Find<QPushButton>("Command2")->click();
    PictureArea *picture2 = Find<PictureArea>("Picture2");
    // Without a picture, the second area shows its own background.
    QCOMPARE(picture2->hDC().GetPixel(0, 0), corner == Grey ? picture2->hDC().GetPixel(260, 212) : corner);
    QCOMPARE(picture1->hDC().GetPixel(0, 0), Olive);
    QVERIFY(dialogs_.asked.isEmpty());
}

// Only the part the area shows is decoded: a photo of 108 million pixels, far beyond the readers'
// allocation limit, loads. It is read once: Reset and Swap show it with the file gone.
void Form4Test::largePhotoShowsItsTopLeftCorner()
{
    QFile photo(Path("photo.jpg"));
    QVERIFY(photo.open(QIODevice::WriteOnly));
    // A 12000 x 9000 picture in blocks; the size check below proves the reader sees its full
    // dimensions.
    QVERIFY(photo.write(BlockJpeg(12000, 9000, PhotoLevel)) > 0);
    photo.close();
    QCOMPARE(QImageReader(Path("photo.jpg")).size(), QSize(12000, 9000));
    Form4 *form = Open("photo.jpg", "right.bmp");
    QVERIFY(form);
    QVERIFY(Asked("MsgBox").isEmpty());
    QList<int> expected;
    // A drawing pixel (x, y) lies in block (x / 8, y / 8), and a grey level times 0x010101 puts it
    // in all three bytes; level 128 gives 0x808080.
    for (int y = 0; y < 213; ++y)
        for (int x = 0; x < 261; ++x)
            expected << PhotoLevel(x / 8, y / 8) * 0x010101;
    PictureArea *picture1 = Find<PictureArea>("Picture1");
    QVERIFY(Pixels(picture1) == expected);

    // With the file gone, the photo can only come from what was kept when it was loaded.
    QVERIFY(photo.remove());
    // Sunburst draws over the second area first, so matching pixels after the swap come from the
    // kept picture and not from what was drawn.
    Find<QPushButton>("Command6")->click();
    Find<QPushButton>("Command2")->click();
    QVERIFY(Pixels(Find<PictureArea>("Picture2")) == expected);
    Find<QPushButton>("Command2")->click();
    QVERIFY(Pixels(picture1) == expected);
    QVERIFY(Asked("MsgBox").isEmpty());
}

void Form4Test::borderIsNotPartOfTheArea_data()
{
    // The drawing spans widget pixels 2 to 262 across and 2 to 214 down, so 263.5 and 215.5 fall
    // on the right and bottom borders.
    QTest::addColumn<QPointF>("at"); // in the area's widget, whose border is 2 pixels wide
    QTest::newRow("left border") << QPointF(1.5, 50);
    QTest::newRow("top border") << QPointF(50, 0.5);
    QTest::newRow("right border") << QPointF(263.5, 50);
    QTest::newRow("bottom border") << QPointF(50, 215.5);
}

// A button released on the border asks nothing and picks nothing; the pointer there, with no button
// held, is off the area.
void Form4Test::borderIsNotPartOfTheArea()
{
    QFETCH(QPointF, at);
    Form4 *form = Open("left.bmp", "right.bmp");
    QVERIFY(form);
    PictureArea *picture1 = Find<PictureArea>("Picture1");
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        ReleaseAt(picture1, at, button);
    // No prompt was added, so neither a gradient nor a sunburst started.
    QCOMPARE(dialogs_.asked.size(), 2); // the two file dialogs
    QCOMPARE(Find<ColourButton>("Picture3")->Colour(), 0);
    QLabel *position = Find<QLabel>("Label1");
    Move(picture1, 5, 6, Qt::NoButton);
    // A move inside sets the label first, so the check after the border move can see it cleared.
    QCOMPARE(position->text(), QStringLiteral("5,6"));
    QMouseEvent over(QEvent::MouseMove, at, picture1->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(picture1, &over);
    QCOMPARE(position->text(), QString());
    // Just inside, a click acts.
    Release(picture1, 0, 0, Qt::RightButton);
    QCOMPARE(Find<ColourButton>("Picture3")->Colour(), Red);
}

void Form4Test::pictureMenu_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Shift+F10") << "Shift+F10" << true;
    QTest::newRow("Menu key") << "Menu" << true;
    QTest::newRow("Ctrl+right click") << "Ctrl+right" << true;
    // A plain right click picks a colour and nothing else.
    QTest::newRow("right click") << "right" << false;
}

void Form4Test::pictureMenu()
{
    QFETCH(QString, how);
    QFETCH(bool, opens);
    Form4 *form = Open("left.bmp", "right.bmp");
    QVERIFY(form);
    PictureArea *area = Find<PictureArea>("Picture2");
    // Shift+F10 is a key, so the area needs the focus to receive it.
    area->setFocus();
    const QStringList entries = PopupMenuEntries([&] {
        if (how == "Shift+F10") {
            QTest::keyClick(area, Qt::Key_F10, Qt::ShiftModifier);
            return;
        }
        // The platform turns the Menu key and the right button into context-menu events.
        const QPoint at(40, 40);
        QContextMenuEvent event(how == "Menu" ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse, at,
                                area->mapToGlobal(at), how == "Ctrl+right" ? Qt::ControlModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(area, &event);
    });
    const QStringList menu = {"&Copy Picture|Ctrl+C", "&Save Picture As...|Ctrl+S"};
    // Every trigger that opens the menu must give both entries in this order with their shortcuts;
    // a plain right click gives no menu at all.
    QCOMPARE(entries, opens ? menu : QStringList());
}

// The clipboard gets what the area shows, whatever was drawn on it; a refusal is reported.
void Form4Test::copyPicture()
{
    Form4 *form = Open("left.bmp", "right.bmp");
    QVERIFY(form);
    // Sunburst changes the second area, so the copy must match the drawing rather than the right
    // picture's file.
    Find<QPushButton>("Command6")->click();
    PictureArea *area = Find<PictureArea>("Picture2");
    area->setFocus();
    QTest::keyClick(area, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard_.image.size(), QSize(261, 213));
    QList<int> copied;
    for (int y = 0; y < 213; ++y)
        for (int x = 0; x < 261; ++x)
            copied << ToColorValue(clipboard_.image.pixelColor(x, y));
    QVERIFY(copied == Pixels(area));
    QVERIFY(Asked("MsgBox").isEmpty());

    // The clipboard now fails with EIO, and the message must carry that error's text.
    clipboard_.refuseWith = EIO;
    QTest::keyClick(area, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Asked("MsgBox"),
             QStringList{"Zelmora|The picture cannot be copied to the clipboard.\nInput/output error.|"});
}

void Form4Test::savePicture_data()
{
    QTest::addColumn<QString>("name"); // the answer of the save dialog
    QTest::addColumn<QByteArray>("format"); // of the file written, empty for none
    QTest::addColumn<QString>("message");
    QTest::newRow("PNG") << "saved.png" << QByteArray("png") << "";
    QTest::newRow("bitmap") << "saved.bmp" << QByteArray("bmp") << "";
    QTest::newRow("JPEG") << "saved.jpg" << QByteArray("jpeg") << "";
    QTest::newRow("JPEG, upper case") << "saved.JPEG" << QByteArray("jpeg") << "";
    QTest::newRow("replacing a picture") << "left.png" << QByteArray("png") << "";
    QTest::newRow("cancelled") << "" << QByteArray() << "";
    QTest::newRow("no known extension") << "saved.gif" << QByteArray()
                                        << "saved.gif\".\nIts name must end in .png, .jpg, .jpeg or .bmp.";
    QTest::newRow("a named pipe") << "pipe.bmp" << QByteArray()
                                  << "pipe.bmp\".\nIt is not a file but a pipe, a socket or a device.";
    QTest::newRow("a folder") << "folder.bmp" << QByteArray() << "folder.bmp\".\nIs a directory.";
    QTest::newRow("in a folder that does not exist") << "none/saved.png" << QByteArray() << "saved.png\".";
}

void Form4Test::savePicture()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(QString, message);
    // The "replacing a picture" row overwrites left.png, so it is written again before each row.
    QFile::remove(Path("left.png"));
    QVERIFY(QImage(Path("left.bmp")).save(Path("left.png")));
    Form4 *form = Open("left.bmp", "right.bmp");
    QVERIFY(form);
    Find<QPushButton>("Command6")->click();
    PictureArea *area = Find<PictureArea>("Picture2");
    // The file dialogs from Open are forgotten, so only the save dialog is counted below.
    dialogs_.asked.clear();
    dialogs_.fileReplies.append(name.isEmpty() ? QString() : Path(name));
    area->setFocus();
    QTest::keyClick(area, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Asked("SaveFileName"),
             QStringList{"Save Picture As|PNG Image (*.png);;JPEG Image (*.jpg *.jpeg);;Bitmap Image (*.bmp)|"});
    const QStringList messages = Asked("MsgBox");
    if (message.isEmpty()) {
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
    } else {
        QCOMPARE(messages.size(), 1);
        // The common opening names the file; the part checked next gives the reason, or in the
        // last row only the file name.
        QVERIFY2(messages.constFirst().startsWith("Zelmora|The picture cannot be saved as \""), qPrintable(messages[0]));
        QVERIFY2(messages.constFirst().contains(message), qPrintable(messages.constFirst()));
    }
    if (format.isEmpty())
        return;
    QImageReader reader(Path(name));
    QCOMPARE(reader.format(), format);
    const QImage saved = reader.read();
    QCOMPARE(saved.size(), QSize(261, 213));
    // JPEG keeps each colour within a small distance; the others keep every pixel.
    const int tolerance = format == "jpeg" ? 24 : 0;
    for (int y = 0; y < 213; ++y) {
        for (int x = 0; x < 261; ++x) {
            const QColor shown = ToQColor(area->hDC().GetPixel(x, y));
            const QColor read = saved.pixelColor(x, y);
            const int distance = std::max({std::abs(shown.red() - read.red()), std::abs(shown.green() - read.green()),
                                           std::abs(shown.blue() - read.blue())});
            QVERIFY2(distance <= tolerance, qPrintable(QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(distance)));
        }
    }
    // No file whose name continues past one of the picture extensions may be left in the folder.
    QVERIFY(QDir(dir_.path()).entryList({"*.png.*", "*.bmp.*", "*.jpg.*", "*.JPEG.*"}, QDir::Files).isEmpty());
}

void Form4Test::dropPicture_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("corner"); // Picture2's pixel (0, 0) afterwards
    QTest::addColumn<QString>("message");
    QTest::newRow("a picture") << QStringList{"left.png"} << true << Red << "";
    QTest::newRow("not a picture") << QStringList{"text.bmp"} << true << Olive
                                   << "text.bmp\" cannot be loaded.\nUnsupported image format.";
    QTest::newRow("a named pipe") << QStringList{"pipe.bmp"} << true << Olive
                                  << "pipe.bmp\" cannot be loaded.\nIt is not a file but a pipe, a socket or a device.";
    QTest::newRow("two files") << QStringList{"left.png", "left.bmp"} << false << Olive << "";
}

// A dropped picture takes the place of the one the area showed, for Reset and Swap too; what cannot
// be read is reported as when it is chosen, and changes nothing.
void Form4Test::dropPicture()
{
    QFETCH(QStringList, files);
    QFETCH(bool, taken);
    QFETCH(int, corner);
    QFETCH(QString, message);
    Form4 *form = Open("left.bmp", "right.bmp");
    QVERIFY(form);
    PictureArea *picture2 = Find<PictureArea>("Picture2");
    QStringList paths;
    for (const QString &file : files)
        paths << Path(file);
    // Two files are refused at the enter, while a picture that cannot be read is still taken and
    // then reported.
    QCOMPARE(Drop(picture2, paths), taken);
    if (message.isEmpty()) {
        // QTRY_COMPARE keeps the event loop turning until the pixel matches or the time runs out,
        // so a drop handled later still passes.
        QTRY_COMPARE(picture2->hDC().GetPixel(0, 0), corner);
        QVERIFY(Asked("MsgBox").isEmpty());
    } else {
        QTRY_COMPARE(Asked("MsgBox").size(), 1);
        QVERIFY2(Asked("MsgBox").constFirst().contains(message), qPrintable(Asked("MsgBox").constFirst()));
        QCOMPARE(picture2->hDC().GetPixel(0, 0), corner);
    }
    // After a good drop the 20 x 10 left picture leaves (20, 0) showing the background, the same
    // as (260, 212); otherwise the right picture is still there.
    QCOMPARE(picture2->hDC().GetPixel(20, 0), taken && message.isEmpty() ? picture2->hDC().GetPixel(260, 212) : Olive);
    Find<QPushButton>("Command3")->click();
    // Reset restores what was dropped, not the file first chosen.
    QCOMPARE(picture2->hDC().GetPixel(0, 0), corner);
    Find<QPushButton>("Command2")->click();
    QCOMPARE(Find<PictureArea>("Picture1")->hDC().GetPixel(0, 0), corner);
    // After the swap, the second area shows the left picture from the first area.
    QCOMPARE(picture2->hDC().GetPixel(0, 0), Red);
}


void Form4Test::prompts_data()
{
    // A command run with every prompt cancelled: what it asked, and what it drew.
    QTest::addColumn<QString>("command");
    // Nothing is queued in inputReplies, so every prompt is cancelled.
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
    // The files are swapped here, so the first area is olive, and the sunburst's single black
    // pixel stands out at (61, 13).
    Form4 *form = Open("right.bmp", "left.bmp");
    QVERIFY(form);
    PictureArea *picture1 = Find<PictureArea>("Picture1");
    const QList<int> before = Pixels(picture1);
    // The gradient and sunburst start on a button release; the fade and combine start from their
    // command buttons.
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
        // Only the pointer's pixel turns to the first well's colour 0, and its right-hand
        // neighbour stays Olive.
        QCOMPARE(picture1->hDC().GetPixel(61, 13), 0);
        QCOMPARE(picture1->hDC().GetPixel(62, 13), Olive);
    }
}

void Form4Test::fadeShowsEveryPass()
{
    Form4 *form = Open("left.bmp", "right.bmp");
    QVERIFY(form);
    PictureArea *picture1 = Find<PictureArea>("Picture1");
    // The replies give width 30, height 20 and 3 passes.
    dialogs_.inputReplies.append({"30", "20", "3"});
    // Each pass is painted as it is drawn; the red corner runs 255 -> 213 -> 170 -> 128.
    QList<int> shown;
    struct PaintSpy : QObject
    {
        PictureArea *area;
        QList<int> *shown;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // Each paint records the corner as it is at that moment; repeated paints of the same
            // pass give duplicates, which are removed below.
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
    // Three passes in separate display frames take at least two frame intervals; at 60 Hz the
    // frame is 17 ms, so at least 32 ms must pass, with the minus 1 absorbing rounding.
    QVERIFY2(clock.elapsed() >= 2 * (frame - 1), qPrintable(QString::number(clock.elapsed())));
    picture1->removeEventFilter(&spy);
    // std::unique removes only adjacent repeats, which is enough because the corner only ever
    // moves towards olive.
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    // Red 255 to 128 and green 0 to 128 move in three equal steps of about 42.33: 212.67 rounds to
    // 213 and 42.67 to 43, then 170 and 85, then 128 and 128.
    QCOMPARE(shown, QList<int>({213 + 43 * 256, 170 + 85 * 256, 128 + 128 * 256}));
    QVERIFY(Asked("MsgBox").isEmpty());
    // Only the rectangle changed.
    QCOMPARE(picture1->hDC().GetPixel(29, 19), Olive);
    QCOMPARE(picture1->hDC().GetPixel(30, 0), Grey);
}

void Form4Test::fadeFailures_data()
{
    QTest::addColumn<QStringList>("replies");
    // The number of prompts shows where the fade stops: after the first bad number, none of the
    // later values are asked for.
    QTest::addColumn<int>("prompts");
    QTest::newRow("width 0") << QStringList{"0", "213", "10"} << 3;
    QTest::newRow("negative height") << QStringList{"261", "-1", "10"} << 3;
    QTest::newRow("width beyond 16 bits") << QStringList{"32767.5", "213"} << 2;
    // -40000 is below -32768, the smallest 16-bit signed value.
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
    // A failed fade leaves every pixel as it was.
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
    // The timer fires only when the fade returns to the event loop between passes, so the action
    // falls between the first and second pass.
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
    // form_ is empty only in the delete row, where -1 marks that no pixel can be read.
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
    // Combine draws on the first area; Sunburst and SB Invert draw on the second.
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
    // A drawing is made first, so the check at the end proves that swapping drops what was drawn.
    Find<QPushButton>("Command6")->click();
    QVERIFY(Pixels(picture2) != right);
    Find<QPushButton>("Command2")->click();
    QCOMPARE(picture1->hDC().GetPixel(0, 0), Olive);
    QCOMPARE(picture2->hDC().GetPixel(0, 0), Red);
    // Beside the smaller picture the area's own background shows.
    QVERIFY(picture2->hDC().GetPixel(20, 0) != Red);
    // Beside the smaller picture, (20, 0) must match (260, 212), which is also bare background.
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
    // The first choice picks 0x123456, and the second, nullopt, cancels.
    dialogs_.colorReplies.append({0x123456, std::nullopt});
    QTest::mouseClick(firstWell, Qt::LeftButton);
    QCOMPARE(firstWell->Colour(), 0x123456);
    secondWell->setFocus();
    QTest::keyClick(secondWell, Qt::Key_Space);
    // A cancelled choice keeps the second well's colour.
    QCOMPARE(secondWell->Colour(), White);
    // Each colour dialog is offered the well's current colour as a decimal default: 0, then
    // 16777215.
    QCOMPARE(Asked("ChooseColor"), QStringList({"||0", "||" + QString::number(White)}));
    Find<QPushButton>("Command5")->click();
    QCOMPARE(firstWell->Colour(), White);
    QCOMPARE(secondWell->Colour(), 0x123456);
    // A second swap restores both colours.
    Find<QPushButton>("Command5")->click();
    QCOMPARE(firstWell->Colour(), 0x123456);
    QCOMPARE(secondWell->Colour(), White);
}

// Each well tells its colour as #RRGGBB and copies that text: Ctrl+C while it has the focus, or its
// context menu.
void Form4Test::wellsCopyTheirColours()
{
    Form4 *form = Open("", "");
    QVERIFY(form);
    ColourButton *firstWell = Find<ColourButton>("Picture3");
    ColourButton *secondWell = Find<ColourButton>("Picture4");
    QCOMPARE(firstWell->toolTip(), QStringLiteral("#000000"));
    QCOMPARE(secondWell->toolTip(), QStringLiteral("#FFFFFF"));
    dialogs_.colorReplies.append(0x123456);
    QTest::mouseClick(firstWell, Qt::LeftButton);
    // Red is the lowest byte, so 0x123456 is red 0x56, green 0x34 and blue 0x12, which gives
    // #563412.
    QCOMPARE(firstWell->toolTip(), QStringLiteral("#563412"));
    firstWell->setFocus();
    QTest::keyClick(firstWell, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard_.text, QStringLiteral("#563412"));
    const QStringList entries = PopupMenuEntries(
        [&] {
            QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), secondWell->mapToGlobal(QPoint(5, 5)));
            QCoreApplication::sendEvent(secondWell, &rightClick);
        },
        QStringLiteral("&Copy Color"));
    QCOMPARE(entries, QStringList{"&Copy Color|Ctrl+C"});
    QCOMPARE(clipboard_.text, QStringLiteral("#FFFFFF"));
    // Only the one colour dialog that was queued was asked; copying opened none.
    QCOMPARE(Asked("ChooseColor").size(), 1);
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
    // (30, 5) is past the 20 x 10 picture, so the background grey is picked.
    QTest::newRow("right release picks") << "release1" << QPoint(30, 5) << Grey << White;
    // (-3, 40) is off the drawing, so a right drag there leaves the well at 0.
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
    // The data tag's prefix chooses how the pointer acts: a right drag, both buttons held, the
    // left button held, or a right release.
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
    // The label must be wide enough for its whole text.
    QVERIFY(position->width() >= position->sizeHint().width());
    Move(Find<PictureArea>("Picture1"), -3, 40, Qt::LeftButton);
    // While a button is held, the position is shown even off the drawing, here 3 pixels to its
    // left.
    QCOMPARE(position->text(), QStringLiteral("-3,40"));
    QMouseEvent background(QEvent::MouseMove, QPointF(2, 2), form->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
    // A move over the window itself, outside both areas, clears the label.
    QCoreApplication::sendEvent(form, &background);
    QCOMPARE(position->text(), QString());
}

void Form4Test::openedModallyFromMainWindow()
{
    // These are the main window's own clipboard and file objects; the dialogs and RunTime are
    // shared with the fixture so that Asked sees the picture window's dialogs.
    ScriptedClipboard clipboard;
    FileCalls files;
    Form1 main(runTime_, dialogs_, clipboard, files);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    bool modal = false;
    // The click below does not return until the picture window closes, so this timer runs inside
    // its modal loop, checks the window and closes it.
    QTimer::singleShot(0, &main, [&] {
        auto *form = qobject_cast<Form4 *>(QApplication::activeModalWidget());
        modal = form && form->isModal() && form->windowModality() == Qt::ApplicationModal;
        if (form)
            form->close();
    });
    // Only the main window's direct child named Command4 is clicked, not a button of the same name
    // further down.
    main.findChild<QPushButton *>(QStringLiteral("Command4"), Qt::FindDirectChildrenOnly)->click();
    QVERIFY(modal);
    // Opening the window from the main window still asks for both pictures.
    QCOMPARE(Asked("OpenFileName").size(), 2);
}

QTEST_MAIN(Form4Test)
#include "Form4Test.moc"
