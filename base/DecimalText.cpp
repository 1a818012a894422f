#include "base/DecimalText.h"

#include <QLocale>

#include <cmath>

namespace {

// Whole numbers this small are written with all their digits; larger ones in exponent form.
constexpr double kLargestPlain = 1e15;

} // namespace

QString DecimalText(double value)
{
    if (value == std::trunc(value) && std::fabs(value) < kLargestPlain)
        return QString::number(value, 'f', 0);
    return QLocale().toString(value, 'g', 15);
}
