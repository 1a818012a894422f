#include "chars/CharLookup.h"

#include "base/FailureNumber.h"
#include "base/LeadingNumber.h"
#include "base/Rounding.h"
#include "base/CodePage.h"

QString SignPositionDecimal(int number)
{
    return number < 0 ? QString::number(number) : u' ' + QString::number(number);
}

QString FirstCharacter(const QString &text)
{
    const bool pair = text.size() >= 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate();
    return text.left(pair ? 2 : 1);
}

QString CharCodeText(const QString &characterText)
{
    if (characterText.isEmpty())
        return QStringLiteral("Character Code: 0");
    return HandledInPlace(
        [&] { return QStringLiteral("Character Code:") + SignPositionDecimal(CharCode(characterText[0])); },
        [](int number) { return QStringLiteral("Error") + SignPositionDecimal(number); });
}

std::optional<QString> ClampedCodeText(const QString &codeText)
{
    if (LeadingNumber(codeText) > 255)
        return QStringLiteral("255");
    return std::nullopt;
}

QString CodeCharText(const QString &codeText)
{
    const double number = LeadingNumber(codeText);
    if (codeText.isEmpty() || number == 0)
        return QStringLiteral("Character: (null)");
    // Only pasted text gets here with a sign; the box clamps anything above 255 before asking.
    if (number < -0.5 || number > 255)
        return QStringLiteral("Character: (none)");
    return QStringLiteral("Character: ") + CodeChar(RoundToInt32(number));
}
