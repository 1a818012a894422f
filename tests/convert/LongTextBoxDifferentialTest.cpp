// The conversion box and the platform's plain-text box side by side: the same keys and clicks
// played into both must leave the same text, caret and selection, step by step. The plain-text box
// holds a line break as one paragraph separator where the conversion box holds CR LF, CR or LF, so
// texts and positions are compared with every line break counted as one character.

#include "base/CodePage.h"
#include "convert/LongTextBox.h"
#include "convert/TextBoundaries.h"

#include <QtTest>
#include <QAccessible>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>

using namespace Qt::StringLiterals;

// init builds a window with both boxes before each test, and cleanup deletes it afterwards.
class LongTextBoxDifferentialTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editsLikePlainText_data();
    void editsLikePlainText();
    void wrapsLikePlainText_data();
    void wrapsLikePlainText();
    void caretStandsWherePlainTextPutsIt_data();
    void caretStandsWherePlainTextPutsIt();
    void wordsAndCharactersLikePlainText();
    void compositionShowsAtTheCaret();

private:
    void Play(QWidget *box, const QStringList &script, QStringList *trace);
    QString StateOf(QWidget *box) const;
    QPoint PointAt(QWidget *box, int position, bool rightOfLine) const;
    void SetUp(const QString &text, int position);

    QWidget *window_ = nullptr;
    LongTextBox *ours_ = nullptr;
    QPlainTextEdit *plain_ = nullptr;
};

namespace {

// Every line break as one LF.
QString Normalized(const QString &text)
{
    QString out;
    // BreakLengthAt lets a whole CR LF be stepped over at once; the max with 1 makes the loop
    // advance at least one character each time. For example "a\r\nb" becomes "a\nb".
    for (qsizetype at = 0; at < text.size(); at += std::max<qsizetype>(1, BreakLengthAt(text, at)))
        out += IsLineBreak(text[at]) ? QChar(u'\n') : text[at];
    return out;
}

// A position in a text counted with every line break as one character, and back.
int NormalPosition(const QString &text, qsizetype position)
{
    // Counts the normalized prefix: in "a\r\nb", position 3 (after CR LF) gives 2.
    return int(Normalized(text.left(position)).size());
}

qsizetype RawPosition(const QString &text, int position)
{
    // The inverse of NormalPosition: each step moves over one character or one whole line break.
    // In "a\r\nb", 2 gives 3; a position past the end stops at the text's size.
    qsizetype at = 0;
    for (int n = 0; n < position && at < text.size(); ++n)
        at += std::max<qsizetype>(1, BreakLengthAt(text, at));
    return at;
}

void SendMouse(QWidget *viewport, QEvent::Type type, QPoint at, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The button is always the left one. held gives the buttons down after the event, which is
    // NoButton for a release.
    QMouseEvent event(type, at, viewport->mapToGlobal(QPointF(at)), Qt::LeftButton, held, modifiers);
    QCoreApplication::sendEvent(viewport, &event);
}

// Sends enter, move and drop in the order a real drag sends them, offering both copy and move. The
// mime data lives on the stack because each event is handled before sendEvent returns.
void Drop(QWidget *viewport, QPoint at, const QString &text)
{
    QMimeData data;
    data.setText(text);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
}

QWidget *ViewportOf(QWidget *box)
{
    // Both boxes are treated as scroll areas here; clicks and drops go to their viewports.
    return static_cast<QAbstractScrollArea *>(box)->viewport();
}

// Twenty numbers, wrapped over four lines in a box of the conversion panel's size.
QString Tokens()
{
    // "70 71 … 89 ", sixty characters, each number followed by a blank.
    QString text;
    for (int value = 70; value < 90; ++value)
        text += QString::number(value) + u' ';
    return text;
}

} // namespace

void LongTextBoxDifferentialTest::init()
{
    // A new window for each test, so no text, selection or undo history carries over between rows.
    window_ = new QWidget;
    window_->resize(300, 80);
    ours_ = new LongTextBox(window_);
    plain_ = new QPlainTextEdit(window_);
    // The conversion box always shows its scroll bar and leaves Tab to move the focus.
    plain_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab keys then move the focus in the plain box too, so both boxes see the same keys.
    plain_->setTabChangesFocus(true);
    // Both boxes use the same font, so widths and line breaks can match.
    plain_->setFont(ours_->font());
    ours_->setGeometry(0, 0, 137, 65);
    plain_->setGeometry(150, 0, 137, 65);
    window_->show();
    // Waits for the window to be active before any event is sent.
    QVERIFY(QTest::qWaitForWindowActive(window_));
    // Equal viewports give both boxes the same wrap width; every later comparison rests on this.
    QCOMPARE(ours_->viewport()->size(), plain_->viewport()->size());
}

void LongTextBoxDifferentialTest::cleanup()
{
    delete window_;
    window_ = nullptr;
}

void LongTextBoxDifferentialTest::SetUp(const QString &text, int position)
{
    // The conversion box takes the raw text and a raw position; the plain box takes the normalized
    // text and the normal position. Both start in the same state.
    ours_->setText(text);
    ours_->setCursorPosition(RawPosition(text, position));
    plain_->setPlainText(Normalized(text));
    QTextCursor cursor = plain_->textCursor();
    cursor.setPosition(position);
    plain_->setTextCursor(cursor);
}

// The text, caret and anchor, counted with every line break as one character.
QString LongTextBoxDifferentialTest::StateOf(QWidget *box) const
{
    QString text;
    int cursor = 0;
    int anchor = 0;
    if (box == ours_) {
        text = ours_->text();
        // The conversion box is read through its accessibility text interface.
        QAccessibleTextInterface *reader = QAccessible::queryAccessibleInterface(ours_)->textInterface();
        cursor = NormalPosition(text, reader->cursorPosition());
        anchor = cursor;
        if (reader->selectionCount() > 0) {
            int start = 0, end = 0;
            reader->selection(0, &start, &end);
            // The anchor is the end of the selection away from the cursor: with selection 2 to 5
            // and the cursor at 2, it is 5.
            anchor = NormalPosition(text, reader->cursorPosition() == start ? end : start);
        }
        text = Normalized(text);
    } else {
        // toRawText keeps the plain box's paragraph separators, and Normalized turns them into LF
        // like the conversion box's breaks.
        text = Normalized(plain_->document()->toRawText());
        cursor = plain_->textCursor().position();
        anchor = plain_->textCursor().anchor();
    }
    return u"%1|%2|%3"_s.arg(text).arg(cursor).arg(anchor);
}

// A point in a box's viewport: just right of where `position` stands, or right of the end of
// its line.
QPoint LongTextBoxDifferentialTest::PointAt(QWidget *box, int position, bool rightOfLine) const
{
    QRect at;
    if (box == ours_) {
        QAccessibleTextInterface *reader = QAccessible::queryAccessibleInterface(ours_)->textInterface();
        // The character rectangle is given in screen coordinates and is moved into viewport
        // coordinates.
        at = reader->characterRect(int(RawPosition(ours_->text(), position)));
        at.moveTopLeft(ours_->viewport()->mapFromGlobal(at.topLeft()));
    } else {
        QTextCursor cursor(plain_->document());
        cursor.setPosition(position);
        at = plain_->cursorRect(cursor);
    }
    // One pixel right of the left edge lands before the character's middle, so a click there
    // places the caret at position. width - 3 stays inside the viewport at its right end.
    const int x = rightOfLine ? ViewportOf(box)->width() - 3 : at.left() + 1;
    return QPoint(x, at.top() + at.height() / 2);
}

// Steps, one to an entry: "type TEXT", "key SEQUENCE", "paste TEXT", "click P", "shift-click P",
// "click-right P" (right of the line of P), "press P", "move P" (with the button held),
// "release P", "dclick P" (the button stays down), "tclick P" (likewise), "drop P TEXT".
// Positions count every line break as one character.
void LongTextBoxDifferentialTest::Play(QWidget *box, const QStringList &script, QStringList *trace)
{
    // Each step adds "step -> text|cursor|anchor" to the trace, so a failing comparison shows the
    // first step where the boxes part.
    QWidget *viewport = ViewportOf(box);
    for (const QString &step : script) {
        const QString verb = step.section(u' ', 0, 0);
        const QString argument = step.section(u' ', 1);
        const auto point = [&](bool rightOfLine = false) {
            // The position is the first word of the argument; "drop" uses the rest as its text.
            return PointAt(box, argument.section(u' ', 0, 0).toInt(), rightOfLine);
        };
        if (verb == u"type") {
            // Each character goes in as a key event carrying that text, as typing would.
            for (QChar c : argument)
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        } else if (verb == u"key") {
            const QKeyCombination key = QKeySequence::fromString(argument)[0];
            QTest::keyClick(box, key.key(), key.keyboardModifiers());
        } else if (verb == u"paste") {
            // Both boxes paste from the same clipboard, which is set just before each paste.
            QGuiApplication::clipboard()->setText(argument);
            QTest::keySequence(box, QKeySequence::Paste);
        } else if (verb == u"click" || verb == u"click-right" || verb == u"shift-click") {
            const QPoint at = point(verb == u"click-right");
            const Qt::KeyboardModifiers modifiers = verb == u"shift-click" ? Qt::ShiftModifier : Qt::NoModifier;
            SendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
            SendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::NoButton, modifiers);
        } else if (verb == u"press") {
            SendMouse(viewport, QEvent::MouseButtonPress, point(), Qt::LeftButton);
        } else if (verb == u"move") {
            SendMouse(viewport, QEvent::MouseMove, point(), Qt::LeftButton);
        } else if (verb == u"release") {
            SendMouse(viewport, QEvent::MouseButtonRelease, point(), Qt::NoButton);
        } else if (verb == u"dclick" || verb == u"tclick") {
            const QPoint at = point();
            // Press, release, then a double-click press, as the platform delivers them; the button
            // stays down, so the script must release it.
            SendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton);
            SendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::NoButton);
            SendMouse(viewport, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
            // A further release and press at the same point make the third click; the button again
            // stays down.
            if (verb == u"tclick") {
                SendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::NoButton);
                SendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton);
            }
        } else if (verb == u"drop") {
            Drop(viewport, point(), argument.section(u' ', 1));
        } else {
            QFAIL(qPrintable(u"unknown step: "_s + step));
        }
        *trace << step + u" -> "_s + StateOf(box);
    }
}

// Rows whose result the conversion box sets apart (a line break typed with Enter is CR LF, a
// paste keeps its bytes) also give the box's exact text afterwards.
void LongTextBoxDifferentialTest::editsLikePlainText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("exactly");

    const QString tokens = Tokens();
    const QString none;
    const auto row = [](const char *name, const QString &text, int cursor, const QStringList &script,
                        const QString &exactly = QString()) {
        QTest::newRow(name) << text << cursor << script << exactly;
    };

    row("typing inserts at the caret", "ac", 1, {"type b"});
    // Enter at 1 in "ab" gives "a\r\nb", then c makes "a\r\ncb".
    row("Enter types CR LF", "ab", 1, {"key Return", "type c"}, "a\r\ncb");
    row("Backspace removes a whole CR LF", "a\r\nb", 2, {"key Backspace"});
    row("Delete removes a whole CR LF", "a\r\nb", 1, {"key Del"});
    // Position 3 is after the accent, so Backspace removes only the accent.
    row("Backspace removes an accent alone", u"ae\u0301b"_s, 3, {"key Backspace"});
    row("Delete removes a letter with its accent", u"ae\u0301b"_s, 1, {"key Del"});
    row("Right steps over a letter with its accent", u"ae\u0301b"_s, 1, {"key Right", "type x"});
    // The pair takes two code units, so position 3 is after it and one Backspace removes both.
    row("Backspace removes a surrogate pair", u"a\U0001F600b"_s, 3, {"key Backspace"});
    row("Left steps over a surrogate pair", u"a\U0001F600b"_s, 3, {"key Left", "key Left"});
    row("Ctrl+Backspace deletes a word", "12 34", 5, {"key Ctrl+Backspace"});
    row("Ctrl+Delete deletes up to the next word", "12 34", 0, {"key Ctrl+Del"});
    row("typing replaces the selection", "abc", 3, {"key Shift+Left", "type x"});
    row("Left and Right collapse a selection", "abcd", 1,
        {"key Shift+Right", "key Shift+Right", "key Left", "key Shift+Left", "key Right"});
    row("select all, then type", "1 2 3", 2, {"key Ctrl+A", "type 9"});

    row("End on a wrapped line, then a digit", tokens, 0, {"key End", "type 5"});
    row("End twice, Down, Home", tokens, 0, {"key End", "key End", "key Down", "key Home"});
    row("Shift+End on a wrapped line", tokens, 3, {"key Shift+End"});
    row("a click right of a wrapped line, then a digit", tokens, 0, {"click-right 0", "type 5"});
    // Position 57 is the 89, the last number.
    row("a click right of the last line", tokens, 0, {"click-right 57"});
    row("a click on the trailing blank of a wrapped line", tokens, 0, {"click 17"});
    row("a click on the second line", tokens, 0, {"click 22"});
    row("Down and Up keep the column", tokens, 4, {"key Down", "key Down", "key Up", "key End", "key Down"});
    row("Home on a continued line", tokens, 20, {"key Home", "key Shift+End"});
    // Position 7 lies between the two 3s of the last line.
    row("Shift+Down on the last line selects to the end", "11 22\n33", 7, {"key Shift+Down"});
    row("Shift+Up on the first line selects to the start", "11 22\n33", 3, {"key Shift+Up"});
    row("Down on the last line keeps the selection", "11 22\n33", 8, {"key Shift+Left", "key Down"});
    row("Up on the first line does nothing", "11 22\n33", 3, {"key Up"});
    row("Ctrl+End and Ctrl+Home", tokens, 5, {"key Ctrl+End", "key Ctrl+Shift+Home"});

    row("Ctrl+Right steps over punctuation and blanks", u"ab.cd  12,34 x\ty,-z"_s, 0,
        QStringList(9, "key Ctrl+Right"));
    row("Ctrl+Left steps back the same way", u"ab.cd  12,34 x\ty,-z"_s, 19, QStringList(9, "key Ctrl+Left"));
    // "11 22\r\n  33" normalizes to ten characters, so the Ctrl+Left row starts at its end.
    row("Ctrl+Right stops at a line break", "11 22\r\n  33", 3, QStringList(4, "key Ctrl+Right"));
    row("Ctrl+Left stops at a line break", "11 22\r\n  33", 10, QStringList(4, "key Ctrl+Left"));
    row("Ctrl+Right steps over a no-break space", u"70\u00A071 72"_s, 0, {"key Ctrl+Right"});
    row("Ctrl+Shift+Left selects a word", "11 22 33", 8, {"key Ctrl+Shift+Left", "key Ctrl+Shift+Left"});

    row("double click selects a word", "11 22 33", 0, {"dclick 4", "release 4"});
    row("double click on punctuation", "12,,34", 0, {"dclick 2", "release 2"});
    row("double click after the last word", "11 22 ", 0, {"dclick 6", "release 6"});
    // Each move crosses into another word, so the selection grows a word at a time in either
    // direction.
    row("double click, then drag extends word by word", "11 2222222 33 44", 0,
        {"dclick 1", "move 4", "move 8", "move 11", "move 15", "release 15"});
    row("double click, then drag back before the word", "11 22 33 44", 0, {"dclick 7", "move 1", "release 1"});
    row("double click, then drag on another line", "11 22\n33 44", 0, {"dclick 1", "move 10", "release 10"});
    row("Shift+click after a double click extends by words", "11 22 33 44", 0,
        {"dclick 4", "release 4", "shift-click 10"});
    row("triple click selects the paragraph with its line break", "11 22\r\n33 44\r\n55", 0,
        {"tclick 7", "release 7"});
    row("triple click on the last paragraph", "11 22\n33", 0, {"tclick 7", "release 7"});
    row("triple click on a wrapped paragraph", tokens, 0, {"tclick 4", "release 4"});
    row("triple click, then drag extends by paragraphs", "11 22\n33 44\n55 66\n77", 0,
        {"tclick 7", "move 13", "move 1", "release 1"});
    row("press and drag selects", tokens, 0, {"press 1", "move 7", "move 22", "release 22"});
    row("Shift+click extends the selection", tokens, 0, {"click 1", "shift-click 25", "shift-click 4"});
    row("a click on the selection places the caret", "11 22 33", 0, {"key Ctrl+A", "click 4"});

    row("undo after three Backspaces brings all three back", "abc", 3,
        {"key Backspace", "key Backspace", "key Backspace", "key Ctrl+Z", "key Ctrl+Z"});
    // Three undos remove cd, the line break and ab. Three redos, with both redo keys played, bring
    // all three back as CR LF.
    row("undo after typing, Enter, typing", "", 0,
        {"type ab", "key Return", "type cd", "key Ctrl+Z", "key Ctrl+Z", "key Ctrl+Z", "key Ctrl+Shift+Z",
         "key Ctrl+Y", "key Ctrl+Y"},
        "ab\r\ncd");
    row("typing after a paste undoes with it", "", 0, {"paste 34", "type 56", "key Ctrl+Z"});
    row("a paste after typing is a step of its own", "", 0, {"type 12", "paste 34", "key Ctrl+Z", "key Ctrl+Z"});
    row("Deletes undo together", "abcdef", 1, {"key Del", "key Del", "key Ctrl+Z"});
    row("Delete and Backspace undo together", "abcdef", 3, {"key Del", "key Backspace", "key Ctrl+Z"});
    row("typing after Backspace is a step of its own", "abcdef", 3, {"type x", "key Backspace", "key Ctrl+Z"});
    row("typing over a selection undoes with what follows", "abcdef", 3,
        {"key Shift+Right", "type x", "type y", "key Ctrl+Z"});
    row("typing elsewhere is a new step", "abcdef", 1, {"type x", "key Right", "type y", "key Ctrl+Z"});
    row("typing continued after moving away and back", "abcdef", 1,
        {"type x", "key Right", "key Left", "type y", "key Ctrl+Z"});
    row("a line break removed is a step of its own", "ab\r\ncd", 5,
        {"key Backspace", "key Backspace", "key Backspace", "key Backspace", "key Ctrl+Z", "key Ctrl+Z",
         "key Ctrl+Z"});
    row("Ctrl+Backspace is a step of its own", "ab cd", 5, {"key Ctrl+Backspace", "key Backspace", "key Ctrl+Z"});
    row("undo of a cut", tokens, 3, {"key Shift+End", "key Ctrl+X", "key Ctrl+Z", "key Ctrl+Y"});
    row("undo and redo of a selection typed over", "1 2 3", 0,
        {"key Ctrl+A", "type 7", "key Ctrl+Z", "key Ctrl+Z", "key Ctrl+Y", "key Ctrl+Y"});

    row("pasted line breaks stay as they were", "", 0, {"paste a\tb\nc\rd\r\ne"}, "a\tb\nc\rd\r\ne");
    // The copy holds a tab and a bare LF, and pasting it at the end repeats them unchanged.
    row("a copy pasted back keeps its codes", "a\tb\nc", 0, {"key Ctrl+A", "key Ctrl+C", "key Ctrl+End", "key Ctrl+V"},
        "a\tb\nca\tb\nc");
    row("paste replaces the selection", "11 22 33", 3, {"key Shift+Right", "key Shift+Right", "paste 7 8"});
    // The text dropped at 5 goes between "22" and " 33" with its CR LF kept.
    row("text dropped from elsewhere goes in where it is dropped", "11 22 33", 0, {"drop 5 a\r\nb"},
        "11 22a\r\nb 33");
    row("text dropped beside the selection", "11 22 33", 0, {"key Shift+End", "drop 2 x", "key Ctrl+Z"});

    row("a click after a tab", "a\tbc", 0, {"click 2", "click 3"});
    row("Down keeps the column across a tab", "a\tbcd\r\nabcdefghijklm", 3, {"key Down", "key Up"});
    // The tab lies on the line that wraps, so End and the digit after it test where that line
    // ends.
    row("End on a line wrapped after a tab", "12345678901234\t12", 0, {"key End", "type 9"});
}

void LongTextBoxDifferentialTest::editsLikePlainText()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QStringList, script);
    QFETCH(QString, exactly);
    // Both scripts play from the same normalized start, and every step's state is then compared.
    SetUp(text, cursor);
    QStringList ours, plain;
    Play(ours_, script, &ours);
    Play(plain_, script, &plain);
    QCOMPARE(ours, plain);
    // Only rows with an exact text check the conversion box's raw line breaks and codes.
    if (!exactly.isNull())
        QCOMPARE(ours_->text(), exactly);
}

void LongTextBoxDifferentialTest::wrapsLikePlainText_data()
{
    QTest::addColumn<QString>("text");

    QString numbers, negatives, binary, hex, noBreak, codePage;
    // Three hundred values in each form: multiples of 7, negatives of multiples of 13, binary,
    // upper-case hex of multiples of 977, and numbers joined by no-break spaces.
    for (int value = 0; value < 300; ++value) {
        numbers += QString::number(value * 7) + u' ';
        negatives += QString::number(-value * 13) + u' ';
        binary += QString::number(value, 2) + u' ';
        hex += QString::number(value * 977, 16).toUpper() + u' ';
        noBreak += QString::number(value) + QChar::Nbsp;
    }
    // Codes 32 to 255, each through CodeChar.
    for (int code = 32; code < 256; ++code)
        codePage += CodeChar(code);
    QTest::newRow("decimal numbers") << numbers;
    QTest::newRow("negative numbers") << negatives;
    QTest::newRow("binary numbers") << binary;
    QTest::newRow("hexadecimal numbers") << hex;
    QTest::newRow("numbers with no-break spaces") << noBreak;
    QTest::newRow("every character of the code page") << codePage.repeated(3);
    QTest::newRow("hyphens") << u"aaa-bbb-ccc-ddd-eee-fff-ggg-hhh-iii 12-34-56-78-90-12-34-56-78"_s;
    QTest::newRow("commas between numbers") << u"70,71,72,73,74,75,76,77,78,79,80"_s;
    QTest::newRow("brackets and slashes") << u"(70) (71) [72] {73} a/b/c/d/e/f/g/h/i/j/k/l/m/n/o/p"_s;
    QTest::newRow("a long word among short ones") << u"12 AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA BB CC"_s;
    QTest::newRow("a long word, then short ones") << u"AAAAAAAAAAAAAAAAAAAAAA BB CC"_s;
    QTest::newRow("letters that reach past their advance") << u"ABCDEFGHIJKLMNOPjjjjjjjjjjfffffffff////////"_s;
    QTest::newRow("tabs") << u"a\tb\tc\td\te\tf 1234567890\t12 12345678901234\t12"_s;
    QTest::newRow("line breaks of every kind") << u"11 22\r\n33\r44\n\n55 66 77 88 99 00 11 22 33\r\n"_s;
    QTest::newRow("control characters") << u"1\x01" "2\x02" "3\x1f 4\x7f" "5 66 77 88 99 00 11 22 33"_s;
}

// The display lines start where the plain-text box starts them.
void LongTextBoxDifferentialTest::wrapsLikePlainText()
{
    QFETCH(QString, text);
    SetUp(text, 0);
    QList<int> ours, plain;
    QAccessibleTextInterface *reader = QAccessible::queryAccessibleInterface(ours_)->textInterface();
    // Walks line by line from each line's end. The loop stops at the text's end, or when the end
    // does not move past the start, so it always finishes.
    for (int at = 0;;) {
        int start = 0, end = 0;
        reader->textAtOffset(at, QAccessible::LineBoundary, &start, &end);
        ours << NormalPosition(text, start);
        if (end >= text.size() || end <= at)
            break;
        at = end;
    }
    // A text ending in LF has an empty last line that the walk cannot reach, so its start is added
    // here.
    if (text.endsWith(u'\n'))
        ours << NormalPosition(text, text.size());
    const auto *layout = qobject_cast<QPlainTextDocumentLayout *>(plain_->document()->documentLayout());
    for (QTextBlock block = plain_->document()->begin(); block.isValid(); block = block.next()) {
        // The plain box lays out blocks on demand, so each block is laid out before its lines are
        // read.
        layout->ensureBlockLayout(block);
        for (int line = 0; line < block.layout()->lineCount(); ++line)
            plain << block.position() + block.layout()->lineAt(line).textStart();
    }
    QCOMPARE(ours, plain);
}

void LongTextBoxDifferentialTest::caretStandsWherePlainTextPutsIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("numbers over several lines") << Tokens();
    QTest::newRow("tabs") << u"a\tb\tc\td 1234567890\t12"_s;
    QTest::newRow("line breaks") << u"11\r\n22\r33\n44"_s;
}

// Every caret place, drawn where the plain-text box draws it: same margins, line height and tab
// stops.
void LongTextBoxDifferentialTest::caretStandsWherePlainTextPutsIt()
{
    QFETCH(QString, text);
    // Every caret place, counted with line breaks as one, from 0 to the end.
    const int length = int(Normalized(text).size());
    for (int position = 0; position <= length; ++position) {
        SetUp(text, position);
        // The conversion box's rectangle is shifted by its viewport's offset before being compared
        // with the plain box's.
        const QRectF ours = static_cast<QWidget *>(ours_)->inputMethodQuery(Qt::ImCursorRectangle).toRectF().translated(-ours_->viewport()->pos());
        const QRectF plain = plain_->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
        // Left edges may differ by under one pixel from rounding; tops must be equal.
        QVERIFY2(qAbs(ours.left() - plain.left()) < 1 && ours.top() == plain.top(),
                 qPrintable(u"position %1: %2,%3 against %4,%5"_s.arg(position)
                                .arg(ours.left()).arg(ours.top()).arg(plain.left()).arg(plain.top())));
    }
}

// Word and character steps from every position of a text with every character of the code page,
// accents and emoji, against the plain-text box's own document.
void LongTextBoxDifferentialTest::wordsAndCharactersLikePlainText()
{
    QString text;
    for (int code = 32; code < 256; ++code) {
        // Each code is doubled between x and y and followed by a blank. A CR LF follows every code
        // divisible by 16.
        text += u"x"_s + CodeChar(code) + CodeChar(code) + u"y "_s;
        if (code % 16 == 0)
            text += u"\r\n"_s;
    }
    text += u"e\u0301\u0302 \U0001F600\U0001F44D\U0001F3FD \u0915\u094D\u0937"_s;
    const QString plain = Normalized(text);
    QTextDocument document(plain);
    // Moves a fresh cursor in the reference document from position and returns where it stops.
    const auto step = [&](int position, QTextCursor::MoveOperation operation) {
        QTextCursor cursor(&document);
        cursor.setPosition(position);
        cursor.movePosition(operation);
        return cursor.position();
    };
    for (int position = 0; position <= plain.size(); ++position) {
        const qsizetype raw = RawPosition(text, position);
        const QString where = u"at %1 (%2)"_s.arg(position).arg(plain.mid(position, 3));
        QTextCursor word(&document);
        word.setPosition(position);
        word.select(QTextCursor::WordUnderCursor);
        // WordAt works on the raw text at the raw position, and its ends are counted back in
        // normal positions.
        const auto [start, end] = WordAt(text, raw);
        QCOMPARE(std::pair(NormalPosition(text, start), NormalPosition(text, end)),
                 std::pair(word.anchor(), word.position()));
        QVERIFY2(NormalPosition(text, NextWord(text, raw)) == step(position, QTextCursor::NextWord), qPrintable(where));
        QVERIFY2(NormalPosition(text, PreviousWord(text, raw)) == step(position, QTextCursor::PreviousWord),
                 qPrintable(where));
        // A place between the two halves of a surrogate pair is no caret place, so character steps
        // skip it.
        if (position < plain.size() && plain[position].isLowSurrogate())
            continue;
        QVERIFY2(NormalPosition(text, NextCharacter(text, raw)) == step(position, QTextCursor::NextCharacter),
                 qPrintable(where));
        QVERIFY2(NormalPosition(text, PreviousCharacter(text, raw)) == step(position, QTextCursor::PreviousCharacter),
                 qPrintable(where));
    }
}

// Composed text shows at the caret, which moves along it as in the plain-text box, and only
// the committed text enters the box.
void LongTextBoxDifferentialTest::compositionShowsAtTheCaret()
{
    SetUp("12 34", 2);
    QList<qreal> shifts;
    // The same composition goes to each box in turn, and the caret's x is measured before and
    // while it shows.
    for (QWidget *box : {static_cast<QWidget *>(ours_), static_cast<QWidget *>(plain_)}) {
        const qreal before = box->inputMethodQuery(Qt::ImCursorRectangle).toRectF().left();
        // Shows "ab" as composed text with the caret after it, at 2 within it.
        QInputMethodEvent composing(u"ab"_s, {{QInputMethodEvent::Cursor, 2, 1, {}}});
        QCoreApplication::sendEvent(box, &composing);
        shifts << box->inputMethodQuery(Qt::ImCursorRectangle).toRectF().left() - before;
        // While composing, the text and caret stay as they were: nothing is inserted yet.
        QCOMPARE(StateOf(box), u"12 34|2|2"_s);
        QInputMethodEvent commit;
        commit.setCommitString(u"ab"_s);
        // Committing "ab" inserts it at the caret.
        QCoreApplication::sendEvent(box, &commit);
    }
    // The plain box's caret does move, so the comparison after this one is not a trivial 0 against
    // 0.
    QVERIFY(shifts[1] > 0);
    QVERIFY2(qAbs(shifts[0] - shifts[1]) < 1, qPrintable(u"%1 against %2"_s.arg(shifts[0]).arg(shifts[1])));
    QCOMPARE(StateOf(ours_), StateOf(plain_));
    // "ab" goes in at 2, between "12" and " 34".
    QCOMPARE(ours_->text(), "12ab 34");
}

// The boxes are widgets, so a full application is created.
QTEST_MAIN(LongTextBoxDifferentialTest)
#include "LongTextBoxDifferentialTest.moc"
