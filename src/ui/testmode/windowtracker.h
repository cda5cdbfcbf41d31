#pragma once

#include "ui/testmode/snapshot.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace testmode {

// Which windows the test mode names and draws. It keeps the top-level windows in the order they
// were last activated (an application-wide filter on WindowActivate), as the platform gives no
// front-to-back order of its own here. UI thread only; one per armed test mode or test.
class WindowTracker : public QObject {
    Q_OBJECT
public:
    explicit WindowTracker(QObject* parent = nullptr);
    ~WindowTracker() override;

    // Windows at most this high (frame, pixels) are never the front window: alerts, menus, tips.
    static constexpr int kFrontMinHeight = 200;

    // The main window: the first visible top-level widget titled exactly "Fova"; null when none.
    static QWidget* mainWindow();
    // The front window: the most recently activated visible top-level window (menus and tips left
    // out) whose frame is more than kFrontMinHeight high; windows never activated follow. Null
    // when none.
    QWidget* front() const;
    // What a picture of the program shows: the visible window-modal dialog over the main window
    // (the latest activated when there are several), else the main window; null without one.
    QWidget* pictureTarget() const;
    // The window numbers (winId) of mainWindow() and front(), 0 for none.
    WindowIds ids() const;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The visible top-level widgets, most recently activated first.
    QList<QWidget*> byActivation() const;

    QList<QPointer<QWidget>> recent_;
};

}  // namespace testmode
