#pragma once

#include "chars/CharList.h"

#include <QGroupBox>

class CharNameTable;
class Clipboard;
class Dialogs;
class QAction;
class QLineEdit;
class QMenu;
class QTreeWidget;

// "ASCII Character Set": the list of codes and characters between From and To, with its copy menu.
class CharSetPanel : public QGroupBox
{
    Q_OBJECT

public:
    // The list names its characters after the main window's table.
    CharSetPanel(QWidget *parent, CharNameTable &charNames, Dialogs &dialogs, Clipboard &clipboard);

    // The panel's controls in the order Tab visits them.
    QList<QWidget *> FocusOrder() const;

    // Adds a row for every code from first to last, in steps of one.
    void FillCharList(double first, double last);

    // A click anywhere in a row then selects the whole row.
    void SwitchOnFullRowSelection();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void RangeChange(QLineEdit *changed);
    // Selects the current row, or the first, when the list has rows and none is selected.
    void SelectCurrentRow();
    void OpenCopyMenuAtRow();
    void UpdateCopyActions();
    void CopySelected(RowCopy what);

    QTreeWidget *charList;
    QLineEdit *fromBox;
    QLineEdit *toBox;

    QMenu *copyMenu;
    QAction *copyCodeAction;
    QAction *copyCharAction;
    QAction *copyBothAction;

    // The list's "clicked" state: set by a left click on the list, cleared when it loses the
    // focus. The copy menu opens at the mouse only while it is set.
    bool listClicked_ = false;

    CharNameTable &charNames_;
    Dialogs &dialogs_;
    Clipboard &clipboard_;
};
