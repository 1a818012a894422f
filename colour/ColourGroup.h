#pragma once

#include "widgets/NumericField.h"

#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class Clipboard;
class ColourButton;
class QWidget;

// How one colour group is set up: its controls' names, red first, and how its fields start.
struct ColourGroupLayout
{
    std::array<const char *, 3> labels;
    std::array<const char *, 3> fields;
    const char *swatch;
    QString text;
    FocusInVariant focusIn;
    // In twips; one of the fader's blue fields stands 30 twips right of its label.
    int blueFieldLeft = 1770;
};

// The controls of one colour group.
struct ColourGroup
{
    QLabel *redLabel;
    QLabel *greenLabel;
    QLabel *blueLabel;
    QLineEdit *redBox;
    QLineEdit *greenBox;
    QLineEdit *blueBox;
    ColourButton *swatch;
};

// A colour entered as three components: the labels "Red", "Green" and "Blue" over three component
// fields, and the swatch below them. The swatch starts with the colour of the fields' texts and
// shows SwatchColor of the three texts after every change of one of them; it copies its colour's
// text to the clipboard.
ColourGroup NewColourGroup(QWidget *frame, const ColourGroupLayout &layout, Clipboard &clipboard);
