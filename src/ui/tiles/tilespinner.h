#pragma once

#include <QObject>
#include <QSet>
#include <QTimer>

// The one clock that turns the spinners of every tile still loading: 10 ticks a second while any
// view subscribes, none otherwise. A view subscribes while it shows a loading tile and repaints
// those tiles on each tick, so a thousand loading tiles cost one timer. UI thread.
class TileSpinnerClock : public QObject {
    Q_OBJECT
public:
    static TileSpinnerClock& shared();

    // Degrees the spinners are turned; 36 more on each tick.
    int angle() const { return angle_; }
    bool running() const { return timer_.isActive(); }
    bool subscribed(const QObject* who) const { return subscribers_.contains(who); }

    // A subscriber that is destroyed unsubscribes.
    void subscribe(QObject* who);
    void unsubscribe(QObject* who);

Q_SIGNALS:
    void ticked();

private:
    TileSpinnerClock();

    QTimer timer_;
    QSet<const QObject*> subscribers_;
    int angle_ = 0;
};
