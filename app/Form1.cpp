/*
 * Builds the fixed-size main window from six tool panels and two buttons that open the text-file
 * and picture windows modally. The run time, dialogs, clipboard and file calls passed in are held
 * by reference and handed on to the panels and tool windows that need them. After every control
 * exists, one focus chain is laid over them all, the character names are written and the
 * character-set list is filled, and only then is the window centred.
 */
#include "app/Form1.h"

#include "chars/CharCodePanel.h"
#include "chars/CharSetPanel.h"
#include "chars/CodeCharPanel.h"
#include "chars/ErrorPanel.h"
#include "colour/RgbPanel.h"
#include "convert/ConversionPanel.h"
#include "picture/Form4.h"
#include "textfile/Form5.h"
#include "widgets/Controls.h"
#include "widgets/RunTime.h"
#include "widgets/Twips.h"

#include <QCloseEvent>
#include <QPushButton>

Form1::Form1(RunTime &runTime, Dialogs &dialogs, Clipboard &clipboard, FileCalls &files)
    : QWidget(nullptr, FixedWindowFlags(Qt::Window, true)),
      runTime_(runTime),
      dialogs_(dialogs),
      clipboard_(clipboard),
      files_(files)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Zelmora By Brenwick v2.5.2"));
    setFixedSize(TwipsSize(5415, 7335));

    auto *charCodePanel = new CharCodePanel(this);
    auto *codeCharPanel = new CodeCharPanel(this);
    auto *errorPanel = new ErrorPanel(this, dialogs_, clipboard_);
    // Kept as a member, unlike the other panels, because Load fills and sets up this panel after
    // construction.
    charSetPanel = new CharSetPanel(this, CharNames, dialogs_, clipboard_);
    auto *rgbPanel = new RgbPanel(this, runTime_, clipboard_);
    auto *conversionPanel = new ConversionPanel(this);
    QPushButton *textFileToolsButton =
        NewButton(this, "Command5", TwipsRect(120, 6840, 1575, 375), tr("&Text File Tools..."));
    QPushButton *pictureFaderButton =
        NewButton(this, "Command4", TwipsRect(3720, 6840, 1575, 375), tr("&Picture Fader..."));
    // Tab order follows each panel's own focus order, panel by panel in this sequence, and ends
    // with the two buttons.
    ChainFocus(charCodePanel->FocusOrder() + codeCharPanel->FocusOrder() + errorPanel->FocusOrder()
               + charSetPanel->FocusOrder() + rgbPanel->FocusOrder() + conversionPanel->FocusOrder()
               + QList<QWidget *>{textFileToolsButton, pictureFaderButton});
    // Each click builds a fresh tool window and runs it with exec, so the main window waits until
    // it is closed.
    connect(textFileToolsButton, &QPushButton::clicked, this, [this] { Form5(dialogs_, this, files_).exec(); });
    connect(pictureFaderButton, &QPushButton::clicked, this,
            [this] { Form4(dialogs_, clipboard_, runTime_, this).exec(); });

    // Must follow the panels' creation, since Load works on the character-set panel made above.
    Load();
    CentreOnScreen(this);
}

void Form1::Load()
{
    // The panel was given this table, so the names are written before the list of codes 0 to 255
    // is filled.
    CharNames.WriteNames();
    charSetPanel->FillCharList(0, 255);
    charSetPanel->SwitchOnFullRowSelection();
}

void Form1::closeEvent(QCloseEvent *event)
{
    event->accept();
    // The close is accepted first, then the run time ends the process.
    runTime_.EndProcess();
}
