#pragma once

#include <QChar>

#include <optional>

// The active single-byte code page, Windows-1252, as Qt's decoder defines it.

// The character with a code from 0 to 255.
QChar CodeChar(int code);

// The code of a character, 0 to 255; a character the code page lacks throws Failure(EILSEQ).
int CharCode(QChar character);

// The same without a failure, for callers that look up many characters and skip those it lacks.
std::optional<int> FindCharCode(QChar character);
