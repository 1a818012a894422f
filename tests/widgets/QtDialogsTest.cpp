#include "widgets/QtDialogs.h"

#include <QtTest>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

// The toolkit's dialogs leave nothing behind in the user's configuration.
class QtDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void dialogsWriteNoSettings_data();
    void dialogsWriteNoSettings();
    void saveDialogAddsTheFiltersExtension();
};

namespace {

// The user's configuration folder of this test run, set before the application exists.
QTemporaryDir &ConfigHome()
{
    static QTemporaryDir home;
    return home;
}

// Cancels the next modal dialog as soon as it is open.
void CancelNextDialog()
{
    QTimer::singleShot(0, [] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
}

} // namespace

void QtDialogsTest::dialogsWriteNoSettings_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("file dialog") << "OpenFileName";
    QTest::newRow("save dialog") << "SaveFileName";
    QTest::newRow("colour dialog") << "ChooseColor";
}

void QtDialogsTest::dialogsWriteNoSettings()
{
    QFETCH(QString, dialog);
    {
        QtDialogs dialogs;
        CancelNextDialog();
        if (dialog == QLatin1String("OpenFileName"))
            QCOMPARE(dialogs.OpenFileName(nullptr, QStringLiteral("Open"), QStringLiteral("All Files (*.*)")), QString());
        else if (dialog == QLatin1String("SaveFileName"))
            QCOMPARE(dialogs.SaveFileName(nullptr, QStringLiteral("Save"), QStringLiteral("PNG Image (*.png)")), QString());
        else
            QCOMPARE(dialogs.ChooseColor(nullptr, 0x123456), std::nullopt);
    }
    // Settings are written when they are synced or destroyed: do both.
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).sync();
    const QStringList written = QDir(ConfigHome().path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QVERIFY2(written.isEmpty(), qPrintable(written.join(u' ')));
}

// A name typed without an extension gets the one of the chosen filter.
void QtDialogsTest::saveDialogAddsTheFiltersExtension()
{
    QTemporaryDir folder;
    QtDialogs dialogs;
    QTimer::singleShot(0, [&folder] {
        QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        dialog->setDirectory(folder.path());
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(QStringLiteral("picture"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const QString chosen = dialogs.SaveFileName(nullptr, QStringLiteral("Save"),
                                                QStringLiteral("PNG Image (*.png);;JPEG Image (*.jpg *.jpeg)"));
    QCOMPARE(chosen, QDir(folder.path()).filePath(QStringLiteral("picture.png")));
}

int main(int argc, char *argv[])
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ConfigHome().path()));
    QApplication app(argc, argv);
    QtDialogsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "QtDialogsTest.moc"
