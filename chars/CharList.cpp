#include "chars/CharList.h"

#include "base/DecimalText.h"
#include "base/LeadingNumber.h"
#include "base/Rounding.h"
#include "chars/CharLookup.h"
#include "chars/CharNames.h"

#include <QCoreApplication>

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
    //: %1 is the failure's number after a space, or after its minus sign
    return QCoreApplication::translate("CharList", "Unexpected Error%1").arg(SignPositionDecimal(number));
}

bool RangeAccepted(const QString &fromText, const QString &toText)
{
    return !(LeadingNumber(toText) < LeadingNumber(fromText));
}

QString CharSetCaption(const QString &fromText, const QString &toText)
{
    // One pass: a % in either text stays as it is.
    return QCoreApplication::translate("CharList", "ASCII Character Set  %1 - %2").arg(fromText, toText);
}
