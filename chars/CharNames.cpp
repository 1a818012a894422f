#include "chars/CharNames.h"

#include "base/CodePage.h"

void CharNameTable::WriteNames()
{
    entries_[0] = QStringLiteral("(null)");
    entries_[8] = QStringLiteral("(backspace)");
    entries_[9] = QStringLiteral("(tab)");
    entries_[10] = QStringLiteral("(lf)");
    entries_[13] = QStringLiteral("(cr/enter)");
    entries_[27] = QStringLiteral("(esc)");
    entries_[32] = QStringLiteral("(space)");
    entries_[160] = QStringLiteral("(space)");
}

const QString &CharNameTable::Filled(int code)
{
    QString &entry = entries_.at(code);
    if (entry.isEmpty())
        entry = CodeChar(code);
    return entry;
}

const QString &CharNameTable::operator[](int code) const
{
    return entries_.at(code);
}
