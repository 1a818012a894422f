#include "chars/ErrorDescription.h"

#include "base/ErrorText.h"
#include "base/FailureNumber.h"
#include "base/LeadingNumber.h"
#include "base/Rounding.h"

QString ErrorDescription(const QString &numberText)
{
    return HandledInPlace(
        [&] {
            QString description;
            if (!numberText.isEmpty())
                description = ErrorText(RoundToInt32(LeadingNumber(numberText)));
            // The table has a text for 0 too; this tool shows none.
            if (numberText.isEmpty() || LeadingNumber(numberText) == 0)
                description = QStringLiteral("(No Description)");
            return description;
        },
        [](int) { return QStringLiteral("(No Description)"); });
}

QString CopyFailureMessage(int number)
{
    return QStringLiteral("Unexpected Error ") + QString::number(number);
}
