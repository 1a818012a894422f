/*
 * Tests that a ColourButton, as a Well or a Swatch, shows its colour as #RRGGBB in its tool tip
 * both when made and after SetColour, and copies that text to a ScriptedClipboard by Ctrl+C or
 * through its context menu. Each test drives a real shown widget and waits for its window to be
 * active before sending keys or menu events. The clipboard_ member is given to every button and is
 * reset at the start of each copying test.
 */
#include "widgets/ColourButton.h"
#include "tests/support/PopupMenu.h"
#include "tests/support/ScriptedClipboard.h"

#include <QtTest>
#include <QToolTip>

#include <cerrno>

// A colour well or swatch tells its colour as #RRGGBB and copies that text, as colour pickers do.
class ColourButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void tellsItsColour_data();
    void tellsItsColour();
    void copiesItsColour_data();
    void copiesItsColour();
    void refusedCopyIsTold();

private:
    // One clipboard serves all the tests, so the text one test records, or a refusal it sets,
    // would be seen by the next one without the resets below.
    ScriptedClipboard clipboard_;
};

namespace {

// Opens the button's context menu as the right button or the Menu key would.
void ContextMenu(ColourButton &button, QContextMenuEvent::Reason reason)
{
    // A point inside the 40 by 25 button, given to the event both in the button's own coordinates
    // and mapped to the screen.
    const QPoint at(3, 3);
    QContextMenuEvent event(reason, at, button.mapToGlobal(at));
    QCoreApplication::sendEvent(&button, &event);
}

} // namespace

void ColourButtonTest::tellsItsColour_data()
{
    QTest::addColumn<int>("colour"); // red in the lowest byte
    QTest::addColumn<QString>("text");
    QTest::newRow("black") << 0 << "#000000";
    QTest::newRow("white") << 0xFFFFFF << "#FFFFFF";
    QTest::newRow("red") << 0x0000FF << "#FF0000";
    QTest::newRow("blue") << 0xFF0000 << "#0000FF";
    // Red sits in the lowest byte, so 0x12AB5C reads as red 5C, green AB and blue 12, and prints
    // as #5CAB12.
    QTest::newRow("mixed, hex digits upper case") << 0x12AB5C << "#5CAB12";
}

void ColourButtonTest::tellsItsColour()
{
    QFETCH(int, colour);
    QFETCH(QString, text);
    ColourButton made(nullptr, "Made", QRect(0, 0, 40, 25), colour, ColourButton::Kind::Swatch, clipboard_);
    QCOMPARE(made.toolTip(), text);
    // Starting from a different colour shows that SetColour, not the constructor, set this tip.
    ColourButton changed(nullptr, "Changed", QRect(0, 0, 40, 25), 0x808080, ColourButton::Kind::Well, clipboard_);
    changed.SetColour(colour);
    QCOMPARE(changed.toolTip(), text);
}

void ColourButtonTest::copiesItsColour_data()
{
    QTest::addColumn<bool>("well");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("menu"); // what the menu showed, if one opened
    QTest::newRow("well, Ctrl+C") << true << "Ctrl+C" << QStringList();
    QTest::newRow("well, right click") << true << "right" << QStringList{"&Copy Color|Ctrl+C"};
    QTest::newRow("well, Shift+F10") << true << "Shift+F10" << QStringList{"&Copy Color|Ctrl+C"};
    QTest::newRow("well, Menu key") << true << "Menu" << QStringList{"&Copy Color|Ctrl+C"};
    // A swatch never has the focus, so its menu shows no shortcut.
    QTest::newRow("swatch, right click") << false << "right" << QStringList{"&Copy Color|"};
}

void ColourButtonTest::copiesItsColour()
{
    QFETCH(bool, well);
    QFETCH(QString, how);
    QFETCH(QStringList, menu);
    clipboard_ = ScriptedClipboard();
    ColourButton button(nullptr, "Button", QRect(0, 0, 40, 25), 0x12AB5C,
                        well ? ColourButton::Kind::Well : ColourButton::Kind::Swatch, clipboard_);
    button.show();
    // Keys and the menu are sent only once the window is active and can hold the focus.
    QVERIFY(QTest::qWaitForWindowActive(&button));
    if (well)
        button.setFocus();
    const QStringList shown = PopupMenuEntries(
        [&] {
            // Ctrl+C copies with no menu, Shift+F10 goes through the key path, and right click and
            // the Menu key are sent as context-menu events of mouse or keyboard reason.
            if (how == "Ctrl+C")
                QTest::keyClick(&button, Qt::Key_C, Qt::ControlModifier);
            else if (how == "Shift+F10")
                QTest::keyClick(&button, Qt::Key_F10, Qt::ShiftModifier);
            else
                ContextMenu(button, how == "Menu" ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse);
        },
        QStringLiteral("&Copy Color"));
    QCOMPARE(shown, menu);
    QCOMPARE(clipboard_.text, QStringLiteral("#5CAB12"));
    // Copying is all it does: the well is not pressed.
    QVERIFY(!button.isDown());
}

void ColourButtonTest::refusedCopyIsTold()
{
    clipboard_ = ScriptedClipboard();
    // Makes the clipboard refuse with EIO, which the button must report in a tool tip.
    clipboard_.refuseWith = EIO;
    ColourButton well(nullptr, "Well", QRect(0, 0, 40, 25), 0, ColourButton::Kind::Well, clipboard_);
    well.show();
    QVERIFY(QTest::qWaitForWindowActive(&well));
    well.setFocus();
    QTest::keyClick(&well, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QToolTip::text(), QStringLiteral("The clipboard did not take the color."));
}

QTEST_MAIN(ColourButtonTest)
#include "ColourButtonTest.moc"
