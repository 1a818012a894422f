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
#include <QStyleOptionHeader>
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

// The keys that move the list's current row.
bool IsRowMove(int key)
{
    static constexpr std::array moves = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
                                         Qt::Key_End};
    return std::find(moves.begin(), moves.end(), key) != moves.end();
}

// A header that measures its sections in the font it draws them in. Qt's own measures them bold,
// which loads a bold font at start-up that nothing draws.
class CharListHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit CharListHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.section = logicalIndex;
        option.text = model()->headerData(logicalIndex, orientation()).toString();
        return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
    }
};

} // namespace

CharSetPanel::CharSetPanel(QWidget *parent, CharNameTable &charNames, Dialogs &dialogs, Clipboard &clipboard)
    : QGroupBox(parent), charNames_(charNames), dialogs_(dialogs), clipboard_(clipboard)
{
    setObjectName(QStringLiteral("Frame4"));
    setGeometry(TwipsRect(120, 2040, 2415, 2175));

    charList = new QTreeWidget(this);
    charList->setObjectName(QStringLiteral("ListView1"));
    charList->setAccessibleName(tr("Character set"));
    charList->setGeometry(TwipsRect(120, 240, 2175, 1455));
    charList->setHeader(new CharListHeader(charList));
    charList->setHeaderLabels({tr("Code"), tr("Character")});
    charList->setRootIsDecorated(false);
    charList->setUniformRowHeights(true);
    // Stored widths: 725 and 1588 hundredths of a millimetre; the first grows to show its header.
    charList->setColumnWidth(0, std::max(Px(411), charList->header()->sectionSizeHint(0)));
    charList->setColumnWidth(1, Px(900));
    // The characters then take the rest of the list, so that names such as "(backspace)" show whole.
    charList->header()->setStretchLastSection(true);
    // Cell by cell until the main window's load switches on full-row selection.
    charList->setSelectionBehavior(QAbstractItemView::SelectItems);
    charList->installEventFilter(this);
    charList->viewport()->installEventFilter(this);

    QLabel *fromLabel = NewLabel(this, "Label5", TwipsRect(120, 1830, 615, 255), tr("From #:"));
    fromBox = NewTextBox(this, "Text10", TwipsRect(720, 1800, 375, 285), QStringLiteral("0"), 3, Qt::AlignCenter);
    new NumericField(fromBox, KeyVariant::Digits, FocusInVariant::SelectAll, FocusOutVariant::Rewrite);
    fromLabel->setBuddy(fromBox);
    QLabel *toLabel = NewLabel(this, "Label6", TwipsRect(1440, 1830, 495, 255), tr("To #:"));
    toBox = NewTextBox(this, "Text11", TwipsRect(1920, 1800, 375, 285), QStringLiteral("255"), 3, Qt::AlignCenter);
    new NumericField(toBox, KeyVariant::Digits, FocusInVariant::SelectAll, FocusOutVariant::Rewrite);
    toLabel->setBuddy(toBox);
    setTitle(CharSetCaption(fromBox->text(), toBox->text()));

    copyMenu = new QMenu(tr("Copy Popup"), this);
    copyMenu->setObjectName(QStringLiteral("CopyPopup"));
    copyCodeAction = NewMenuItem(copyMenu, "CopyCode", tr("Copy &Code to Clipboard"));
    copyCharAction = NewMenuItem(copyMenu, "CopyChar", tr("Copy C&haracter to Clipboard"));
    copyBothAction = NewMenuItem(copyMenu, "CopyBoth", tr("Copy &Both to Clipboard"));
    UpdateCopyActions();

    connect(fromBox, &QLineEdit::textChanged, this, [this] { RangeChange(fromBox); });
    connect(toBox, &QLineEdit::textChanged, this, [this] { RangeChange(toBox); });
    connect(charList, &QTreeWidget::itemSelectionChanged, this, &CharSetPanel::UpdateCopyActions);
    connect(copyMenu, &QMenu::aboutToShow, this, &CharSetPanel::UpdateCopyActions);
    connect(copyCodeAction, &QAction::triggered, this, [this] { CopySelected(RowCopy::Code); });
    connect(copyCharAction, &QAction::triggered, this, [this] { CopySelected(RowCopy::Character); });
    connect(copyBothAction, &QAction::triggered, this, [this] { CopySelected(RowCopy::Both); });
}

void CharSetPanel::FillCharList(double first, double last)
{
    QList<QTreeWidgetItem *> rows;
    for (const CharListRow &row : CharListRows(first, last, charNames_))
        rows.append(new QTreeWidgetItem(QStringList{row.code, row.character}));
    charList->addTopLevelItems(rows);
}

void CharSetPanel::SwitchOnFullRowSelection()
{
    charList->setSelectionBehavior(QAbstractItemView::SelectRows);
    charList->setAllColumnsShowFocus(true);
}

void CharSetPanel::RangeChange(QLineEdit *changed)
{
    // Runs this handling for "255" first; this run then goes on with it. setText leaves the caret
    // after the last character.
    if (const auto clamped = ClampedCodeText(changed->text()))
        changed->setText(*clamped);
    if (!RangeAccepted(fromBox->text(), toBox->text()))
        return;

    const std::array<QWidget *, 3> busy = {charList, fromBox, toBox};
    std::array<QCursor, 3> before;
    for (std::size_t i = 0; i < busy.size(); ++i) {
        before[i] = busy[i]->cursor();
        busy[i]->setCursor(Qt::WaitCursor);
    }
    setTitle(CharSetCaption(fromBox->text(), toBox->text()));
    charList->clear();
    FillCharList(LeadingNumber(fromBox->text()), LeadingNumber(toBox->text()));
    for (std::size_t i = 0; i < busy.size(); ++i)
        busy[i]->setCursor(before[i]);
}

bool CharSetPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == charList->viewport()) {
        const bool leftRelease = event->type() == QEvent::MouseButtonRelease
                                 && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        if (leftRelease)
            listClicked_ = true;
        // Comes right after the right button's press has selected the row under the pointer.
        if (event->type() == QEvent::ContextMenu) {
            const auto *request = static_cast<QContextMenuEvent *>(event);
            if (listClicked_ && request->reason() == QContextMenuEvent::Mouse)
                copyMenu->exec(request->globalPos());
            return true;
        }
    } else if (watched == charList) {
        // The keyboard's request (the Menu key, or Shift+F10 which the toolkit leaves alone) needs
        // no click first: it opens the menu at the selected row.
        const bool keyboardMenu = event->type() == QEvent::ContextMenu
                                  && static_cast<QContextMenuEvent *>(event)->reason() != QContextMenuEvent::Mouse;
        const bool shiftF10 = event->type() == QEvent::KeyPress
                              && static_cast<QKeyEvent *>(event)->keyCombination()
                                     == QKeyCombination(Qt::ShiftModifier, Qt::Key_F10);
        if (keyboardMenu || shiftF10) {
            OpenCopyMenuAtRow();
            return true;
        }
        if (event->type() == QEvent::FocusIn) {
            // Reached from the keyboard: the copy commands then have a row to work on. The mouse
            // selects its own row, and a return keeps what the user left.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason
                && reason != Qt::ActiveWindowFocusReason)
                SelectCurrentRow();
        }
        // A move that stays on the current row, such as Home on the first, still selects it.
        if (event->type() == QEvent::KeyPress && IsRowMove(static_cast<QKeyEvent *>(event)->key()))
            SelectCurrentRow();
        if (event->type() == QEvent::FocusOut) {
            // Its own copy menu and other windows do not take the focus from the list for good.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                listClicked_ = false;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
            CopySelected(RowCopy::Character);
            return true;
        }
    }
    return false;
}

void CharSetPanel::SelectCurrentRow()
{
    if (!charList->selectedItems().isEmpty() || charList->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem *row = charList->currentItem();
    charList->setCurrentItem(row ? row : charList->topLevelItem(0));
}

void CharSetPanel::OpenCopyMenuAtRow()
{
    const QList<QTreeWidgetItem *> selected = charList->selectedItems();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem *row = selected.constFirst();
    charList->scrollToItem(row);
    copyMenu->exec(charList->viewport()->mapToGlobal(charList->visualItemRect(row).center()));
}

void CharSetPanel::UpdateCopyActions()
{
    const bool rowSelected = !charList->selectedItems().isEmpty();
    for (QAction *item : copyMenu->actions())
        item->setEnabled(rowSelected);
}

void CharSetPanel::CopySelected(RowCopy what)
{
    const QList<QTreeWidgetItem *> selected = charList->selectedItems();
    // Nothing to copy: the menu items are greyed then, and the copy shortcut does nothing.
    if (selected.isEmpty())
        return;
    const QTreeWidgetItem *row = selected.constFirst();
    ReportFailure(dialogs_, window(), RowCopyFailureMessage,
                  [&] { clipboard_.SetText(RowCopyText({row->text(0), row->text(1)}, what)); });
}

QList<QWidget *> CharSetPanel::FocusOrder() const
{
    return {charList, fromBox, toBox};
}

#include "CharSetPanel.moc"
