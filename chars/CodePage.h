#pragma once

#include <QChar>

// The active single-byte code page, Windows-1252, as Qt's decoder defines it.

// The character with a code from 0 to 255.
QChar CodeChar(int code);

// The code of a character, 0 to 255; a character the code page lacks throws Failure(EILSEQ).
int CharCode(QChar character);
