/*
 * Writes a random colour into a colour group by giving each of its three fields the text of one
 * fresh draw.
 */
#include "colour/FillRandomColor.h"

#include "base/Random.h"
#include "colour/ColourGroup.h"
#include "colour/ComponentTexts.h"

#include <QLineEdit>

void FillRandomColor(RandomGenerator &generator, const ColourGroup &group)
{
    generator.ReseedFromTimeOfDay();
    for (QLineEdit *field : {group.redBox, group.greenBox, group.blueBox})
        field->setText(RandomComponentText(generator.Draw()));
}
