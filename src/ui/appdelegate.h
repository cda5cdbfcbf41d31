#pragma once

#include "ui/framehooks.h"

#include <QObject>

class Library;

// The launch work that runs once per process, and the answer to the session manager. Windows are
// never restored: nothing about them is written, and a session save asks not to be restarted.
// UI thread only.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    AppDelegate(Library& lib, FrameHooks hooks, QObject* parent = nullptr);

    // Schedules launch() on a zero timer. Called once the main window is shown, so the window is
    // up before the launch work starts. A second call does nothing.
    void finishLaunching();
    // The launch steps, in order: setOwnApp("fova"); then, on the UI thread (asserted):
    // scheduleUpdateChecks, armTestMode, and a scan when saved source folders exist. Null hooks are
    // skipped. Emits launched() when done.
    void launch();

Q_SIGNALS:
    void launched();

private:
    Library& lib_;
    FrameHooks hooks_;
    bool scheduled_ = false;
};
