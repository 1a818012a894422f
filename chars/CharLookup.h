#pragma once

#include <QString>

#include <optional>

// The two look-ups between a character and its code, as their result boxes show them.

// A number in decimal after one space when it is zero or positive, after its minus sign otherwise.
QString SignPositionDecimal(int number);

// The first character of a text, both halves of a surrogate pair included: all the character box
// holds of what is typed or pasted into it.
QString FirstCharacter(const QString &text);

// What the code box shows for the character box's text: "Character Code: 65" for "A",
// "Character Code: 0" for nothing, "Error 84" for a character the code page lacks.
QString CharCodeText(const QString &characterText);

// What a code box holds instead of a text that reads as more than 255, the last code: "255".
// Nothing for a text within range, which stays as it is.
std::optional<QString> ClampedCodeText(const QString &codeText);

// What the character box shows for the code box's text: "Character: " and the raw character of the
// code rounded to the nearest integer, "(null)" for 0 and nothing, "(none)" for a code outside 0 to 255.
QString CodeCharText(const QString &codeText);
