#pragma once

#include "chars/CharList.h"

#include <QGroupBox>

class CharNameTable;
class Clipboard;
class Dialogs;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTreeWidget;

// "ASCII Character Set": the list of codes and characters between From and To, with its copy menu.
class CharSetPanel : public QGroupBox
{
public:
    // The list names its characters after the main window's table.
    CharSetPanel(QWidget *parent, CharNameTable &charNames, Dialogs &dialogs, Clipboard &clipboard);

    // The panel's controls in the order Tab visits them.
    QList<QWidget *> FocusOrder() const;

    // Adds a row for every code from first to last, in steps of one.
    void FillCharList(double first, double last);

    // A click anywhere in a row then selects the whole row.
    void SwitchOnFullRowSelection();

    QTreeWidget *ListView1;
    QLabel *Label5;
    QLineEdit *Text10;
    QLabel *Label6;
    QLineEdit *Text11;

    QMenu *CopyPopup;
    QAction *CopyCode;
    QAction *CopyChar;
    QAction *CopyBoth;

    // Set by a left click on the list, cleared when it loses the focus: the copy menu opens only
    // while it is set.
    bool ListClicked = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void RangeChange(QLineEdit *changed);
    void OpenCopyPopupAtRow();
    void UpdateCopyItems();
    void CopySelected(RowCopy what);

    CharNameTable &charNames_;
    Dialogs &dialogs_;
    Clipboard &clipboard_;
};
