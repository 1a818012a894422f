#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QProgressBar;
class QPushButton;

// Shows how far a rewrite has come, in bytes and as a bar, with a Cancel button. Cancel, Escape and
// the title bar's close button only ask to stop: the dialog stays until the rewrite has stopped.
class RewriteProgressDialog : public QDialog
{
    Q_OBJECT

public:
    RewriteProgressDialog(QWidget *owner, const QString &file);

    void ShowProgress(std::int64_t done, std::int64_t total);

signals:
    void stopAsked();

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void AskToStop();

    QLabel *bytesLabel;
    QProgressBar *bar;
    QPushButton *cancelButton;
    bool stopping_ = false;
};
