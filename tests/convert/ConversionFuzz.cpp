// Arbitrary text in any box of the conversion panel: no crash, no undefined behaviour, every box
// built in its own notation, and values that fit convert back to themselves.

#include "base/CodePage.h"
#include "convert/BoxConversion.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

// Entries each followed by one space, made of the box's own characters only and no longer than
// the room set aside for them.
qsizetype Entries(const QString &box, QStringView alphabet, qsizetype longest, const char *what)
{
    Require(box.isEmpty() || box.endsWith(u' '), what);
    Require(!box.startsWith(u' ') && !box.contains(u"  "), what);
    for (QChar c : box)
        Require(c == u' ' || alphabet.contains(c), what);
    qsizetype start = 0;
    for (qsizetype space = box.indexOf(u' '); space >= 0; space = box.indexOf(u' ', start)) {
        Require(space + 1 - start <= longest, "entries fit the room set aside for them");
        start = space + 1;
    }
    return box.count(u' ');
}

void CheckBoxes(Notation source, const QString &text, const BoxTexts &out)
{
    const auto longest = [source](Notation target) { return LongestEntry(source, target); };
    const qsizetype hex =
        Entries(out.Hex, u"0123456789ABCDEF", longest(Notation::Hex), "Hex box holds hexadecimal entries");
    const qsizetype dec = Entries(out.Dec, u"-0123456789", longest(Notation::Dec), "Dec box holds decimal entries");
    const qsizetype bin = Entries(out.Bin, u"01", longest(Notation::Bin), "Bin box holds binary entries");
    for (QChar c : out.Char)
        Require(FindCharCode(c).has_value(), "Char box holds characters with codes");
    Require(out.Of(source).isEmpty(), "the source is not written");

    switch (source) {
    case Notation::Dec:
        // 16 bits and the codes lie inside 32 bits.
        Require(bin <= hex && out.Char.size() <= hex, "Dec: Bin and Char entries have Hex entries");
        break;
    case Notation::Hex:
        Require(bin <= dec && out.Char.size() <= dec, "Hex: Bin and Char entries have Dec entries");
        break;
    case Notation::Bin:
        Require(hex == dec && out.Char.size() <= dec, "Bin: Hex and Dec entries match");
        break;
    case Notation::Char: {
        qsizetype coded = 0;
        for (QChar c : text)
            coded += FindCharCode(c).has_value();
        Require(dec == coded && hex == coded && bin == coded, "Char: one entry for every character with a code");
        break;
    }
    }
}

QString WithoutLastSpace(QString box)
{
    box.chop(1);
    return box;
}

// Decimal values that fit 16 bits go to Bin and back to Dec as themselves (negative ones as their
// 16-bit two's complement); values from 0 up to 2^31 - 1 do the same through Hex.
void CheckRoundTrips(const std::uint8_t *data, std::size_t size)
{
    QString dec16, expected16, dec32;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        std::int16_t value;
        std::memcpy(&value, data + i, sizeof value);
        if (!dec16.isEmpty())
            dec16 += u' ';
        dec16 += QString::number(value);
        expected16 += QString::number(static_cast<std::uint16_t>(value)) + u' ';
    }
    const QString bin = ConvertFrom(Notation::Dec, dec16).Bin;
    Require(ConvertFrom(Notation::Bin, WithoutLastSpace(bin)).Dec == expected16, "Dec to Bin to Dec");

    for (std::size_t i = 0; i + 3 < size; i += 4) {
        std::uint32_t value;
        std::memcpy(&value, data + i, sizeof value);
        dec32 += QString::number(value & 0x7FFFFFFF) + u' ';
    }
    const QString hex = ConvertFrom(Notation::Dec, WithoutLastSpace(dec32)).Hex;
    Require(ConvertFrom(Notation::Hex, WithoutLastSpace(hex)).Dec == dec32, "Dec to Hex to Dec");
}

// Every character with a code goes to Dec and back to Char as itself, line breaks and code 0 too.
void CheckCharRoundTrip(const QString &text)
{
    QString coded;
    for (QChar c : text) {
        if (FindCharCode(c))
            coded += c;
    }
    const QString dec = ConvertFrom(Notation::Char, text).Dec;
    Require(ConvertFrom(Notation::Dec, WithoutLastSpace(dec)).Char == coded, "Char to Dec to Char");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses the box, and whether the rest is read byte by byte, reaching every
    // code at once, or as UTF-16, reaching every character.
    const auto source = static_cast<Notation>(data[0] % 4);
    const auto *bytes = reinterpret_cast<const char *>(data + 1);
    QString text;
    if (data[0] & 4) {
        text.resize(qsizetype(size - 1) / 2);
        std::memcpy(text.data(), bytes, std::size_t(text.size()) * 2);
    } else {
        text = QString::fromLatin1(bytes, qsizetype(size - 1));
    }
    CheckBoxes(source, text, ConvertFrom(source, text));
    CheckRoundTrips(data + 1, size - 1);
    CheckCharRoundTrip(text);
    return 0;
}
