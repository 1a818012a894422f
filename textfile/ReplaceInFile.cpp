#include "textfile/ReplaceInFile.h"

#include "base/FailureNumber.h"
#include "textfile/RewriteFile.h"
#include "textfile/RewriteProgressDialog.h"
#include "widgets/Dialogs.h"

#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <cerrno>
#include <optional>
#include <thread>

namespace {

// How long a rewrite runs before its progress is shown.
constexpr int ProgressDelayMs = 500;
// How often the shown progress is brought up to date.
constexpr int ProgressUpdateMs = 100;

// Why the waiting loop woke up; any other code means the application is ending.
enum Wake { Finished = 1, ShowProgress = 2, StopAsked = 3 };

// RewriteFile on a thread of its own, which tells how far it has come and can be asked to stop.
class BackgroundRewrite
{
public:
    // `finished` is called on the rewriting thread once the rewrite has ended.
    template <typename Finished>
    BackgroundRewrite(const QString &sFile, const QString &sOutFile, const QString &sFind, const QString &sReplace,
                      FileCalls &calls, Finished finished)
        : thread_([=, this, &calls] {
              failure_ = FailureOf([&] {
                  RewriteFile(sFile, sOutFile, sFind, sReplace, calls, RewriteBufferSize,
                              [this](std::int64_t done, std::int64_t total) {
                                  done_ = done;
                                  total_ = total;
                                  return !stopAsked_;
                              });
              });
              ended_ = true;
              finished();
          })
    {
    }
    BackgroundRewrite(const BackgroundRewrite &) = delete;
    BackgroundRewrite &operator=(const BackgroundRewrite &) = delete;
    ~BackgroundRewrite()
    {
        Stop();
        if (thread_.joinable())
            thread_.join();
    }

    void Stop() { stopAsked_ = true; }
    bool StopAsked() const { return stopAsked_; }
    bool Ended() const { return ended_; }
    std::int64_t Done() const { return done_; }
    std::int64_t Total() const { return total_; }

    // What the rewrite failed with: nothing when it succeeded or was stopped as asked.
    std::optional<Failure> Wait()
    {
        if (thread_.joinable())
            thread_.join();
        if (failure_ && failure_->Number() == ECANCELED && stopAsked_)
            return std::nullopt;
        return failure_;
    }

private:
    std::atomic<bool> stopAsked_ = false;
    std::atomic<bool> ended_ = false;
    std::atomic<std::int64_t> done_ = 0;
    std::atomic<std::int64_t> total_ = 0;
    std::optional<Failure> failure_;
    // Last: it starts once everything it uses is there.
    std::thread thread_;
};

// Asks the rewrite to stop when the window it belongs to is closed, hidden by the program (not by
// the window system, as when the main window is minimised) or destroyed.
class StopWithWindow : public QObject
{
public:
    StopWithWindow(QWidget *window, BackgroundRewrite &rewrite, QEventLoop &loop) : rewrite_(rewrite), loop_(loop)
    {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, this, &StopWithWindow::Stop);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous())
            Stop();
        return QObject::eventFilter(watched, event);
    }

private:
    void Stop()
    {
        rewrite_.Stop();
        loop_.exit(StopAsked);
    }

    BackgroundRewrite &rewrite_;
    QEventLoop &loop_;
};

// Lets the windows repaint while the rewrite runs, holding back the user's input until its progress
// shows (in a modal dialog, after a while); returns whether the application went on running until
// the rewrite ended.
bool AwaitRewrite(BackgroundRewrite &rewrite, QEventLoop &loop, const QPointer<QWidget> &owner, const QString &sFile)
{
    std::optional<StopWithWindow> stopWithOwner;
    if (owner)
        stopWithOwner.emplace(owner, rewrite, loop);
    QTimer::singleShot(ProgressDelayMs, &loop, [&loop] { loop.exit(ShowProgress); });
    QPointer<RewriteProgressDialog> dialog;
    QTimer update;
    QObject::connect(&update, &QTimer::timeout, &loop, [&] {
        if (dialog)
            dialog->ShowProgress(rewrite.Done(), rewrite.Total());
    });
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    bool waitCursor = true;

    bool running = true;
    while (!rewrite.Ended()) {
        const int wake = loop.exec(dialog ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        if (wake != Finished && wake != ShowProgress && wake != StopAsked) {
            running = false;
            rewrite.Stop();
            break;
        }
        if (wake == ShowProgress && !rewrite.StopAsked()) {
            dialog = new RewriteProgressDialog(owner, sFile);
            QObject::connect(dialog, &RewriteProgressDialog::stopAsked, &loop, [&] {
                rewrite.Stop();
                loop.exit(StopAsked);
            });
            dialog->ShowProgress(rewrite.Done(), rewrite.Total());
            dialog->show();
            update.start(ProgressUpdateMs);
            QGuiApplication::restoreOverrideCursor();
            waitCursor = false;
        }
    }
    if (waitCursor)
        QGuiApplication::restoreOverrideCursor();
    delete dialog;
    return running;
}

} // namespace

void ReplaceInFile(Dialogs &dialogs, QWidget *parent, const QString &sFile, const QString &sOutFile,
                   const QString &sFind, const QString &sReplace, FileCalls &calls)
{
    const QPointer<QWidget> owner(parent);
    std::optional<Failure> failed;
    bool running = false;
    {
        QEventLoop loop;
        BackgroundRewrite rewrite(sFile, sOutFile, sFind, sReplace, calls, [&loop] {
            QMetaObject::invokeMethod(&loop, [&loop] { loop.exit(Finished); }, Qt::QueuedConnection);
        });
        running = AwaitRewrite(rewrite, loop, owner, sFile);
        failed = rewrite.Wait();
    }
    // Not when the application is ending, nor for a window that is gone.
    if (failed && running && owner == parent)
        dialogs.MsgBox(parent, UnexpectedErrorText(*failed), MsgIcon::None);
}
