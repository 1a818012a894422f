#pragma once

#include <QString>

// What a numeric entry field accepts and how it cleans up its text. The widget side is NumericField.

enum class KeyVariant { Digits, DigitsAndPoint };

// Whether a typed character code reaches the text: digits and backspace, and "." for DigitsAndPoint.
bool KeyPasses(char16_t code, KeyVariant variant);

// Whether the "blank a zero" focus behaviour empties this text (its leading number is 0).
bool BlanksOnFocus(const QString &text);

// Focus lost, "rewrite": the leading number as decimal text (empty becomes 0, 007 becomes 7).
QString RewrittenText(const QString &text);

// Focus lost, "reset and rewrite": empty or above 255 becomes 0, then the leading number in the
// compact form: "." always, no digit before the point below 1, no trailing zeros (0.50 becomes .5).
QString ResetRewrittenText(const QString &text);
