#pragma once

#include "convert/CharWidths.h"

#include <QStringView>

#include <vector>

// The display lines of a text wrapped to a width, kept up to date edit by edit. Lines wrap as the
// platform's text boxes wrap them: after the blanks that follow the last word that fits, at the
// other break opportunities of the Unicode line-breaking rules, and anywhere in a word longer than
// a line; a line ends at every line break. One difference: only one blank hangs past the edge, and
// a longer run of blanks wraps, so that the caret shows in every place.
class LineIndex
{
public:
    // A display line: where it starts and how many characters it shows, without the line break
    // that may end it.
    struct Line
    {
        qsizetype start;
        qsizetype length;
        qsizetype End() const { return start + length; }
    };
    // A place of the caret: a position, and whether it stands at the end of a wrapped line rather
    // than at the start of the next.
    struct Place
    {
        qsizetype position;
        bool atLineEnd;
    };

    explicit LineIndex(const CharWidths &widths);

    // Wraps the whole text at `width`.
    void Rebuild(QStringView text, qreal width);
    // Wraps again what an edit can have changed: `removed` characters at `position` became
    // `inserted` characters, and `text` is the text after the edit.
    void Update(QStringView text, qsizetype position, qsizetype removed, qsizetype inserted);
    // Falls back to one line for the whole text, which needs no memory.
    void Collapse(qsizetype textLength);

    qreal Width() const { return width_; }
    qsizetype Count() const { return qsizetype(lines_.size()); }
    const Line &At(qsizetype line) const { return lines_[line]; }
    // The line that shows a position; with `atLineEnd`, the wrapped line that the position ends
    // rather than the line it starts.
    qsizetype LineOf(qsizetype position, bool atLineEnd = false) const;
    // Whether a line goes on in the next one without a line break.
    bool IsWrapped(qsizetype line) const;

    // The distance from the left of a line to a position on it.
    qreal XOf(QStringView text, qsizetype line, qsizetype position) const;
    // The place nearest to `x` on a line, where a click or Up and Down put the caret. Right of a
    // line that wraps after a blank, that is before the blank.
    Place PlaceAtX(QStringView text, qsizetype line, qreal x) const;
    // Where End puts the caret: the end of the line, but before the blank that a line wraps after.
    Place EndOf(QStringView text, qsizetype line) const;

private:
    qsizetype WrapFrom(QStringView text, qsizetype start, std::vector<Line> &lines, qsizetype editEnd = -1,
                       qsizetype shift = 0) const;

    const CharWidths &widths_;
    qreal width_ = 1;
    std::vector<Line> lines_{Line{0, 0}};
};
