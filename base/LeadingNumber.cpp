#include "base/LeadingNumber.h"

#include "base/Failure.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <string>

namespace {

bool IsSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// The characters of the text with the skipped ones left out, stopping at the first character
// that cannot belong to a number at all, so a long text is not copied for nothing.
std::string Significant(QStringView text)
{
    std::string out;
    for (QChar c : text) {
        if (IsSkipped(c))
            continue;
        if (c.unicode() > 0x7F)
            break;
        out.push_back(static_cast<char>(c.unicode()));
    }
    return out;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

double RadixNumber(const std::string &s, std::size_t at, int radix)
{
    double value = 0;
    for (; at < s.size(); ++at) {
        const char c = s[at];
        int digit;
        if (IsDigit(c))
            digit = c - '0';
        else if (radix == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (radix == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            break;
        if (digit >= radix)
            break;
        value = value * radix + digit;
    }
    if (std::isinf(value))
        throw Failure(ERANGE);
    return value;
}

} // namespace

double LeadingNumber(QStringView text)
{
    const std::string s = Significant(text);
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h')
            return RadixNumber(s, 2, 16);
        if (s[1] == 'O' || s[1] == 'o')
            return RadixNumber(s, 2, 8);
    }

    // Collect sign, mantissa and exponent as far as they form a number, in from_chars' own form.
    std::string number;
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    int leadingZeros = 0;      // zeros before the first significant mantissa digit
    int integerDigits = 0;     // mantissa digits before the point
    bool seenSignificant = false;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
        number.push_back(s[i]);
        ++integerDigits;
        if (s[i] != '0')
            seenSignificant = true;
        else if (!seenSignificant)
            ++leadingZeros;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        number.push_back('.');
        for (; i < s.size() && IsDigit(s[i]); ++i) {
            number.push_back(s[i]);
            if (s[i] != '0')
                seenSignificant = true;
            else if (!seenSignificant)
                ++leadingZeros;
        }
    }
    if (number.empty() || number == ".")
        return 0;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exp.push_back(s[j++]);
        const std::size_t digitsAt = j;
        while (j < s.size() && IsDigit(s[j]))
            ++j;
        if (j > digitsAt) {
            exp.append(s, digitsAt, j - digitsAt);
            number += exp;
            // Saturate: only whether the magnitude is huge or tiny matters below.
            for (std::size_t k = digitsAt; k < j && exponent < 1'000'000'000; ++k)
                exponent = exponent * 10 + (s[k] - '0');
            if (exp[1] == '-')
                exponent = -exponent;
        }
    }

    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars says out of range for results too small as well as too large; the decimal
        // exponent of the first significant digit tells which.
        const long long magnitude = exponent + integerDigits - leadingZeros;
        if (magnitude > 0)
            throw Failure(ERANGE);
        value = 0;
    }
    return negative ? -value : value;
}
