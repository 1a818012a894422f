/*
 * A scrollable box that draws, wraps, selects and edits a possibly very long text itself, keeping
 * a LineIndex of display lines up to date rather than laying the text out. Every change of text
 * goes through Replace, which records the edit in the history, and then Apply, which splices
 * text_, puts the caret after the change, wraps again only the touched lines and tells input
 * methods, assistive tools and textChanged listeners. Caret and selection are the pair cursor_ and
 * anchor_, with atLineEnd_ saying which of two display lines a wrap position belongs to; apart
 * from setText and Apply, only Select changes them, and it scrolls, restarts the blink and
 * announces the move. The vertical scroll bar counts display lines, so painting, hit-testing and
 * scrolling convert between lines and pixels through LineTop, LineAtY and LinesShown. Mouse, key,
 * drag-and-drop, input-method and context-menu events all come down to these few calls.
 */
#include "convert/LongTextBox.h"

#include "convert/AccessibleLongTextBox.h"
#include "convert/TextBoundaries.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFontMetricsF>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleHints>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>

namespace {

// The margin of the platform's plain-text box, which this box's lines match.
constexpr qreal Margin = 4;
// Handed to CharWidths together with the font's measure in MeasureFont, for the width that a tab
// reaches.
constexpr qreal TabStop = 80;
// Milliseconds between the steps of DragScroll while the pointer is held above or below the
// viewport during a selection.
constexpr int DragScrollInterval = 50;

// A line break that reaches the box by typing, from an input method or an assistive tool, is
// CR LF, as Enter types it.
QString WithCrLf(QStringView typed)
{
    QString out;
    // Text without breaks keeps its size; each single-unit break grows the result by one unit.
    out.reserve(typed.size());
    // Advances by the length of the break at i, and by at least one unit, so a two-unit CR LF is
    // written once as CR LF rather than twice; "a\nb" becomes "a\r\nb".
    for (qsizetype i = 0; i < typed.size(); i += std::max<qsizetype>(1, BreakLengthAt(typed, i))) {
        if (IsLineBreak(typed[i]))
            out += u"\r\n";
        else
            out += typed[i];
    }
    return out;
}

bool IsRedo(const QKeyEvent *event)
{
    // Ctrl+Y as well, the redo key that users of this kind of tool expect on every platform.
    return event->matches(QKeySequence::Redo)
           || (event->key() == Qt::Key_Y && event->modifiers() == Qt::ControlModifier);
}

// The keys the box handles itself, so that no shortcut of the window takes them first.
const QKeySequence::StandardKey EditingKeys[] = {
    QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste,
    QKeySequence::SelectAll, QKeySequence::Delete, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteEndOfLine, QKeySequence::InsertParagraphSeparator, QKeySequence::InsertLineSeparator,
    QKeySequence::MoveToNextChar, QKeySequence::MoveToPreviousChar, QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord, QKeySequence::MoveToNextLine, QKeySequence::MoveToPreviousLine,
    QKeySequence::MoveToNextPage, QKeySequence::MoveToPreviousPage, QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine, QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument,
    QKeySequence::SelectNextChar, QKeySequence::SelectPreviousChar, QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord, QKeySequence::SelectNextLine, QKeySequence::SelectPreviousLine,
    QKeySequence::SelectNextPage, QKeySequence::SelectPreviousPage, QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine, QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
};

// How long a stretch two texts share at their start and, after that, at their end.
std::pair<qsizetype, qsizetype> SharedEnds(QStringView before, QStringView after)
{
    // Stretches of 2048 units are compared at once with memcmp before the rest is compared one
    // unit at a time.
    constexpr qsizetype Block = 2048;
    const qsizetype shortest = std::min(before.size(), after.size());
    qsizetype start = 0;
    while (start + Block <= shortest && std::memcmp(before.data() + start, after.data() + start, Block * sizeof(QChar)) == 0)
        start += Block;
    while (start < shortest && before[start] == after[start])
        ++start;
    // The shared end is only looked for in what is left after the shared start, so the two never
    // overlap: for "abab" becoming "ab", start is 2 and end is 0, not 2.
    const qsizetype room = shortest - start;
    const QChar *beforeEnd = before.data() + before.size();
    const QChar *afterEnd = after.data() + after.size();
    qsizetype end = 0;
    while (end + Block <= room && std::memcmp(beforeEnd - end - Block, afterEnd - end - Block, Block * sizeof(QChar)) == 0)
        end += Block;
    while (end < room && beforeEnd[-end - 1] == afterEnd[-end - 1])
        ++end;
    return {start, end};
}

bool IsBackspace(const QKeyEvent *event)
{
    // Shift+Backspace counts as Backspace; any other modifier leaves the key to the key sequences,
    // such as DeleteStartOfWord.
    return event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier);
}

// Text that a key types: printable characters, without Ctrl or Alt, which make a command or an
// access key of it.
bool TypesText(const QKeyEvent *event)
{
    const QString text = event->text();
    const Qt::KeyboardModifiers typing = Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier;
    // Empty text comes from keys such as arrows; Ctrl, Alt or Meta make the key a command.
    if (text.isEmpty() || (event->modifiers() & ~typing))
        return false;
    const QChar c = text.front();
    // A surrogate half is let through because it is not printable by itself but is half of a
    // character outside the basic plane.
    return c.isPrint() || c.isSurrogate() || c == QChar::Nbsp;
}

} // namespace

LongTextBox::LongTextBox(QWidget *parent) : QAbstractScrollArea(parent)
{
    // The static runs the factory install once per process, however many boxes are made.
    static const bool accessible = (QAccessible::installFactory(AccessibleLongTextBox::Create), true);
    Q_UNUSED(accessible);
    // Without kerning and ligatures, a run of characters is exactly as wide as their widths added
    // up, which is what lets the box wrap and place the cursor without laying text out. Setting it
    // measures it, through the font change event.
    QFont plain;
    plain.setKerning(false);
    plain.setStyleStrategy(QFont::PreferNoShaping);
    setFont(plain);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // With the bar always there, a growing or shrinking line count never changes the viewport's
    // width, which would make the text wrap again.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Lines wrap to the viewport's width, so nothing ever scrolls sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
}

// Only the lines of what differs from the old text are wrapped again: the panel rewrites its
// boxes whole on every keystroke, and most of each stays as it was.
void LongTextBox::setText(const QString &text)
{
    const auto [start, end] = SharedEnds(text_, text);
    // False only when the two texts are equal: a shared start that covers the whole new text with
    // equal sizes leaves nothing changed.
    const bool changed = start < text.size() || text.size() != text_.size();
    const qsizetype oldCursor = cursor_;
    const qsizetype oldAnchor = anchor_;
    // Shares the old text rather than copying it, and only for a listening tool.
    const QString old = changed && QAccessible::isActive() ? text_ : QString();
    // For "hello world" becoming "hello there world", start is 6 and end is 5, so 0 characters are
    // removed and 17 - 6 - 5 = 6 are inserted, and only the first line is wrapped again.
    const qsizetype removed = text_.size() - start - end;
    text_ = text;
    // Caret, selection and history all start over, so undo never reaches back into the text that
    // was replaced from outside.
    cursor_ = anchor_ = 0;
    atLineEnd_ = false;
    preferredX_ = -1;
    unit_ = Unit::Character;
    history_.Clear();
    if (changed)
        Rewrap(start, removed, text_.size() - start - end);
    verticalScrollBar()->setValue(0);
    RestartBlink();
    if (changed && QAccessible::isActive()) {
        // Tools hear the whole old text replaced by the whole new one from position 0, whatever
        // part actually changed.
        QAccessibleTextUpdateEvent event(this, 0, old, text_);
        event.setCursorPosition(0);
        QAccessible::updateAccessibility(&event);
    }
    // After the text event, so that a tool hears the caret moved within the new text.
    CaretMoved(oldCursor, oldAnchor);
    if (changed)
        emit textChanged();
}

void LongTextBox::setCursorPosition(qsizetype position)
{
    // Out-of-range positions, negative ones included, are pulled to the text's start or end.
    position = std::clamp<qsizetype>(position, 0, text_.size());
    // Never between the two halves of a line break or of a surrogate pair.
    if (position > 0 && position < text_.size()
        && ((text_.at(position - 1) == u'\r' && text_.at(position) == u'\n')
            || (text_.at(position - 1).isHighSurrogate() && text_.at(position).isLowSurrogate())))
        --position;
    // Keep leaves nothing selected.
    MoveCursor({position, false}, Move::Keep);
}

QString LongTextBox::selectedText() const
{
    // SelectionStart is never after SelectionEnd, so the length is never negative; with no
    // selection the result is empty.
    return text_.sliced(SelectionStart(), SelectionEnd() - SelectionStart());
}

void LongTextBox::selectAll()
{
    // The anchor goes to the start and the caret to the end.
    Select(0, text_.size());
    PublishSelection();
}

// Each step puts the caret after what it restores, with nothing selected.
void LongTextBox::undo()
{
    // Applying swaps the edit's inserted text back for its removed text at the same position;
    // Apply records nothing, so the history itself keeps track of undoing and redoing.
    if (const auto edit = history_.Undo())
        Apply(edit->position, edit->inserted, edit->removed, edit->position + edit->removed.size());
}

void LongTextBox::redo()
{
    // The mirror of undo: the removed text is swapped out again for the inserted text.
    if (const auto edit = history_.Redo())
        Apply(edit->position, edit->removed, edit->inserted, edit->position + edit->inserted.size());
}

void LongTextBox::cut()
{
    if (!HasSelection())
        return;
    // Copied before it is removed, since selectedText reads the selection that RemoveSelection
    // clears.
    copy();
    RemoveSelection();
}

void LongTextBox::copy() const
{
    if (HasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

void LongTextBox::paste()
{
    InsertPasted(QGuiApplication::clipboard()->text());
}

bool LongTextBox::event(QEvent *event)
{
    // Accepting the override makes the key come to keyPressEvent instead of firing a window
    // shortcut with the same key.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool editing = TypesText(key) || IsBackspace(key) || IsRedo(key)
                             || std::any_of(std::begin(EditingKeys), std::end(EditingKeys),
                                            [key](QKeySequence::StandardKey k) { return key->matches(k); });
        if (editing) {
            key->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void LongTextBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        // Measured first, because wrapping reads the widths the new font gives; the constructor's
        // setFont comes through here too.
        MeasureFont();
        Rewrap();
    }
    QAbstractScrollArea::changeEvent(event);
}

void LongTextBox::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Only a new width wraps again; a new height only changes how many lines a page holds, and so
    // the scroll bar's range and page step.
    if (WrapWidth() != lines_.Width())
        Rewrap();
    else
        UpdateScrollBar();
}

void LongTextBox::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.setFont(font());
    // Starts at the line the scroll bar names and stops at the first line whose top is below the
    // viewport.
    for (qsizetype line = verticalScrollBar()->value(); line < lines_.Count() && LineTop(line) < viewport()->height(); ++line)
        PaintLine(painter, line, LineTop(line));
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    // A negative preeditCursor_ means the input method asked to hide the caret while it composes.
    if (hasFocus() && caretShown_ && preeditCursor_ >= 0)
        painter.fillRect(CursorRect(), palette().color(group, QPalette::Text));
    // The drop caret shows during a drag over the box, whether or not it has focus.
    if (dropCaret_ >= 0)
        painter.fillRect(CaretRect(dropCaret_, false), palette().color(group, QPalette::Text));
}

// A line is drawn in runs that end where the selection starts or ends, at tabs, which reach to
// the next tab stop, and at the caret while an input method composes there.
void LongTextBox::PaintLine(QPainter &painter, qsizetype line, qreal top) const
{
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    const qsizetype selectionStart = SelectionStart();
    const qsizetype selectionEnd = SelectionEnd();
    const qsizetype start = lines_.At(line).start;
    const qsizetype end = lines_.At(line).End();
    // A composition is drawn only on the line that shows the caret.
    const bool composing = !preedit_.isEmpty() && line == lines_.LineOf(cursor_, atLineEnd_);
    const qreal right = viewport()->width();
    const auto draw = [&](const QString &shown, qreal x, qreal width, bool selected) {
        if (selected)
            painter.fillRect(QRectF(x, top, width, lineHeight_), palette().brush(group, QPalette::Highlight));
        painter.setPen(palette().color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(QPointF(x, top + ascent_), shown);
    };
    qreal x = 0;
    QString run;
    qreal runX = 0;
    bool runSelected = false;
    // Draws the characters gathered since runX up to the current x, then starts an empty run at x.
    const auto flush = [&] {
        if (!run.isEmpty())
            draw(run, Margin + runX, x - runX, runSelected);
        run.clear();
        runX = x;
    };
    // The loop reaches one past the last character so that a composition at the line's end is
    // drawn; it stops once x passes the right edge.
    for (qsizetype at = start; at <= end && Margin + x < right;) {
        if (composing && at == cursor_) {
            flush();
            // The composed text is not in the text, so it is measured with the font rather than
            // with widths_.
            const qreal width = QFontMetricsF(font()).horizontalAdvance(preedit_);
            QFont underlined = font();
            underlined.setUnderline(true);
            painter.setFont(underlined);
            draw(preedit_, Margin + x, width, false);
            painter.setFont(font());
            x += width;
            // The next run starts after the composed text, which takes room on the line but not in
            // the text.
            runX = x;
        }
        if (at == end)
            break;
        const bool selected = at >= selectionStart && at < selectionEnd;
        // A tab always ends the run, since it is not drawn as a glyph but as a gap.
        if (selected != runSelected || text_.at(at) == u'\t') {
            flush();
            runSelected = selected;
        }
        // The x so far goes in because a tab's width depends on where it starts.
        const qreal width = widths_.WidthAt(text_, at, x);
        if (text_.at(at) == u'\t') {
            // A tab draws nothing; only its highlight shows when it is selected.
            if (selected)
                painter.fillRect(QRectF(Margin + x, top, width, lineHeight_), palette().brush(group, QPalette::Highlight));
            x += width;
            runX = x;
            ++at;
            continue;
        }
        // Both halves of a surrogate pair go into the run together, so drawText never gets half a
        // character.
        const qsizetype units = text_.at(at).isHighSurrogate() && at + 1 < end ? 2 : 1;
        run += QStringView(text_).sliced(at, units);
        x += width;
        at += units;
    }
    flush();
    // A selected line break shows as a little selected space after its line.
    if (selectionStart <= end && selectionEnd > end && !lines_.IsWrapped(line) && line + 1 < lines_.Count())
        painter.fillRect(QRectF(Margin + x, top, lineHeight_ / 3, lineHeight_), palette().brush(group, QPalette::Highlight));
}

void LongTextBox::keyPressEvent(QKeyEvent *event)
{
    // Any key ends a word or paragraph selection made with the mouse, so a later extension goes by
    // characters.
    unit_ = Unit::Character;
    // Moves are tried before edits; a key that neither handles goes on to the scroll area.
    if (HandleMove(event) || HandleEdit(event))
        event->accept();
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void LongTextBox::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    const Place place = PlaceAt(point);
    // On platforms with a selection clipboard, the middle button puts the caret at the pointer,
    // with nothing selected, and inserts what is selected anywhere.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        MoveCursor(place, Move::Keep);
        InsertPasted(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // A press ends a composition before the caret moves away from it.
    CommitPreedit();
    selecting_ = true;
    // A third press within the double-click interval, near the double click, selects the whole
    // paragraph.
    if (tripleClick_.isActive() && (point - tripleClickPoint_).manhattanLength() < QApplication::startDragDistance()) {
        tripleClick_.stop();
        unit_ = Unit::Paragraph;
        // Kept so that dragging on extends by paragraphs and keeps this one whole.
        firstSelected_ = ParagraphAt(text_, place.position);
        Select(firstSelected_.first, firstSelected_.second);
    } else if (event->modifiers() & Qt::ShiftModifier) {
        // Shift extends by the unit of the last selection, so Shift+click after a double click
        // grows it by words.
        ExtendSelection(place, point.x());
    } else if (OnSelectedText(point)) {
        // Pressed on the selection, the mouse may drag it away; let go, it places the caret.
        mightDrag_ = true;
        pressPoint_ = point;
    } else {
        unit_ = Unit::Character;
        MoveCursor(place, Move::Keep);
    }
}

void LongTextBox::mouseMoveEvent(QMouseEvent *event)
{
    // Without the left button nothing drags or selects, and scrolling by itself stops.
    if (!(event->buttons() & Qt::LeftButton)) {
        dragScroll_.stop();
        return;
    }
    dragPoint_ = event->position().toPoint();
    if (mightDrag_) {
        // A drag starts only past the platform's drag distance, so a still click on the selection
        // places the caret on release.
        if ((dragPoint_ - pressPoint_).manhattanLength() > QApplication::startDragDistance())
            StartDrag();
        return;
    }
    if (!selecting_)
        return;
    // Held past the top or the bottom, the selection scrolls on by itself until the pointer
    // comes back or the button is let go.
    if (dragPoint_.y() >= 0 && dragPoint_.y() < viewport()->height()) {
        dragScroll_.stop();
        ExtendSelection(PlaceAt(dragPoint_), dragPoint_.x());
    } else if (!dragScroll_.isActive()) {
        // The first step is taken at once, then the timer repeats it until the pointer returns or
        // the button is let go.
        DragScroll();
        dragScroll_.start(DragScrollInterval, this);
    }
}

void LongTextBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A press on the selection that never became a drag places the caret where the button was let
    // go.
    if (mightDrag_) {
        mightDrag_ = false;
        unit_ = Unit::Character;
        MoveCursor(PlaceAt(event->position().toPoint()), Move::Keep);
    }
    selecting_ = false;
    dragScroll_.stop();
    // The selection is published once, when the mouse lets go, not on every move.
    PublishSelection();
}

// The farther past the edge the pointer is held, the more lines each step scrolls.
void LongTextBox::DragScroll()
{
    const int height = viewport()->height();
    // How far past the edge the pointer is: negative above, positive below, and 1 on the first row
    // below.
    const int beyond = dragPoint_.y() < 0 ? dragPoint_.y() : dragPoint_.y() - height + 1;
    const int lines = beyond / int(lineHeight_) + (beyond < 0 ? -1 : 1);
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->value() + lines);
    // The selection extends to the pointer pulled back inside the viewport, on the line now shown
    // at that edge.
    const QPoint inside(dragPoint_.x(), std::clamp(dragPoint_.y(), 0, height - 1));
    ExtendSelection(PlaceAt(inside), inside.x());
}

void LongTextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    const Place place = PlaceAt(point);
    unit_ = Unit::Word;
    firstSelected_ = WordAt(text_, place.position);
    // Where WordAt finds no word, the double click only places the caret.
    if (firstSelected_.first == firstSelected_.second)
        MoveCursor(place, Move::Keep);
    else
        Select(firstSelected_.first, firstSelected_.second);
    selecting_ = true;
    mightDrag_ = false;
    tripleClickPoint_ = point;
    // Opens the window in which a third press selects a paragraph; timerEvent closes it.
    tripleClick_.start(QApplication::doubleClickInterval(), this);
}

void LongTextBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    // The shortcuts only show in the menu, as the keys themselves come through keyPressEvent.
    const auto add = [&](const QString &caption, QKeySequence::StandardKey key, bool enabled, auto slot) {
        QAction *action = menu.addAction(caption);
        action->setShortcut(key);
        action->setEnabled(enabled);
        // The actions belong to the menu, which lives only while exec runs, so their connections
        // go with it.
        connect(action, &QAction::triggered, this, slot);
    };
    const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
    add(tr("&Undo"), QKeySequence::Undo, history_.CanUndo(), &LongTextBox::undo);
    add(tr("&Redo"), QKeySequence::Redo, history_.CanRedo(), &LongTextBox::redo);
    menu.addSeparator();
    add(tr("Cu&t"), QKeySequence::Cut, HasSelection(), &LongTextBox::cut);
    add(tr("&Copy"), QKeySequence::Copy, HasSelection(), &LongTextBox::copy);
    add(tr("&Paste"), QKeySequence::Paste, clip && clip->hasText(), &LongTextBox::paste);
    add(tr("&Delete"), QKeySequence::Delete, HasSelection(), [this] { RemoveSelection(); });
    menu.addSeparator();
    add(tr("Select &All"), QKeySequence::SelectAll, !text_.isEmpty(), &LongTextBox::selectAll);
    // Blocks until the menu closes; the chosen action runs before then.
    menu.exec(event->globalPos());
}

void LongTextBox::dragEnterEvent(QDragEnterEvent *event)
{
    // Entering is handled as a first move, so the drop caret shows at once.
    dragMoveEvent(event);
}

// Text that could be dropped shows a caret where it would go.
void LongTextBox::dragMoveEvent(QDragMoveEvent *event)
{
    // Ignored, the drag shows that it cannot drop here.
    if (!event->mimeData()->hasText())
        return;
    event->acceptProposedAction();
    // The caret goes where the text would go, with nothing selected.
    dropCaret_ = PlaceAt(event->position().toPoint()).position;
    viewport()->update();
}

void LongTextBox::dragLeaveEvent(QDragLeaveEvent *)
{
    dropCaret_ = -1;
    viewport()->update();
}

// Text dragged from elsewhere goes in where it is dropped, as it is; the box's own selection
// moves there, or is copied with Ctrl held. Either is one step to undo.
void LongTextBox::dropEvent(QDropEvent *event)
{
    dropCaret_ = -1;
    viewport()->update();
    if (!event->mimeData()->hasText())
        return;
    const QString dropped = event->mimeData()->text();
    const qsizetype position = PlaceAt(event->position().toPoint()).position;
    // Only a move of the box's own selection, still selected and unchanged, moves text within the
    // box; anything else inserts what was dropped.
    const bool moving = event->source() == this && event->dropAction() == Qt::MoveAction && HasSelection()
                        && dropped == selectedText();
    event->acceptProposedAction();
    if (moving) {
        // Tells StartDrag, still waiting in exec, that the text already moved here and must not be
        // removed.
        droppedHere_ = true;
        MoveSelectionTo(position);
    } else {
        MoveCursor({position, false}, Move::Keep);
        InsertPasted(dropped);
    }
    // A drop brings the keyboard to the box, where the caret now stands.
    setFocus(Qt::MouseFocusReason);
}

void LongTextBox::StartDrag()
{
    mightDrag_ = false;
    selecting_ = false;
    auto *data = new QMimeData;
    data->setText(selectedText());
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    // Cleared before exec, since dropEvent may set it while the drag runs.
    droppedHere_ = false;
    // Dropped elsewhere, the text moved out of this box, unless the box went with its window.
    const QPointer<LongTextBox> alive(this);
    // exec runs its own event loop until the drag ends, so this box may take the drop, and may
    // even be deleted, before it returns.
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    // Nothing is removed when the text went into this box, was copied, or the selection is gone.
    if (alive && action == Qt::MoveAction && !droppedHere_ && HasSelection())
        RemoveSelection();
}

// A click ends the composition: the input method commits it, or it is dropped.
void LongTextBox::CommitPreedit()
{
    if (preedit_.isEmpty())
        return;
    // The input method sends what it commits through inputMethodEvent; whatever is still composing
    // is then dropped here.
    QGuiApplication::inputMethod()->commit();
    preedit_.clear();
    preeditCursor_ = 0;
    viewport()->update();
}

void LongTextBox::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // A focused box shows its caret at once and blinks.
    RestartBlink();
}

void LongTextBox::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // Without focus the caret stays hidden, as paintEvent checks focus.
    blink_.stop();
    dragScroll_.stop();
    viewport()->update();
}

void LongTextBox::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == blink_.timerId()) {
        caretShown_ = !caretShown_;
        // Only the caret's rectangle is painted again.
        viewport()->update(CursorRect().toAlignedRect());
    } else if (event->timerId() == dragScroll_.timerId()) {
        DragScroll();
    } else if (event->timerId() == tripleClick_.timerId()) {
        // The triple-click window has passed.
        tripleClick_.stop();
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

// Committed text replaces the selection, or what the input method names around the caret; the
// text still being composed shows at the caret until then.
void LongTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    qsizetype from = SelectionStart();
    qsizetype to = SelectionEnd();
    // The input method's replacement is relative to the caret and is used only when nothing is
    // selected; with the caret at 10, a start of -2 and a length of 2 replace positions 8 to 10.
    if (event->replacementLength() > 0 && !HasSelection()) {
        from = std::clamp<qsizetype>(cursor_ + event->replacementStart(), 0, text_.size());
        to = std::clamp<qsizetype>(from + event->replacementLength(), 0, text_.size());
    }
    if (!event->commitString().isEmpty() || from != to)
        Replace(from, to, WithCrLf(event->commitString()), Kind::Other);
    preedit_ = event->preeditString();
    // The caret shows at the end of the composed text unless the input method places it.
    preeditCursor_ = preedit_.size();
    for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            // A cursor attribute of length 0 hides the caret, kept as -1.
            preeditCursor_ = attribute.length > 0 ? attribute.start : -1;
        } else if (attribute.type == QInputMethodEvent::Selection) {
            // The selection attribute counts from the start of the caret's display line, as
            // ImCursorPosition does.
            const qsizetype lineStart = lines_.At(lines_.LineOf(cursor_, atLineEnd_)).start;
            const qsizetype start = std::clamp<qsizetype>(lineStart + attribute.start, 0, text_.size());
            Select(start, std::clamp<qsizetype>(start + attribute.length, 0, text_.size()));
        }
    }
    // Without a composition the caret shows at its own place.
    if (preedit_.isEmpty())
        preeditCursor_ = 0;
    viewport()->update();
    updateMicroFocus();
    event->accept();
}

QVariant LongTextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The caret's display line is the surrounding text that input methods see, and positions are
    // given relative to its start.
    const LineIndex::Line &line = lines_.At(lines_.LineOf(cursor_, atLineEnd_));
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImHints:
        return int(Qt::ImhMultiLine);
    case Qt::ImCursorRectangle:
        // Given in the box's coordinates, where the viewport is offset by the frame.
        return CursorRect().translated(viewport()->pos());
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return int(cursor_ - line.start);
    case Qt::ImAbsolutePosition:
        return cursor_;
    case Qt::ImTextBeforeCursor:
        return text_.sliced(line.start, cursor_ - line.start);
    case Qt::ImTextAfterCursor:
        return text_.sliced(cursor_, line.End() - cursor_);
    case Qt::ImAnchorPosition:
        // An anchor on another line is pulled to this line's start or end.
        return int(std::clamp(anchor_, line.start, line.End()) - line.start);
    case Qt::ImSurroundingText:
        return text_.sliced(line.start, line.length);
    case Qt::ImCurrentSelection:
        return selectedText();
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void LongTextBox::scrollContentsBy(int, int)
{
    // The scroll bar counts lines, not pixels: draw again from the new first line.
    viewport()->update();
    // Input methods are told the caret moved on screen.
    updateMicroFocus(Qt::ImCursorRectangle);
}

void LongTextBox::MeasureFont()
{
    const QFontMetricsF metrics(font());
    // Rounded up, so every line is a whole number of pixels and lines never blur into each other.
    lineHeight_ = std::ceil(metrics.lineSpacing());
    ascent_ = metrics.ascent();
    widths_.SetMeasure(
        [metrics](QStringView character) {
            const QString shown = character.toString();
            // Only a single unit has a right bearing to ask for; a surrogate pair gets none.
            const qreal rightBearing = character.size() == 1 ? metrics.rightBearing(character.front()) : 0;
            // The second value is how far the glyph reaches past its advance, from a negative
            // right bearing, and zero otherwise.
            return CharWidths::Metrics{float(metrics.horizontalAdvance(shown)), float(std::max<qreal>(0, -rightBearing))};
        },
        TabStop);
}

qreal LongTextBox::WrapWidth() const
{
    // A viewport 100 wide wraps at 92; at least 1 keeps wrapping defined in a box too narrow for
    // its margins.
    return std::max<qreal>(1, viewport()->width() - 2 * Margin);
}

// Scrolled to the top, the lines start below the margin; scrolled down, the first line shown
// starts at the top edge.
qreal LongTextBox::LineTop(qsizetype line) const
{
    const int first = verticalScrollBar()->value();
    return (line - first) * lineHeight_ + (first == 0 ? Margin : 0);
}

qsizetype LongTextBox::LineAtY(qreal y) const
{
    const int first = verticalScrollBar()->value();
    const qsizetype line = first + qsizetype(std::floor((y - (first == 0 ? Margin : 0)) / lineHeight_));
    return std::clamp<qsizetype>(line, 0, lines_.Count() - 1);
}

// The lines shown whole from `first` on.
int LongTextBox::LinesShown(int first) const
{
    return std::max(1, int((viewport()->height() - (first == 0 ? Margin : 0)) / lineHeight_));
}

// The whole text, at the box's width.
void LongTextBox::Rewrap()
{
    try {
        // Rebuilding needs memory for every line of the text.
        lines_.Rebuild(text_, WrapWidth());
    } catch (const std::bad_alloc &) {
        // CollapseLines updates the scroll bar and repaints before it rethrows, since the lines
        // after the try are then skipped.
        CollapseLines();
    }
    UpdateScrollBar();
    viewport()->update();
}

// After `removed` characters at `position` became `inserted` ones.
void LongTextBox::Rewrap(qsizetype position, qsizetype removed, qsizetype inserted)
{
    try {
        // Only the lines near the edit are wrapped again; on bad_alloc it goes as in Rewrap.
        lines_.Update(text_, position, removed, inserted);
    } catch (const std::bad_alloc &) {
        CollapseLines();
    }
    UpdateScrollBar();
    viewport()->update();
}

// No memory for the lines: the whole text on one line keeps every position valid, and the
// failure goes on to the caller.
void LongTextBox::CollapseLines()
{
    lines_.Collapse(text_.size());
    UpdateScrollBar();
    viewport()->update();
    // Rethrows the exception being handled, so this may only be called from inside a catch block.
    throw;
}

void LongTextBox::UpdateScrollBar()
{
    QScrollBar *bar = verticalScrollBar();
    // Scrolled to the end, the last line stands above the bottom margin.
    const int last = std::max(1, int((viewport()->height() - 2 * Margin - 1) / lineHeight_));
    bar->setSingleStep(1);
    bar->setPageStep(last);
    // With 100 lines and 11 per page the bar reaches 89; counts beyond INT_MAX are cut, as the bar
    // holds an int.
    bar->setRange(0, std::max<int>(0, int(std::min<qsizetype>(lines_.Count(), INT_MAX)) - last));
}

qreal LongTextBox::XOf(qsizetype position, qsizetype line) const
{
    // LineIndex measures from the line's left edge, so the margin is added here.
    return Margin + lines_.XOf(text_, line, position);
}

LineIndex::Place LongTextBox::PlaceAt(QPoint point) const
{
    // And taken off the pointer's x here, before LineIndex finds the nearest place.
    return lines_.PlaceAtX(text_, LineAtY(point.y()), point.x() - Margin);
}

// On the characters of the selection, not beside a line's end.
bool LongTextBox::OnSelectedText(QPoint point) const
{
    if (!HasSelection())
        return false;
    const qsizetype line = LineAtY(point.y());
    const qsizetype position = lines_.PlaceAtX(text_, line, point.x() - Margin).position;
    // The selection's end counts, and points right of a line's end do not, so a click there places
    // the caret rather than starting a drag.
    return position >= SelectionStart() && position <= SelectionEnd() && point.x() <= XOf(lines_.At(line).End(), line);
}

QRectF LongTextBox::CursorRect() const
{
    QRectF rect = CaretRect(cursor_, atLineEnd_);
    if (!preedit_.isEmpty())
        rect.translate(QFontMetricsF(font()).horizontalAdvance(preedit_.left(std::max<qsizetype>(0, preeditCursor_))), 0);
    // A blank hanging past the edge could put the caret outside the viewport; it is kept on the
    // last column.
    rect.moveLeft(std::min(rect.left(), viewport()->width() - 1.0));
    return rect;
}

QRectF LongTextBox::CaretRect(qsizetype position, bool atLineEnd) const
{
    const qsizetype line = lines_.LineOf(position, atLineEnd);
    // One pixel wide and a line high.
    return QRectF(std::min(XOf(position, line), viewport()->width() - 1.0), LineTop(line), 1, lineHeight_);
}

QRectF LongTextBox::CharacterRect(qsizetype position) const
{
    const qsizetype line = lines_.LineOf(position);
    const qreal x = XOf(position, line);
    // At the end of a line there is no character to measure, so the rectangle is empty.
    const qreal width = position < lines_.At(line).End() ? widths_.WidthAt(text_, position, x - Margin) : 0;
    return QRectF(x, LineTop(line), width, lineHeight_);
}

// The display line around a position, with the line break that ends it.
std::pair<qsizetype, qsizetype> LongTextBox::LineAround(qsizetype position) const
{
    const qsizetype line = lines_.LineOf(position);
    // Up to the next line's start, so a line break that ends the line is included; the last line
    // reaches the text's end.
    return {lines_.At(line).start, line + 1 < lines_.Count() ? lines_.At(line + 1).start : text_.size()};
}

void LongTextBox::ShowRange(qsizetype from, qsizetype to)
{
    // The end is shown first and the start last, so where both cannot show, the start stays in
    // view.
    EnsureLineVisible(lines_.LineOf(to));
    EnsureLineVisible(lines_.LineOf(from));
}

void LongTextBox::MoveCursor(Place place, Move move)
{
    // Keep puts the anchor on the caret, leaving nothing selected; Extend leaves the anchor where
    // it was.
    Select(move == Move::Keep ? place.position : anchor_, place.position, place.atLineEnd);
}

void LongTextBox::Select(qsizetype anchor, qsizetype cursor, bool atLineEnd)
{
    const qsizetype oldCursor = cursor_;
    const qsizetype oldAnchor = anchor_;
    anchor_ = anchor;
    cursor_ = cursor;
    atLineEnd_ = atLineEnd;
    // Reset so that the next Up or Down measures its column from the new caret; MoveVertically
    // sets it again after calling this.
    preferredX_ = -1;
    EnsureCursorVisible();
    RestartBlink();
    // Last, once the caret and scroll position are both settled.
    CaretMoved(oldCursor, oldAnchor);
}

// Input methods and magnifiers follow the caret; assistive tools hear where it went and what is
// selected.
void LongTextBox::CaretMoved(qsizetype oldCursor, qsizetype oldAnchor)
{
    // A call that moved nothing tells no one.
    if (cursor_ == oldCursor && anchor_ == oldAnchor)
        return;
    updateMicroFocus();
    if (!QAccessible::isActive())
        return;
    // A selection event goes out also when a selection was just cleared, so tools hear that it is
    // gone.
    if (HasSelection() || oldCursor != oldAnchor) {
        QAccessibleTextSelectionEvent event(this, int(SelectionStart()), int(SelectionEnd()));
        event.setCursorPosition(int(cursor_));
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextCursorEvent event(this, int(cursor_));
        QAccessible::updateAccessibility(&event);
    }
}

// Up and Down keep to the column where they started. Beyond the first or the last line they do
// nothing, but extending the selection there reaches the start or the end of the text.
void LongTextBox::MoveVertically(qsizetype lines, Move move)
{
    const qsizetype line = lines_.LineOf(cursor_, atLineEnd_);
    const qsizetype target = std::clamp<qsizetype>(line + lines, 0, lines_.Count() - 1);
    if (target == line) {
        // Extending up from the first line reaches the text's start, and down from the last its
        // end; a page move there does nothing.
        if (move == Move::Extend && std::abs(lines) == 1)
            MoveCursor({lines > 0 ? text_.size() : 0, false}, move);
        return;
    }
    // The first Up or Down measures the caret's column; later ones reuse it, so the caret comes
    // back to it past short lines.
    const qreal x = preferredX_ >= 0 ? preferredX_ : lines_.XOf(text_, line, cursor_);
    MoveCursor(lines_.PlaceAtX(text_, target, x), move);
    // Set after moving, since Select clears it.
    preferredX_ = x;
}

void LongTextBox::ExtendSelection(Place place, qreal x)
{
    switch (unit_) {
    case Unit::Character:
        MoveCursor(place, Move::Extend);
        break;
    case Unit::Word:
        ExtendByWord(place.position, x);
        break;
    case Unit::Paragraph:
        ExtendByParagraph(place.position);
        break;
    }
}

// Past the word first selected, the selection reaches the start or the end of the word under the
// pointer, whichever is nearer, and keeps the first word whole.
void LongTextBox::ExtendByWord(qsizetype position, qreal x)
{
    // Inside the first word the selection stays that word.
    if (position >= firstSelected_.first && position <= firstSelected_.second)
        return;
    const auto [start, end] = WordAt(text_, position);
    const qsizetype line = lines_.LineOf(start);
    // A word that spans two display lines is not taken, because its edges cannot be compared by x.
    if (start == end || lines_.LineOf(end) != line)
        return;
    const qreal startX = XOf(start, line);
    const qreal endX = XOf(end, line);
    // The pointer must be over the word itself, not beside it.
    if (x < startX || x > endX)
        return;
    const qsizetype anchor = position < firstSelected_.first ? firstSelected_.second : firstSelected_.first;
    // With the word from x 100 to 160 and the pointer at 120, the selection reaches the word's
    // start.
    Select(anchor, x - startX < endX - x ? start : end);
}

void LongTextBox::ExtendByParagraph(qsizetype position)
{
    if (position >= firstSelected_.first && position <= firstSelected_.second)
        return;
    const auto [start, end] = ParagraphAt(text_, position);
    // Before the first paragraph the selection runs back from its end to this one's start; after
    // it, forward from its start to this one's end.
    if (position < firstSelected_.first)
        Select(firstSelected_.second, start);
    else
        Select(firstSelected_.first, end);
}

bool LongTextBox::HandleMove(const QKeyEvent *event)
{
    Move move = Move::Keep;
    // Tells which of the two sequences matched, moving or extending the selection, through move.
    const auto is = [&](QKeySequence::StandardKey keep, QKeySequence::StandardKey extend) {
        if (event->matches(keep)) {
            move = Move::Keep;
            return true;
        }
        if (event->matches(extend)) {
            move = Move::Extend;
            return true;
        }
        return false;
    };
    // The caret's line is taken before any move, for Home and End.
    const qsizetype line = lines_.LineOf(cursor_, atLineEnd_);
    // With a selection, Right without Shift goes to the selection's end rather than one past the
    // caret; Left, below, goes to its start.
    if (is(QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar))
        MoveCursor({HasSelection() && move == Move::Keep ? SelectionEnd() : NextCharacter(text_, cursor_), false}, move);
    else if (is(QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar))
        MoveCursor({HasSelection() && move == Move::Keep ? SelectionStart() : PreviousCharacter(text_, cursor_), false},
                   move);
    else if (is(QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord))
        MoveCursor({NextWord(text_, cursor_), false}, move);
    else if (is(QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord))
        MoveCursor({PreviousWord(text_, cursor_), false}, move);
    else if (is(QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine))
        MoveVertically(1, move);
    else if (is(QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine))
        MoveVertically(-1, move);
    else if (is(QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage))
        MoveVertically(LinesShown(verticalScrollBar()->value()), move);
    else if (is(QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage))
        MoveVertically(-LinesShown(verticalScrollBar()->value()), move);
    else if (is(QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine))
        MoveCursor({lines_.At(line).start, false}, move);
    else if (is(QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine))
        MoveCursor(lines_.EndOf(text_, line), move);
    else if (is(QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument))
        MoveCursor({0, false}, move);
    else if (is(QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument))
        MoveCursor({text_.size(), false}, move);
    else
        return false;
    // Only a move that extends the selection publishes it.
    if (move == Move::Extend)
        PublishSelection();
    return true;
}

bool LongTextBox::HandleEdit(const QKeyEvent *event)
{
    if (event->matches(QKeySequence::Undo))
        undo();
    else if (IsRedo(event))
        redo();
    else if (event->matches(QKeySequence::Cut))
        cut();
    else if (event->matches(QKeySequence::Copy))
        copy();
    else if (event->matches(QKeySequence::Paste))
        paste();
    else if (event->matches(QKeySequence::SelectAll))
        selectAll();
    else if (HasSelection() && (event->matches(QKeySequence::Delete) || IsBackspace(event)
                                || event->matches(QKeySequence::DeleteEndOfWord)
                                || event->matches(QKeySequence::DeleteStartOfWord)))
        RemoveSelection();
    else if (event->matches(QKeySequence::Delete))
        Remove(cursor_, NextCharacter(text_, cursor_), Kind::Removing);
    else if (IsBackspace(event))
        Remove(PreviousCodePoint(text_, cursor_), cursor_, Kind::Removing);
    else if (event->matches(QKeySequence::DeleteEndOfWord))
        Remove(cursor_, NextWord(text_, cursor_), Kind::Other);
    else if (event->matches(QKeySequence::DeleteStartOfWord))
        Remove(PreviousWord(text_, cursor_), cursor_, Kind::Other);
    else if (event->matches(QKeySequence::DeleteEndOfLine))
        Remove(anchor_, ParagraphEnd(text_, cursor_), Kind::Other);
    else if (event->matches(QKeySequence::InsertParagraphSeparator) || event->matches(QKeySequence::InsertLineSeparator))
        Replace(SelectionStart(), SelectionEnd(), QStringLiteral("\r\n"), Kind::Other);
    else if (TypesText(event))
        InsertTyped(event->text());
    else
        return false;
    return true;
}

void LongTextBox::Replace(qsizetype from, qsizetype to, const QString &inserted, Kind kind)
{
    // An empty edit leaves the text, history and caret as they are.
    if (from == to && inserted.isEmpty())
        return;
    // The removed text is kept so that undo can put it back.
    EditHistory::Edit edit{from, text_.sliced(from, to - from), inserted};
    history_.Record(edit, kind);
    // The caret goes after the inserted text, with nothing selected.
    Apply(edit.position, edit.removed, edit.inserted, from + inserted.size());
}

void LongTextBox::Apply(qsizetype position, const QString &removed, const QString &inserted, qsizetype caret)
{
    const qsizetype oldCursor = cursor_;
    const qsizetype oldAnchor = anchor_;
    // Replaces removed.size() units at position.
    text_.replace(position, removed.size(), inserted);
    cursor_ = anchor_ = caret;
    atLineEnd_ = false;
    preferredX_ = -1;
    unit_ = Unit::Character;
    // The lines are wrapped before the caret is scrolled into view, since the caret's line depends
    // on them.
    Rewrap(position, removed.size(), inserted.size());
    EnsureCursorVisible();
    RestartBlink();
    // The old and new strings are only needed while a tool listens.
    if (QAccessible::isActive())
        AnnounceEdit(position, removed, inserted);
    // After the edit is announced, so tools hear the text first and the caret second.
    CaretMoved(oldCursor, oldAnchor);
    emit textChanged();
}

void LongTextBox::AnnounceEdit(qsizetype position, const QString &removed, const QString &inserted)
{
    // An insertion, a removal or a replacement, as an edit with empty removed or inserted text
    // stands for the first two.
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(this, int(position), inserted);
        QAccessible::updateAccessibility(&event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, int(position), removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(this, int(position), removed, inserted);
        QAccessible::updateAccessibility(&event);
    }
}

void LongTextBox::InsertTyped(const QString &typed)
{
    // Typing over a selection records a different kind of edit from plain typing.
    Replace(SelectionStart(), SelectionEnd(), typed, HasSelection() ? Kind::Other : Kind::Typing);
}

void LongTextBox::ReplaceTyped(qsizetype from, qsizetype to, const QString &typed)
{
    // Breaks become CR LF here, as in committed input-method text.
    Replace(from, to, WithCrLf(typed), Kind::Other);
}

// Pasted and dropped text goes in as it is, every line break as it was copied.
void LongTextBox::InsertPasted(const QString &pasted)
{
    // Empty text would only clear the selection, so it changes nothing.
    if (!pasted.isEmpty())
        Replace(SelectionStart(), SelectionEnd(), pasted, Kind::Other);
}

void LongTextBox::RemoveSelection(Kind kind)
{
    Remove(SelectionStart(), SelectionEnd(), kind);
}

void LongTextBox::Remove(qsizetype from, qsizetype to, Kind kind)
{
    // The ends may come in either order, as DeleteEndOfLine can give its start after its end.
    Replace(std::min(from, to), std::max(from, to), QString(), kind);
}

// The selection and the text up to `position` trade places, in one step.
void LongTextBox::MoveSelectionTo(qsizetype position)
{
    const qsizetype start = SelectionStart();
    const qsizetype end = SelectionEnd();
    // A drop inside the selection only places the caret there.
    if (position >= start && position <= end) {
        MoveCursor({position, false}, Move::Keep);
        return;
    }
    const QString moved = selectedText();
    if (position < start) {
        // With "abcdef", "de" selected and a drop at 1, positions 1 to 5 become "debc", giving
        // "adebcf" with the caret at 3, after the moved text.
        Replace(position, end, moved + text_.sliced(position, start - position), Kind::Other);
        MoveCursor({position + moved.size(), false}, Move::Keep);
    } else {
        // With "bc" selected and a drop at 6, positions 1 to 6 become "defbc", giving "adefbc"
        // with the caret at 6, after the moved text.
        Replace(start, position, text_.sliced(end, position - end) + moved, Kind::Other);
    }
}

void LongTextBox::EnsureCursorVisible()
{
    EnsureLineVisible(lines_.LineOf(cursor_, atLineEnd_));
}

void LongTextBox::EnsureLineVisible(qsizetype line)
{
    QScrollBar *bar = verticalScrollBar();
    // A line above the view becomes the first one shown.
    if (line < bar->value()) {
        bar->setValue(int(line));
    } else if (line >= bar->value() + LinesShown(bar->value())) {
        // The least scrolling that shows the line whole, at the bottom.
        const qsizetype first = line < LinesShown(0) ? 0 : std::max<qsizetype>(1, line - LinesShown(1) + 1);
        bar->setValue(int(std::min<qsizetype>(first, INT_MAX)));
    }
}

void LongTextBox::RestartBlink()
{
    // The caret shows at once after every move or edit, whatever the blink's phase was.
    caretShown_ = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    // It toggles twice per flash time; a flash time of 0 means no blinking, so the caret stays
    // shown.
    if (hasFocus() && flash > 0)
        blink_.start(flash / 2, this);
    else
        blink_.stop();
    viewport()->update();
}

// Where the platform has a selection clipboard, selected text goes there as in every text box.
void LongTextBox::PublishSelection() const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Set only while something is selected, so clearing the selection leaves the last one there.
    if (HasSelection() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}
