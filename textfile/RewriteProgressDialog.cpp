/*
 * Shows a rewrite's progress: ShowProgress sets the byte label and the bar from each report, while
 * Cancel, Escape and the close button all lead to AskToStop. AskToStop runs once, disables Cancel,
 * shows that the rewrite is stopping and emits stopAsked. From then on reports are dropped, so
 * that text stays until the dialog is taken down.
 */
#include "textfile/RewriteProgressDialog.h"

#include "widgets/Controls.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The bar counts in thousandths: fine enough for any file, and within an int for any size.
constexpr int BarSteps = 1000;

} // namespace

RewriteProgressDialog::RewriteProgressDialog(QWidget *owner, const QString &file)
    : QDialog(owner, FixedWindowFlags(Qt::Dialog))
{
    setObjectName(QStringLiteral("RewriteProgress"));
    setWindowTitle(tr("Rewriting the Text File"));
    setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);

    auto *fileLabel = new QLabel(QFileInfo(file).fileName(), this);
    fileLabel->setObjectName(QStringLiteral("fileLabel"));
    bytesLabel = new QLabel(this);
    bytesLabel->setObjectName(QStringLiteral("bytesLabel"));
    bar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("progressBar"));
    bar->setRange(0, BarSteps);
    bar->setValue(0);
    bar->setAccessibleName(tr("Progress"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    cancelButton = buttons->button(QDialogButtonBox::Cancel);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &RewriteProgressDialog::AskToStop);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fileLabel);
    layout->addWidget(bytesLabel);
    layout->addWidget(bar);
    layout->addWidget(buttons);
    setMinimumWidth(320);
    // Fills the byte label before the first report; a total of zero leaves the bar at zero instead
    // of dividing by it.
    ShowProgress(0, 0);
}

void RewriteProgressDialog::ShowProgress(std::int64_t done, std::int64_t total)
{
    // Reports that arrive after a stop was asked would otherwise overwrite the stopping text.
    if (stopping_)
        return;
    // A file that grew while it was read has more than its size done.
    done = std::clamp<std::int64_t>(done, 0, total);
    const QLocale locale;
    bytesLabel->setText(tr("%1 of %2").arg(locale.formattedDataSize(done), locale.formattedDataSize(total)));
    // For 250 MB done of 1000 MB the bar shows 250,000,000 * 1000 / 1,000,000,000 = 250
    // thousandths.
    bar->setValue(total > 0 ? int(done * BarSteps / total) : 0);
}

void RewriteProgressDialog::reject()
{
    AskToStop();
}

void RewriteProgressDialog::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open; only a stop is asked.
    event->ignore();
    AskToStop();
}

void RewriteProgressDialog::AskToStop()
{
    // A second Cancel or close emits no further stopAsked.
    if (stopping_)
        return;
    stopping_ = true;
    cancelButton->setEnabled(false);
    bytesLabel->setText(tr("Stopping..."));
    emit stopAsked();
}
