/*
 * Finds how a file's text is encoded and puts search text into that encoding. EncodingOf tries
 * each byte-order mark in Marks in turn and accepts one only when ValidText finds what follows
 * valid as far as the data reaches. UnitSize gives the code unit width that the rest of the
 * rewrite steps by. Encoded builds the bytes of the find and replace text in that width and byte
 * order through AppendUnit.
 */
#include "textfile/TextEncoding.h"

#include "base/CodePage.h"

#include <QList>
#include <QtEndian>

#include <cstring>

namespace {

// The marks hold zero bytes, so their length is kept apart rather than found by a terminator.
struct Mark
{
    const char *bytes;
    std::size_t size;
    TextEncoding encoding;
};

// In the order they are tried.
constexpr Mark Marks[] = {
    {"\xFF\xFE\0\0", 4, TextEncoding::Utf32LittleEndian},
    {"\0\0\xFE\xFF", 4, TextEncoding::Utf32BigEndian},
    {"\xFF\xFE", 2, TextEncoding::Utf16LittleEndian},
    {"\xFE\xFF", 2, TextEncoding::Utf16BigEndian},
};

bool BigEndian(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf16BigEndian || encoding == TextEncoding::Utf32BigEndian;
}

// Called only with the UTF encodings of Marks: a width of 2 reads 16 bits, anything else 32.
char32_t UnitAt(const char *data, TextEncoding encoding)
{
    if (UnitSize(encoding) == 2)
        return BigEndian(encoding) ? qFromBigEndian<quint16>(data) : qFromLittleEndian<quint16>(data);
    return BigEndian(encoding) ? qFromBigEndian<quint32>(data) : qFromLittleEndian<quint32>(data);
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

bool ValidText(const char *data, std::size_t size, bool atEnd, TextEncoding encoding)
{
    const std::size_t unit = UnitSize(encoding);
    // Before the end of the file a trailing partial unit is left out of the check, as size / unit
    // drops it.
    if (atEnd && size % unit != 0)
        return false;
    const std::size_t units = size / unit;
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t value = UnitAt(data + i * unit, encoding);
        if (unit == 4) {
            if (value > 0x10FFFF || IsHighSurrogate(value) || IsLowSurrogate(value))
                return false;
        } else if (IsHighSurrogate(value)) {
            // Its partner may lie beyond what is shown, unless the file ends here.
            const bool last = i + 1 == units;
            // For units D83D DE00 the pair passes and the loop skips DE00; D83D as the last unit
            // passes only while more of the file may follow.
            if (last ? atEnd : !IsLowSurrogate(UnitAt(data + (i + 1) * unit, encoding)))
                return false;
            ++i;
        } else if (IsLowSurrogate(value)) {
            // A low surrogate reached here had no high surrogate before it.
            return false;
        }
    }
    return true;
}

void AppendUnit(QByteArray &bytes, char32_t value, TextEncoding encoding)
{
    char unit[4];
    if (UnitSize(encoding) == 2) {
        BigEndian(encoding) ? qToBigEndian<quint16>(quint16(value), unit) : qToLittleEndian<quint16>(quint16(value), unit);
        bytes.append(unit, 2);
    } else {
        BigEndian(encoding) ? qToBigEndian<quint32>(quint32(value), unit) : qToLittleEndian<quint32>(quint32(value), unit);
        bytes.append(unit, 4);
    }
}

} // namespace

TextEncoding EncodingOf(const char *data, std::size_t size, bool atEnd)
{
    for (const Mark &mark : Marks) {
        // A whole file of FF FE 00 00 41 00 fails UTF-32, having half a unit left, and is then
        // taken as UTF-16 little-endian whose first character is U+0000.
        if (size >= mark.size && std::memcmp(data, mark.bytes, mark.size) == 0
            && ValidText(data + mark.size, size - mark.size, atEnd, mark.encoding))
            return mark.encoding;
    }
    return TextEncoding::Bytes;
}

std::size_t UnitSize(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Bytes:
        return 1;
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian:
        return 2;
    case TextEncoding::Utf32LittleEndian:
    case TextEncoding::Utf32BigEndian:
        return 4;
    }
    // A value outside the enumerators counts as bytes.
    return 1;
}

QByteArray Encoded(const QString &text, TextEncoding encoding)
{
    QByteArray bytes;
    switch (UnitSize(encoding)) {
    case 1:
        for (const QChar character : text)
            bytes += static_cast<char>(CharCode(character));
        break;
    case 2:
        for (const QChar character : text)
            AppendUnit(bytes, character.unicode(), encoding);
        break;
    default:
        // UTF-32 needs whole code points, so QString's surrogate pairs are joined by toUcs4 first;
        // the UTF-16 case above copies QString's own units, pairs included.
        for (const char32_t point : text.toUcs4())
            AppendUnit(bytes, point, encoding);
        break;
    }
    return bytes;
}
