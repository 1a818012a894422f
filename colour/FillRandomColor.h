#pragma once

class QLineEdit;

// Writes a random colour into three component fields, red first. The generator is reseeded from the
// time of day on every call; each write runs that field's change handling before the next one.
void FillRandomColor(QLineEdit *red, QLineEdit *green, QLineEdit *blue);
