#include "chars/CharSetPanel.h"

#include "app/Controls.h"
#include "app/NumericField.h"
#include "app/Twips.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>

#include <algorithm>

namespace {

QAction *NewMenuItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}

} // namespace

CharSetPanel::CharSetPanel(QWidget *parent) : QGroupBox(QStringLiteral("ASCII Character Set  0 - 255"), parent)
{
    setObjectName(QStringLiteral("Frame4"));
    setGeometry(TwipsRect(120, 2040, 2415, 2175));

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(TwipsRect(120, 240, 2175, 1455));
    ListView1->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Character")});
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->header()->setStretchLastSection(false);
    // Stored widths: 725 and 1588 hundredths of a millimetre; the first grows to show its header.
    ListView1->setColumnWidth(0, std::max(Px(411), ListView1->header()->sectionSizeHint(0)));
    ListView1->setColumnWidth(1, Px(900));
    // Cell by cell until the main window's load switches on full-row selection.
    ListView1->setSelectionBehavior(QAbstractItemView::SelectItems);

    Label5 = NewLabel(this, "Label5", TwipsRect(120, 1830, 615, 255), QStringLiteral("From #:"));
    Text10 = NewTextBox(this, "Text10", TwipsRect(720, 1800, 375, 285), QStringLiteral("0"), 3, Qt::AlignCenter);
    new NumericField(Text10, KeyVariant::Digits, FocusInVariant::SelectAll, FocusOutVariant::Rewrite);
    Label5->setBuddy(Text10);
    Label6 = NewLabel(this, "Label6", TwipsRect(1440, 1830, 495, 255), QStringLiteral("To #:"));
    Text11 = NewTextBox(this, "Text11", TwipsRect(1920, 1800, 375, 285), QStringLiteral("255"), 3, Qt::AlignCenter);
    new NumericField(Text11, KeyVariant::Digits, FocusInVariant::SelectAll, FocusOutVariant::Rewrite);
    Label6->setBuddy(Text11);

    CopyPopup = new QMenu(QStringLiteral("Copy Popup"), this);
    CopyPopup->setObjectName(QStringLiteral("CopyPopup"));
    CopyCode = NewMenuItem(CopyPopup, "CopyCode", QStringLiteral("Copy &Code to Clipboard"));
    CopyChar = NewMenuItem(CopyPopup, "CopyChar", QStringLiteral("Copy C&haracter to Clipboard"));
    CopyBoth = NewMenuItem(CopyPopup, "CopyBoth", QStringLiteral("Copy &Both to Clipboard"));
}

void CharSetPanel::SwitchOnFullRowSelection()
{
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setAllColumnsShowFocus(true);
}
