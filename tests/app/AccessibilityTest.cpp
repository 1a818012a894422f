#include "app/Application.h"
#include "app/Form1.h"
#include "textfile/FileCalls.h"
#include "widgets/RunTime.h"
#include "picture/Form4.h"
#include "tests/support/ScriptedClipboard.h"
#include "tests/support/ScriptedDialogs.h"
#include "textfile/Form5.h"

#include <QtTest>
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>

// Every control that takes input, in every window, has a name an assistive tool can read.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyInputControlHasAName();

private:
    static QStringList UnnamedControls(QWidget *window);
};

void AccessibilityTest::initTestCase()
{
    SetUpApplication(*qApp);
}

QStringList AccessibilityTest::UnnamedControls(QWidget *window)
{
    QStringList unnamed;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const bool takesInput = control->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton *>(control);
        if (!takesInput || control->window() != window || !control->isVisibleTo(window))
            continue;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        const QString name = accessible ? accessible->text(QAccessible::Name) : QString();
        // A name has to say something ("..." does not) and be the control's own, not the title of
        // the frame around it, which Qt offers when nothing else names the control.
        bool frameTitle = false;
        for (QWidget *up = control->parentWidget(); up != window; up = up->parentWidget()) {
            if (auto *frame = qobject_cast<QGroupBox *>(up); frame && frame->title() == name)
                frameTitle = true;
        }
        if (frameTitle || !name.contains(QRegularExpression(QStringLiteral("\\w"))))
            unnamed << window->objectName() + u'.' + control->objectName() + u'(' + control->metaObject()->className() + u')';
    }
    return unnamed;
}

void AccessibilityTest::everyInputControlHasAName()
{
    ScriptedDialogs dialogs;
    ScriptedClipboard clipboard;
    RunTime runTime;
    FileCalls files;
    Form1 main(runTime, dialogs, clipboard, files);
    main.show();

    // The fader, and the gradient window its Fade opens.
    main.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    QWidget *fader = QApplication::activeModalWidget() ? nullptr : main.findChild<QWidget *>(QStringLiteral("Form2"));
    QVERIFY(fader);
    fader->findChild<QPushButton *>(QStringLiteral("Command3"))->click();

    Form4 pictures(dialogs, clipboard, runTime, &main);
    pictures.show();
    Form5 textFiles(dialogs, &main, files);
    textFiles.show();

    QStringList unnamed;
    int windows = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName().startsWith(QLatin1String("Form"))) {
            ++windows;
            unnamed << UnnamedControls(window);
        }
    }
    QCOMPARE(windows, 5);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));

    // The colour wells are buttons an assistive tool can press: pressing one asks for a colour.
    for (const char *name : {"Picture3", "Picture4"}) {
        QWidget *well = pictures.findChild<QWidget *>(QLatin1String(name));
        QVERIFY(well);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(well);
        QCOMPARE(accessible->role(), QAccessible::Button);
        QAccessibleActionInterface *actions = accessible->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        dialogs.asked.clear();
        actions->doAction(QAccessibleActionInterface::pressAction());
        // The press animates a click, which ends a moment later.
        QTRY_COMPARE(dialogs.asked.size(), 1);
        QCOMPARE(dialogs.asked.constFirst().kind, QStringLiteral("ChooseColor"));
    }
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
