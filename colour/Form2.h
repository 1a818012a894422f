#pragma once

#include "base/Random.h"
#include "colour/ColourGroup.h"
#include "widgets/ToolDialog.h"

#include <QPointer>

class Clipboard;
class Form3;
class QCheckBox;
class RgbPanel;
class RunTime;

// "Color Fader": two colours entered like the main window's RGB panel, blended top to bottom in a
// gradient window beside it. Modeless and owned by the main window; its first colour is a copy of
// the RGB panel's texts, its second white.
class Form2 : public ToolDialog
{
    Q_OBJECT

public:
    Form2(QWidget *owner, const RgbPanel &mainColour, RunTime &runTime, Clipboard &clipboard);

    // The gradient window of the last Fade, while it is open.
    Form3 *GradientWindow() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Load(const RgbPanel &mainColour);
    void RandomColor(const ColourGroup &colour, const QCheckBox *autoFade);
    void Fade();
    void Cancel();
    void CloseGradientWindow();
    void ShowMainWindow();

    ColourGroup firstColour;
    ColourGroup secondColour;

    RunTime &runTime_;
    RandomGenerator random_;
    QPointer<Form3> gradient_;
};

// Shows the owner's one colour fader: brings it forward while it is open, loads a new one otherwise.
void ShowFader(QPointer<Form2> &fader, QWidget *owner, const RgbPanel &mainColour, RunTime &runTime,
               Clipboard &clipboard);
