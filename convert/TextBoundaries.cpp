#include "convert/TextBoundaries.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// Far enough for any cluster of accents or emoji that a caret step crosses.
constexpr qsizetype ClusterReach = 256;

// Punctuation that makes a word of its own, as the platform's text boxes have it.
bool IsWordSeparator(QChar c)
{
    switch (c.unicode()) {
    case u'.': case u',': case u'?': case u'!': case u'@': case u'#': case u'$': case u':':
    case u';': case u'-': case u'<': case u'>': case u'[': case u']': case u'(': case u')':
    case u'{': case u'}': case u'=': case u'/': case u'+': case u'%': case u'&': case u'^':
    case u'*': case u'\'': case u'"': case u'`': case u'~': case u'|': case u'\\':
        return true;
    default:
        return false;
    }
}

bool IsWordCharacter(QChar c)
{
    return !IsBlank(c) && !IsWordSeparator(c) && !IsLineBreak(c);
}

// Characters that never join a neighbour into one cluster: those below the combining accents, and
// the punctuation and symbols above them that the code page holds.
bool StandsAlone(QChar c)
{
    const char16_t unit = c.unicode();
    return (unit < 0x300 && unit != u'\r') || (unit >= 0x2010 && unit < 0x2028) || (unit >= 0x2030 && unit < 0x20D0)
           || (unit >= 0x2100 && unit < 0x2C00);
}

// The next or the previous cluster boundary, found by the Unicode rules in the stretch around the
// position (a line break bounds every cluster).
qsizetype ClusterBoundary(QStringView text, qsizetype position, bool forward)
{
    qsizetype from = std::max<qsizetype>(0, position - ClusterReach);
    if (from > 0 && text[from].isLowSurrogate())
        --from;
    const qsizetype to = std::min(text.size(), position + ClusterReach);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text.sliced(from, to - from));
    clusters.setPosition(position - from);
    const qsizetype found = forward ? clusters.toNextBoundary() : clusters.toPreviousBoundary();
    if (found < 0)
        return forward ? to : from;
    return from + found;
}

qsizetype ParagraphStart(QStringView text, qsizetype position)
{
    while (position > 0 && !IsLineBreak(text[position - 1]))
        --position;
    return position;
}

// From within a paragraph: a run of punctuation or of word characters, then the blanks after it.
qsizetype WordForward(QStringView text, qsizetype position)
{
    const qsizetype end = text.size();
    const auto inParagraph = [&](qsizetype at) { return at < end && !IsLineBreak(text[at]); };
    if (IsWordSeparator(text[position])) {
        while (inParagraph(position) && IsWordSeparator(text[position]))
            ++position;
    } else {
        while (inParagraph(position) && IsWordCharacter(text[position]))
            ++position;
    }
    while (inParagraph(position) && IsBlank(text[position]))
        ++position;
    return position;
}

// From within a paragraph, back over blanks, then over a run of punctuation or of word characters.
qsizetype WordBackward(QStringView text, qsizetype position)
{
    const auto inParagraph = [&](qsizetype at) { return at > 0 && !IsLineBreak(text[at - 1]); };
    while (inParagraph(position) && IsBlank(text[position - 1]))
        --position;
    if (inParagraph(position) && IsWordSeparator(text[position - 1])) {
        while (inParagraph(position) && IsWordSeparator(text[position - 1]))
            --position;
    } else {
        while (inParagraph(position) && IsWordCharacter(text[position - 1]))
            --position;
    }
    return position;
}

} // namespace

qsizetype BreakLengthAt(QStringView text, qsizetype at)
{
    if (at >= text.size() || !IsLineBreak(text[at]))
        return 0;
    return text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
}

qsizetype BreakLengthBefore(QStringView text, qsizetype at)
{
    if (at <= 0 || !IsLineBreak(text[at - 1]))
        return 0;
    return text[at - 1] == u'\n' && at >= 2 && text[at - 2] == u'\r' ? 2 : 1;
}

qsizetype ParagraphEnd(QStringView text, qsizetype position)
{
    while (position < text.size() && !IsLineBreak(text[position]))
        ++position;
    return position;
}

std::pair<qsizetype, qsizetype> ParagraphAt(QStringView text, qsizetype position)
{
    const qsizetype end = ParagraphEnd(text, position);
    return {ParagraphStart(text, position), end + BreakLengthAt(text, end)};
}

bool IsBlank(QChar c)
{
    return c.isSpace() && !IsLineBreak(c);
}

qsizetype NextCharacter(QStringView text, qsizetype position)
{
    if (position >= text.size())
        return text.size();
    if (const qsizetype breakLength = BreakLengthAt(text, position))
        return position + breakLength;
    if (StandsAlone(text[position]) && (position + 1 == text.size() || StandsAlone(text[position + 1])))
        return position + 1;
    return ClusterBoundary(text, position, true);
}

qsizetype PreviousCharacter(QStringView text, qsizetype position)
{
    if (position <= 0)
        return 0;
    if (const qsizetype breakLength = BreakLengthBefore(text, position))
        return position - breakLength;
    if (StandsAlone(text[position - 1]) && (position == 1 || StandsAlone(text[position - 2])))
        return position - 1;
    return ClusterBoundary(text, position, false);
}

qsizetype PreviousCodePoint(QStringView text, qsizetype position)
{
    if (position <= 0)
        return 0;
    if (const qsizetype breakLength = BreakLengthBefore(text, position))
        return position - breakLength;
    if (position >= 2 && text[position - 1].isLowSurrogate() && text[position - 2].isHighSurrogate())
        return position - 2;
    return position - 1;
}

qsizetype NextWord(QStringView text, qsizetype position)
{
    if (position >= text.size())
        return text.size();
    if (const qsizetype breakLength = BreakLengthAt(text, position))
        return position + breakLength;
    return WordForward(text, position);
}

qsizetype PreviousWord(QStringView text, qsizetype position)
{
    if (position <= 0)
        return 0;
    if (const qsizetype breakLength = BreakLengthBefore(text, position))
        return position - breakLength;
    return WordBackward(text, position);
}

// The start of the word goes back from just after the position, so that a position at a word's
// start selects that word; the end goes forward over that word's own kind only.
std::pair<qsizetype, qsizetype> WordAt(QStringView text, qsizetype position)
{
    const qsizetype paragraphEnd = ParagraphEnd(text, position);
    qsizetype start = position;
    if (position > ParagraphStart(text, position)) {
        if (position == paragraphEnd && !IsWordCharacter(text[position - 1]))
            return {position, position};
        start = WordBackward(text, position < paragraphEnd ? position + 1 : position);
    }
    if (start >= paragraphEnd)
        return {start, start};
    qsizetype end = start;
    const bool separators = IsWordSeparator(text[start]);
    while (end < paragraphEnd && (separators ? IsWordSeparator(text[end]) : IsWordCharacter(text[end])))
        ++end;
    return {start, end};
}
