#pragma once

#include "convert/CharWidths.h"
#include "convert/EditHistory.h"
#include "convert/LineIndex.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QPoint>
#include <QString>

#include <utility>

// A multi-line text box with a vertical scroll bar that edits like the platform's plain-text box
// and stays instant with texts of megabytes on one line: lines are wrapped from remembered
// character widths, edit by edit, and only the visible ones are drawn. It holds exactly the text
// it is given or that the user pastes or drops; a line break typed with Enter is CR LF, and a
// lone CR or LF also shows as a line break.
// Not supported: right-to-left and complex scripts (text runs left to right, character by character).
class LongTextBox : public QAbstractScrollArea
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit LongTextBox(QWidget *parent = nullptr);

    const QString &text() const { return text_; }
    // Replaces the whole text as code does: the cursor goes to the start and the undo history is
    // dropped. Emits textChanged when the text differs.
    void setText(const QString &text);

    qsizetype cursorPosition() const { return cursor_; }
    void setCursorPosition(qsizetype position);
    QString selectedText() const;
    void selectAll();

    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();

signals:
    void textChanged();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class AccessibleLongTextBox;

    using Place = LineIndex::Place;
    using Kind = EditHistory::Kind;
    enum class Move { Keep, Extend };
    // What a drag of the mouse selects: characters, or after a double or triple click whole words
    // or paragraphs, starting from the first one clicked.
    enum class Unit { Character, Word, Paragraph };

    void MeasureFont();
    void Rewrap();
    void Rewrap(qsizetype position, qsizetype removed, qsizetype inserted);
    [[noreturn]] void CollapseLines();
    qreal WrapWidth() const;
    qreal LineTop(qsizetype line) const;
    qsizetype LineAtY(qreal y) const;
    int LinesShown(int first) const;
    void UpdateScrollBar();
    void PaintLine(QPainter &painter, qsizetype line, qreal top) const;

    qreal XOf(qsizetype position, qsizetype line) const;
    Place PlaceAt(QPoint point) const;
    bool OnSelectedText(QPoint point) const;
    QRectF CursorRect() const;
    QRectF CaretRect(qsizetype position, bool atLineEnd) const;
    QRectF CharacterRect(qsizetype position) const;
    std::pair<qsizetype, qsizetype> LineAround(qsizetype position) const;
    void ShowRange(qsizetype from, qsizetype to);

    qsizetype SelectionStart() const { return std::min(cursor_, anchor_); }
    qsizetype SelectionEnd() const { return std::max(cursor_, anchor_); }
    bool HasSelection() const { return cursor_ != anchor_; }

    void MoveCursor(Place place, Move move);
    void Select(qsizetype anchor, qsizetype cursor, bool atLineEnd = false);
    void CaretMoved(qsizetype oldCursor, qsizetype oldAnchor);
    void MoveVertically(qsizetype lines, Move move);
    void ExtendSelection(Place place, qreal x);
    void ExtendByWord(qsizetype position, qreal x);
    void ExtendByParagraph(qsizetype position);
    bool HandleMove(const QKeyEvent *event);
    bool HandleEdit(const QKeyEvent *event);

    void Replace(qsizetype from, qsizetype to, const QString &inserted, Kind kind);
    void Apply(qsizetype position, const QString &removed, const QString &inserted, qsizetype caret);
    void AnnounceEdit(qsizetype position, const QString &removed, const QString &inserted);
    void InsertTyped(const QString &typed);
    void ReplaceTyped(qsizetype from, qsizetype to, const QString &typed);
    void InsertPasted(const QString &pasted);
    void RemoveSelection(Kind kind = Kind::Other);
    void Remove(qsizetype from, qsizetype to, Kind kind);
    void MoveSelectionTo(qsizetype position);
    void StartDrag();
    void CommitPreedit();

    void EnsureCursorVisible();
    void EnsureLineVisible(qsizetype line);
    void DragScroll();
    void RestartBlink();
    void PublishSelection() const;

    QString text_;
    CharWidths widths_;
    LineIndex lines_{widths_};
    EditHistory history_;
    qsizetype cursor_ = 0;
    qsizetype anchor_ = 0;
    // A cursor at the end of a line wrapped inside a word stands there rather than at the start
    // of the next.
    bool atLineEnd_ = false;
    qreal preferredX_ = -1;
    qreal lineHeight_ = 1;
    qreal ascent_ = 0;

    // The text being composed in an input method, shown at the caret but not yet part of the text.
    QString preedit_;
    // Where the caret shows in it; -1 hides the caret.
    qsizetype preeditCursor_ = 0;

    Unit unit_ = Unit::Character;
    std::pair<qsizetype, qsizetype> firstSelected_{0, 0};
    bool selecting_ = false;
    bool mightDrag_ = false;
    bool droppedHere_ = false;
    qsizetype dropCaret_ = -1;
    QPoint pressPoint_;
    QPoint dragPoint_;
    QPoint tripleClickPoint_;
    QBasicTimer tripleClick_;
    QBasicTimer blink_;
    QBasicTimer dragScroll_;
    bool caretShown_ = true;
};
