#include "app/Form1.h"

#include "widgets/Controls.h"
#include "widgets/RunTime.h"
#include "widgets/Twips.h"
#include "chars/CharCodePanel.h"
#include "chars/CharSetPanel.h"
#include "chars/CodeCharPanel.h"
#include "chars/ErrorPanel.h"
#include "colour/RgbPanel.h"
#include "convert/ConversionPanel.h"
#include "picture/Form4.h"
#include "textfile/Form5.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

Form1::Form1(RunTime &runTime, Dialogs &dialogs, Clipboard &clipboard, FileCalls &files)
    : QWidget(nullptr, FixedWindowFlags(Qt::Window, true)),
      runTime_(runTime),
      dialogs_(dialogs),
      clipboard_(clipboard),
      files_(files)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zelmora By Brenwick v2.5.2"));
    setFixedSize(TwipsSize(5415, 7335));

    Frame1 = new CharCodePanel(this);
    Frame2 = new CodeCharPanel(this);
    Frame3 = new ErrorPanel(this, dialogs_, clipboard_);
    Frame4 = new CharSetPanel(this, CharNames, dialogs_, clipboard_);
    Frame5 = new RgbPanel(this, runTime_);
    Frame6 = new ConversionPanel(this);
    Command5 = NewButton(this, "Command5", TwipsRect(120, 6840, 1575, 375), QStringLiteral("&Text File Tools..."));
    Command4 = NewButton(this, "Command4", TwipsRect(3720, 6840, 1575, 375), QStringLiteral("&Picture Fader..."));
    SetFocusOrder();
    connect(Command5, &QPushButton::clicked, this, [this] { Form5(dialogs_, this, files_).exec(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Form4(dialogs_, runTime_, this).exec(); });

    Load();
    CentreOnScreen(this);
}

void Form1::Load()
{
    CharNames.WriteNames();
    Frame4->FillCharList(0, 255);
    Frame4->SwitchOnFullRowSelection();
}

void Form1::SetFocusOrder()
{
    ChainFocus(Frame1->FocusOrder() + Frame2->FocusOrder() + Frame3->FocusOrder() + Frame4->FocusOrder()
               + Frame5->FocusOrder() + Frame6->FocusOrder() + QList<QWidget *>{Command5, Command4});
}

void Form1::closeEvent(QCloseEvent *event)
{
    event->accept();
    runTime_.EndProcess();
}
