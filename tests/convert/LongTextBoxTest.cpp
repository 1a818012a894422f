#include "convert/LongTextBox.h"

#include <QtTest>
#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QScrollBar>

using namespace Qt::StringLiterals;

class LongTextBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editing_data();
    void editing();
    void pastedLineBreaksBecomeCrLf();
    void typingUndoesTogether();
    void undoHistoryHoldsBoundedText();
    void textChangedOnlyWhenTheTextChanges();
    void wrapping_data();
    void wrapping();
    void caretShowsInEverySpace();
    void draggingPastTheBottomScrollsOn();
    void contextMenuHasAccessKeys();
    void accessibleAsEditableText();

private:
    LongTextBox *box_ = nullptr;
};

namespace {

// What the box tells an input method.
QVariant Ask(QWidget *box, Qt::InputMethodQuery query)
{
    QInputMethodQueryEvent event(query);
    QCoreApplication::sendEvent(box, &event);
    return event.value(query);
}

} // namespace

void LongTextBoxTest::init()
{
    box_ = new LongTextBox;
    box_->resize(137, 65);
    box_->show();
    box_->setFocus();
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
    QTest::newRow("typing replaces the selection") << "abc" << 3 << QKeySequence(Qt::SHIFT | Qt::Key_Left) << "x"
                                                   << "abx" << 3;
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
    if (keys == QKeySequence::SelectAll)
        QTest::keyClick(box_, Qt::Key_Delete);
    for (QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, box_, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTEST(box_->text(), "result");
    QTEST(int(box_->cursorPosition()), "cursorAfter");
}

void LongTextBoxTest::pastedLineBreaksBecomeCrLf()
{
    QGuiApplication::clipboard()->setText(u"a\nb\rc\r\nd\u2029e"_s);
    QTest::keySequence(box_, QKeySequence::Paste);
    QCOMPARE(box_->text(), "a\r\nb\r\nc\r\nd\r\ne");

    // Copying gives back exactly what the box holds.
    box_->setText(u"\0\r"_s);
    box_->selectAll();
    QTest::keySequence(box_, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"\0\r"_s);
}

void LongTextBoxTest::typingUndoesTogether()
{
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

// Every select-all and paste holds the old and the new text: the oldest edits go once the history
// holds more than its limit, the newest stays.
void LongTextBoxTest::undoHistoryHoldsBoundedText()
{
    const qsizetype half = LongTextBox::MaxUndoLength / 2;
    for (QChar digit : QStringView(u"123")) {
        QGuiApplication::clipboard()->setText(QString(half, digit));
        box_->selectAll();
        box_->paste();
    }
    QCOMPARE(box_->text().front(), u'3');
    box_->undo();
    QCOMPARE(box_->text().front(), u'2');
    box_->undo();
    QCOMPARE(box_->text().front(), u'2');
    QCOMPARE(box_->text().size(), half);
    box_->redo();
    QCOMPARE(box_->text().front(), u'3');
}

void LongTextBoxTest::textChangedOnlyWhenTheTextChanges()
{
    QSignalSpy changed(box_, &LongTextBox::textChanged);
    box_->setText("41");
    box_->setText("41");
    QCOMPARE(changed.count(), 1);
    QTest::keyClick(box_, Qt::Key_Right);
    QCOMPARE(changed.count(), 1);
    QTest::keyClick(box_, Qt::Key_Delete);
    QCOMPARE(box_->text(), "4");
    QCOMPARE(changed.count(), 2);
}

// A line too long for the box wraps: End goes to the end of the first display line, and the next
// line starts right there.
void LongTextBoxTest::wrapping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("breakEvery");
    QTest::newRow("after the spaces of a token line") << u"1010 "_s.repeated(2000) << 5;
    QTest::newRow("anywhere in a line without spaces") << u"A"_s.repeated(10000) << 1;
}

void LongTextBoxTest::wrapping()
{
    QFETCH(QString, text);
    QFETCH(int, breakEvery);
    box_->setText(text);
    QVERIFY(box_->verticalScrollBar()->maximum() > 0);
    QTest::keyClick(box_, Qt::Key_End);
    const qsizetype end = box_->cursorPosition();
    QVERIFY(end > 0 && end < text.size());
    QCOMPARE(end % breakEvery, 0);
    QTest::keyClick(box_, Qt::Key_Down);
    QTest::keyClick(box_, Qt::Key_Home);
    QCOMPARE(box_->cursorPosition(), end);

    // Ctrl+End shows the last line.
    QTest::keyClick(box_, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(box_->cursorPosition(), text.size());
    QCOMPARE(box_->verticalScrollBar()->value(), box_->verticalScrollBar()->maximum());
}

// A long run of spaces wraps instead of hanging past the edge, where the caret would stand still.
void LongTextBoxTest::caretShowsInEverySpace()
{
    const QString text = u"1"_s + QString(300, u' ') + u"2"_s;
    box_->setText(text);
    const QRect inside = box_->rect();
    QRect before;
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
    const auto drag = [viewport](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, viewport->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
    };
    drag(QEvent::MouseButtonPress, QPoint(10, 5), Qt::LeftButton);
    drag(QEvent::MouseMove, QPoint(10, viewport->height() + 5), Qt::LeftButton);
    // Held still below the box, the selection goes on growing.
    QScrollBar *bar = box_->verticalScrollBar();
    QTRY_VERIFY(bar->value() >= 5);
    drag(QEvent::MouseButtonRelease, QPoint(10, viewport->height() + 5), Qt::NoButton);
    const int stopped = bar->value();
    QVERIFY(box_->selectedText().size() > 5 * 5);
    QTest::qWait(200);
    QCOMPARE(bar->value(), stopped);
}

// Every command of the box's menu has an access key of its own.
void LongTextBoxTest::contextMenuHasAccessKeys()
{
    QStringList captions;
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
    QCOMPARE(captions.size(), 7);
    QSet<QChar> keys;
    for (const QString &caption : captions) {
        const qsizetype amp = caption.indexOf(u'&');
        QVERIFY2(amp >= 0 && amp + 1 < caption.size(), qPrintable(caption));
        keys.insert(caption.at(amp + 1).toLower());
    }
    QCOMPARE(keys.size(), captions.size());
}

void LongTextBoxTest::accessibleAsEditableText()
{
    box_->setText("41 42 ");
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box_);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Value), "41 42 ");
    QVERIFY(accessible->state().multiLine);
}

QTEST_MAIN(LongTextBoxTest)
#include "LongTextBoxTest.moc"
