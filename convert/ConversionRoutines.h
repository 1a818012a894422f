#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// Numbers to hexadecimal and binary texts and back.

// The upper-case hexadecimal digits of a value without leading zeros (0 gives "0"). A negative
// value gives every digit of its two's complement in `width` bits, 16 or 32.
QString HexText(std::int32_t value, int width);

// The binary digits of a value without leading zeros; 0 gives "0000", a negative value all
// sixteen digits of its two's complement.
QString Dec2Bin(std::int16_t nDec);

// The value of a text of binary digits; the empty text gives 0. Throws Failure(EINVAL) for any
// character but 0 and 1, Failure(ERANGE) when the value leaves 32 bits or the text is longer than
// a double's weights reach (1024 digits).
std::int32_t Bin2Dec(QStringView sBin);

// The value of a text of hexadecimal digits, a to f read as A to F; the empty text gives 0.
// Throws Failure(EINVAL) for any other character, Failure(ERANGE) when the value leaves 32 bits or
// the text is longer than a double's weights reach (256 digits).
std::int32_t Hex2Dec(QStringView sHex);

// The forms the panel runs on every token, and the only arithmetic: the routines above are built on
// them. The appending forms build no text of their own; the reading forms return the failure's
// errno number (0 when `value` was set, which a failure leaves alone) instead of throwing.
void AppendHexText(QString &out, std::int32_t value, int width);
void AppendDec2Bin(QString &out, std::int16_t nDec);
int ReadBin(QStringView sBin, std::int32_t &value);
int ReadHex(QStringView sHex, std::int32_t &value);
