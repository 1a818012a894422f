/*
 * Tests EditHistory by replaying scripted edits into Model, which records each edit and its kind,
 * then applies it to a string and moves a caret. Undo and Redo apply the edit the history returns
 * backwards or forwards. steps turns each row's operations into calls on Model and checks the
 * final text and caret. oldestStepsGoFirst fills the history past EditHistory::MaxLength with
 * whole-text pastes and checks which step survives. Record must see the text before the edit,
 * because the removed part is sliced from it.
 */
#include "convert/EditHistory.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class EditHistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void oldestStepsGoFirst();
};

namespace {

// A text edited as the box edits it, with the caret where each edit leaves it.
struct Model
{
    QString text;
    // Starts at 0 and moves only through Edit, Undo and Redo, so a script that never changes the
    // text leaves it at 0.
    qsizetype caret = 0;
    EditHistory history;

    // position and removed must lie inside text, because the removed part is sliced from it.
    void Edit(qsizetype position, qsizetype removed, const QString &inserted, EditHistory::Kind kind)
    {
        // Record is called before the replace below, because the replace would destroy the
        // characters that make up the removed part.
        history.Record({position, text.sliced(position, removed), inserted}, kind);
        text.replace(position, removed, inserted);
        // Typing "x" at 3 leaves the caret at 4, just after what was inserted.
        caret = position + inserted.size();
    }
    void Undo()
    {
        // When there is nothing left to undo, the returned value tests false and neither the text
        // nor the caret changes.
        if (const auto edit = history.Undo()) {
            // Undoing {0, "abc", "xy"} on "xy" gives replace(0, 2, "abc"), so the text is "abc"
            // and the caret is 0 + 3 = 3.
            text.replace(edit->position, edit->inserted.size(), edit->removed);
            caret = edit->position + edit->removed.size();
        }
    }
    void Redo()
    {
        if (const auto edit = history.Redo()) {
            // Redoing the same edit on "abc" gives replace(0, 3, "xy"), so the text is "xy" and
            // the caret is 2.
            text.replace(edit->position, edit->removed.size(), edit->inserted);
            caret = edit->position + edit->inserted.size();
        }
    }
};

} // namespace

// Operations: "type P TEXT" types TEXT at P a character at a time; "back P N" and "del P N" remove
// N characters before or at P with Backspace or Delete; "other P N TEXT" replaces N characters
// at P by TEXT in one edit of any other kind (a paste, typing over a selection, Enter); "undo",
// "redo". TEXT may hold \r and \n.
void EditHistoryTest::steps_data()
{
    // Each row gives the starting text, the script, and the text and caret expected after the last
    // operation.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("caret");

    QTest::newRow("characters typed one after another") << "" << QStringList{"type 0 abc", "undo"} << "" << 0;
    QTest::newRow("three Backspaces") << "abc" << QStringList{"back 3 1", "back 2 1", "back 1 1", "undo"} << "abc"
                                      << 3;
    QTest::newRow("two Deletes") << "abcdef" << QStringList{"del 1 1", "del 1 1", "undo"} << "abcdef" << 3;
    // Delete at 3 gives "abcef". Backspace at 3 then removes c and gives "abef". One undo restores
    // "cd" at 2, which leaves the caret at 2 + 2 = 4.
    QTest::newRow("Delete, then Backspace") << "abcdef" << QStringList{"del 3 1", "back 3 1", "undo"} << "abcdef"
                                            << 4;
    // Removing b, then e further on, makes two steps. Undo brings back only e at 3 in "acdf", so
    // the caret ends at 4.
    QTest::newRow("removals apart from each other") << "abcdef" << QStringList{"del 1 1", "del 3 1", "undo"}
                                                    << "acdef" << 4;
    // The Backspace that removes the typed x is a step of its own, so undo puts x back: the text
    // is "abcx" and the caret is 3 + 1 = 4.
    QTest::newRow("typing, then Backspace") << "abc" << QStringList{"type 3 x", "back 4 1", "undo"} << "abcx" << 4;
    QTest::newRow("a line break typed, and what follows it")
        << "" << QStringList{"type 0 ab", "other 2 0 \r\n", "type 4 cd", "undo", "undo"} << "ab" << 2;
    QTest::newRow("the typing after a line break") << "" << QStringList{"type 0 ab", "other 2 0 \r\n", "type 4 cd", "undo"}
                                                   << "ab\r\n" << 4;
    // Four Backspaces remove d, c, then CR LF, then b. The first undo restores b and the second
    // restores CR LF, so the caret ends after it, at 4.
    QTest::newRow("a line break removed") << "ab\r\ncd"
                                          << QStringList{"back 6 1", "back 5 1", "back 4 2", "back 2 1", "undo", "undo"}
                                          << "ab\r\n" << 4;
    QTest::newRow("typing after a paste goes with the paste") << "" << QStringList{"other 0 0 34", "type 2 56", "undo"}
                                                              << "" << 0;
    QTest::newRow("a paste after typing") << "" << QStringList{"type 0 12", "other 2 0 34", "undo"} << "12" << 2;
    QTest::newRow("typing after a paste that ends in a line break")
        << "" << QStringList{"other 0 0 a\r\n", "type 3 b", "undo"} << "a\r\n" << 3;
    // The x typed over d and the y after it form one step. Undoing it restores "d" at 3, so the
    // caret is 3 + 1 = 4.
    QTest::newRow("typing over a selection, then on") << "abcdef" << QStringList{"other 3 1 x", "type 4 y", "undo"}
                                                      << "abcdef" << 4;
    QTest::newRow("typing after a removal") << "abcdef" << QStringList{"back 3 1", "type 2 x", "undo"} << "abdef" << 2;
    QTest::newRow("typing elsewhere") << "abcdef" << QStringList{"type 1 x", "type 3 y", "undo"} << "axbcdef" << 3;
    // After x is undone away from y, the z typed just after x starts a step of its own, so undo
    // removes only z.
    QTest::newRow("typing on after an insertion elsewhere was undone")
        << "abcdef" << QStringList{"type 1 x", "type 5 y", "undo", "type 2 z", "undo"} << "axbcdef" << 2;
    // Typing continues the step that redo restored, so a single undo removes "abc" as a whole.
    QTest::newRow("typing on after undo and redo") << "" << QStringList{"type 0 ab", "undo", "redo", "type 2 c", "undo"}
                                                   << "" << 0;
    QTest::newRow("a new edit ends what could be redone") << "" << QStringList{"type 0 ab", "undo", "type 0 x", "redo"}
                                                          << "x" << 1;
    QTest::newRow("redo puts the caret after what it restores") << "abc" << QStringList{"other 0 3 xy", "undo", "redo"}
                                                                << "xy" << 2;
    // With nothing to undo, the caret keeps its starting 0 rather than going to the end of the
    // text.
    QTest::newRow("undo with nothing to undo") << "abc" << QStringList{"undo"} << "abc" << 0;
}

void EditHistoryTest::steps()
{
    QFETCH(QString, text);
    QFETCH(QStringList, operations);
    Model model;
    model.text = text;
    using Kind = EditHistory::Kind;
    for (const QString &operation : operations) {
        const QStringList parts = operation.split(u' ');
        // Fields that are missing read as an empty string, which toInt turns into 0; "undo"
        // therefore gets position 0 and count 0, and neither is used.
        const qsizetype position = parts.value(1).toInt();
        const qsizetype count = parts.value(2).toInt();
        if (parts[0] == u"type") {
            // TEXT for "type" is everything from field 2 on.
            const QString typed = operation.section(u' ', 2);
            // One Typing edit per character at successive positions, as keys would produce them.
            for (qsizetype i = 0; i < typed.size(); ++i)
                model.Edit(position + i, 0, typed.sliced(i, 1), Kind::Typing);
        } else if (parts[0] == u"back") {
            // Backspace removes the N characters before P, so the edit starts at P - N.
            model.Edit(position - count, count, QString(), Kind::Removing);
        } else if (parts[0] == u"del") {
            model.Edit(position, count, QString(), Kind::Removing);
        } else if (parts[0] == u"other") {
            // The inserted text is everything from field 3 on, so it can hold blanks and the CR LF
            // of the data rows.
            model.Edit(position, count, operation.section(u' ', 3), Kind::Other);
        } else if (parts[0] == u"undo") {
            model.Undo();
        } else if (parts[0] == u"redo") {
            model.Redo();
        }
    }
    QTEST(model.text, "result");
    // The caret is a qsizetype and the column is an int.
    QTEST(int(model.caret), "caret");
}

// Each paste over everything holds the old and the new text: the oldest steps go once the history
// holds more than its limit, the newest stays.
void EditHistoryTest::oldestStepsGoFirst()
{
    // Each paste is half the limit long.
    const qsizetype half = EditHistory::MaxLength / 2;
    Model model;
    // The first paste removes nothing and inserts half characters. The next two each remove half
    // and insert half, so each of them holds twice half.
    for (QChar digit : QStringView(u"123"))
        model.Edit(0, model.text.size(), QString(half, digit), EditHistory::Kind::Other);
    // Undoes the "3" paste and brings back the text of "2"s.
    model.Undo();
    QCOMPARE(model.text.front(), u'2');
    // Only the newest step survived; the two older ones were dropped.
    QVERIFY(!model.history.CanUndo());
    // There is nothing left to undo, so the text stays the "2"s at their full length.
    model.Undo();
    QCOMPARE(model.text.front(), u'2');
    QCOMPARE(model.text.size(), half);
    // The newest step can still be redone, which puts the "3"s back.
    model.Redo();
    QCOMPARE(model.text.front(), u'3');
}

// Runs the tests with no GUI application, since EditHistory needs no widgets.
QTEST_GUILESS_MAIN(EditHistoryTest)
#include "EditHistoryTest.moc"
