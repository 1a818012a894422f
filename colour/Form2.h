#pragma once

#include "base/Random.h"

#include <QDialog>
#include <QPointer>

class ColourButton;
class Form3;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RgbPanel;
class RunTime;

// "Color Fader": two colours entered like the main window's RGB panel, blended top to bottom in a
// gradient window beside it. Modeless and owned by the main window; its first colour is a copy of
// the RGB panel's texts, its second white.
class Form2 : public QDialog
{
public:
    Form2(QWidget *owner, const RgbPanel &mainColour, RunTime &runTime);

    QGroupBox *Frame1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLineEdit *Text1;
    QLineEdit *Text2;
    QLineEdit *Text3;
    ColourButton *Shape1;
    QCheckBox *Check1;
    QPushButton *Command1;
    QGroupBox *Frame2;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QLineEdit *Text4;
    QLineEdit *Text5;
    QLineEdit *Text6;
    ColourButton *Shape2;
    QCheckBox *Check2;
    QPushButton *Command2;
    QPushButton *Command4;
    QPushButton *Command3;

    // The gradient window of the last Fade, while it is open.
    Form3 *GradientWindow() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Load(const RgbPanel &mainColour);
    void SetFocusOrder();
    void RandomColor(QLineEdit *red, QLineEdit *green, QLineEdit *blue, const QCheckBox *autoFade);
    void Fade();
    void Cancel();
    void CloseGradientWindow();
    void ShowMainWindow();

    RunTime &runTime_;
    RandomGenerator random_;
    QPointer<Form3> gradient_;
};

// Shows the owner's one colour fader: brings it forward while it is open, loads a new one otherwise.
void ShowFader(QPointer<Form2> &fader, QWidget *owner, const RgbPanel &mainColour, RunTime &runTime);
