#include "convert/ConversionRoutines.h"

#include "base/Failure.h"

#include <cerrno>
#include <cstdint>
#include <limits>

namespace {

constexpr char16_t Digits[] = u"0123456789ABCDEF";

// The highest power of two that a double holds; 2^1024 is beyond its range.
constexpr int MaxDoubleExponent = std::numeric_limits<double>::max_exponent - 1;

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

std::int32_t Checked(int failure, std::int32_t value)
{
    if (failure != 0)
        throw Failure(failure);
    return value;
}

} // namespace

void AppendHexText(QString &out, std::int32_t value, int width)
{
    Q_ASSERT(width == 16 || width == 32);
    std::uint32_t bits = width == 16 ? static_cast<std::uint16_t>(value) : static_cast<std::uint32_t>(value);
    char16_t digits[8];
    char16_t *first = std::end(digits);
    do {
        *--first = Digits[bits & 0xF];
        bits >>= 4;
    } while (bits != 0);
    out.append(QStringView(first, std::end(digits)));
}

QString HexText(std::int32_t value, int width)
{
    QString text;
    AppendHexText(text, value, width);
    return text;
}

// Writing each hexadecimal digit as four binary digits and dropping the zeros before the first 1
// leaves the plain binary digits; only 0, which has no 1, keeps all four zeros of its one digit.
void AppendDec2Bin(QString &out, std::int16_t nDec)
{
    std::uint16_t bits = static_cast<std::uint16_t>(nDec);
    if (bits == 0) {
        out.append(u"0000");
        return;
    }
    char16_t digits[16];
    char16_t *first = std::end(digits);
    for (; bits != 0; bits >>= 1)
        *--first = static_cast<char16_t>(u'0' + (bits & 1));
    out.append(QStringView(first, std::end(digits)));
}

QString Dec2Bin(std::int16_t nDec)
{
    QString text;
    AppendDec2Bin(text, nDec);
    return text;
}

// Rightmost digit first, each weight 2^(i-1) a double: a 1 of weight 2^31 or more leaves 32 bits,
// and from the 1025th digit on the weight itself is beyond a double, whatever the digit.
int ReadBin(QStringView sBin, std::int32_t &value)
{
    std::int32_t sum = 0;
    const qsizetype n = sBin.size();
    for (qsizetype i = 1; i <= n; ++i) {
        const char16_t c = sBin[n - i].unicode();
        if (c != u'0' && c != u'1')
            return EINVAL;
        const qsizetype exponent = i - 1;
        if (exponent > MaxDoubleExponent)
            return ERANGE;
        if (c == u'1') {
            if (exponent >= 31)
                return ERANGE;
            // Distinct powers below 2^31 never carry past 2^31 - 1.
            sum += std::int32_t{1} << exponent;
        }
    }
    value = sum;
    return 0;
}

std::int32_t Bin2Dec(QStringView sBin)
{
    std::int32_t value = 0;
    const int failure = ReadBin(sBin, value);
    return Checked(failure, value);
}

// Rightmost digit first, each weight 16^k a double: every sum below 2^32 is exact, so the
// arithmetic is done in 64 bits; from the 257th digit on the weight is beyond a double.
int ReadHex(QStringView sHex, std::int32_t &value)
{
    std::int64_t sum = 0;
    const qsizetype n = sHex.size();
    for (qsizetype k = 0; k < n; ++k) {
        const int d = HexDigit(sHex[n - 1 - k]);
        if (d < 0)
            return EINVAL;
        if (4 * k > MaxDoubleExponent)
            return ERANGE;
        if (d != 0) {
            if (k >= 8)
                return ERANGE;
            sum += std::int64_t{d} << (4 * k);
            if (sum > std::numeric_limits<std::int32_t>::max())
                return ERANGE;
        }
    }
    value = static_cast<std::int32_t>(sum);
    return 0;
}

std::int32_t Hex2Dec(QStringView sHex)
{
    std::int32_t value = 0;
    const int failure = ReadHex(sHex, value);
    return Checked(failure, value);
}
