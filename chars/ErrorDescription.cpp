#include "chars/ErrorDescription.h"

#include "app/ErrorText.h"
#include "app/Failure.h"
#include "app/LeadingNumber.h"
#include "app/Rounding.h"

QString ErrorDescription(const QString &numberText)
{
    QString description;
    const bool described = Attempt([&] {
        if (!numberText.isEmpty())
            description = ErrorText(RoundToInt32(LeadingNumber(numberText)));
        // The table has a text for 0 too; this tool shows none.
        if (numberText.isEmpty() || LeadingNumber(numberText) == 0)
            description = QStringLiteral("(No Description)");
    });
    return described ? description : QStringLiteral("(No Description)");
}
