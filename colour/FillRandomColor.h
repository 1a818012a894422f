#pragma once

class RandomGenerator;
struct ColourGroup;

// Writes a random colour into a colour group's fields, red first. The generator is reseeded from the
// time of day on every call; each write runs that field's change handling before the next one.
void FillRandomColor(RandomGenerator &generator, const ColourGroup &group);
