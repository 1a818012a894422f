/*
 * Fills and reads the 256 display texts of the character codes. WriteNames stores the named
 * entries, Filled stores a code's own character from the code page on first request, and
 * operator[] reads an entry as it stands, which is still empty if neither has touched it.
 */
#include "chars/CharNames.h"

#include "base/CodePage.h"

#include <QCoreApplication>

void CharNameTable::WriteNames()
{
    entries_[0] = QCoreApplication::translate("CharNameTable", "(null)");
    entries_[8] = QCoreApplication::translate("CharNameTable", "(backspace)");
    entries_[9] = QCoreApplication::translate("CharNameTable", "(tab)");
    entries_[10] = QCoreApplication::translate("CharNameTable", "(lf)");
    entries_[13] = QCoreApplication::translate("CharNameTable", "(cr/enter)");
    entries_[27] = QCoreApplication::translate("CharNameTable", "(esc)");
    entries_[32] = QCoreApplication::translate("CharNameTable", "(space)");
    entries_[160] = QCoreApplication::translate("CharNameTable", "(space)");
}

const QString &CharNameTable::Filled(int code)
{
    // std::array::at throws std::out_of_range for a code outside 0 to 255 instead of reading past
    // the table.
    QString &entry = entries_.at(code);
    if (entry.isEmpty())
        entry = CodeChar(code);
    return entry;
}

const QString &CharNameTable::operator[](int code) const
{
    return entries_.at(code);
}
