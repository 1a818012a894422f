/*
 * Exposes a LongTextBox to assistive tools through Qt's accessibility interfaces and maps their
 * offsets onto the box's text, caret and selection. Every offset passes through Offset, which
 * resolves the special values and clamps the rest before the box sees it. Line and paragraph
 * queries use the box's own layout and ParagraphAt. Character, word and sentence queries run Qt's
 * default helpers on an Excerpt of the text around the offset, and their results are shifted back
 * to offsets in the whole text. Edits all go through the box's ReplaceTyped.
 */
#include "convert/AccessibleLongTextBox.h"

#include "convert/LongTextBox.h"
#include "convert/TextBoundaries.h"

#include <algorithm>
#include <utility>

namespace {

// The toolkit's helpers find characters, words and sentences by reading their text whole. Handed
// only the stretch around an offset, a query on megabytes costs what one on a short line does;
// an item longer than the reach is cut at its edge.
constexpr qsizetype Reach = 1024;

// A read-only view of a copied stretch of text that gives the default boundary helpers only its
// characters and their count; the other members return empty or neutral answers.
class Excerpt : public QAccessibleTextInterface
{
public:
    explicit Excerpt(QString text) : text_(std::move(text)) {}

    QString text(int startOffset, int endOffset) const override
    {
        // mid clamps offsets that fall past the excerpt, so a helper reading beyond its edge gets
        // a shorter text.
        return text_.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(text_.size()); }

    // The helpers ask for nothing else.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = -1;
        return QString();
    }

private:
    QString text_;
};

} // namespace

AccessibleLongTextBox::AccessibleLongTextBox(LongTextBox *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

// Installed as an accessibility factory, it answers only for the class name LongTextBox; returning
// nullptr leaves any other object to Qt's other factories.
QAccessibleInterface *AccessibleLongTextBox::Create(const QString &className, QObject *object)
{
    if (className == QLatin1String("LongTextBox"))
        return new AccessibleLongTextBox(static_cast<LongTextBox *>(object));
    return nullptr;
}

void *AccessibleLongTextBox::interface_cast(QAccessible::InterfaceType type)
{
    // This object carries several interface bases, so each requested type is cast to the matching
    // base subobject.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleLongTextBox::text(QAccessible::Text kind) const
{
    // The Value text is the box's whole text; names and descriptions come from the widget as
    // usual.
    if (kind == QAccessible::Value)
        return Box()->text();
    return QAccessibleWidget::text(kind);
}

QAccessible::State AccessibleLongTextBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

void AccessibleLongTextBox::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    const LongTextBox *box = Box();
    // Only index 0 exists; any other index, or a box without a selection, reports the empty range
    // 0 to 0.
    const bool selected = selectionIndex == 0 && box->HasSelection();
    *startOffset = selected ? int(box->SelectionStart()) : 0;
    *endOffset = selected ? int(box->SelectionEnd()) : 0;
}

int AccessibleLongTextBox::selectionCount() const
{
    return Box()->HasSelection() ? 1 : 0;
}

// The box has one selection: adding one replaces it.
void AccessibleLongTextBox::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleLongTextBox::removeSelection(int selectionIndex)
{
    // Collapsing the selection onto the caret removes it without moving the caret.
    if (selectionIndex == 0)
        Box()->Select(Box()->cursor_, Box()->cursor_);
}

void AccessibleLongTextBox::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        Box()->Select(Offset(startOffset), Offset(endOffset));
}

int AccessibleLongTextBox::cursorPosition() const
{
    return int(Box()->cursor_);
}

void AccessibleLongTextBox::setCursorPosition(int position)
{
    Box()->setCursorPosition(Offset(position));
}

QString AccessibleLongTextBox::text(int startOffset, int endOffset) const
{
    const qsizetype from = Offset(startOffset);
    // std::max keeps the length at 0 when the end comes before the start, so a reversed range
    // gives an empty text.
    return Box()->text().mid(from, std::max<qsizetype>(0, Offset(endOffset) - from));
}

QString AccessibleLongTextBox::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                int *startOffset, int *endOffset) const
{
    return Item(Place::Before, offset, boundaryType, startOffset, endOffset);
}

QString AccessibleLongTextBox::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                               int *startOffset, int *endOffset) const
{
    return Item(Place::After, offset, boundaryType, startOffset, endOffset);
}

QString AccessibleLongTextBox::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    return Item(Place::At, offset, boundaryType, startOffset, endOffset);
}

int AccessibleLongTextBox::characterCount() const
{
    return int(Box()->text().size());
}

QRect AccessibleLongTextBox::characterRect(int offset) const
{
    const LongTextBox *box = Box();
    const QRect rect = box->CharacterRect(Offset(offset)).toAlignedRect();
    // CharacterRect is in viewport coordinates, and assistive tools expect screen coordinates,
    // hence the shift by the viewport's global origin.
    return rect.translated(box->viewport()->mapToGlobal(QPoint(0, 0)));
}

int AccessibleLongTextBox::offsetAtPoint(const QPoint &point) const
{
    const LongTextBox *box = Box();
    const QPoint local = box->viewport()->mapFromGlobal(point);
    // A point outside the visible viewport hits no character, which is reported as -1.
    if (!box->viewport()->rect().contains(local))
        return -1;
    return int(box->PlaceAt(local).position);
}

void AccessibleLongTextBox::scrollToSubstring(int startIndex, int endIndex)
{
    Box()->ShowRange(Offset(startIndex), Offset(endIndex));
}

// Plain text throughout.
QString AccessibleLongTextBox::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void AccessibleLongTextBox::deleteText(int startOffset, int endOffset)
{
    // Deleting is a replacement with an empty text, and inserting is a replacement of an empty
    // range.
    replaceText(startOffset, endOffset, QString());
}

void AccessibleLongTextBox::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void AccessibleLongTextBox::replaceText(int startOffset, int endOffset, const QString &text)
{
    const qsizetype start = Offset(startOffset);
    const qsizetype end = Offset(endOffset);
    // The offsets may arrive in either order; min and max turn them into a forward range.
    Box()->ReplaceTyped(std::min(start, end), std::max(start, end), text);
}

LongTextBox *AccessibleLongTextBox::Box() const
{
    return static_cast<LongTextBox *>(widget());
}

// -2 stands for the caret and -1 for the end of the text, as assistive tools use them.
qsizetype AccessibleLongTextBox::Offset(int offset) const
{
    const LongTextBox *box = Box();
    if (offset == -2)
        return box->cursor_;
    if (offset == -1)
        return box->text().size();
    // Any other offset is clamped to 0..size, so -5 gives 0 and an offset past the end gives the
    // end.
    return std::clamp<qsizetype>(offset, 0, box->text().size());
}

QString AccessibleLongTextBox::Item(Place place, int offset, QAccessible::TextBoundaryType boundaryType,
                                    int *startOffset, int *endOffset) const
{
    const LongTextBox *box = Box();
    const QString &text = box->text();
    const qsizetype at = Offset(offset);
    // NoBoundary means the whole text, whatever the place.
    if (boundaryType == QAccessible::NoBoundary) {
        *startOffset = 0;
        *endOffset = int(text.size());
        return text;
    }
    // Lines follow the box's layout and paragraphs follow the text itself; both come back as
    // [start, end) pairs.
    if (boundaryType == QAccessible::LineBoundary || boundaryType == QAccessible::ParagraphBoundary) {
        const auto around = [&](qsizetype position) {
            return boundaryType == QAccessible::LineBoundary ? box->LineAround(position) : ParagraphAt(text, position);
        };
        std::pair<qsizetype, qsizetype> item = around(at);
        // Before takes the item that holds the character just ahead of this item's start, or the
        // empty range at 0 when this item starts the text. After takes the item that begins at
        // this item's end, or the empty range at the end of the text.
        if (place == Place::Before)
            item = item.first > 0 ? around(item.first - 1) : std::pair<qsizetype, qsizetype>(0, 0);
        else if (place == Place::After)
            item = item.second < text.size() ? around(item.second) : std::pair(text.size(), text.size());
        *startOffset = int(item.first);
        *endOffset = int(item.second);
        return text.mid(item.first, item.second - item.first);
    }
    // The excerpt reaches up to Reach characters on each side of the offset. At offset 5000 in a
    // text of 10000 characters, it covers 3976 to 6024, and the helpers see offset 1024.
    const qsizetype from = std::max<qsizetype>(0, at - Reach);
    const Excerpt excerpt(text.mid(from, std::min(text.size(), at + Reach) - from));
    const int local = int(at - from);
    QString item;
    switch (place) {
    case Place::Before:
        item = excerpt.textBeforeOffset(local, boundaryType, startOffset, endOffset);
        break;
    case Place::At:
        item = excerpt.textAtOffset(local, boundaryType, startOffset, endOffset);
        break;
    case Place::After:
        item = excerpt.textAfterOffset(local, boundaryType, startOffset, endOffset);
        break;
    }
    // A negative edge is left as it stands; every other edge moves back by the excerpt's start to
    // become an offset in the whole text.
    for (int *edge : {startOffset, endOffset}) {
        if (*edge >= 0)
            *edge += int(from);
    }
    return item;
}
