#pragma once

#include "chars/CharNames.h"

#include <QWidget>

class CharSetPanel;
class Clipboard;
class Dialogs;
class FileCalls;
class RunTime;

// The main window: six tool panels and the buttons that open the tool windows. Closing it ends
// the process.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    Form1(RunTime &runTime, Dialogs &dialogs, Clipboard &clipboard, FileCalls &files);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Load();

    RunTime &runTime_;
    Dialogs &dialogs_;
    Clipboard &clipboard_;
    FileCalls &files_;
    // Display texts of the codes, shown by the character-set list.
    CharNameTable CharNames;
    CharSetPanel *charSetPanel;
};
