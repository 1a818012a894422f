#include "convert/LongTextBox.h"

#include "convert/AccessibleLongTextBox.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <new>

namespace {

constexpr qreal Margin = 3;
constexpr std::size_t MaxUndo = 1000;
constexpr int DragScrollInterval = 50;

bool IsBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || IsBreak(c);
}

// A tab is drawn as a space.
QChar Shown(QChar c)
{
    return c == u'\t' ? QChar(u' ') : c;
}

// Every line break the user types or pastes becomes CR LF.
QString WithCrLf(QStringView typed)
{
    QString out;
    out.reserve(typed.size());
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed[i];
        if (IsBreak(c) || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            if (c == u'\r' && i + 1 < typed.size() && typed[i + 1] == u'\n')
                ++i;
            out += u"\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

// The keys the box handles itself, so that no shortcut of the window takes them first.
const QKeySequence::StandardKey EditingKeys[] = {
    QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste,
    QKeySequence::SelectAll, QKeySequence::Delete, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
    QKeySequence::InsertParagraphSeparator, QKeySequence::InsertLineSeparator,
    QKeySequence::MoveToNextChar, QKeySequence::MoveToPreviousChar, QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord, QKeySequence::MoveToNextLine, QKeySequence::MoveToPreviousLine,
    QKeySequence::MoveToNextPage, QKeySequence::MoveToPreviousPage, QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine, QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument,
    QKeySequence::SelectNextChar, QKeySequence::SelectPreviousChar, QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord, QKeySequence::SelectNextLine, QKeySequence::SelectPreviousLine,
    QKeySequence::SelectNextPage, QKeySequence::SelectPreviousPage, QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine, QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
};

bool IsBackspace(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier);
}

// Text that a key types: printable characters, without Ctrl or Alt, which make a command or an
// access key of it.
bool TypesText(const QKeyEvent *event)
{
    const QString text = event->text();
    const Qt::KeyboardModifiers typing = Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier;
    if (text.isEmpty() || (event->modifiers() & ~typing))
        return false;
    const QChar c = text.front();
    return c.isPrint() || c.isSurrogate() || c == QChar::Nbsp;
}

} // namespace

LongTextBox::LongTextBox(QWidget *parent) : QAbstractScrollArea(parent)
{
    static const bool accessible = (QAccessible::installFactory(AccessibleLongTextBox::Create), true);
    Q_UNUSED(accessible);
    // Without kerning, a run of characters is exactly as wide as their widths added up, which is
    // what lets the box wrap and place the cursor without laying text out.
    QFont plain;
    plain.setKerning(false);
    setFont(plain);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    MeasureFont();
    Rewrap();
}

void LongTextBox::setText(const QString &text)
{
    const bool changed = text != text_;
    const qsizetype oldCursor = cursor_;
    const qsizetype oldAnchor = anchor_;
    // Shares the old text rather than copying it, and only for a listening tool.
    const QString old = changed && QAccessible::isActive() ? text_ : QString();
    text_ = text;
    cursor_ = anchor_ = 0;
    atLineEnd_ = false;
    preferredX_ = -1;
    undo_.clear();
    redo_.clear();
    historyLength_ = 0;
    Rewrap();
    verticalScrollBar()->setValue(0);
    RestartBlink();
    if (changed && QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, old, text_);
        event.setCursorPosition(0);
        QAccessible::updateAccessibility(&event);
    }
    CaretMoved(oldCursor, oldAnchor);
    if (changed)
        emit textChanged();
}

void LongTextBox::setCursorPosition(qsizetype position)
{
    position = std::clamp<qsizetype>(position, 0, text_.size());
    // Never between the two halves of a line break or of a surrogate pair.
    if (position > 0 && position < text_.size()
        && ((text_.at(position - 1) == u'\r' && text_.at(position) == u'\n')
            || (text_.at(position - 1).isHighSurrogate() && text_.at(position).isLowSurrogate())))
        --position;
    MoveCursor(position, Move::Keep);
}

QString LongTextBox::selectedText() const
{
    return text_.sliced(SelectionStart(), SelectionEnd() - SelectionStart());
}

void LongTextBox::selectAll()
{
    Select(0, text_.size());
    PublishSelection();
}

void LongTextBox::undo()
{
    if (undo_.empty())
        return;
    Edit edit = std::move(undo_.back());
    undo_.pop_back();
    Apply(edit.position, edit.inserted, edit.removed);
    edit.typing = false;
    redo_.push_back(std::move(edit));
}

void LongTextBox::redo()
{
    if (redo_.empty())
        return;
    Edit edit = std::move(redo_.back());
    redo_.pop_back();
    Apply(edit.position, edit.removed, edit.inserted);
    undo_.push_back(std::move(edit));
}

void LongTextBox::cut()
{
    if (!HasSelection())
        return;
    copy();
    Replace(SelectionStart(), SelectionEnd(), QString(), false);
}

void LongTextBox::copy() const
{
    if (HasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

void LongTextBox::paste()
{
    const QString pasted = QGuiApplication::clipboard()->text();
    if (!pasted.isEmpty())
        InsertTyped(pasted, false);
}

bool LongTextBox::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool editing = TypesText(key) || IsBackspace(key)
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
        MeasureFont();
        wrappedWidth_ = -1;
        Rewrap();
    }
    QAbstractScrollArea::changeEvent(event);
}

void LongTextBox::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (WrapWidth() != wrappedWidth_)
        Rewrap();
    else
        UpdateScrollBar();
}

void LongTextBox::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.setFont(font());
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    const qsizetype selectionStart = SelectionStart();
    const qsizetype selectionEnd = SelectionEnd();
    const qsizetype first = verticalScrollBar()->value();
    const qsizetype last = std::min<qsizetype>(std::ssize(lines_), first + VisibleLines() + 1);
    const qreal right = viewport()->width();
    for (qsizetype k = first; k < last; ++k) {
        const Line &line = lines_[k];
        const qreal top = Margin + (k - first) * lineHeight_;
        const qsizetype end = line.start + line.length;
        // Up to three runs: before, inside and after the selection.
        const qsizetype cuts[] = {line.start, std::clamp(selectionStart, line.start, end),
                                  std::clamp(selectionEnd, line.start, end), end};
        qreal x = Margin;
        for (int run = 0; run < 3 && x < right; ++run) {
            if (cuts[run] >= cuts[run + 1])
                continue;
            QString shown;
            qreal width = 0;
            for (qsizetype at = cuts[run]; at < cuts[run + 1] && x + width < right; at += Units(at)) {
                shown += Shown(text_.at(at));
                if (Units(at) == 2)
                    shown += text_.at(at + 1);
                width += Advance(at);
            }
            const bool selected = run == 1;
            if (selected)
                painter.fillRect(QRectF(x, top, width, lineHeight_), palette().brush(group, QPalette::Highlight));
            painter.setPen(palette().color(group, selected ? QPalette::HighlightedText : QPalette::Text));
            painter.drawText(QPointF(x, top + ascent_), shown);
            x += width;
        }
        // A selected line break shows as a little selected space after its line.
        if (selectionStart <= end && selectionEnd > end && !IsWrapped(k) && k + 1 < std::ssize(lines_))
            painter.fillRect(QRectF(x, top, lineHeight_ / 3, lineHeight_), palette().brush(group, QPalette::Highlight));
    }
    if (hasFocus() && caretShown_)
        painter.fillRect(CursorRect(), palette().color(group, QPalette::Text));
}

void LongTextBox::keyPressEvent(QKeyEvent *event)
{
    if (HandleMove(event) || HandleEdit(event))
        event->accept();
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void LongTextBox::mousePressEvent(QMouseEvent *event)
{
    bool atLineEnd = false;
    const qsizetype position = PositionAt(event->position().toPoint(), &atLineEnd);
    if (event->button() == Qt::LeftButton) {
        const bool extend = event->modifiers() & Qt::ShiftModifier;
        MoveCursor(position, extend ? Move::Extend : Move::Keep, atLineEnd);
        selecting_ = true;
    } else if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        MoveCursor(position, Move::Keep, atLineEnd);
        const QString pasted = QGuiApplication::clipboard()->text(QClipboard::Selection);
        if (!pasted.isEmpty())
            InsertTyped(pasted, false);
    }
}

void LongTextBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!selecting_ || !(event->buttons() & Qt::LeftButton)) {
        dragScroll_.stop();
        return;
    }
    dragPoint_ = event->position().toPoint();
    // Held past the top or the bottom, the selection scrolls on by itself until the pointer
    // comes back or the button is let go.
    if (dragPoint_.y() >= 0 && dragPoint_.y() < viewport()->height()) {
        dragScroll_.stop();
        bool atLineEnd = false;
        const qsizetype position = PositionAt(dragPoint_, &atLineEnd);
        MoveCursor(position, Move::Extend, atLineEnd);
    } else if (!dragScroll_.isActive()) {
        DragScroll();
        dragScroll_.start(DragScrollInterval, this);
    }
}

void LongTextBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && selecting_) {
        selecting_ = false;
        dragScroll_.stop();
        PublishSelection();
    }
}

// The farther past the edge the pointer is held, the more lines each step scrolls.
void LongTextBox::DragScroll()
{
    const int height = viewport()->height();
    const int beyond = dragPoint_.y() < 0 ? dragPoint_.y() : dragPoint_.y() - height + 1;
    const int lines = beyond / int(lineHeight_) + (beyond < 0 ? -1 : 1);
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->value() + lines);
    bool atLineEnd = false;
    const qsizetype position = PositionAt(QPoint(dragPoint_.x(), std::clamp(dragPoint_.y(), 0, height - 1)), &atLineEnd);
    MoveCursor(position, Move::Extend, atLineEnd);
}

void LongTextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    bool atLineEnd = false;
    qsizetype from = PositionAt(event->position().toPoint(), &atLineEnd);
    qsizetype to = from;
    while (from > 0 && !IsBlank(text_.at(from - 1)))
        --from;
    while (to < text_.size() && !IsBlank(text_.at(to)))
        ++to;
    Select(from, to);
    PublishSelection();
}

void LongTextBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    const auto add = [&](const QString &caption, QKeySequence::StandardKey key, bool enabled, auto slot) {
        QAction *action = menu.addAction(caption);
        action->setShortcut(key);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
    };
    const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
    add(tr("&Undo"), QKeySequence::Undo, !undo_.empty(), &LongTextBox::undo);
    add(tr("&Redo"), QKeySequence::Redo, !redo_.empty(), &LongTextBox::redo);
    menu.addSeparator();
    add(tr("Cu&t"), QKeySequence::Cut, HasSelection(), &LongTextBox::cut);
    add(tr("&Copy"), QKeySequence::Copy, HasSelection(), &LongTextBox::copy);
    add(tr("&Paste"), QKeySequence::Paste, clip && clip->hasText(), &LongTextBox::paste);
    add(tr("&Delete"), QKeySequence::Delete, HasSelection(),
        [this] { Replace(SelectionStart(), SelectionEnd(), QString(), false); });
    menu.addSeparator();
    add(tr("Select &All"), QKeySequence::SelectAll, !text_.isEmpty(), &LongTextBox::selectAll);
    menu.exec(event->globalPos());
}

void LongTextBox::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    RestartBlink();
}

void LongTextBox::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    blink_.stop();
    dragScroll_.stop();
    viewport()->update();
}

void LongTextBox::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == blink_.timerId()) {
        caretShown_ = !caretShown_;
        viewport()->update(CursorRect().toAlignedRect());
    } else if (event->timerId() == dragScroll_.timerId()) {
        DragScroll();
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

void LongTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    qsizetype from = SelectionStart();
    qsizetype to = SelectionEnd();
    if (event->replacementLength() > 0 && !HasSelection()) {
        from = std::clamp<qsizetype>(cursor_ + event->replacementStart(), 0, text_.size());
        to = std::clamp<qsizetype>(from + event->replacementLength(), 0, text_.size());
    }
    if (!event->commitString().isEmpty() || from != to)
        Replace(from, to, WithCrLf(event->commitString()), true);
    event->accept();
}

QVariant LongTextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const Line &line = lines_[LineOf(cursor_, atLineEnd_)];
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImHints:
        return int(Qt::ImhMultiLine);
    case Qt::ImCursorRectangle:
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
        return text_.sliced(cursor_, line.start + line.length - cursor_);
    case Qt::ImAnchorPosition:
        return int(std::clamp(anchor_, line.start, line.start + line.length) - line.start);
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
    updateMicroFocus(Qt::ImCursorRectangle);
}

void LongTextBox::MeasureFont()
{
    const QFontMetricsF metrics(font());
    lineHeight_ = std::ceil(metrics.lineSpacing());
    ascent_ = metrics.ascent();
    widths_.assign(0x10000, -1.0f);
    pairWidths_.clear();
}

qsizetype LongTextBox::Units(qsizetype at) const
{
    return text_.at(at).isHighSurrogate() && at + 1 < text_.size() && text_.at(at + 1).isLowSurrogate() ? 2 : 1;
}

float LongTextBox::Advance(qsizetype at) const
{
    if (Units(at) == 2) {
        const char32_t code = QChar::surrogateToUcs4(text_.at(at), text_.at(at + 1));
        auto found = pairWidths_.find(code);
        if (found == pairWidths_.end())
            found = pairWidths_.insert(code, QFontMetricsF(font()).horizontalAdvance(text_.sliced(at, 2)));
        return *found;
    }
    const QChar c = text_.at(at);
    float &width = widths_[c.unicode()];
    if (width < 0)
        width = QFontMetricsF(font()).horizontalAdvance(Shown(c));
    return width;
}

qreal LongTextBox::WrapWidth() const
{
    return std::max<qreal>(1, viewport()->width() - 2 * Margin);
}

int LongTextBox::VisibleLines() const
{
    return std::max(1, int((viewport()->height() - 2 * Margin) / lineHeight_));
}

void LongTextBox::Rewrap()
{
    try {
        WrapLines();
    } catch (const std::bad_alloc &) {
        // No memory for the lines: the whole text on one line keeps every position valid, and
        // needs none, as the list of lines never gives its room back.
        lines_.clear();
        lines_.push_back({0, text_.size()});
        UpdateScrollBar();
        viewport()->update();
        throw;
    }
}

// Lines break after CR LF, a lone CR or a lone LF, and wrap after the last space that fits; a
// word longer than a line breaks anywhere. A line's last space may hang past the edge.
void LongTextBox::WrapLines()
{
    const qreal width = WrapWidth();
    wrappedWidth_ = width;
    lines_.clear();
    const QChar *s = text_.constData();
    const qsizetype n = text_.size();
    qsizetype start = 0;
    qsizetype afterSpace = -1;
    qreal x = 0;
    qreal xAfterSpace = 0;
    for (qsizetype i = 0; i < n;) {
        const QChar c = s[i];
        if (IsBreak(c)) {
            lines_.push_back({start, i - start});
            i += c == u'\r' && i + 1 < n && s[i + 1] == u'\n' ? 2 : 1;
            start = i;
            afterSpace = -1;
            x = 0;
            continue;
        }
        // This loop runs over every character of megabytes of text: measured widths come
        // straight from the table.
        float w = c.isSurrogate() ? -1 : widths_[c.unicode()];
        if (w < 0)
            w = Advance(i);
        // A space may hang past the edge, but only one: the caret must be seen in every place.
        while ((c == u' ' ? x > width : x + w > width) && i > start) {
            if (afterSpace > start) {
                lines_.push_back({start, afterSpace - start});
                start = afterSpace;
                x -= xAfterSpace;
            } else {
                lines_.push_back({start, i - start});
                start = i;
                x = 0;
            }
            afterSpace = -1;
        }
        x += w;
        i += c.isHighSurrogate() ? Units(i) : 1;
        if (c == u' ') {
            afterSpace = i;
            xAfterSpace = x;
        }
    }
    lines_.push_back({start, n - start});
    UpdateScrollBar();
    viewport()->update();
}

void LongTextBox::UpdateScrollBar()
{
    QScrollBar *bar = verticalScrollBar();
    const int visible = VisibleLines();
    bar->setSingleStep(1);
    bar->setPageStep(visible);
    bar->setRange(0, std::max<int>(0, int(std::min<qsizetype>(std::ssize(lines_), INT_MAX)) - visible));
}

qsizetype LongTextBox::LineOf(qsizetype position, bool atLineEnd) const
{
    const auto after = std::upper_bound(lines_.begin(), lines_.end(), position,
                                        [](qsizetype p, const Line &line) { return p < line.start; });
    qsizetype line = std::max<qsizetype>(0, (after - lines_.begin()) - 1);
    if (atLineEnd && line > 0 && lines_[line].start == position && IsWrapped(line - 1))
        --line;
    return line;
}

qsizetype LongTextBox::LineEnd(qsizetype line) const
{
    return lines_[line].start + lines_[line].length;
}

// A wrapped line goes on in the next one without a line break between them.
bool LongTextBox::IsWrapped(qsizetype line) const
{
    return line + 1 < std::ssize(lines_) && LineEnd(line) == lines_[line + 1].start;
}

qreal LongTextBox::XOf(qsizetype position, qsizetype line) const
{
    qreal x = Margin;
    for (qsizetype at = lines_[line].start; at < position; at += Units(at))
        x += Advance(at);
    return x;
}

qsizetype LongTextBox::PositionAtX(qsizetype line, qreal x, bool *atLineEnd) const
{
    qreal left = Margin;
    const qsizetype end = LineEnd(line);
    for (qsizetype at = lines_[line].start; at < end; at += Units(at)) {
        const qreal w = Advance(at);
        if (x < left + w / 2) {
            *atLineEnd = false;
            return at;
        }
        left += w;
    }
    *atLineEnd = IsWrapped(line);
    return end;
}

qsizetype LongTextBox::PositionAt(QPoint point, bool *atLineEnd) const
{
    const qsizetype line = verticalScrollBar()->value() + qsizetype(std::floor((point.y() - Margin) / lineHeight_));
    return PositionAtX(std::clamp<qsizetype>(line, 0, std::ssize(lines_) - 1), point.x(), atLineEnd);
}

QRectF LongTextBox::CursorRect() const
{
    const qsizetype line = LineOf(cursor_, atLineEnd_);
    const qreal top = Margin + (line - verticalScrollBar()->value()) * lineHeight_;
    const qreal x = std::min(XOf(cursor_, line), viewport()->width() - 1.0);
    return QRectF(x, top, 1, lineHeight_);
}

QRectF LongTextBox::CharacterRect(qsizetype position) const
{
    const qsizetype line = LineOf(position, false);
    const qreal top = Margin + (line - verticalScrollBar()->value()) * lineHeight_;
    const qreal width = position < LineEnd(line) ? Advance(position) : 0;
    return QRectF(XOf(position, line), top, width, lineHeight_);
}

// The display line around a position, with the line break that ends it.
std::pair<qsizetype, qsizetype> LongTextBox::LineAround(qsizetype position) const
{
    const qsizetype line = LineOf(position, false);
    return {lines_[line].start, line + 1 < std::ssize(lines_) ? lines_[line + 1].start : text_.size()};
}

// The text between line breaks around a position, with the line break that ends it.
std::pair<qsizetype, qsizetype> LongTextBox::ParagraphAround(qsizetype position) const
{
    qsizetype start = position;
    while (start > 0 && !IsBreak(text_.at(start - 1)))
        --start;
    qsizetype end = position;
    while (end < text_.size() && !IsBreak(text_.at(end)))
        ++end;
    return {start, end < text_.size() ? Next(end) : end};
}

void LongTextBox::ShowRange(qsizetype from, qsizetype to)
{
    EnsureLineVisible(LineOf(to, false));
    EnsureLineVisible(LineOf(from, false));
}

qsizetype LongTextBox::Previous(qsizetype position) const
{
    if (position <= 0)
        return 0;
    if (position >= 2
        && ((text_.at(position - 2) == u'\r' && text_.at(position - 1) == u'\n')
            || (text_.at(position - 2).isHighSurrogate() && text_.at(position - 1).isLowSurrogate())))
        return position - 2;
    return position - 1;
}

qsizetype LongTextBox::Next(qsizetype position) const
{
    if (position >= text_.size())
        return text_.size();
    if (position + 1 < text_.size()
        && ((text_.at(position) == u'\r' && text_.at(position + 1) == u'\n')
            || (text_.at(position).isHighSurrogate() && text_.at(position + 1).isLowSurrogate())))
        return position + 2;
    return position + 1;
}

qsizetype LongTextBox::PreviousWord(qsizetype position) const
{
    while (position > 0 && IsBlank(text_.at(position - 1)))
        --position;
    while (position > 0 && !IsBlank(text_.at(position - 1)))
        --position;
    return position;
}

qsizetype LongTextBox::NextWord(qsizetype position) const
{
    while (position < text_.size() && !IsBlank(text_.at(position)))
        ++position;
    while (position < text_.size() && IsBlank(text_.at(position)))
        ++position;
    return position;
}

qsizetype LongTextBox::SelectionStart() const
{
    return std::min(cursor_, anchor_);
}

qsizetype LongTextBox::SelectionEnd() const
{
    return std::max(cursor_, anchor_);
}

void LongTextBox::MoveCursor(qsizetype position, Move move, bool atLineEnd)
{
    Select(move == Move::Keep ? position : anchor_, position, atLineEnd);
}

void LongTextBox::Select(qsizetype anchor, qsizetype cursor, bool atLineEnd)
{
    const qsizetype oldCursor = cursor_;
    const qsizetype oldAnchor = anchor_;
    anchor_ = anchor;
    cursor_ = cursor;
    atLineEnd_ = atLineEnd;
    preferredX_ = -1;
    EnsureCursorVisible();
    RestartBlink();
    CaretMoved(oldCursor, oldAnchor);
}

// Input methods and magnifiers follow the caret; assistive tools hear where it went and what is
// selected.
void LongTextBox::CaretMoved(qsizetype oldCursor, qsizetype oldAnchor)
{
    if (cursor_ == oldCursor && anchor_ == oldAnchor)
        return;
    updateMicroFocus();
    if (!QAccessible::isActive())
        return;
    if (HasSelection() || oldCursor != oldAnchor) {
        QAccessibleTextSelectionEvent event(this, int(SelectionStart()), int(SelectionEnd()));
        event.setCursorPosition(int(cursor_));
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextCursorEvent event(this, int(cursor_));
        QAccessible::updateAccessibility(&event);
    }
}

void LongTextBox::MoveVertically(qsizetype lines, Move move)
{
    const qsizetype line = LineOf(cursor_, atLineEnd_);
    const qreal x = preferredX_ >= 0 ? preferredX_ : XOf(cursor_, line);
    const qsizetype target = std::clamp<qsizetype>(line + lines, 0, std::ssize(lines_) - 1);
    bool atLineEnd = false;
    const qsizetype position = PositionAtX(target, x, &atLineEnd);
    MoveCursor(position, move, atLineEnd);
    preferredX_ = x;
}

bool LongTextBox::HandleMove(const QKeyEvent *event)
{
    Move move = Move::Keep;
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
    const qsizetype line = LineOf(cursor_, atLineEnd_);
    if (is(QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar))
        MoveCursor(HasSelection() && move == Move::Keep ? SelectionEnd() : Next(cursor_), move);
    else if (is(QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar))
        MoveCursor(HasSelection() && move == Move::Keep ? SelectionStart() : Previous(cursor_), move);
    else if (is(QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord))
        MoveCursor(NextWord(cursor_), move);
    else if (is(QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord))
        MoveCursor(PreviousWord(cursor_), move);
    else if (is(QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine))
        MoveVertically(1, move);
    else if (is(QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine))
        MoveVertically(-1, move);
    else if (is(QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage))
        MoveVertically(VisibleLines(), move);
    else if (is(QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage))
        MoveVertically(-VisibleLines(), move);
    else if (is(QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine))
        MoveCursor(lines_[line].start, move);
    else if (is(QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine))
        MoveCursor(LineEnd(line), move, IsWrapped(line));
    else if (is(QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument))
        MoveCursor(0, move);
    else if (is(QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument))
        MoveCursor(text_.size(), move);
    else
        return false;
    if (move == Move::Extend)
        PublishSelection();
    return true;
}

bool LongTextBox::HandleEdit(const QKeyEvent *event)
{
    if (event->matches(QKeySequence::Undo))
        undo();
    else if (event->matches(QKeySequence::Redo))
        redo();
    else if (event->matches(QKeySequence::Cut))
        cut();
    else if (event->matches(QKeySequence::Copy))
        copy();
    else if (event->matches(QKeySequence::Paste))
        paste();
    else if (event->matches(QKeySequence::SelectAll))
        selectAll();
    else if (event->matches(QKeySequence::Delete))
        DeleteTo(HasSelection() ? anchor_ : Next(cursor_));
    else if (IsBackspace(event))
        DeleteTo(HasSelection() ? anchor_ : Previous(cursor_));
    else if (event->matches(QKeySequence::DeleteEndOfWord))
        DeleteTo(HasSelection() ? anchor_ : NextWord(cursor_));
    else if (event->matches(QKeySequence::DeleteStartOfWord))
        DeleteTo(HasSelection() ? anchor_ : PreviousWord(cursor_));
    else if (event->matches(QKeySequence::InsertParagraphSeparator) || event->matches(QKeySequence::InsertLineSeparator))
        InsertTyped(QStringLiteral("\r\n"), true);
    else if (TypesText(event))
        InsertTyped(event->text(), true);
    else
        return false;
    return true;
}

void LongTextBox::Replace(qsizetype from, qsizetype to, const QString &inserted, bool typing)
{
    if (from == to && inserted.isEmpty())
        return;
    const QString removed = text_.sliced(from, to - from);
    for (const Edit &edit : redo_)
        historyLength_ -= Length(edit);
    redo_.clear();
    Edit *last = undo_.empty() ? nullptr : &undo_.back();
    // Characters typed one after another undo together.
    if (typing && from == to && last && last->typing && last->position + last->inserted.size() == from) {
        last->inserted += inserted;
    } else {
        undo_.push_back({from, removed, inserted, typing});
        historyLength_ += removed.size();
    }
    historyLength_ += inserted.size();
    // Each edit may hold megabytes: the oldest go first, and the newest stays whatever its size.
    while (undo_.size() > 1 && (undo_.size() > MaxUndo || historyLength_ > MaxUndoLength)) {
        historyLength_ -= Length(undo_.front());
        undo_.pop_front();
    }
    Apply(from, removed, inserted);
}

void LongTextBox::Apply(qsizetype position, const QString &removed, const QString &inserted)
{
    const qsizetype oldCursor = cursor_;
    const qsizetype oldAnchor = anchor_;
    text_.replace(position, removed.size(), inserted);
    cursor_ = anchor_ = position + inserted.size();
    atLineEnd_ = false;
    preferredX_ = -1;
    Rewrap();
    EnsureCursorVisible();
    RestartBlink();
    if (QAccessible::isActive())
        AnnounceEdit(position, removed, inserted);
    CaretMoved(oldCursor, oldAnchor);
    emit textChanged();
}

void LongTextBox::AnnounceEdit(qsizetype position, const QString &removed, const QString &inserted)
{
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

void LongTextBox::InsertTyped(const QString &typed, bool typing)
{
    Replace(SelectionStart(), SelectionEnd(), WithCrLf(typed), typing);
}

void LongTextBox::ReplaceTyped(qsizetype from, qsizetype to, const QString &typed)
{
    Replace(from, to, WithCrLf(typed), false);
}

void LongTextBox::DeleteTo(qsizetype other)
{
    Replace(std::min(cursor_, other), std::max(cursor_, other), QString(), false);
}

void LongTextBox::EnsureCursorVisible()
{
    EnsureLineVisible(LineOf(cursor_, atLineEnd_));
}

void LongTextBox::EnsureLineVisible(qsizetype line)
{
    QScrollBar *bar = verticalScrollBar();
    const int visible = VisibleLines();
    if (line < bar->value())
        bar->setValue(int(line));
    else if (line >= bar->value() + visible)
        bar->setValue(int(line - visible + 1));
}

void LongTextBox::RestartBlink()
{
    caretShown_ = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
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
    if (HasSelection() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}
