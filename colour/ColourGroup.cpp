/*
 * Builds one red-green-blue group inside a frame: three captions, three component fields each made
 * the buddy of its caption, and a swatch button below them. SwatchColor recomputes the colour from
 * all three texts on any field's change. The layout supplies the object names, start text,
 * focus-in behaviour and blue field's left edge; all other positions are fixed in twips.
 */
#include "colour/ColourGroup.h"

#include "widgets/Controls.h"
#include "widgets/Twips.h"
#include "colour/ComponentTexts.h"
#include "widgets/ColourButton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

// Centred, at most five characters of digits and points, reset to 0 when left empty or above 255.
QLineEdit *NewComponentField(QWidget *parent, const char *name, QRect geometry, const QString &text, QLabel *label,
                             FocusInVariant focusIn)
{
    // Five characters fit a value with a fraction, such as "127.5".
    QLineEdit *field = NewTextBox(parent, name, geometry, text, 5, Qt::AlignCenter);
    new NumericField(field, KeyVariant::DigitsAndPoint, focusIn, FocusOutVariant::ResetAndRewrite);
    label->setBuddy(field);
    return field;
}

} // namespace

ColourGroup NewColourGroup(QWidget *frame, const ColourGroupLayout &layout, Clipboard &clipboard)
{
    const QString captions[] = {QCoreApplication::translate("ColourGroup", "Red"),
                                QCoreApplication::translate("ColourGroup", "Green"),
                                QCoreApplication::translate("ColourGroup", "Blue")};
    const int labelLefts[] = {240, 1000, 1770};
    // Only the blue field can move. Its label stays at 1770, so a blueFieldLeft of 1800 puts the
    // field 30 twips right of the label.
    const int fieldLefts[] = {240, 1000, layout.blueFieldLeft};
    std::array<QLabel *, 3> labels;
    for (int i = 0; i < 3; ++i)
        labels[i] = NewLabel(frame, layout.labels[i], TwipsRect(labelLefts[i], 360, 615, 255), captions[i],
                             Qt::AlignHCenter | Qt::AlignTop);
    std::array<QLineEdit *, 3> fields;
    for (int i = 0; i < 3; ++i)
        fields[i] = NewComponentField(frame, layout.fields[i], TwipsRect(fieldLefts[i], 600, 615, 285), layout.text,
                                      labels[i], layout.focusIn);

    // The array of pointers is captured by value, so the lambda stays valid after this function
    // returns; each connected handler holds its own copy.
    const auto colour = [fields] { return SwatchColor(fields[0]->text(), fields[1]->text(), fields[2]->text()); };
    auto *swatch = new ColourButton(frame, layout.swatch, TwipsRect(240, 960, 2175, 615), colour(),
                                    ColourButton::Kind::Swatch, clipboard);
    swatch->setAccessibleName(QCoreApplication::translate("ColourGroup", "Color sample"));
    for (QLineEdit *field : fields)
        QObject::connect(field, &QLineEdit::textChanged, swatch, [swatch, colour] { swatch->SetColour(colour()); });
    return {.redLabel = labels[0],
            .greenLabel = labels[1],
            .blueLabel = labels[2],
            .redBox = fields[0],
            .greenBox = fields[1],
            .blueBox = fields[2],
            .swatch = swatch};
}
