#include "colour/FillRandomColor.h"

#include "base/Random.h"
#include "colour/ComponentTexts.h"

#include <QLineEdit>

void FillRandomColor(RandomGenerator &generator, QLineEdit *red, QLineEdit *green, QLineEdit *blue)
{
    generator.ReseedFromTimeOfDay();
    for (QLineEdit *field : {red, green, blue})
        field->setText(RandomComponentText(generator.Draw()));
}
