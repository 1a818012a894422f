#include "convert/BoxConversion.h"

#include "base/Failure.h"
#include "base/LeadingNumber.h"
#include "base/Rounding.h"
#include "base/CodePage.h"
#include "convert/ConversionRoutines.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace {

constexpr QChar Separator = u' ';

// Calls `each(start, token)` for every token from `from`, the start of one, to the end. A text that
// is not empty ends with a token, empty after a final separator.
template <typename Each>
void ForEachToken(QStringView text, qsizetype from, Each each)
{
    if (text.isEmpty())
        return;
    qsizetype start = from;
    for (;;) {
        const qsizetype space = text.indexOf(Separator, start);
        if (space < 0) {
            each(start, text.sliced(start));
            return;
        }
        each(start, text.sliced(start, space - start));
        start = space + 1;
    }
}

void AppendDecimal(QString &box, std::int32_t value)
{
    char digits[12];
    const auto [end, ec] = std::to_chars(std::begin(digits), std::end(digits), value);
    Q_ASSERT(ec == std::errc());
    char16_t entry[std::size(digits) + 1];
    char16_t *out = std::copy(std::begin(digits), end, entry);
    *out++ = Separator.unicode();
    box.append(QStringView(entry, out));
}

void AppendHex(QString &box, std::int32_t value, int width)
{
    AppendHexText(box, value, width);
    box.append(Separator);
}

void AppendBin(QString &box, std::int16_t value)
{
    AppendDec2Bin(box, value);
    box.append(Separator);
}

void AppendCharOfCode(QString &box, std::int32_t code)
{
    if (code >= 0 && code < 256)
        box.append(CodeChar(code));
}

void FromDecToken(BoxTexts &out, QStringView token)
{
    double v = 0;
    if (!Attempt([&] { v = LeadingNumber(token); }))
        return;
    const std::optional<std::int32_t> v32 = NearestInt32(v);
    if (v32)
        AppendHex(out.Hex, *v32, 32);
    // Only values from 0 up to below 256 have a character; 255.5 rounds to 256, which has none.
    if (v32 && v >= 0 && v < 256)
        AppendCharOfCode(out.Char, *v32);
    if (const std::optional<std::int16_t> v16 = NearestInt16(v))
        AppendBin(out.Bin, *v16);
}

bool Fits16(std::int32_t value)
{
    return value >= INT16_MIN && value <= INT16_MAX;
}

void FromHexToken(BoxTexts &out, QStringView token)
{
    std::int32_t v = 0;
    if (ReadHex(token, v) != 0)
        return;
    AppendDecimal(out.Dec, v);
    AppendCharOfCode(out.Char, v);
    if (Fits16(v))
        AppendBin(out.Bin, static_cast<std::int16_t>(v));
}

void FromBinToken(BoxTexts &out, QStringView token)
{
    std::int32_t v = 0;
    if (ReadBin(token, v) != 0)
        return;
    AppendDecimal(out.Dec, v);
    AppendHex(out.Hex, v, 32);
    AppendCharOfCode(out.Char, v);
}

void FromCode(BoxTexts &out, int code)
{
    AppendDecimal(out.Dec, code);
    AppendHex(out.Hex, code, 16);
    AppendBin(out.Bin, static_cast<std::int16_t>(code));
}

// A conversion is taken up again only at a mark; one every so many values keeps the marks small.
constexpr qsizetype MarkEvery = 64;

// Converts `text` from `from`, the start of a value, appending to `out`; with `marks`, also marks
// every MarkEvery-th value's start from there on.
template <typename Marks>
void ConvertTail(Notation source, QStringView text, qsizetype from, BoxTexts &out, Marks mark)
{
    qsizetype values = 0;
    const auto each = [&](qsizetype start, auto convert) {
        if (values++ % MarkEvery == 0)
            mark(start);
        convert();
    };
    switch (source) {
    case Notation::Hex:
        ForEachToken(text, from, [&](qsizetype start, QStringView token) { each(start, [&] { FromHexToken(out, token); }); });
        break;
    case Notation::Dec:
        ForEachToken(text, from, [&](qsizetype start, QStringView token) { each(start, [&] { FromDecToken(out, token); }); });
        break;
    case Notation::Char:
        for (qsizetype at = from; at < text.size(); ++at) {
            each(at, [&] {
                if (const std::optional<int> code = FindCharCode(text[at]))
                    FromCode(out, *code);
            });
        }
        break;
    case Notation::Bin:
        ForEachToken(text, from, [&](qsizetype start, QStringView token) { each(start, [&] { FromBinToken(out, token); }); });
        break;
    }
}

// Room for the longest entry of each box for every value from `from` on: growing texts of
// megabytes step by step would copy them over and over.
void ReserveFor(Notation source, QStringView text, qsizetype from, BoxTexts &out)
{
    const QStringView rest = text.sliced(from);
    const qsizetype values = source == Notation::Char ? rest.size() : text.isEmpty() ? 0 : rest.count(Separator) + 1;
    for (Notation target : TargetsOf(source)) {
        QString &box = out.Of(target);
        box.reserve(box.size() + values * LongestEntry(source, target));
    }
}

} // namespace

std::array<Notation, 3> TargetsOf(Notation source)
{
    switch (source) {
    case Notation::Hex:
        return {Notation::Dec, Notation::Char, Notation::Bin};
    case Notation::Dec:
        return {Notation::Hex, Notation::Char, Notation::Bin};
    case Notation::Char:
        return {Notation::Dec, Notation::Hex, Notation::Bin};
    case Notation::Bin:
        break;
    }
    return {Notation::Dec, Notation::Hex, Notation::Char};
}

// Dec gives 32-bit values, Hex and Bin values from 0 to 2^31 - 1 (and Bin entries only for those up to
// 32767), Char codes from 0 to 255.
qsizetype LongestEntry(Notation source, Notation target)
{
    static constexpr PerBox<PerBox<qsizetype>> Longest{
        .Hex = {.Hex = 0, .Dec = 11, .Char = 1, .Bin = 16},  // "2147483647 ", fifteen ones
        .Dec = {.Hex = 9, .Dec = 0, .Char = 1, .Bin = 17},   // "FFFFFFFF ", sixteen ones
        .Char = {.Hex = 3, .Dec = 4, .Char = 0, .Bin = 9},   // "FF ", "255 ", eight digits
        .Bin = {.Hex = 9, .Dec = 11, .Char = 1, .Bin = 0},   // "7FFFFFFF ", "2147483647 "
    };
    return Longest.Of(source).Of(target);
}

BoxTexts ConvertFrom(Notation source, QStringView text)
{
    BoxTexts out;
    ReserveFor(source, text, 0, out);
    ConvertTail(source, text, 0, out, [](qsizetype) {});
    for (Notation target : TargetsOf(source))
        out.Of(target).squeeze();
    return out;
}

const BoxTexts &BoxConversion::Convert(Notation source, const QString &text)
{
    // Take up the last conversion at its last mark before the first difference: every value before
    // that mark, and the separator ending it, is the same.
    qsizetype from = 0;
    if (source_ == source) {
        const qsizetype same = std::mismatch(text_.cbegin(), text_.cend(), text.cbegin(), text.cend()).first - text_.cbegin();
        const auto after = std::upper_bound(marks_.cbegin(), marks_.cend(), same,
                                            [](qsizetype at, const Mark &mark) { return at < mark.source; });
        if (after != marks_.cbegin() && !text.isEmpty()) {
            const Mark &resume = *std::prev(after);
            from = resume.source;
            const std::array<Notation, 3> targets = TargetsOf(source);
            for (std::size_t i = 0; i < targets.size(); ++i)
                texts_.Of(targets[i]).truncate(resume.targets[i]);
            marks_.erase(std::prev(after), marks_.cend());
        }
    }
    if (from == 0) {
        texts_ = BoxTexts();
        marks_.clear();
    }
    // A conversion that fails on the way keeps nothing.
    source_.reset();
    const std::array<Notation, 3> targets = TargetsOf(source);
    ReserveFor(source, text, from, texts_);
    ConvertTail(source, text, from, texts_, [&](qsizetype start) {
        marks_.push_back({start, {texts_.Of(targets[0]).size(), texts_.Of(targets[1]).size(), texts_.Of(targets[2]).size()}});
    });
    text_ = text;
    source_ = source;
    return texts_;
}
