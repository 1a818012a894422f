#include "tests/support/Layout.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// The rightmost column of a frame that its title's letters reach: where a twin of the frame
// differs from a twin whose letters are invisible. The style's label rectangle is not enough: the
// style draws the text in a wider box, centred.
int TitleRight(const QGroupBox *frame)
{
    QGroupBox twin(frame->title(), frame->parentWidget());
    twin.setStyleSheet(frame->styleSheet());
    twin.setFont(frame->font());
    twin.setAlignment(frame->alignment());
    twin.setFlat(frame->isFlat());
    twin.setCheckable(frame->isCheckable());
    twin.resize(frame->size());
    const auto picture = [&twin](const QColor &letters) {
        QPalette palette = twin.palette();
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
            palette.setColor(role, letters);
        twin.setPalette(palette);
        QImage image(twin.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        twin.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return image;
    };
    const QImage shown = picture(frame->palette().color(QPalette::WindowText));
    const QImage hidden = picture(Qt::transparent);
    for (int x = shown.width() - 1; x >= 0; --x) {
        for (int y = 0; y < shown.height(); ++y) {
            if (shown.pixel(x, y) != hidden.pixel(x, y))
                return x;
        }
    }
    return -1;
}

} // namespace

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
    VerifyCaptionFits(control);
}

void VerifyCaptionFits(const QWidget *control)
{
    const QString text = ShownText(control);
    if (auto *label = qobject_cast<const QLabel *>(control); label && !label->wordWrap())
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(text));
    // A frame's title shows, and ends before the frame's right border; one that is cut reaches it.
    if (auto *frame = qobject_cast<const QGroupBox *>(control); frame && !frame->title().trimmed().isEmpty()) {
        const int titleRight = TitleRight(frame);
        QVERIFY2(titleRight >= 0, qPrintable(text));
        QVERIFY2(titleRight < frame->width() - 1, qPrintable(text));
    }
    // A check box's caption fits with its indicator; a button's inside its bevel.
    if (qobject_cast<const QCheckBox *>(control))
        QVERIFY2(control->sizeHint().width() <= control->width(), qPrintable(text));
    else if (auto *button = qobject_cast<const QPushButton *>(control))
        QVERIFY2(button->fontMetrics().horizontalAdvance(QString(text).remove(u'&')) < button->width() - 4,
                 qPrintable(text));
}
