#pragma once

#include <QString>

// A number as decimal text: a whole number in plain digits with a minus sign when negative, whatever
// the user's locale; a fraction (or a number too large for plain digits) in the user's number format.
QString DecimalText(double value);
