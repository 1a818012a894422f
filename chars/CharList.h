#pragma once

#include <QList>
#include <QString>

class CharNameTable;

// One row of the character-set list.
struct CharListRow
{
    QString code;      // the code in decimal, a fraction included
    QString character; // its entry in the name table
};

// What a copy command of the list puts on the clipboard for a row.
enum class RowCopy { Code, Character, Both };
QString RowCopyText(const CharListRow &row, RowCopy what);

// The message of a failed copy of a row: "Unexpected Error" and the number after its sign position,
// "Unexpected Error 5".
QString RowCopyFailureMessage(int number);

// The rows from first to last in steps of one, each named after its code rounded to the nearest
// integer; entries of the table still empty are filled on the way. Bounds beyond 0 to 255 (only
// pasted text makes them) are kept within it.
QList<CharListRow> CharListRows(double first, double last, CharNameTable &names);

// Whether the From and To texts name a range the list can show (To not below From).
bool RangeAccepted(const QString &fromText, const QString &toText);

// The frame caption for a range, from the fields' texts as they stand.
QString CharSetCaption(const QString &fromText, const QString &toText);
