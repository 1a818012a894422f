#include "tests/support/Layout.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

QString ShownText(const QWidget *control)
{
    for (const char *property : {"title", "plainText", "text"}) {
        if (const QVariant text = control->property(property); text.isValid())
            return text.toString();
    }
    return QString();
}

void VerifyPlaced(const QWidget *window, const QString &name, QRect twips, const QString &text)
{
    const QList<QWidget *> found = window->findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    const QWidget *control = found.constFirst();
    QCOMPARE(control->geometry(), QRect(qRound(twips.x() / 15.0), qRound(twips.y() / 15.0),
                                        qRound(twips.width() / 15.0), qRound(twips.height() / 15.0)));
    QCOMPARE(ShownText(control), text);
    if (auto *label = qobject_cast<const QLabel *>(control); label && !label->wordWrap())
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(text));
    // A check box's caption fits with its indicator; a button's inside its bevel.
    if (qobject_cast<const QCheckBox *>(control))
        QVERIFY2(control->sizeHint().width() <= control->width(), qPrintable(text));
    else if (auto *button = qobject_cast<const QPushButton *>(control))
        QVERIFY2(button->fontMetrics().horizontalAdvance(QString(text).remove(u'&')) < button->width() - 4,
                 qPrintable(text));
}
