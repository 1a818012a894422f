#include "app/Application.h"
#include "app/Form1.h"
#include "textfile/FileCalls.h"
#include "widgets/RunTime.h"
#include "chars/CharNames.h"
#include "tests/support/Layout.h"
#include "tests/support/ScriptedClipboard.h"
#include "tests/support/ScriptedDialogs.h"

#include <QtTest>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

#include <cerrno>
#include <functional>
#include <optional>

class CharPanelsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void load();
    void lookups_data();
    void lookups();
    void range_data();
    void range();
    void characterColumnShowsWholeNames();
    void keyboardSelectsRow_data();
    void keyboardSelectsRow();
    void menuOpensOnlyAfterLeftClick();
    void menuOpensFromKeyboardAtRow_data();
    void menuOpensFromKeyboardAtRow();
    void copyItemsGreyedWithoutRow();
    void copyRow_data();
    void copyRow();
    void copyFailureReportedAndGoesOn();
    void errorCopy_data();
    void errorCopy();
    void dragInScrolledDescription();

private:
    template <typename Control>
    Control *Find(const char *name) const
    {
        auto *control = form_->findChild<Control *>(QLatin1String(name));
        Q_ASSERT(control);
        return control;
    }
    // Types into a box key by key (\b is Backspace), as a user does; typed text replaces a selection.
    static void Type(QWidget *box, const QString &text);
    // The centre of a row's Character cell, in the list's viewport.
    QPoint RowPoint(int row) const;
    // The point of a box's viewport where the caret stands before the character at a position.
    static QPoint TextPoint(const QPlainTextEdit *box, int position);
    // Does what the act does; gives the copy menu's global top left if it opened.
    std::optional<QPoint> MenuOpenedAt(const std::function<void()> &act);
    // Clicks on the list with a button and tells whether the copy menu opened.
    bool ClickOpensMenu(Qt::MouseButton button, QPoint at);

    ScriptedDialogs dialogs_;
    ScriptedClipboard clipboard_;
    RunTime runTime_;
    FileCalls files_;
    Form1 *form_ = nullptr;
    QTreeWidget *list_ = nullptr;
};

void CharPanelsTest::initTestCase()
{
    SetUpApplication(*qApp);
    QLocale::setDefault(QLocale::c());
}

void CharPanelsTest::init()
{
    dialogs_.asked.clear();
    clipboard_ = ScriptedClipboard();
    form_ = new Form1(runTime_, dialogs_, clipboard_, files_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    list_ = Find<QTreeWidget>("ListView1");
}

void CharPanelsTest::cleanup()
{
    delete form_;
    form_ = nullptr;
}

void CharPanelsTest::Type(QWidget *box, const QString &text)
{
    for (QChar c : text) {
        if (c == u'\b')
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QPoint CharPanelsTest::RowPoint(int row) const
{
    return list_->visualRect(list_->model()->index(row, 1)).center();
}

QPoint CharPanelsTest::TextPoint(const QPlainTextEdit *box, int position)
{
    QTextCursor cursor(box->document());
    cursor.setPosition(position);
    return box->cursorRect(cursor).center();
}

std::optional<QPoint> CharPanelsTest::MenuOpenedAt(const std::function<void()> &act)
{
    auto *menu = Find<QMenu>("CopyPopup");
    std::optional<QPoint> openedAt;
    const auto connection = connect(menu, &QMenu::aboutToShow, this, [&] {
        // Queued: runs in the menu's own loop, once it is placed.
        QMetaObject::invokeMethod(menu, [&] {
            openedAt = menu->pos();
            menu->close();
        }, Qt::QueuedConnection);
    });
    act();
    disconnect(connection);
    // The offscreen platform leaves the window inactive once the menu has gone.
    form_->windowHandle()->requestActivate();
    if (!QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == form_->windowHandle(); }))
        qWarning("the main window did not become active again");
    return openedAt;
}

bool CharPanelsTest::ClickOpensMenu(Qt::MouseButton button, QPoint at)
{
    return MenuOpenedAt([&] {
               QTest::mousePress(list_->viewport(), button, {}, at);
               // The window system follows a right press with a context-menu request; QTest does not.
               if (button == Qt::RightButton) {
                   QContextMenuEvent request(QContextMenuEvent::Mouse, at, list_->viewport()->mapToGlobal(at));
                   QApplication::sendEvent(list_->viewport(), &request);
               }
               QTest::mouseRelease(list_->viewport(), button, {}, at);
           })
        .has_value();
}

void CharPanelsTest::load()
{
    CharNameTable names;
    names.WriteNames();
    QCOMPARE(list_->topLevelItemCount(), 256);
    for (int code = 0; code < 256; ++code) {
        QCOMPARE(list_->topLevelItem(code)->text(0), QString::number(code));
        QCOMPARE(list_->topLevelItem(code)->text(1), names.Filled(code));
    }
    QCOMPARE(list_->topLevelItem(0)->text(1), QStringLiteral("(null)"));
    QCOMPARE(list_->topLevelItem(13)->text(1), QStringLiteral("(cr/enter)"));
    QCOMPARE(list_->topLevelItem(160)->text(1), QStringLiteral("(space)"));
    QCOMPARE(Find<QGroupBox>("Frame4")->title(), QStringLiteral("ASCII Character Set  0 - 255"));

    // A click in the Character column selects the whole row.
    list_->scrollToItem(list_->topLevelItem(65));
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, RowPoint(65));
    QVERIFY(list_->selectionModel()->isRowSelected(65, QModelIndex()));
    QCOMPARE(list_->selectedItems(), QList<QTreeWidgetItem *>{list_->topLevelItem(65)});
}

void CharPanelsTest::lookups_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("typed"); // into the emptied field
    QTest::addColumn<bool>("pasted");   // inserted as a paste does, past the key filter
    QTest::addColumn<QString>("afterwards");
    QTest::addColumn<QString>("shown");
    QTest::newRow("A gives 65") << "Text1" << "Text5" << "A" << false << "A" << "Character Code: 65";
    QTest::newRow("space gives 32") << "Text1" << "Text5" << " " << false << " " << "Character Code: 32";
    QTest::newRow("euro gives 128") << "Text1" << "Text5" << "€" << false << "€" << "Character Code: 128";
    QTest::newRow("no-break space gives 160") << "Text1" << "Text5" << "\u00A0" << false << "\u00A0"
                                              << "Character Code: 160";
    QTest::newRow("emptied shows 0") << "Text1" << "Text5" << "A\b" << false << "" << "Character Code: 0";
    QTest::newRow("outside the code page") << "Text1" << "Text5" << "Ж" << false << "Ж"
                                           << QStringLiteral("Error ") + QString::number(EILSEQ);
    QTest::newRow("pasted emoji stays whole") << "Text1" << "Text5" << "😀x" << true << "😀"
                                              << QStringLiteral("Error ") + QString::number(EILSEQ);
    QTest::newRow("pasted word keeps its first character") << "Text1" << "Text5" << "Hello" << true << "H"
                                                           << "Character Code: 72";
    QTest::newRow("second character refused") << "Text1" << "Text5" << "AB" << false << "A" << "Character Code: 65";
    QTest::newRow("65 gives A") << "Text2" << "Text6" << "65" << false << "65" << "Character: A";
    QTest::newRow("9 gives a tab") << "Text2" << "Text6" << "9" << false << "9" << "Character: \t";
    QTest::newRow("10 gives a line feed") << "Text2" << "Text6" << "10" << false << "10" << "Character: \n";
    QTest::newRow("0 gives null") << "Text2" << "Text6" << "0" << false << "0" << "Character: (null)";
    QTest::newRow("300 clamps to 255") << "Text2" << "Text6" << "300" << false << "255" << "Character: ÿ";
    QTest::newRow("pasted negative") << "Text2" << "Text6" << "-5" << true << "-5" << "Character: (none)";
    QTest::newRow("pasted fraction") << "Text2" << "Text6" << "6.5" << true << "6.5" << "Character: \x06";
    QTest::newRow("error 2") << "Text3" << "Text4" << "2" << false << "2" << "No such file or directory";
    QTest::newRow("error 0") << "Text3" << "Text4" << "0" << false << "0" << "(No Description)";
    QTest::newRow("error refused") << "Text3" << "Text4" << "99999" << false << "99999" << "(No Description)";
    QTest::newRow("error emptied") << "Text3" << "Text4" << "2\b" << false << "" << "(No Description)";
}

void CharPanelsTest::lookups()
{
    QFETCH(QString, field);
    QFETCH(QString, result);
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    QFETCH(QString, afterwards);
    QFETCH(QString, shown);
    auto *box = Find<QLineEdit>(qPrintable(field));
    box->setFocus();
    box->clear();
    if (pasted)
        box->insert(typed);
    else
        Type(box, typed);
    QCOMPARE(box->text(), afterwards);
    QCOMPARE(box->cursorPosition(), afterwards.size());
    if (auto *line = form_->findChild<QLineEdit *>(result))
        QCOMPARE(line->text(), shown);
    else
        QCOMPARE(Find<QPlainTextEdit>(qPrintable(result))->toPlainText(), shown);
}

void CharPanelsTest::range_data()
{
    QTest::addColumn<QStringList>("edits"); // "From=text" or "To=text", typed over the field's text in turn
    QTest::addColumn<bool>("pasted");       // inserted as a paste does, past the key filter
    QTest::addColumn<QString>("toAfterwards");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("firstAndLast"); // "code=character" of the first and last rows
    QTest::addColumn<int>("count");
    const auto row = [](const char *tag, const QStringList &edits, bool pasted, const char *toAfterwards,
                        const char *captionRange, const QStringList &firstAndLast, int count) {
        QTest::newRow(tag) << edits << pasted << QString::fromUtf8(toAfterwards)
                           << QStringLiteral("ASCII Character Set  ") + QString::fromUtf8(captionRange) << firstAndLast
                           << count;
    };
    row("65 to 65", {"From=65", "To=65"}, false, "65", "65 - 65", {"65=A", "65=A"}, 1);
    row("128 to 255", {"From=128"}, false, "255", "128 - 255", {"128=€", "255=ÿ"}, 128);
    row("widest caption", {"From=255"}, false, "255", "255 - 255", {"255=ÿ", "255=ÿ"}, 1);
    row("100 then To 50 keeps the list", {"From=100", "To=50"}, false, "50", "100 - 255", {"100=d", "255=ÿ"}, 156);
    row("empty To", {"To="}, false, "", "0 - ", {"0=(null)", "0=(null)"}, 1);
    row("empty From", {"To=200", "To=255", "From="}, false, "255", " - 255", {"0=(null)", "255=ÿ"}, 256);
    row("300 in To", {"From=10", "To=300"}, false, "255", "10 - 255", {"10=(lf)", "255=ÿ"}, 246);
    row("pasted negative From", {"To=2", "From=-5"}, true, "2", "-5 - 2", {"0=(null)", "2=\x02"}, 3);
    row("pasted fraction From", {"To=9", "From=7.5"}, true, "9", "7.5 - 9", {"7.5=(backspace)", "8.5=(backspace)"}, 2);
    row("pasted negative range", {"From=-9", "To=-5"}, true, "-5", "-9 - -5", {}, 0);
}

void CharPanelsTest::range()
{
    QFETCH(QStringList, edits);
    QFETCH(bool, pasted);
    QFETCH(QString, toAfterwards);
    QFETCH(QString, caption);
    QFETCH(QStringList, firstAndLast);
    QFETCH(int, count);
    for (const QString &edit : edits) {
        const QString text = edit.section(u'=', 1);
        auto *box = Find<QLineEdit>(edit.startsWith(QLatin1String("From")) ? "Text10" : "Text11");
        box->setFocus();
        box->selectAll();
        if (pasted)
            box->insert(text);
        else if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            Type(box, text);
    }
    QCOMPARE(Find<QLineEdit>("Text11")->text(), toAfterwards);
    // The frame stays in place and its caption fits it.
    VerifyPlaced(form_, QStringLiteral("Frame4"), QRect(120, 2040, 2415, 2175), caption);
    QCOMPARE(list_->topLevelItemCount(), count);
    if (count) {
        const auto shown = [](QTreeWidgetItem *row) { return row->text(0) + u'=' + row->text(1); };
        QCOMPARE(QStringList({shown(list_->topLevelItem(0)), shown(list_->topLevelItem(count - 1))}), firstAndLast);
    }
    // The busy pointer is gone again.
    QCOMPARE(list_->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(Find<QLineEdit>("Text10")->cursor().shape(), Qt::IBeamCursor);
}

void CharPanelsTest::characterColumnShowsWholeNames()
{
    // The full list scrolls, which leaves its columns the least room.
    QTRY_VERIFY(list_->verticalScrollBar()->isVisible());
    QVERIFY(list_->columnWidth(0) + list_->columnWidth(1) <= list_->viewport()->width());
    const int margins = 2 * (list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1);
    for (int code = 0; code < list_->topLevelItemCount(); ++code) {
        const QString name = list_->topLevelItem(code)->text(1);
        QVERIFY2(list_->fontMetrics().horizontalAdvance(name) + margins <= list_->columnWidth(1), qPrintable(name));
    }
}

void CharPanelsTest::keyboardSelectsRow_data()
{
    QTest::addColumn<QString>("range"); // From and To, both the same for a one-row list; empty: 0 to 255
    QTest::addColumn<bool>("backwards"); // reached with Shift+Tab from From rather than Tab from Copy
    QTest::addColumn<QKeySequence>("keys"); // pressed in the list afterwards
    QTest::addColumn<QString>("character"); // of the row that ends selected
    // Ctrl+Space first takes back the selection that arriving made.
    const auto afterDeselecting = [](Qt::Key key) {
        return QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key_Space), QKeyCombination(key));
    };
    QTest::newRow("Tab into the full list") << "" << false << QKeySequence() << "(null)";
    QTest::newRow("Shift+Tab into the full list") << "" << true << QKeySequence() << "(null)";
    QTest::newRow("Tab into a one-row list") << "65" << false << QKeySequence() << "A";
    QTest::newRow("Home in a one-row list") << "65" << false << afterDeselecting(Qt::Key_Home) << "A";
    QTest::newRow("End in a one-row list") << "65" << false << afterDeselecting(Qt::Key_End) << "A";
    QTest::newRow("Up on the first row") << "" << false << afterDeselecting(Qt::Key_Up) << "(null)";
    QTest::newRow("End in the full list") << "" << false << afterDeselecting(Qt::Key_End) << "ÿ";
}

void CharPanelsTest::keyboardSelectsRow()
{
    QFETCH(QString, range);
    QFETCH(bool, backwards);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, character);
    if (!range.isEmpty()) {
        Find<QLineEdit>("Text11")->setText(range);
        Find<QLineEdit>("Text10")->setText(range);
        QCOMPARE(list_->topLevelItemCount(), 1);
    }
    QWidget *before = backwards ? static_cast<QWidget *>(Find<QLineEdit>("Text10")) : Find<QPushButton>("Command1");
    before->setFocus();
    QTest::keyClick(before, backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget(), list_);
    QTest::keySequence(list_, keys);
    const QList<QTreeWidgetItem *> selected = list_->selectedItems();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.constFirst()->text(1), character);

    // The copy commands have their row: the copy shortcut copies it and the Menu key opens the menu.
    QTest::keySequence(list_, QKeySequence::Copy);
    QCOMPARE(clipboard_.text, character);
    QVERIFY(MenuOpenedAt([&] {
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
        QApplication::sendEvent(list_, &request);
    }));
}

void CharPanelsTest::menuOpensOnlyAfterLeftClick()
{
    QVERIFY(!ClickOpensMenu(Qt::RightButton, RowPoint(1)));
    QVERIFY(!ClickOpensMenu(Qt::LeftButton, RowPoint(1)));
    QVERIFY(ClickOpensMenu(Qt::RightButton, RowPoint(2)));
    // The right click selected the row it landed on; the menu copies that one.
    QCOMPARE(list_->selectedItems(), QList<QTreeWidgetItem *>{list_->topLevelItem(2)});
    QVERIFY(ClickOpensMenu(Qt::RightButton, RowPoint(2)));

    // Losing the focus ends it, until the next left click.
    QVERIFY(list_->hasFocus());
    QTest::keyClick(list_, Qt::Key_Tab);
    QVERIFY(!list_->hasFocus());
    QVERIFY(!ClickOpensMenu(Qt::RightButton, RowPoint(2)));
    QVERIFY(!ClickOpensMenu(Qt::LeftButton, RowPoint(3)));
    QVERIFY(ClickOpensMenu(Qt::RightButton, RowPoint(3)));
}

void CharPanelsTest::menuOpensFromKeyboardAtRow_data()
{
    QTest::addColumn<bool>("menuKey"); // the Menu key's request, or Shift+F10
    QTest::addColumn<int>("selected"); // -1: no row
    QTest::newRow("Menu key on a row") << true << 200;
    QTest::newRow("Shift+F10 on a row") << false << 3;
    QTest::newRow("Menu key without a row") << true << -1;
    QTest::newRow("Shift+F10 without a row") << false << -1;
}

void CharPanelsTest::menuOpensFromKeyboardAtRow()
{
    QFETCH(bool, menuKey);
    QFETCH(int, selected);
    // Reached and moved about by keyboard only: the left-click rule of the mouse does not apply.
    list_->setFocus(Qt::TabFocusReason);
    if (selected >= 0) {
        QTest::keyClick(list_, Qt::Key_Home);
        for (int i = 0; i < selected; ++i)
            QTest::keyClick(list_, Qt::Key_Down);
        QCOMPARE(list_->selectedItems(), QList<QTreeWidgetItem *>{list_->topLevelItem(selected)});
    } else {
        // Ctrl+Space takes back the selection that arriving by Tab made.
        QTest::keyClick(list_, Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(list_->selectedItems().isEmpty());
    }
    // The list has not been clicked: a request of the mouse opens nothing.
    const auto mouseRequest = [&] {
        QContextMenuEvent request(QContextMenuEvent::Mouse, RowPoint(0), list_->viewport()->mapToGlobal(RowPoint(0)));
        QApplication::sendEvent(list_->viewport(), &request);
    };
    QVERIFY(!MenuOpenedAt(mouseRequest));
    const std::optional<QPoint> at = MenuOpenedAt([&] {
        if (menuKey) {
            // What the window system sends for the Menu key, to the focused control.
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
            QApplication::sendEvent(list_, &request);
        } else {
            QTest::keyClick(list_, Qt::Key_F10, Qt::ShiftModifier);
        }
    });
    QCOMPARE(at.has_value(), selected >= 0);
    if (at) {
        const QTreeWidgetItem *row = list_->topLevelItem(selected);
        const QRect rowRect(list_->viewport()->mapToGlobal(list_->visualItemRect(row).topLeft()),
                            list_->visualItemRect(row).size());
        QVERIFY2(rowRect.contains(*at), qPrintable(QStringLiteral("menu at %1,%2").arg(at->x()).arg(at->y())));
    }
}

void CharPanelsTest::copyItemsGreyedWithoutRow()
{
    const QList<QAction *> items = Find<QMenu>("CopyPopup")->actions();
    const auto enabled = [&] {
        QList<bool> states;
        for (QAction *item : items)
            states << item->isEnabled();
        return states;
    };
    QCOMPARE(enabled(), QList<bool>({false, false, false}));
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, RowPoint(4));
    QCOMPARE(enabled(), QList<bool>({true, true, true}));
    // Ctrl and a click on the selected row leaves none selected.
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, Qt::ControlModifier, RowPoint(4));
    QVERIFY(list_->selectedItems().isEmpty());
    QCOMPARE(enabled(), QList<bool>({false, false, false}));

    // The copy shortcut with no row copies nothing and reports nothing.
    QTest::keySequence(list_, QKeySequence::Copy);
    QCOMPARE(clipboard_.text, QString());
    QVERIFY(dialogs_.asked.isEmpty());
}

void CharPanelsTest::copyRow_data()
{
    QTest::addColumn<int>("code");
    // By CopyCode, CopyChar, CopyBoth and the copy shortcut; the texts themselves are the core's.
    QTest::addColumn<QStringList>("copied");
    QTest::newRow("65") << 65 << QStringList{"65", "A", "65    A", "A"};
    QTest::newRow("9") << 9 << QStringList{"9", "(tab)", "9    (tab)", "(tab)"};
}

void CharPanelsTest::copyRow()
{
    QFETCH(int, code);
    QFETCH(QStringList, copied);
    list_->scrollToItem(list_->topLevelItem(code));
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, RowPoint(code));
    QStringList got;
    for (const char *name : {"CopyCode", "CopyChar", "CopyBoth"}) {
        clipboard_.text.clear();
        Find<QMenu>("CopyPopup")->findChild<QAction *>(QLatin1String(name))->trigger();
        got << clipboard_.text;
    }
    clipboard_.text.clear();
    QTest::keySequence(list_, QKeySequence::Copy);
    got << clipboard_.text;
    QCOMPARE(got, copied);
    QVERIFY(dialogs_.asked.isEmpty());
}

void CharPanelsTest::copyFailureReportedAndGoesOn()
{
    clipboard_.refuseWith = EIO;
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, RowPoint(5));
    Find<QMenu>("CopyPopup")->findChild<QAction *>(QStringLiteral("CopyBoth"))->trigger();
    QTest::keySequence(list_, QKeySequence::Copy);
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(dialogs_.asked.size(), 3);
    for (const ScriptedDialogs::Asked &asked : dialogs_.asked) {
        QCOMPARE(asked.kind, QStringLiteral("MsgBox"));
        QCOMPARE(asked.text, QStringLiteral("Unexpected Error ") + QString::number(EIO));
        QCOMPARE(asked.icon, MsgIcon::Critical);
        QCOMPARE(asked.title, QStringLiteral("Error"));
    }
    // The program goes on: the window stays and the next copy works.
    QVERIFY(form_->isVisible());
    clipboard_.refuseWith = 0;
    QTest::keySequence(list_, QKeySequence::Copy);
    QCOMPARE(clipboard_.text, QStringLiteral("\x05"));
}

void CharPanelsTest::errorCopy_data()
{
    QTest::addColumn<QString>("number");
    // Each pair of positions is one press-and-drag over the description, from where the focus is
    // elsewhere, followed by Copy; none: reach the description with Tab instead, which selects it all.
    QTest::addColumn<QList<int>>("drags");
    QTest::addColumn<QString>("copied");
    QTest::newRow("click copies all") << "2" << QList<int>{3, 3} << "No such file or directory";
    QTest::newRow("drag copies the part") << "2" << QList<int>{3, 7} << "such";
    QTest::newRow("drag backwards") << "2" << QList<int>{12, 8} << "file";
    QTest::newRow("drag from inside the last part") << "2" << QList<int>{3, 7, 5, 12} << "ch file";
    QTest::newRow("Tab selects all") << "2" << QList<int>{} << "No such file or directory";
    QTest::newRow("no description") << "0" << QList<int>{0, 0} << "(No Description)";
}

void CharPanelsTest::errorCopy()
{
    QFETCH(QString, number);
    QFETCH(QList<int>, drags);
    QFETCH(QString, copied);
    auto *code = Find<QLineEdit>("Text3");
    auto *description = Find<QPlainTextEdit>("Text4");
    auto *copy = Find<QPushButton>("Command1");
    code->setText(number);
    code->setFocus();
    if (drags.isEmpty()) {
        QTest::keyClick(code, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), description);
        QTest::mouseClick(copy, Qt::LeftButton);
    }
    for (qsizetype i = 0; i + 1 < drags.size(); i += 2) {
        QTest::mousePress(description->viewport(), Qt::LeftButton, {}, TextPoint(description, drags[i]));
        QCOMPARE(QApplication::focusWidget(), description);
        // The press only places the caret: from inside a selection, the drag would carry that away.
        const bool selected = description->textCursor().hasSelection();
        if (selected)
            QTest::mouseRelease(description->viewport(), Qt::LeftButton, {}, TextPoint(description, drags[i]));
        QVERIFY(!selected);
        QTest::mouseMove(description->viewport(), TextPoint(description, drags[i + 1]));
        QTest::mouseRelease(description->viewport(), Qt::LeftButton, {}, TextPoint(description, drags[i + 1]));
        // The click moves the focus to the button; the selection stays.
        QTest::mouseClick(copy, Qt::LeftButton);
    }
    QCOMPARE(clipboard_.text, copied);
    QVERIFY(dialogs_.asked.isEmpty());
}

void CharPanelsTest::dragInScrolledDescription()
{
    // A description taller than the box, as a translated one may be, with the caret moved to its
    // end, then scrolled back to its start while the focus is on Copy.
    auto *description = Find<QPlainTextEdit>("Text4");
    Find<QLineEdit>("Text3")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), description);
    description->setPlainText(QStringLiteral("one\ntwo\nthree\nfour\nfive\nsix\nseven\neight"));
    QTest::keyClick(description, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(description, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Find<QPushButton>("Command1"));
    QVERIFY(description->verticalScrollBar()->value() > 0);
    description->verticalScrollBar()->setValue(0);

    // Over "two", on the second line: the press lands where the user sees it.
    const QPoint from = TextPoint(description, 4);
    const QPoint to = TextPoint(description, 7);
    QTest::mousePress(description->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(description->viewport(), to);
    QTest::mouseRelease(description->viewport(), Qt::LeftButton, {}, to);
    QCOMPARE(description->textCursor().selectedText(), QStringLiteral("two"));
}

QTEST_MAIN(CharPanelsTest)
#include "CharPanelsTest.moc"
