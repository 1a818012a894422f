#pragma once

#include "chars/CharNames.h"

#include <QWidget>

class CharCodePanel;
class CharSetPanel;
class Clipboard;
class CodeCharPanel;
class ConversionPanel;
class Dialogs;
class ErrorPanel;
class FileCalls;
class QPushButton;
class RgbPanel;
class RunTime;

// The main window: six tool panels and the buttons that open the tool windows. Closing it ends
// the process.
class Form1 : public QWidget
{
public:
    Form1(RunTime &runTime, Dialogs &dialogs, Clipboard &clipboard, FileCalls &files);

    CharCodePanel *Frame1;
    CodeCharPanel *Frame2;
    ErrorPanel *Frame3;
    CharSetPanel *Frame4;
    RgbPanel *Frame5;
    ConversionPanel *Frame6;
    QPushButton *Command5;
    QPushButton *Command4;

    // Display texts of the codes, shown by the character-set list.
    CharNameTable CharNames;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Load();
    void SetFocusOrder();

    RunTime &runTime_;
    Dialogs &dialogs_;
    Clipboard &clipboard_;
    FileCalls &files_;
};
