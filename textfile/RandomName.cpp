/*
 * Builds the name one character at a time, a draw from the generator choosing between a letter and
 * a digit; a draw for a kind that is not allowed is simply repeated without counting.
 */
#include "textfile/RandomName.h"

#include "base/Random.h"
#include "base/CodePage.h"

QString RandomName(RandomGenerator &generator, const QString &sExt, qint16 nNameLen, qint16 nExtLen, bool bDigits,
                   bool bLetters)
{
    generator.ReseedFromTimeOfDay();
    if (!bDigits && !bLetters)
        return QString();

    QString text;
    int i = 1;
    while (i <= nNameLen + nExtLen) {
        if (static_cast<int>(2 * generator.Draw()) == 0) {
            if (!bLetters)
                continue;
            text += CodeChar(65 + static_cast<int>(57 * generator.Draw()));
        } else {
            if (!bDigits)
                continue;
            text += QChar(u'0' + static_cast<int>(10 * generator.Draw()));
        }
        // After the nNameLen-th character come the dot and, when given, sExt, which ends the name
        // at once.
        if (i == nNameLen) {
            if (nExtLen > 0)
                text += u'.';
            if (!sExt.isEmpty())
                return text + sExt;
        }
        ++i;
    }
    return text;
}
