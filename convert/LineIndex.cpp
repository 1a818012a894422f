#include "convert/LineIndex.h"

#include "convert/TextBoundaries.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

bool IsAsciiLetterOrDigit(char16_t unit)
{
    const char16_t lower = unit | 0x20;
    return (unit >= u'0' && unit <= u'9') || (lower >= u'a' && lower <= u'z');
}

qsizetype CodePointLength(QStringView text, qsizetype at)
{
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
}

// The end of the character (a whole cluster) that starts at `at`, within a line that ends at `end`.
qsizetype ClusterEnd(QStringView text, qsizetype at, qsizetype end)
{
    if (text[at].unicode() < 0x300 && (at + 1 >= end || text[at + 1].unicode() < 0x300))
        return at + 1;
    return std::min(NextCharacter(text, at), end);
}

// Finds where display lines end, one after the other. A wrapped line holds as many words as fit,
// each with the blanks before it; a word that does not fit goes to the next line, after the
// blanks, which hang past the edge; a line whose first word alone does not fit is filled character
// by character instead.
class LineBreaker
{
public:
    LineBreaker(QStringView text, const CharWidths &widths, qreal width) : text_(text), widths_(widths), width_(width)
    {
    }

    // The end of the display line that starts at `start`: a line break, or where the line wraps.
    qsizetype LineEnd(qsizetype start)
    {
        const qsizetype size = text_.size();
        qreal x = 0;
        qreal blanks = 0;
        bool filled = false;
        for (qsizetype at = start; at < size;) {
            const QChar c = text_[at];
            if (IsLineBreak(c))
                return at;
            if (IsBreakableBlank(c)) {
                // One blank may hang past the edge, no more: the caret must show in every place.
                if (at > start && x + blanks > width_)
                    return at;
                blanks += widths_.WidthAt(text_, at, x + blanks);
                ++at;
                continue;
            }
            const Segment segment = NextSegment(at, width_ - x - blanks);
            if (!segment.fits)
                return filled ? at : FilledLineEnd(start);
            x += blanks + segment.width;
            blanks = 0;
            filled = true;
            at = segment.end;
        }
        return size;
    }

private:
    // The text from a place where the line may wrap to the next such place.
    struct Segment
    {
        qsizetype end;
        qreal width;
        bool fits;
    };

    // The segment that starts at `from`, measured only as far as it can fit in `room`.
    Segment NextSegment(qsizetype from, qreal room)
    {
        // Letters and digits of ASCII, after a sign or another of them, offer no break between
        // them: the common case is measured without asking the line-breaking rules.
        const qsizetype size = text_.size();
        const char16_t first = text_[from].unicode();
        qsizetype end = from;
        if (IsAsciiLetterOrDigit(first)
            || ((first == u'-' || first == u'+') && from + 1 < size && text_[from + 1].isDigit()))
            ++end;
        while (end < size && IsAsciiLetterOrDigit(text_[end].unicode()))
            ++end;
        const bool plain = end > from
                           && (end == size || IsBreakableBlank(text_[end]) || IsLineBreak(text_[end]));
        if (!plain)
            end = NextOpportunity(from);
        qreal width = 0;
        for (qsizetype at = from; at < end; at += CodePointLength(text_, at)) {
            width += widths_.WidthAt(text_, at, 0);
            if (width > room)
                return {end, width, false};
        }
        return {end, width, width + widths_.Overhang(text_, end - 1) <= room};
    }

    // The next place after `from` where the line-breaking rules allow a break inside a word. The
    // rules run once over each word that needs them, however many lines the word fills.
    qsizetype NextOpportunity(qsizetype from)
    {
        if (from < wordStart_ || from >= wordEnd_) {
            const auto inWord = [this](qsizetype at) { return !IsBreakableBlank(text_[at]) && !IsLineBreak(text_[at]); };
            wordStart_ = from;
            while (wordStart_ > 0 && inWord(wordStart_ - 1))
                --wordStart_;
            wordEnd_ = from;
            while (wordEnd_ < text_.size() && inWord(wordEnd_))
                ++wordEnd_;
            opportunities_ = QTextBoundaryFinder(QTextBoundaryFinder::Line,
                                                 text_.sliced(wordStart_, wordEnd_ - wordStart_));
        }
        opportunities_.setPosition(from - wordStart_);
        const qsizetype next = opportunities_.toNextBoundary();
        return next > 0 ? std::min(wordStart_ + next, wordEnd_) : wordEnd_;
    }

    // A line filled character by character, for a word longer than a line.
    qsizetype FilledLineEnd(qsizetype start)
    {
        const qsizetype size = text_.size();
        qreal x = 0;
        qreal blanks = 0;
        bool filled = false;
        for (qsizetype at = start; at < size;) {
            const QChar c = text_[at];
            if (IsLineBreak(c))
                return at;
            if (IsBreakableBlank(c)) {
                if (at > start && x + blanks > width_)
                    return at;
                blanks += widths_.WidthAt(text_, at, x + blanks);
                ++at;
                continue;
            }
            const qsizetype end = ClusterEnd(text_, at, size);
            qreal width = 0;
            for (qsizetype part = at; part < end; part += CodePointLength(text_, part))
                width += widths_.WidthAt(text_, part, 0);
            if (filled && x + blanks + width + widths_.Overhang(text_, end - 1) > width_)
                return at;
            x += blanks + width;
            blanks = 0;
            filled = true;
            at = end;
        }
        return size;
    }

    QStringView text_;
    const CharWidths &widths_;
    qreal width_;
    QTextBoundaryFinder opportunities_;
    qsizetype wordStart_ = 0;
    qsizetype wordEnd_ = 0;
};

} // namespace

LineIndex::LineIndex(const CharWidths &widths) : widths_(widths) {}

void LineIndex::Rebuild(QStringView text, qreal width)
{
    width_ = std::max<qreal>(1, width);
    std::vector<Line> lines;
    WrapFrom(text, 0, lines);
    lines_ = std::move(lines);
}

// The lines before the one that holds the start of the edited word stay as they are, but that
// word may now fit on the line before. From there the lines are wrapped again until one starts
// after the edit where a line started before it: from there on the lines are the old ones, moved.
void LineIndex::Update(QStringView text, qsizetype position, qsizetype removed, qsizetype inserted)
{
    qsizetype wordStart = position;
    while (wordStart > 0 && !IsBreakableBlank(text[wordStart - 1]) && !IsLineBreak(text[wordStart - 1]))
        --wordStart;
    const qsizetype first = std::max<qsizetype>(0, LineOf(wordStart) - 1);
    const qsizetype shift = inserted - removed;
    std::vector<Line> fresh;
    const qsizetype resumed = WrapFrom(text, lines_[first].start, fresh, position + inserted, shift);
    const auto from = lines_.begin() + first;
    const auto kept = resumed < 0 ? lines_.end()
                                  : std::lower_bound(from, lines_.end(), resumed - shift,
                                                     [](const Line &line, qsizetype start) { return line.start < start; });
    for (auto line = kept; line != lines_.end(); ++line)
        line->start += shift;
    const auto replaced = kept - from;
    const auto common = std::min<std::ptrdiff_t>(replaced, std::ssize(fresh));
    std::copy(fresh.begin(), fresh.begin() + common, from);
    if (std::ssize(fresh) > replaced)
        lines_.insert(from + common, fresh.begin() + common, fresh.end());
    else
        lines_.erase(from + common, from + replaced);
}

void LineIndex::Collapse(qsizetype textLength)
{
    lines_.clear();
    lines_.push_back({0, textLength});
}

qsizetype LineIndex::LineOf(qsizetype position, bool atLineEnd) const
{
    const auto after = std::upper_bound(lines_.begin(), lines_.end(), position,
                                        [](qsizetype p, const Line &line) { return p < line.start; });
    qsizetype line = std::max<qsizetype>(0, (after - lines_.begin()) - 1);
    if (atLineEnd && line > 0 && lines_[line].start == position && IsWrapped(line - 1))
        --line;
    return line;
}

bool LineIndex::IsWrapped(qsizetype line) const
{
    return line + 1 < Count() && lines_[line].End() == lines_[line + 1].start;
}

qreal LineIndex::XOf(QStringView text, qsizetype line, qsizetype position) const
{
    qreal x = 0;
    for (qsizetype at = lines_[line].start; at < position; at += CodePointLength(text, at))
        x += widths_.WidthAt(text, at, x);
    return x;
}

LineIndex::Place LineIndex::PlaceAtX(QStringView text, qsizetype line, qreal x) const
{
    const qsizetype end = lines_[line].End();
    qreal left = 0;
    for (qsizetype at = lines_[line].start; at < end;) {
        const qsizetype next = ClusterEnd(text, at, end);
        qreal width = 0;
        for (qsizetype part = at; part < next; part += CodePointLength(text, part))
            width += widths_.WidthAt(text, part, left + width);
        if (x < left + width / 2)
            return {at, false};
        left += width;
        at = next;
    }
    return EndOf(text, line);
}

// A line that wraps after a blank ends before it; one that wraps inside a word ends after its
// last character, which the caret shows on that line rather than at the start of the next.
LineIndex::Place LineIndex::EndOf(QStringView text, qsizetype line) const
{
    const qsizetype end = lines_[line].End();
    if (!IsWrapped(line))
        return {end, false};
    if (text[end - 1].isSpace())
        return {end - 1, false};
    return {end, true};
}

// Wraps from `start` (the start of a line) and appends the lines to `lines`. With `editEnd` of 0
// or more, stops at the first line that starts at or after `editEnd` where a line of the old
// index started, `shift` characters before, at or after the edit, and returns that start;
// otherwise wraps to the end of the text and returns -1.
qsizetype LineIndex::WrapFrom(QStringView text, qsizetype start, std::vector<Line> &lines, qsizetype editEnd,
                              qsizetype shift) const
{
    LineBreaker breaker(text, widths_, width_);
    auto old = lines_.begin();
    for (;;) {
        if (editEnd >= 0 && start >= editEnd) {
            old = std::lower_bound(old, lines_.end(), start - shift,
                                   [](const Line &line, qsizetype at) { return line.start < at; });
            if (old != lines_.end() && old->start == start - shift && old->start >= editEnd - shift)
                return start;
        }
        const qsizetype end = breaker.LineEnd(start);
        lines.push_back({start, end - start});
        if (end == text.size())
            return -1;
        start = end + BreakLengthAt(text, end);
    }
}
