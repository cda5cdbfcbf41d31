#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Many change signals, one refresh: schedule() sets a dirty flag and starts a zero timer; when the
// event loop next runs, the refresh runs once. A schedule() from inside the refresh runs it again on
// the following turn. UI thread only; the refresh is not run after the coalescer is destroyed.
class RefreshCoalescer : public QObject {
    Q_OBJECT
public:
    explicit RefreshCoalescer(std::function<void()> refresh, QObject* parent = nullptr);

    void schedule();
    bool pending() const { return dirty_; }

private:
    void handleTimeout();

    std::function<void()> refresh_;
    QTimer timer_;
    bool dirty_ = false;
};
