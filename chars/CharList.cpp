#include "chars/CharList.h"

#include "base/DecimalText.h"
#include "base/LeadingNumber.h"
#include "base/Rounding.h"
#include "chars/CharLookup.h"
#include "chars/CharNames.h"

#include <algorithm>

QList<CharListRow> CharListRows(double first, double last, CharNameTable &names)
{
    // A negative bound would name codes below 0, one above 255 codes past the table.
    first = std::max(first, 0.0);
    last = std::min(last, 255.0);
    QList<CharListRow> rows;
    for (double i = first; i <= last; ++i)
        rows.append({DecimalText(i), names.Filled(RoundToInt32(i))});
    return rows;
}

QString RowCopyText(const CharListRow &row, RowCopy what)
{
    switch (what) {
    case RowCopy::Code:
        return row.code;
    case RowCopy::Character:
        return row.character;
    case RowCopy::Both:
        return row.code + QStringLiteral("    ") + row.character;
    }
    Q_UNREACHABLE();
}

QString RowCopyFailureMessage(int number)
{
    return QStringLiteral("Unexpected Error") + SignPositionDecimal(number);
}

bool RangeAccepted(const QString &fromText, const QString &toText)
{
    return !(LeadingNumber(toText) < LeadingNumber(fromText));
}

QString CharSetCaption(const QString &fromText, const QString &toText)
{
    return QStringLiteral("ASCII Character Set  ") + fromText + QStringLiteral(" - ") + toText;
}
