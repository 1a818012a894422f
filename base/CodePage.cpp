/*
 * Builds once, on first use, a table of the 256 Windows-1252 characters by decoding every byte
 * value, and looks codes up in it in both directions. CharCode turns a missing character into
 * Failure(EILSEQ), while FindCharCode reports it as empty.
 */
#include "base/CodePage.h"

#include "base/Failure.h"

#include <QStringDecoder>

#include <array>
#include <cerrno>

namespace {

const std::array<QChar, 256> &Characters()
{
    // Built on the first call; C++ makes this initialisation of a function-local static run only
    // once.
    static const std::array<QChar, 256> table = [] {
        QByteArray bytes(256, '\0');
        for (int code = 0; code < 256; ++code)
            bytes[code] = static_cast<char>(code);
        QStringDecoder decoder("windows-1252");
        const QString decoded = decoder.decode(bytes);
        // Checked only in debug builds.
        Q_ASSERT(decoder.isValid() && decoded.size() == 256);
        std::array<QChar, 256> characters{};
        for (int code = 0; code < 256; ++code)
            characters[code] = decoded[code];
        return characters;
    }();
    return table;
}

} // namespace

QChar CodeChar(int code)
{
    Q_ASSERT(code >= 0 && code < 256);
    return Characters()[code];
}

int CharCode(QChar character)
{
    const std::optional<int> code = FindCharCode(character);
    if (!code)
        throw Failure(EILSEQ);
    return *code;
}

std::optional<int> FindCharCode(QChar character)
{
    const auto &characters = Characters();
    const char16_t u = character.unicode();
    // Most codes are their own Latin-1 character; look there first.
    if (u < 256 && characters[u] == character)
        return u;
    // A character not found at its own value is searched only among 0x80 to 0x9F, where the code
    // page differs from Latin-1; e.g. U+00E9 is found at once as code 0xE9.
    for (int code = 0x80; code < 0xA0; ++code) {
        if (characters[code] == character)
            return code;
    }
    return std::nullopt;
}
