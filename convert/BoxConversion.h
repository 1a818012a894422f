#pragma once

#include <QString>
#include <QStringView>

#include <array>

// The four boxes of the conversion panel, each showing the same values in its own notation.
enum class Notation { Hex, Dec, Char, Bin };

struct BoxTexts
{
    QString Hex;
    QString Dec;
    QString Char;
    QString Bin;

    const QString &Of(Notation box) const;
};

// The other three boxes, in the order they are rebuilt from `source`.
std::array<Notation, 3> TargetsOf(Notation source);

// The texts of the other three boxes when `source` holds `text`. A number box is read as tokens
// separated by single spaces (an empty token reads as 0), the Char box character by character,
// a character without a code being left out. Every number written is followed by a space;
// characters follow each other. A value that cannot be converted for one box is left out of that
// box alone. The source's own entry stays empty.
BoxTexts ConvertFrom(Notation source, QStringView text);
