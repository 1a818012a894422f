#pragma once

#include <QStringView>

#include <utility>

// Where the characters, words and paragraphs of a plain text begin and end, found as the
// platform's own text boxes find them. A line break is CR LF, a lone CR or LF, or a Unicode line
// or paragraph separator; it ends a paragraph, and the caret steps over it as over one character.

inline bool IsLineBreak(QChar c)
{
    const char16_t unit = c.unicode();
    return unit == u'\n' || unit == u'\r' || unit == QChar::LineSeparator || unit == QChar::ParagraphSeparator;
}
// The length of the line break that starts at `at`: 2 for CR LF, 1 for any other, 0 for none.
qsizetype BreakLengthAt(QStringView text, qsizetype at);
// The length of the line break that ends at `at`.
qsizetype BreakLengthBefore(QStringView text, qsizetype at);
// The end of the paragraph around `position`, before its line break.
qsizetype ParagraphEnd(QStringView text, qsizetype position);
// The paragraph around `position` with the line break that ends it (triple click).
std::pair<qsizetype, qsizetype> ParagraphAt(QStringView text, qsizetype position);

// White space that words end at (a no-break space included).
bool IsBlank(QChar c);
// White space that a line may wrap after: neither a line break nor a no-break space.
inline bool IsBreakableBlank(QChar c)
{
    const char16_t unit = c.unicode();
    if (unit < 0x80)
        return unit == u' ' || unit == u'\t' || unit == u'\v' || unit == u'\f';
    // Below the Ogham space mark, only the next-line control is one (the no-break space is not).
    if (unit < 0x1680)
        return unit == 0x85;
    return IsBlank(c) && c.decompositionTag() != QChar::NoBreak;
}

// Left and Right: whole characters as the user sees them (a letter with its accents, a surrogate
// pair, a line break).
qsizetype NextCharacter(QStringView text, qsizetype position);
qsizetype PreviousCharacter(QStringView text, qsizetype position);
// What Backspace removes: one code point (an accent alone), or a whole line break.
qsizetype PreviousCodePoint(QStringView text, qsizetype position);

// Ctrl+Right and Ctrl+Left: a run of punctuation is a word of its own, the blanks after a word
// are stepped over with it, and the end and the start of a paragraph are stops.
qsizetype NextWord(QStringView text, qsizetype position);
qsizetype PreviousWord(QStringView text, qsizetype position);
// The word that a double click at `position` selects, and that a selection extended word by word
// reaches there; empty at the end of a paragraph after a blank or punctuation.
std::pair<qsizetype, qsizetype> WordAt(QStringView text, qsizetype position);
