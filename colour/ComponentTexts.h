#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// Colour components as the RGB fields hold them: decimal texts, 0 to 255 when in range.

// The colour value the swatch shows for three component texts: each text's leading number, rounded
// half to even, when all three lie within 0 to 255; black otherwise. A text beyond the range of a
// double counts as out of range.
std::int32_t SwatchColor(QStringView red, QStringView green, QStringView blue);

// The text of a random component for a draw r (0 <= r < 1): the integer part of r * 256, "0" to "255".
QString RandomComponentText(double draw);
