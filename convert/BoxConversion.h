#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <utility>
#include <vector>

// The four boxes of the conversion panel, each showing the same values in its own notation.
enum class Notation { Hex, Dec, Char, Bin };

// One thing for each box, found by the box's notation: the only place that ties a notation to a box.
template <typename T>
struct PerBox
{
    T Hex;
    T Dec;
    T Char;
    T Bin;

    constexpr const T &Of(Notation box) const
    {
        switch (box) {
        case Notation::Hex:
            return Hex;
        case Notation::Dec:
            return Dec;
        case Notation::Char:
            return Char;
        case Notation::Bin:
            break;
        }
        return Bin;
    }
    constexpr T &Of(Notation box) { return const_cast<T &>(std::as_const(*this).Of(box)); }
};

using BoxTexts = PerBox<QString>;

// The other three boxes, in the order they are rebuilt from `source`.
std::array<Notation, 3> TargetsOf(Notation source);

// The longest entry that one value read from `source` can add to `target`, its separator included.
qsizetype LongestEntry(Notation source, Notation target);

// The texts of the other three boxes when `source` holds `text`. A number box is read as tokens
// separated by single spaces (an empty token reads as 0), the Char box character by character,
// a character without a code being left out. Every number written is followed by a space;
// characters follow each other. A value that cannot be converted for one box is left out of that
// box alone. The source's own entry stays empty.
BoxTexts ConvertFrom(Notation source, QStringView text);

// Converts one box's text into the other three again and again while it is edited. What the text's
// unchanged start gave last time is kept, so a key typed at the end of a long box converts only the
// last values again. Gives the same texts as ConvertFrom.
class BoxConversion
{
public:
    const BoxTexts &Convert(Notation source, const QString &text);

private:
    // Where a value of the source starts, and how long each target's text was before it.
    struct Mark
    {
        qsizetype source;
        std::array<qsizetype, 3> targets;
    };

    std::optional<Notation> source_; // empty when nothing is kept
    QString text_;
    BoxTexts texts_;
    std::vector<Mark> marks_;
};
