#pragma once

#include <QStringView>

// The number a text begins with. Blanks, tabs and line feeds are skipped wherever they stand;
// then a sign, digits, a "." with digits and an E or D exponent are read as far as they form a
// number ("&H" and "&O" read hexadecimal and octal digits instead). A text that begins with no
// number gives 0. A number beyond the range of a double throws Failure(ERANGE).
double LeadingNumber(QStringView text);
