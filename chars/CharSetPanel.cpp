#include "chars/CharSetPanel.h"

#include "widgets/Clipboard.h"
#include "widgets/Controls.h"
#include "base/LeadingNumber.h"
#include "widgets/NumericField.h"
#include "widgets/ReportFailure.h"
#include "widgets/Twips.h"
#include "chars/CharList.h"
#include "chars/CharLookup.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>

#include <algorithm>
#include <array>

namespace {

QAction *NewMenuItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}

} // namespace

CharSetPanel::CharSetPanel(QWidget *parent, CharNameTable &charNames, Dialogs &dialogs, Clipboard &clipboard)
    : QGroupBox(QStringLiteral("ASCII Character Set  0 - 255"), parent),
      charNames_(charNames),
      dialogs_(dialogs),
      clipboard_(clipboard)
{
    setObjectName(QStringLiteral("Frame4"));
    setGeometry(TwipsRect(120, 2040, 2415, 2175));

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setAccessibleName(QStringLiteral("Character set"));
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
    ListView1->installEventFilter(this);
    ListView1->viewport()->installEventFilter(this);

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
    UpdateCopyItems();

    connect(Text10, &QLineEdit::textChanged, this, [this] { RangeChange(Text10); });
    connect(Text11, &QLineEdit::textChanged, this, [this] { RangeChange(Text11); });
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, &CharSetPanel::UpdateCopyItems);
    connect(CopyPopup, &QMenu::aboutToShow, this, &CharSetPanel::UpdateCopyItems);
    connect(CopyCode, &QAction::triggered, this, [this] { CopySelected(RowCopy::Code); });
    connect(CopyChar, &QAction::triggered, this, [this] { CopySelected(RowCopy::Character); });
    connect(CopyBoth, &QAction::triggered, this, [this] { CopySelected(RowCopy::Both); });
}

void CharSetPanel::FillCharList(double first, double last)
{
    QList<QTreeWidgetItem *> rows;
    for (const CharListRow &row : CharListRows(first, last, charNames_))
        rows.append(new QTreeWidgetItem(QStringList{row.code, row.character}));
    ListView1->addTopLevelItems(rows);
}

void CharSetPanel::SwitchOnFullRowSelection()
{
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setAllColumnsShowFocus(true);
}

void CharSetPanel::RangeChange(QLineEdit *changed)
{
    // Runs this handling for "255" first; this run then goes on with it. setText leaves the caret
    // after the last character.
    if (const auto clamped = ClampedCodeText(changed->text()))
        changed->setText(*clamped);
    if (!RangeAccepted(Text10->text(), Text11->text()))
        return;

    const std::array<QWidget *, 3> busy = {ListView1, Text10, Text11};
    std::array<QCursor, 3> before;
    for (std::size_t i = 0; i < busy.size(); ++i) {
        before[i] = busy[i]->cursor();
        busy[i]->setCursor(Qt::WaitCursor);
    }
    setTitle(CharSetCaption(Text10->text(), Text11->text()));
    ListView1->clear();
    FillCharList(LeadingNumber(Text10->text()), LeadingNumber(Text11->text()));
    for (std::size_t i = 0; i < busy.size(); ++i)
        busy[i]->setCursor(before[i]);
}

bool CharSetPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ListView1->viewport()) {
        const bool leftRelease = event->type() == QEvent::MouseButtonRelease
                                 && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        if (leftRelease)
            ListClicked = true;
        // Comes right after the right button's press has selected the row under the pointer.
        if (event->type() == QEvent::ContextMenu) {
            const auto *request = static_cast<QContextMenuEvent *>(event);
            if (ListClicked && request->reason() == QContextMenuEvent::Mouse)
                CopyPopup->exec(request->globalPos());
            return true;
        }
    } else if (watched == ListView1) {
        // The keyboard's request (the Menu key, or Shift+F10 which the toolkit leaves alone) needs
        // no click first: it opens the menu at the selected row.
        const bool keyboardMenu = event->type() == QEvent::ContextMenu
                                  && static_cast<QContextMenuEvent *>(event)->reason() != QContextMenuEvent::Mouse;
        const bool shiftF10 = event->type() == QEvent::KeyPress
                              && static_cast<QKeyEvent *>(event)->keyCombination()
                                     == QKeyCombination(Qt::ShiftModifier, Qt::Key_F10);
        if (keyboardMenu || shiftF10) {
            OpenCopyPopupAtRow();
            return true;
        }
        if (event->type() == QEvent::FocusOut) {
            // Its own copy menu and other windows do not take the focus from the list for good.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                ListClicked = false;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
            CopySelected(RowCopy::Character);
            return true;
        }
    }
    return false;
}

void CharSetPanel::OpenCopyPopupAtRow()
{
    const QList<QTreeWidgetItem *> selected = ListView1->selectedItems();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem *row = selected.constFirst();
    ListView1->scrollToItem(row);
    CopyPopup->exec(ListView1->viewport()->mapToGlobal(ListView1->visualItemRect(row).center()));
}

void CharSetPanel::UpdateCopyItems()
{
    const bool rowSelected = !ListView1->selectedItems().isEmpty();
    for (QAction *item : CopyPopup->actions())
        item->setEnabled(rowSelected);
}

void CharSetPanel::CopySelected(RowCopy what)
{
    const QList<QTreeWidgetItem *> selected = ListView1->selectedItems();
    // Nothing to copy: the menu items are greyed then, and the copy shortcut does nothing.
    if (selected.isEmpty())
        return;
    const QTreeWidgetItem *row = selected.constFirst();
    ReportFailure(dialogs_, window(), RowCopyFailureMessage,
                  [&] { clipboard_.SetText(RowCopyText({row->text(0), row->text(1)}, what)); });
}

QList<QWidget *> CharSetPanel::FocusOrder() const
{
    return {ListView1, Text10, Text11};
}
