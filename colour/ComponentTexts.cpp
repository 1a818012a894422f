/*
 * Turns the three component texts into the colour a swatch shows, and turns random draws into
 * component texts.
 */
#include "colour/ComponentTexts.h"

#include "base/Failure.h"
#include "base/LeadingNumber.h"
#include "base/Rounding.h"
#include "base/ColorValue.h"

#include <cmath>

std::int32_t SwatchColor(QStringView red, QStringView green, QStringView blue)
{
    double r = 0;
    double g = 0;
    double b = 0;
    // A failure while reading any of the three texts gives black, the same result as a component
    // out of range.
    if (!Attempt([&] {
            r = LeadingNumber(red);
            g = LeadingNumber(green);
            b = LeadingNumber(blue);
        }))
        return 0;
    const auto inRange = [](double c) { return c >= 0 && c <= 255; };
    if (!inRange(r) || !inRange(g) || !inRange(b))
        return 0;
    return ComposeColor(RoundToInt32(r), RoundToInt32(g), RoundToInt32(b));
}

QString RandomComponentText(double draw)
{
    // A draw of 0.999 gives 255.744, floored to "255"; a draw of 0 gives "0".
    return QString::number(static_cast<int>(std::floor(draw * 256)));
}
