#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

// How the rewrite reads a file: by bytes in the code page, or by the code units of UTF-16 or UTF-32
// in the byte order of the file's byte-order mark.
enum class TextEncoding { Bytes, Utf16LittleEndian, Utf16BigEndian, Utf32LittleEndian, Utf32BigEndian };

// The encoding of a file that begins with data[0, size); atEnd tells that the file ends there. A
// byte-order mark counts only when what follows it is valid in its encoding as far as data shows:
// whole code units (at the end of the file), no code point beyond U+10FFFF, every surrogate paired.
// UTF-32's little-endian mark begins with UTF-16's: UTF-32 is tried first.
TextEncoding EncodingOf(const char *data, std::size_t size, bool atEnd);

// Bytes in one code unit: 1, 2 or 4.
std::size_t UnitSize(TextEncoding encoding);

// The text in the encoding; for Bytes in the code page, where a character it lacks throws Failure(EILSEQ).
QByteArray Encoded(const QString &text, TextEncoding encoding);
