#include "chars/CharLookup.h"

#include "base/FailureNumber.h"
#include "base/LeadingNumber.h"
#include "base/Rounding.h"
#include "base/CodePage.h"

#include <QCoreApplication>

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
    return HandledInPlace(
        [&] {
            const int code = characterText.isEmpty() ? 0 : CharCode(characterText[0]);
            //: %1 is the code after a space
            return QCoreApplication::translate("CharLookup", "Character Code:%1").arg(SignPositionDecimal(code));
        },
        [](int number) {
            //: %1 is the failure's number after a space, or after its minus sign
            return QCoreApplication::translate("CharLookup", "Error%1").arg(SignPositionDecimal(number));
        });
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
        return QCoreApplication::translate("CharLookup", "Character: (null)");
    // Only pasted text gets here with a sign; the box clamps anything above 255 before asking.
    if (number < -0.5 || number > 255)
        return QCoreApplication::translate("CharLookup", "Character: (none)");
    return QCoreApplication::translate("CharLookup", "Character: %1").arg(QString(CodeChar(RoundToInt32(number))));
}
