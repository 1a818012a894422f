/*
 * Qt Test suite that drives a LongTextBox through keys, mouse events, the clipboard, input method
 * queries and the accessibility interfaces, and checks its text, caret, wrapping and scrolling.
 * init builds a fresh 137 by 65 box for every test function and cleanup deletes it, so no text,
 * undo history or focus carries over. Each function named with _data feeds rows to the function of
 * the same name, which fetches them. Ask sends input method queries, while Listen installs Hear,
 * which turns accessibility events into short strings in the shared list heard.
 */
#include "convert/LongTextBox.h"

#include <QtTest>
#include <QAccessible>
#include <QInputMethod>
#include <QClipboard>
#include <QMenu>
#include <QScrollBar>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace Qt::StringLiterals;

// Slots run in declaration order, each wrapped by init and cleanup.
class LongTextBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editing_data();
    void editing();
    void copyAndPasteKeepEveryCode();
    void typingUndoesTogether();
    void textChangedOnlyWhenTheTextChanges();
    void newTextWrapsAsIfAlone_data();
    void newTextWrapsAsIfAlone();
    void wrapping_data();
    void wrapping();
    void endStaysOnALineWrappedInsideAWord();
    void caretShowsInEverySpace();
    void draggingPastTheBottomScrollsOn();
    void contextMenuHasAccessKeys();
    void accessibleAsEditableText();
    void accessibleTextItems_data();
    void accessibleTextItems();
    void accessibilityEvents_data();
    void accessibilityEvents();
    void inputMethodsFollowTheCaret();

private:
    // Owned here: created in init and deleted in cleanup, so every test starts from an empty box.
    LongTextBox *box_ = nullptr;
};

namespace {

// What the box tells an input method.
QVariant Ask(QWidget *box, Qt::InputMethodQuery query)
{
    // sendEvent delivers synchronously, so the box has filled in its answer by the time value is
    // read.
    QInputMethodQueryEvent event(query);
    QCoreApplication::sendEvent(box, &event);
    return event.value(query);
}

// The events an assistive tool hears from the box, told as "insert 2 \"7\"", "caret 3" and so on.
QStringList heard;

// Update handler for accessibility; each static_cast is justified by the event type the switch has
// already checked, and other types are dropped so only text events reach the compared lists.
void Hear(QAccessibleEvent *event)
{
    // Quotes keep empty or invisible pieces visible, such as the "\r\n" that Return inserts.
    const auto quoted = [](const QString &text) { return u'"' + text + u'"'; };
    switch (event->type()) {
    case QAccessible::TextCaretMoved:
        heard << u"caret %1"_s.arg(static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition());
        break;
    case QAccessible::TextSelectionChanged: {
        const auto *selection = static_cast<QAccessibleTextSelectionEvent *>(event);
        heard << u"select %1-%2 caret %3"_s.arg(selection->selectionStart())
                     .arg(selection->selectionEnd())
                     .arg(selection->cursorPosition());
        break;
    }
    case QAccessible::TextInserted: {
        const auto *insert = static_cast<QAccessibleTextInsertEvent *>(event);
        heard << u"insert %1 "_s.arg(insert->changePosition()) + quoted(insert->textInserted());
        break;
    }
    case QAccessible::TextRemoved: {
        const auto *remove = static_cast<QAccessibleTextRemoveEvent *>(event);
        heard << u"remove %1 "_s.arg(remove->changePosition()) + quoted(remove->textRemoved());
        break;
    }
    case QAccessible::TextUpdated: {
        const auto *update = static_cast<QAccessibleTextUpdateEvent *>(event);
        heard << u"update %1 "_s.arg(update->changePosition()) + quoted(update->textRemoved()) + u' '
                     + quoted(update->textInserted());
        break;
    }
    default:
        break;
    }
}

// Switches accessibility on or off as the platform does when an assistive tool comes or goes.
void Listen(bool on)
{
    // Cleared first so a test compares only what it heard itself.
    heard.clear();
    // A null handler removes Hear again.
    QAccessible::installUpdateHandler(on ? Hear : nullptr);
    // Accessibility is switched on or off together with the handler, so the box reports only while
    // a test is listening.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(on);
}

} // namespace

void LongTextBoxTest::init()
{
    // The small size makes long texts wrap and scroll; several tests depend on a 60-character line
    // not fitting.
    box_ = new LongTextBox;
    box_->resize(137, 65);
    box_->show();
    box_->setFocus();
    // Keys sent by QTest go to the focused widget of the active window, so the window must be
    // active first.
    QVERIFY(QTest::qWaitForWindowActive(box_));
}

void LongTextBoxTest::cleanup()
{
    delete box_;
    box_ = nullptr;
}

// Keys are pressed first, then the typed text goes in key by key.
void LongTextBoxTest::editing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("cursorAfter");

    // Positions count UTF-16 units: CR LF takes two, so after Return at 1 the caret is at 3, and
    // the emoji takes 1 to 2, putting the caret at 3 after it.
    QTest::newRow("typing inserts at the cursor") << "ac" << 1 << QKeySequence() << "b" << "abc" << 2;
    QTest::newRow("Return types CR LF") << "ab" << 1 << QKeySequence(Qt::Key_Return) << "" << "a\r\nb" << 3;
    QTest::newRow("Backspace removes a whole CR LF") << "a\r\nb" << 3 << QKeySequence(Qt::Key_Backspace) << ""
                                                     << "ab" << 1;
    QTest::newRow("Delete removes a whole CR LF") << "a\r\nb" << 1 << QKeySequence(Qt::Key_Delete) << "" << "ab" << 1;
    QTest::newRow("Right steps over CR LF") << "a\r\nb" << 1 << QKeySequence(Qt::Key_Right) << "" << "a\r\nb" << 3;
    QTest::newRow("Backspace removes a whole surrogate pair") << u"a\U0001F600"_s << 3
                                                              << QKeySequence(Qt::Key_Backspace) << "" << "a" << 1;
    QTest::newRow("Ctrl+Backspace deletes a word") << "12 34" << 5 << QKeySequence(Qt::CTRL | Qt::Key_Backspace)
                                                   << "" << "12 " << 3;
    // Shift+Left from 3 selects "c", and the typed "x" replaces it: "abx", caret 3.
    QTest::newRow("typing replaces the selection") << "abc" << 3 << QKeySequence(Qt::SHIFT | Qt::Key_Left) << "x"
                                                   << "abx" << 3;
    // editing() presses Delete after SelectAll, so the whole selection goes and the caret ends at
    // 0.
    QTest::newRow("select all and delete") << "1 2 3" << 2 << QKeySequence(QKeySequence::SelectAll) << "" << ""
                                           << 0;
    QTest::newRow("Alt with a letter types nothing") << "" << 0 << QKeySequence(Qt::ALT | Qt::Key_C) << "" << ""
                                                     << 0;
}

void LongTextBoxTest::editing()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, typed);
    box_->setText(text);
    box_->setCursorPosition(cursor);
    if (!keys.isEmpty())
        QTest::keySequence(box_, keys);
    // Only the SelectAll row needs the extra Delete to turn the selection into an edit.
    if (keys == QKeySequence::SelectAll)
        QTest::keyClick(box_, Qt::Key_Delete);
    // Each QChar goes as its own Key_unknown event carrying text, so it arrives as typed input
    // rather than as a command key.
    for (QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, box_, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTEST(box_->text(), "result");
    QTEST(int(box_->cursorPosition()), "cursorAfter");
}

// What is pasted goes in as it was copied, every kind of line break included, and copying gives
// back exactly what the box holds.
void LongTextBoxTest::copyAndPasteKeepEveryCode()
{
    // The _s literal keeps the trailing NUL, and the text mixes tab, LF, lone CR, CR LF and
    // U+2029; the paste must not turn LF into CR LF even though Return types CR LF.
    const QString pasted = u"a\tb\nc\rd\r\ne\u2029f\0"_s;
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keySequence(box_, QKeySequence::Paste);
    QCOMPARE(box_->text(), pasted);

    // Replaces the pasted text, so the copy holds only NUL and a lone CR.
    box_->setText(u"\0\r"_s);
    box_->selectAll();
    QTest::keySequence(box_, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"\0\r"_s);
}

void LongTextBoxTest::typingUndoesTogether()
{
    // The two typed keys must form one undo step and the paste another, so the first undo removes
    // only "34".
    QTest::keyClicks(box_, "12");
    QGuiApplication::clipboard()->setText("34");
    box_->paste();
    QCOMPARE(box_->text(), "1234");
    box_->undo();
    QCOMPARE(box_->text(), "12");
    box_->undo();
    QCOMPARE(box_->text(), "");
    box_->redo();
    QCOMPARE(box_->text(), "12");
    QCOMPARE(box_->cursorPosition(), 2);
}

void LongTextBoxTest::textChangedOnlyWhenTheTextChanges()
{
    QSignalSpy changed(box_, &LongTextBox::textChanged);
    // Setting the same text a second time must not emit, and moving the caret with Right must not
    // emit either.
    box_->setText("41");
    box_->setText("41");
    QCOMPARE(changed.count(), 1);
    QTest::keyClick(box_, Qt::Key_Right);
    QCOMPARE(changed.count(), 1);
    QTest::keyClick(box_, Qt::Key_Delete);
    QCOMPARE(box_->text(), "4");
    QCOMPARE(changed.count(), 2);
}

// A text written over another one shares its lines where the two agree, and must show exactly
// the lines it shows in a box of its own.
void LongTextBoxTest::newTextWrapsAsIfAlone_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // One repeat is 27 characters, so 500 repeats give 13500.
    const QString tokens = u"41 42 43 44 45 46 47 48 49 "_s.repeated(500);
    QTest::newRow("a token added at the end") << tokens << tokens + u"50 "_s;
    // chopped(1) drops the final blank, so the last token becomes "497".
    QTest::newRow("the last token longer") << tokens << tokens.chopped(1) + u"7 "_s;
    QTest::newRow("a token removed at the start") << tokens << tokens.sliced(3);
    // 6000 is 222 repeats of 27 plus 6, the start of "43", so "43" becomes "ABC".
    QTest::newRow("a token changed in the middle") << tokens << QString(tokens).replace(6000, 2, u"ABC"_s);
    QTest::newRow("a line break in the middle") << tokens << QString(tokens).insert(5000, u"\r\n"_s);
    // Every position looks the same, so lines kept from the old text can only be matched by place,
    // not by content.
    QTest::newRow("repeated text, shorter") << u"ab"_s.repeated(3000) << u"ab"_s.repeated(2999);
    QTest::newRow("everything removed") << tokens << QString();
    QTest::newRow("from nothing") << QString() << tokens;
}

void LongTextBoxTest::newTextWrapsAsIfAlone()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    // Walks the lines through the accessible interface: each LineBoundary call returns one line's
    // start and end, and the next call begins at that end. An empty text yields an empty list.
    const auto lineStarts = [](LongTextBox *box) {
        QAccessibleTextInterface *reader = QAccessible::queryAccessibleInterface(box)->textInterface();
        QList<int> starts;
        for (int at = 0, start = 0, end = 0; at < box->text().size(); at = end) {
            reader->textAtOffset(at, QAccessible::LineBoundary, &start, &end);
            starts << start;
        }
        return starts;
    };
    box_->setText(before);
    box_->setText(after);
    // A box of the same size, shown so it lays out at the same width, gives the reference wrapping
    // for the new text.
    LongTextBox alone;
    alone.resize(box_->size());
    alone.show();
    alone.setText(after);
    QCOMPARE(box_->text(), after);
    QCOMPARE(lineStarts(box_), lineStarts(&alone));
}

// A line too long for the box wraps: End goes to the end of the first display line, before the
// blank that it wraps after, and the next line starts after that blank.
void LongTextBoxTest::wrapping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("breakEvery");
    QTest::addColumn<int>("blank");
    // Lines break after a blank, so the next line starts at a multiple of 5 and End stops one
    // character before it.
    QTest::newRow("after the spaces of a token line") << u"1010 "_s.repeated(2000) << 5 << 1;
    // With no blank to break at, the line may end at any character and End lands exactly on the
    // next line's start.
    QTest::newRow("anywhere in a line without spaces") << u"A"_s.repeated(10000) << 1 << 0;
}

void LongTextBoxTest::wrapping()
{
    QFETCH(QString, text);
    QFETCH(int, breakEvery);
    QFETCH(int, blank);
    box_->setText(text);
    // A positive maximum shows the text is taller than the viewport, so it must have wrapped.
    QVERIFY(box_->verticalScrollBar()->maximum() > 0);
    QTest::keyClick(box_, Qt::Key_End);
    // For example, if End stops at 24, before a blank, next is 25, and 25 % 5 is 0.
    const qsizetype next = box_->cursorPosition() + blank;
    QVERIFY(next > 0 && next < text.size());
    QCOMPARE(next % breakEvery, 0);
    // Down then Home must land on the second display line's first character.
    QTest::keyClick(box_, Qt::Key_Down);
    QTest::keyClick(box_, Qt::Key_Home);
    QCOMPARE(box_->cursorPosition(), next);

    // Ctrl+End shows the last line, whole, at the bottom.
    QTest::keyClick(box_, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(box_->cursorPosition(), text.size());
    // Moves the caret rectangle from box coordinates into viewport coordinates.
    const QRect caret = Ask(box_, Qt::ImCursorRectangle).toRect().translated(-box_->viewport()->pos());
    QVERIFY(caret.top() >= 0 && caret.bottom() < box_->viewport()->height());
    // Less than one more caret height fits below the caret, so the last line sits at the bottom
    // rather than above empty space.
    QVERIFY(caret.bottom() + caret.height() >= box_->viewport()->height());
}

// Unlike the platform's box, which goes to the start of the next line there, End on a line wrapped
// inside a word (the Char box) stays at the end of that line, and so does a click right of it: what
// is typed next follows the line's last character.
void LongTextBoxTest::endStaysOnALineWrappedInsideAWord()
{
    // Sixty letters with no blank cannot fit in the box, so the line wraps inside the word.
    box_->setText(u"A"_s.repeated(60));
    const int firstLine = Ask(box_, Qt::ImCursorRectangle).toRect().y();
    QTest::keyClick(box_, Qt::Key_End);
    const qsizetype end = box_->cursorPosition();
    QVERIFY(end > 0 && end < 60);
    QCOMPARE(Ask(box_, Qt::ImCursorRectangle).toRect().y(), firstLine);
    // A second End must not move on to the next line.
    QTest::keyClick(box_, Qt::Key_End);
    QCOMPARE(box_->cursorPosition(), end);
    QTest::keyClick(box_, Qt::Key_Home);
    // Clicks just inside the right edge, a few pixels below the top of the first line's caret.
    QTest::mouseClick(box_->viewport(), Qt::LeftButton, {}, QPoint(box_->viewport()->width() - 3, firstLine + 5));
    QCOMPARE(box_->cursorPosition(), end);
    // The typed letter lands at the caret, so finding it at end shows the caret stayed at the end
    // of the first line.
    QTest::sendKeyEvent(QTest::Click, box_, Qt::Key_unknown, u"x"_s, Qt::NoModifier);
    QCOMPARE(box_->text().indexOf(u'x'), end);
}

// A long run of spaces wraps instead of hanging past the edge, where the caret would stand still.
void LongTextBoxTest::caretShowsInEverySpace()
{
    // 302 characters: a digit, 300 spaces and a digit, so positions run from 0 to 302.
    const QString text = u"1"_s + QString(300, u' ') + u"2"_s;
    box_->setText(text);
    const QRect inside = box_->rect();
    QRect before;
    // Every caret rectangle must start inside the box and differ from the one before; a caret
    // stuck at the edge would repeat the same rectangle.
    for (int position = 0; position <= text.size(); ++position) {
        box_->setCursorPosition(position);
        const QRect caret = Ask(box_, Qt::ImCursorRectangle).toRect();
        QVERIFY2(inside.contains(caret.topLeft()), qPrintable(QString::number(position)));
        QVERIFY2(caret != before, qPrintable(QString::number(position)));
        before = caret;
    }
}

void LongTextBoxTest::draggingPastTheBottomScrollsOn()
{
    box_->setText(u"1010 "_s.repeated(2000));
    QWidget *viewport = box_->viewport();
    // Builds mouse events by hand with local and global positions and sends them straight to the
    // viewport.
    const auto drag = [viewport](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, viewport->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
    };
    drag(QEvent::MouseButtonPress, QPoint(10, 5), Qt::LeftButton);
    // Moves 5 pixels below the viewport while the button stays held, then sends no further moves.
    drag(QEvent::MouseMove, QPoint(10, viewport->height() + 5), Qt::LeftButton);
    // Held still below the box, the selection goes on growing.
    QScrollBar *bar = box_->verticalScrollBar();
    // QTRY_VERIFY keeps polling, so the scrolling must go on with no new mouse events.
    QTRY_VERIFY(bar->value() >= 5);
    drag(QEvent::MouseButtonRelease, QPoint(10, viewport->height() + 5), Qt::NoButton);
    const int stopped = bar->value();
    // More than 25 characters, five tokens of "1010 ", must be selected by the time of release.
    QVERIFY(box_->selectedText().size() > 5 * 5);
    // After release the scroll value must stay put for 200 ms.
    QTest::qWait(200);
    QCOMPARE(bar->value(), stopped);
}

// Every command of the box's menu has an access key of its own.
void LongTextBoxTest::contextMenuHasAccessKeys()
{
    QStringList captions;
    // The check below relies on sendEvent returning only after the menu closes, so this zero-delay
    // timer runs inside the menu's loop, reads the captions and closes the menu.
    QTimer::singleShot(0, this, [&captions] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (const QAction *action : menu->actions()) {
                if (!action->isSeparator())
                    captions << action->text();
            }
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), box_->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(box_, &event);
    // Seven commands, separators not counted.
    QCOMPARE(captions.size(), 7);
    QSet<QChar> keys;
    for (const QString &caption : captions) {
        // The access key is the character after the first '&'; it is lowercased so "&C" and "&c"
        // count as the same key.
        const qsizetype amp = caption.indexOf(u'&');
        QVERIFY2(amp >= 0 && amp + 1 < caption.size(), qPrintable(caption));
        keys.insert(caption.at(amp + 1).toLower());
    }
    // Equal sizes mean no two commands share a key.
    QCOMPARE(keys.size(), captions.size());
}

void LongTextBoxTest::accessibleAsEditableText()
{
    // Ten UTF-16 units; "42" is at offsets 3 to 5.
    const QString text = u"41 42\r\n43 "_s;
    box_->setText(text);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box_);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Value), text);
    QVERIFY(accessible->state().multiLine);

    QAccessibleTextInterface *reader = accessible->textInterface();
    QVERIFY(reader);
    QCOMPARE(reader->characterCount(), text.size());
    QCOMPARE(reader->text(0, -1), text);
    QCOMPARE(reader->text(3, 5), "42");

    reader->setCursorPosition(4);
    QCOMPARE(box_->cursorPosition(), 4);
    QCOMPARE(reader->cursorPosition(), 4);
    // Selection from 1 to 4 covers "1 4".
    reader->setSelection(0, 1, 4);
    QCOMPARE(box_->selectedText(), "1 4");
    int start = -1, end = -1;
    reader->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(1, 4));
    QCOMPARE(reader->selectionCount(), 1);
    reader->removeSelection(0);
    QCOMPARE(reader->selectionCount(), 0);

    // Edits go where the user's go: into the undo history, with line breaks as CR LF.
    QAccessibleEditableTextInterface *editor = accessible->editableTextInterface();
    QVERIFY(editor);
    QSignalSpy changed(box_, &LongTextBox::textChanged);
    editor->replaceText(0, 2, "FF");
    QCOMPARE(box_->text(), u"FF 42\r\n43 "_s);
    QCOMPARE(changed.count(), 1);
    // Offset -1 is expected to insert at the end, and the "\n" to arrive as CR LF.
    editor->insertText(-1, "\n");
    // In "FF 42\r\n43 \r\n", offsets 2 to 5 hold " 42", leaving "FF\r\n43 \r\n".
    editor->deleteText(2, 5);
    QCOMPARE(box_->text(), u"FF\r\n43 \r\n"_s);
    // Three undo steps reverse the three edits, ending at the original text.
    box_->undo();
    box_->undo();
    box_->undo();
    QCOMPARE(box_->text(), text);
}

// The item of each kind at, before or after an offset, and where it starts.
void LongTextBoxTest::accessibleTextItems_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("start");

    const QString lines = u"41 42\r\n43"_s;
    // The emoji is one character of two units, so its end is 3.
    QTest::newRow("character: a surrogate pair") << u"a\U0001F600b"_s << 1 << int(QAccessible::CharBoundary) << "at"
                                                 << u"\U0001F600"_s << 1;
    QTest::newRow("character: CR LF") << lines << 5 << int(QAccessible::CharBoundary) << "at" << "\r\n" << 5;
    QTest::newRow("word: a token") << lines << 4 << int(QAccessible::WordBoundary) << "at" << "42" << 3;
    // 100000 copies of "1 " end at 200000, so offset 200001 is inside "77".
    QTest::newRow("word: far into a long text") << u"1 "_s.repeated(100000) + u"77 1"_s << 200001
                                                << int(QAccessible::WordBoundary) << "at" << "77" << 200000;
    // A line includes its CR LF, so it covers offsets 0 to 7.
    QTest::newRow("line: with its line break") << lines << 1 << int(QAccessible::LineBoundary) << "at"
                                               << "41 42\r\n" << 0;
    QTest::newRow("line: the last") << lines << 8 << int(QAccessible::LineBoundary) << "at" << "43" << 7;
    QTest::newRow("line: before") << lines << 8 << int(QAccessible::LineBoundary) << "before" << "41 42\r\n" << 0;
    QTest::newRow("line: after") << lines << 2 << int(QAccessible::LineBoundary) << "after" << "43" << 7;
    // Past the last line the item is empty, and it starts at the text's length, 9.
    QTest::newRow("line: nothing after the last") << lines << 8 << int(QAccessible::LineBoundary) << "after" << ""
                                                  << 9;
    QTest::newRow("paragraph") << lines << 3 << int(QAccessible::ParagraphBoundary) << "at" << "41 42\r\n" << 0;
    QTest::newRow("the whole text") << lines << 3 << int(QAccessible::NoBoundary) << "at" << lines << 0;
}

void LongTextBoxTest::accessibleTextItems()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(int, boundary);
    QFETCH(QString, place);
    QFETCH(QString, item);
    box_->setText(text);
    QAccessibleTextInterface *reader = QAccessible::queryAccessibleInterface(box_)->textInterface();
    // The boundary is stored in the row as an int and cast back here.
    const auto type = QAccessible::TextBoundaryType(boundary);
    int start = -1, end = -1;
    const QString found = place == u"before" ? reader->textBeforeOffset(offset, type, &start, &end)
                          : place == u"after" ? reader->textAfterOffset(offset, type, &start, &end)
                                              : reader->textAtOffset(offset, type, &start, &end);
    QCOMPARE(found, item);
    QTEST(start, "start");
    // The reported end must match the item's length, so the item is not cut short or padded.
    QCOMPARE(end, start + item.size());
}

// Keys are pressed, then the typed text goes in; the box starts with "41 42" and the caret at 2.
void LongTextBoxTest::accessibilityEvents_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("events");

    // Typing at 2 reports the insertion first, then the caret at 3.
    QTest::newRow("typing") << QKeySequence() << "7" << QStringList{"insert 2 \"7\"", "caret 3"};
    QTest::newRow("Return") << QKeySequence(Qt::Key_Return) << ""
                            << QStringList{"insert 2 \"\r\n\"", "caret 4"};
    // Backspace at 2 removes the "1" at offset 1.
    QTest::newRow("Backspace") << QKeySequence(Qt::Key_Backspace) << "" << QStringList{"remove 1 \"1\"", "caret 1"};
    QTest::newRow("Right") << QKeySequence(Qt::Key_Right) << "" << QStringList{"caret 3"};
    // Extending a selection reports a single selection event and no separate caret move.
    QTest::newRow("Shift+Left") << QKeySequence(Qt::SHIFT | Qt::Key_Left) << ""
                                << QStringList{"select 1-2 caret 1"};
    // Typing over a selection is one update replacing "41 42" with "9", followed by a collapsed
    // selection at 1.
    QTest::newRow("select all, then type over it")
        << QKeySequence(QKeySequence::SelectAll) << "9"
        << QStringList{"select 0-5 caret 5", "update 0 \"41 42\" \"9\"", "select 1-1 caret 1"};
}

void LongTextBoxTest::accessibilityEvents()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, typed);
    box_->setText("41 42");
    box_->setCursorPosition(2);
    // Listening starts after setup, so setText and setCursorPosition are not heard.
    Listen(true);
    if (!keys.isEmpty())
        QTest::keySequence(box_, keys);
    for (QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, box_, Qt::Key_unknown, QString(c), Qt::NoModifier);
    // The events are copied and listening stops before QTEST, because a failed QTEST returns at
    // once and would otherwise leave the handler installed.
    const QStringList events = heard;
    Listen(false);
    QTEST(events, "events");
}

void LongTextBoxTest::inputMethodsFollowTheCaret()
{
    // 500 characters, far more than one display line.
    box_->setText(u"1010 "_s.repeated(100));
    // The box must tell the input method when the caret rectangle moves.
    QSignalSpy moved(QGuiApplication::inputMethod(), &QInputMethod::cursorRectangleChanged);
    const int left = Ask(box_, Qt::ImCursorRectangle).toRect().x();
    QTest::keyClick(box_, Qt::Key_End);
    QVERIFY(moved.count() > 0);
    QVERIFY(Ask(box_, Qt::ImCursorRectangle).toRect().x() > left);
    // Input methods read the display line around the caret, which End left before its last blank.
    const QString line = Ask(box_, Qt::ImSurroundingText).toString();
    // Surrounding text is only the caret's display line, so it is shorter than the 500-character
    // text.
    QVERIFY(line.size() > 0 && line.size() < 500);
    // End leaves the caret one character before the line's end, in front of its trailing blank.
    QCOMPARE(Ask(box_, Qt::ImCursorPosition).toInt(), line.size() - 1);
    QCOMPARE(Ask(box_, Qt::ImAbsolutePosition).toLongLong(), box_->cursorPosition());
    // The first display line is the text up to and including the character after the caret.
    QCOMPARE(box_->text().left(box_->cursorPosition() + 1), line);

    // The same line for an assistive tool.
    int start = -1, end = -1;
    QAccessibleTextInterface *reader = QAccessible::queryAccessibleInterface(box_)->textInterface();
    // The accessible line at offset 0 must match the input method's line exactly.
    QCOMPARE(reader->textAtOffset(0, QAccessible::LineBoundary, &start, &end), line);
}

QTEST_MAIN(LongTextBoxTest)
#include "LongTextBoxTest.moc"
