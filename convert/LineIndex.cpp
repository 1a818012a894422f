#include "convert/LineIndex.h"

#include "convert/TextBoundaries.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <unordered_map>

namespace {

constexpr auto AsciiLettersAndDigits = [] {
    std::array<bool, 0x80> table{};
    for (char16_t unit = 0; unit < table.size(); ++unit) {
        const char16_t lower = unit | 0x20;
        table[unit] = (unit >= u'0' && unit <= u'9') || (lower >= u'a' && lower <= u'z');
    }
    return table;
}();

bool IsAsciiLetterOrDigit(char16_t unit)
{
    return unit < 0x80 && AsciiLettersAndDigits[unit];
}

inline qsizetype CodePointLength(QStringView text, qsizetype at)
{
    return Q_UNLIKELY(text[at].isHighSurrogate()) && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
}

// The end of the character (a whole cluster) that starts at `at`, within a line that ends at `end`.
qsizetype ClusterEnd(QStringView text, qsizetype at, qsizetype end)
{
    return std::min(NextCharacter(text, at), end);
}

// Finds where display lines end, one after the other. A wrapped line holds as many words as fit,
// each with the blanks before it; a word that does not fit goes to the next line, after the
// blanks, which hang past the edge; a line whose first word alone does not fit is filled character
// by character instead. A word here runs to the next place where the Unicode rules allow a break.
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
        bool byCharacter = false;
        const qreal space = widths_.Advance(u' ');
        for (qsizetype at = start; at < size;) {
            const QChar c = text_[at];
            if (c == u' ' && (at == start || x + blanks <= width_)) {
                blanks += space;
                ++at;
                continue;
            }
            if (IsBreakableBlank(c)) {
                // One blank may hang past the edge, no more: the caret must show in every place.
                if (at > start && x + blanks > width_)
                    return at;
                blanks += widths_.WidthAt(text_, at, x + blanks);
                ++at;
                continue;
            }
            if (IsLineBreak(c))
                return at;
            const qreal room = width_ - x - blanks;
            Word word;
            if (byCharacter)
                word = CharacterAt(at, room);
            else if (!PlainWordAt(at, room, &word))
                word = RuledWordAt(at, room);
            if (!word.fits && filled)
                return at;
            if (!word.fits && !byCharacter) {
                // Nothing but blanks on the line yet: it is filled character by character from here.
                byCharacter = true;
                continue;
            }
            x += blanks + word.width;
            blanks = 0;
            filled = true;
            at = word.end;
        }
        return size;
    }

private:
    struct Word
    {
        qsizetype end;
        qreal width;
        bool fits;
    };

    // Letters and digits of ASCII, after a sign or another of them, offer no break between them:
    // the common word is measured without asking the rules. False for a word that holds anything
    // else. A word is measured only as far as it can fit in `room`.
    bool PlainWordAt(qsizetype from, qreal room, Word *word) const
    {
        const QChar *text = text_.data();
        const qsizetype size = text_.size();
        qsizetype end = from;
        qreal width = 0;
        char16_t unit = text[from].unicode();
        if (!IsAsciiLetterOrDigit(unit)) {
            if ((unit != u'-' && unit != u'+') || from + 1 == size || !text[from + 1].isDigit())
                return false;
            width = widths_.Advance(unit);
            ++end;
        }
        for (; end < size; ++end) {
            unit = text[end].unicode();
            if (!IsAsciiLetterOrDigit(unit))
                break;
            width += widths_.Advance(unit);
            if (width > room) {
                *word = {end + 1, width, false};
                return true;
            }
        }
        if (end < size && !IsBreakableBlank(text[end]) && !IsLineBreak(text[end]))
            return false;
        *word = {end, width, width + widths_.Overhang(text[end - 1].unicode()) <= room};
        return true;
    }

    Word RuledWordAt(qsizetype from, qreal room)
    {
        const qsizetype end = NextOpportunity(from);
        qreal width = 0;
        for (qsizetype at = from; at < end;) {
            const char16_t unit = text_[at].unicode();
            if (unit < 0x80) {
                width += widths_.Advance(unit);
                ++at;
            } else {
                width += widths_.WidthAt(text_, at, 0);
                at += CodePointLength(text_, at);
            }
            if (width > room)
                return {end, width, false};
        }
        return {end, width, width + widths_.Overhang(text_, end - 1) <= room};
    }

    Word CharacterAt(qsizetype at, qreal room) const
    {
        const char16_t unit = text_[at].unicode();
        if (unit < 0x300 && (at + 1 == text_.size() || text_[at + 1].unicode() < 0x300)) {
            const qreal width = widths_.Advance(unit);
            return {at + 1, width, width + widths_.Overhang(text_, at) <= room};
        }
        const qsizetype end = NextCharacter(text_, at);
        qreal width = 0;
        for (qsizetype part = at; part < end; part += CodePointLength(text_, part))
            width += widths_.WidthAt(text_, part, 0);
        return {end, width, width + widths_.Overhang(text_, end - 1) <= room};
    }

    // The next place after `from` where the rules allow a break inside the run of text between
    // blanks around it. The rules run once for each different run, however many lines it fills
    // and however often it comes again.
    qsizetype NextOpportunity(qsizetype from)
    {
        if (from < runStart_ || from >= runEnd_) {
            const auto inRun = [this](qsizetype at) { return !IsBreakableBlank(text_[at]) && !IsLineBreak(text_[at]); };
            runStart_ = from;
            while (runStart_ > 0 && inRun(runStart_ - 1))
                --runStart_;
            runEnd_ = from;
            while (runEnd_ < text_.size() && inRun(runEnd_))
                ++runEnd_;
            const QString run = text_.sliced(runStart_, runEnd_ - runStart_).toString();
            auto known = known_.find(run);
            if (known == known_.end()) {
                std::vector<qsizetype> places;
                QTextBoundaryFinder rules(QTextBoundaryFinder::Line, run);
                for (qsizetype at = rules.toNextBoundary(); at > 0 && at < run.size(); at = rules.toNextBoundary())
                    places.push_back(at);
                if (known_.size() >= MaxKnownRuns)
                    known_.clear();
                known = known_.emplace(run, std::move(places)).first;
            }
            opportunities_ = &known->second;
        }
        const auto next = std::upper_bound(opportunities_->begin(), opportunities_->end(), from - runStart_);
        return next == opportunities_->end() ? runEnd_ : runStart_ + *next;
    }

    static constexpr std::size_t MaxKnownRuns = 1024;

    QStringView text_;
    const CharWidths &widths_;
    qreal width_;
    std::unordered_map<QString, std::vector<qsizetype>> known_;
    const std::vector<qsizetype> *opportunities_ = nullptr;
    qsizetype runStart_ = 0;
    qsizetype runEnd_ = 0;
};

} // namespace

LineIndex::LineIndex(const CharWidths &widths) : widths_(widths) {}

void LineIndex::Rebuild(QStringView text, qreal width)
{
    width_ = std::max<qreal>(1, width);
    // The room of the old lines is used again: fresh megabytes would cost more than the wrapping.
    lines_.clear();
    WrapFrom(text, 0, lines_);
}

// The lines before the one that holds the start of the edited word stay as they are, but that
// word may now fit on the line before. From there the lines are wrapped again until one starts
// after the edit where a line started before it: from there on the lines are the old ones, moved.
void LineIndex::Update(QStringView text, qsizetype position, qsizetype removed, qsizetype inserted)
{
    if (position == 0 && inserted == text.size()) {
        Rebuild(text, width_);
        return;
    }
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
