/*
 * Turns the error box's text into the description shown beneath it, and words the message of a
 * failed copy. A failure number passed to the second lambda is ignored and gives "(No
 * Description)".
 */
#include "chars/ErrorDescription.h"

#include "base/ErrorText.h"
#include "base/FailureNumber.h"
#include "base/LeadingNumber.h"
#include "base/Rounding.h"

#include <QCoreApplication>

namespace {

QString NoDescription()
{
    return QCoreApplication::translate("ErrorDescription", "(No Description)");
}

} // namespace

QString ErrorDescription(const QString &numberText)
{
    return HandledInPlace(
        [&] {
            QString description;
            // An empty text never reaches the table; "0" does, and its text is then replaced.
            if (!numberText.isEmpty())
                description = ErrorText(RoundToInt32(LeadingNumber(numberText)));
            // The table has a text for 0 too; this tool shows none.
            if (numberText.isEmpty() || LeadingNumber(numberText) == 0)
                description = NoDescription();
            return description;
        },
        [](int) { return NoDescription(); });
}

QString CopyFailureMessage(int number)
{
    // The number always follows a space, so -5 gives "Unexpected Error -5".
    return QCoreApplication::translate("ErrorDescription", "Unexpected Error %1").arg(number);
}
