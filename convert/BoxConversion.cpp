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

template <typename Each>
void ForEachToken(QStringView text, Each each)
{
    if (text.isEmpty())
        return;
    qsizetype start = 0;
    for (;;) {
        const qsizetype space = text.indexOf(Separator, start);
        if (space < 0) {
            each(text.sliced(start));
            return;
        }
        each(text.sliced(start, space - start));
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

void FromChars(BoxTexts &out, QStringView text)
{
    for (QChar c : text) {
        if (const std::optional<int> code = FindCharCode(c))
            FromCode(out, *code);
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
    // Room for the longest entry of each box for every value, given back once the texts are
    // built: growing texts of megabytes step by step would copy them over and over.
    const qsizetype values = source == Notation::Char ? text.size() : text.isEmpty() ? 0 : text.count(Separator) + 1;
    const std::array<Notation, 3> targets = TargetsOf(source);
    for (Notation target : targets)
        out.Of(target).reserve(values * LongestEntry(source, target));
    switch (source) {
    case Notation::Hex:
        ForEachToken(text, [&](QStringView token) { FromHexToken(out, token); });
        break;
    case Notation::Dec:
        ForEachToken(text, [&](QStringView token) { FromDecToken(out, token); });
        break;
    case Notation::Char:
        FromChars(out, text);
        break;
    case Notation::Bin:
        ForEachToken(text, [&](QStringView token) { FromBinToken(out, token); });
        break;
    }
    for (Notation target : targets)
        out.Of(target).squeeze();
    return out;
}
