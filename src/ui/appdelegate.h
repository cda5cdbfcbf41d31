#pragma once

#include "ui/framehooks.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

class Library;
class QEvent;

// The launch work that runs once per process, and the answer to the session manager. Windows are
// never restored: nothing about them is written, and a session save asks not to be restarted.
// UI thread only.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    AppDelegate(Library& lib, FrameHooks hooks, QObject* parent = nullptr);

    // Schedules launch() for when the shown main window has been painted once (a zero timer after
    // its first paint, at the latest kFallbackMs after this call), so the window is up before the
    // launch work starts. A second call does nothing.
    void finishLaunching(QWidget* mainWindow);
    static constexpr int kFallbackMs = 1000;
    // The launch steps, in order: setOwnApp("fova"); then, on the UI thread (asserted): the
    // journal loaded (it settles what a killed run left), the install registered with the desktop
    // (registration::atStart), scheduleUpdateChecks, armTestMode, and a scan when saved source
    // folders exist. Null hooks are skipped. Emits launched() when done.
    void launch();

Q_SIGNALS:
    void launched();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void launchSoon();

    Library& lib_;
    FrameHooks hooks_;
    bool scheduled_ = false;
    bool launchQueued_ = false;
    QPointer<QWidget> window_;
};
