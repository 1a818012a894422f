#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QHash>
#include <QPoint>
#include <QString>

#include <deque>
#include <utility>
#include <vector>

// A multi-line text box with a vertical scroll bar that stays instant with texts of megabytes on
// one line: lines are wrapped from cached character widths and only the visible ones are drawn.
// It holds exactly the text it is given; a line break typed or pasted by the user is CR LF, and
// a lone CR or LF also shows as a line break.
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

    // The most characters, removed and inserted, that the undo history holds in all its edits;
    // the newest edit stays whatever its size.
    static constexpr qsizetype MaxUndoLength = qsizetype(1) << 23;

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
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class AccessibleLongTextBox;

    // A display line: its characters, without the line break that may end it.
    struct Line
    {
        qsizetype start;
        qsizetype length;
    };
    struct Edit
    {
        qsizetype position;
        QString removed;
        QString inserted;
        bool typing;
    };
    enum class Move { Keep, Extend };

    void MeasureFont();
    qsizetype Units(qsizetype at) const;
    float Advance(qsizetype at) const;
    void Rewrap();
    void WrapLines();
    qreal WrapWidth() const;
    int VisibleLines() const;
    void UpdateScrollBar();

    qsizetype LineOf(qsizetype position, bool atLineEnd) const;
    qsizetype LineEnd(qsizetype line) const;
    bool IsWrapped(qsizetype line) const;
    qreal XOf(qsizetype position, qsizetype line) const;
    qsizetype PositionAtX(qsizetype line, qreal x, bool *atLineEnd) const;
    qsizetype PositionAt(QPoint point, bool *atLineEnd) const;
    QRectF CursorRect() const;
    QRectF CharacterRect(qsizetype position) const;
    std::pair<qsizetype, qsizetype> LineAround(qsizetype position) const;
    std::pair<qsizetype, qsizetype> ParagraphAround(qsizetype position) const;
    void ShowRange(qsizetype from, qsizetype to);

    qsizetype Previous(qsizetype position) const;
    qsizetype Next(qsizetype position) const;
    qsizetype PreviousWord(qsizetype position) const;
    qsizetype NextWord(qsizetype position) const;
    qsizetype SelectionStart() const;
    qsizetype SelectionEnd() const;
    bool HasSelection() const { return cursor_ != anchor_; }

    void MoveCursor(qsizetype position, Move move, bool atLineEnd = false);
    void Select(qsizetype anchor, qsizetype cursor, bool atLineEnd = false);
    void CaretMoved(qsizetype oldCursor, qsizetype oldAnchor);
    void MoveVertically(qsizetype lines, Move move);
    bool HandleMove(const QKeyEvent *event);
    bool HandleEdit(const QKeyEvent *event);
    void Replace(qsizetype from, qsizetype to, const QString &inserted, bool typing);
    void Apply(qsizetype position, const QString &removed, const QString &inserted);
    void AnnounceEdit(qsizetype position, const QString &removed, const QString &inserted);
    void InsertTyped(const QString &typed, bool typing);
    void ReplaceTyped(qsizetype from, qsizetype to, const QString &typed);
    void DeleteTo(qsizetype other);
    void EnsureCursorVisible();
    void EnsureLineVisible(qsizetype line);
    void DragScroll();
    void RestartBlink();
    void PublishSelection() const;

    QString text_;
    qsizetype cursor_ = 0;
    qsizetype anchor_ = 0;
    // A cursor at the end of a wrapped line stands there rather than at the start of the next.
    bool atLineEnd_ = false;
    qreal preferredX_ = -1;
    std::vector<Line> lines_;
    qreal wrappedWidth_ = -1;

    // Widths of characters as they are measured, -1 until then.
    mutable std::vector<float> widths_;
    mutable QHash<char32_t, float> pairWidths_;
    qreal lineHeight_ = 1;
    qreal ascent_ = 0;

    static qsizetype Length(const Edit &edit) { return edit.removed.size() + edit.inserted.size(); }

    std::deque<Edit> undo_;
    std::deque<Edit> redo_;
    // The characters held by the edits of both.
    qsizetype historyLength_ = 0;
    QBasicTimer blink_;
    QBasicTimer dragScroll_;
    QPoint dragPoint_;
    bool caretShown_ = true;
    bool selecting_ = false;
};
