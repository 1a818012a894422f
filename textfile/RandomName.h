#pragma once

#include <QString>

class RandomGenerator;

// A random name of nNameLen characters, a "." when nExtLen > 0, then sExt, or nExtLen more random
// characters when sExt is empty. Each character is a digit (bDigits) or one of the codes 65 to 121
// (bLetters), with equal chance; neither flag gives the empty text. Reseeds the generator from the
// time of day at every call.
QString RandomName(RandomGenerator &generator, const QString &sExt, qint16 nNameLen, qint16 nExtLen, bool bDigits,
                   bool bLetters);
