#pragma once

#include <QGroupBox>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTreeWidget;

// "ASCII Character Set": the list of codes and characters between From and To, with its copy menu.
class CharSetPanel : public QGroupBox
{
public:
    explicit CharSetPanel(QWidget *parent);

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
};
