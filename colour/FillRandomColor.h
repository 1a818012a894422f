#pragma once

class QLineEdit;
class RandomGenerator;

// Writes a random colour into three component fields, red first. The generator is reseeded from the
// time of day on every call; each write runs that field's change handling before the next one.
void FillRandomColor(RandomGenerator &generator, QLineEdit *red, QLineEdit *green, QLineEdit *blue);
