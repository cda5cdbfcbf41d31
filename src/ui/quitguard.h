#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class Library;
class QSocketNotifier;
class QWidget;

// The one way out of the application. Closing a watched window, "Çık" and SIGTERM, SIGINT or SIGHUP
// all end in requestQuit(). While a writer runs (file work that must not be cut short, or whose
// journal entry is not yet written) the request is held and the user told so; the quit follows when
// the last writer ends. Quitting emits stopping() (the windows go away), asks the engine's scans and
// jobs to stop, waits for its tasks and for the background pool, and then calls the exit function
// (QCoreApplication::exit(0) unless set), so the event loop returns with nothing left running.
// A quit with restart does the same and, just before the exit function, starts the program anew.
// UI thread only.
class QuitGuard : public QObject {
    Q_OBJECT
public:
    explicit QuitGuard(Library& lib, QObject* parent = nullptr);
    ~QuitGuard() override;

    // A writer: `running` tells whether it runs; `source` emits `changed` whenever that may have
    // turned false. The folder engine's writer is added by the constructor; other engines add theirs.
    template <class Source, class Signal>
    void addWriter(std::function<bool()> running, Source* source, Signal changed)
    {
        writers_ << std::move(running);
        connect(source, changed, this, &QuitGuard::handleWriterChanged);
    }

    // Close requests of this window become quit requests; the window closes only when the quit goes ahead.
    void watch(QWidget* window);
    // Routes SIGTERM, SIGINT and SIGHUP into requestQuit() through a self-pipe read on the UI thread.
    // One guard at a time owns them; the former handlers come back when it is destroyed.
    void watchSignals();
    // Replaces the exit function (tests record the code instead of leaving the event loop).
    void setExit(std::function<void(int code)> exit);
    // Replaces the launcher of a restart (QProcess::startDetached of the program without
    // arguments unless set); it gets QCoreApplication::applicationFilePath() and says whether the
    // program started.
    void setLauncher(std::function<bool(const QString& program)> launch);
    // Called on a restart just before the launcher: gives up the single-instance bus name when
    // this process holds it, so the new process owns the name instead of handing its start to this
    // one. Null (nothing to give up) until the application holds such a name.
    void setReleaseInstance(std::function<void()> release);

    // Quits now when no writer runs and returns true; otherwise holds the request, flashes
    // "İş bitince Fova kapanacak." and returns false. Once quitting has happened it returns true
    // and does nothing more.
    bool requestQuit();
    // requestQuit(), and the program is started anew once this process has quit: the launcher runs
    // once, after the last writer has ended, with no delay and no shell in between.
    bool requestRestart();
    // Quits whether or not a writer runs (the event loop has already ended). Idempotent.
    void quitNow();

    bool writerRunning() const;
    bool held() const { return held_; }
    bool quitted() const { return quitted_; }

Q_SIGNALS:
    // Quitting has begun; nothing of the interface is shown again.
    void stopping();

private:
    void handleWriterChanged();
    void handleSignal();
    bool eventFilter(QObject* watched, QEvent* event) override;

    Library& lib_;
    QList<std::function<bool()>> writers_;
    std::function<void(int)> exit_;
    std::function<bool(const QString&)> launch_;
    std::function<void()> releaseInstance_;
    bool restart_ = false;
    bool held_ = false;
    bool quitted_ = false;
    QSocketNotifier* signalNotifier_ = nullptr;
};
