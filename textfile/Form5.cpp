/*
 * The Text File Tools window: a path box, a browse button and three command buttons, each handing
 * the path to ReplaceInFile with the find and replace texts of one line-break conversion. A path
 * reaches the box by typing, through the open-file dialog, or by dropping a single local file on
 * the box, which the event filter installed on it handles. Fits and TellPathTooLong refuse a path
 * the box cannot hold, with a message, rather than cutting it. The rewrite is asked for in place,
 * as the output name it passes is empty.
 */
#include "textfile/Form5.h"

#include "widgets/Controls.h"
#include "widgets/Dialogs.h"
#include "base/FileFilter.h"
#include "widgets/Twips.h"
#include "textfile/LineBreakConversion.h"
#include "textfile/ReplaceInFile.h"

#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace {

// The local file a drag carries, or the empty text.
QString DraggedFile(const QMimeData *data)
{
    // Only a drag of exactly one URL that is a local file names a path; several files or a web
    // link give the empty text, which the event filter leaves to the box.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile())
        return QString();
    return data->urls().constFirst().toLocalFile();
}

QPushButton *NewCommand(QWidget *parent, const char *name, QRect geometry, const QString &caption,
                        const QString &tooltip)
{
    QPushButton *button = NewButton(parent, name, geometry, caption);
    button->setToolTip(tooltip);
    // Not auto-default, so that giving a command button focus does not also make it the dialog's
    // default button.
    button->setAutoDefault(false);
    return button;
}

} // namespace


Form5::Form5(Dialogs &dialogs, QWidget *owner, FileCalls &calls)
    : ToolDialog(owner, FixedWindowFlags(Qt::Dialog)),
      dialogs_(dialogs),
      calls_(calls)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(tr("Text File Tools"));
    setFixedSize(TwipsSize(4635, 1080));

    QLabel *pathLabel = NewLabel(this, "Label1", TwipsRect(120, 200, 735, 255), tr("&Text File: "));
    pathBox = NewTextBox(this, "Text1", TwipsRect(960, 120, 3135, 315), QString(), 256);
    pathLabel->setBuddy(pathBox);
    QPushButton *browseButton =
        NewCommand(this, "Command1", TwipsRect(4200, 120, 315, 315), tr("..."), tr("Browse..."));
    QPushButton *rebuildButton = NewCommand(this, "Command2", TwipsRect(960, 600, 975, 375), tr("&Rebuild"),
                                            tr("Rebuild the text file"));
    QPushButton *protectButton = NewCommand(this, "Command3", TwipsRect(2040, 600, 975, 375), tr("&Protect"),
                                            tr("Save protect the text file"));
    QPushButton *unprotectButton = NewCommand(this, "Command4", TwipsRect(3120, 600, 975, 375), tr("&Unprotect"),
                                              tr("Unprotect the text file"));
    browseButton->setAccessibleName(tr("Browse"));
    ChainFocus({pathBox, browseButton, rebuildButton, protectButton, unprotectButton});

    // A file dragged from a file manager names itself in the path box.
    pathBox->installEventFilter(this);

    connect(browseButton, &QPushButton::clicked, this, &Form5::Browse);
    connect(rebuildButton, &QPushButton::clicked, this, [this] { Rewrite(LineBreakConversion::Rebuild); });
    connect(protectButton, &QPushButton::clicked, this, [this] { Rewrite(LineBreakConversion::Protect); });
    connect(unprotectButton, &QPushButton::clicked, this, [this] { Rewrite(LineBreakConversion::Unprotect); });
}

void Form5::Browse()
{
    const QString path = dialogs_.OpenFileName(this, tr("Open File"),
                                               QtFileFilter(tr("Text Files (*.txt)|*.txt|All Files (*.*)|*.*")));
    // Cancel leaves the path as it was.
    if (path.isEmpty())
        return;
    // A chosen path too long for the box is refused with the message, and the box keeps what it
    // held.
    if (!Fits(path)) {
        TellPathTooLong();
        return;
    }
    pathBox->setText(path);
    // Focused and selected, so that typing at once replaces the chosen path.
    pathBox->setFocus();
    pathBox->selectAll();
}

void Form5::Rewrite(LineBreakConversion conversion)
{
    const FindAndReplace texts = TextsOf(conversion);
    // The empty output name makes RewriteFile write the result back over the input; ReplaceInFile
    // shows any failure itself and returns only when the rewrite has ended.
    ReplaceInFile(dialogs_, this, pathBox->text(), QString(), texts.find, texts.replace, calls_);
}

bool Form5::Fits(const QString &path) const
{
    // Counted in UTF-16 code units, as the box counts them: with a limit of 256, a path of 256
    // units fits and one of 257 is refused.
    return path.size() <= pathBox->maxLength();
}

void Form5::TellPathTooLong()
{
    dialogs_.MsgBox(this,
                    tr("The path is longer than the %1 characters the Text File box holds.").arg(pathBox->maxLength()),
                    MsgIcon::Exclamation);
}

bool Form5::eventFilter(QObject *watched, QEvent *event)
{
    // Events of any other object go to the base class unchanged.
    if (watched != pathBox)
        return ToolDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // A drag-enter event is also a QDragMoveEvent, so one cast serves both cases.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        const QString path = DraggedFile(drag->mimeData());
        // Returning false leaves a drag that names no single local file to the box's own handling.
        if (path.isEmpty())
            return false;
        // A path too long is taken too, so that the drop can say why it is refused.
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = DraggedFile(drop->mimeData());
        if (path.isEmpty())
            return false;
        if (!Fits(path)) {
            // Ignored, so that the drag's source does not count the refused drop as done.
            drop->ignore();
            // Once the drop has ended: the file manager waits for its end while a message box is open.
            QMetaObject::invokeMethod(this, &Form5::TellPathTooLong, Qt::QueuedConnection);
            return true;
        }
        // The whole path replaces the box's text; returning true keeps the box from also inserting
        // the dropped data at the drop point.
        pathBox->setText(path);
        drop->acceptProposedAction();
        pathBox->setFocus();
        return true;
    }
    default:
        return false;
    }
}
