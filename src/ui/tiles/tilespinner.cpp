/*
 * Turns one shared angle by 36 degrees every 100 ms while the subscriber set has members, and lets
 * the timer rest when the last one leaves.
 */
#include "ui/tiles/tilespinner.h"

namespace {
constexpr int kIntervalMs = 100;
constexpr int kStep = 36;  // one turn a second
}  // namespace

TileSpinnerClock& TileSpinnerClock::shared()
{
    static TileSpinnerClock clock;
    return clock;
}

TileSpinnerClock::TileSpinnerClock()
{
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        angle_ = (angle_ + kStep) % 360;
        Q_EMIT ticked();
    });
}

void TileSpinnerClock::subscribe(QObject* who)
{
    if (!who || subscribers_.contains(who))
        return;
    subscribers_.insert(who);
    connect(who, &QObject::destroyed, this, [this, who] { unsubscribe(who); });
    timer_.start();
}

void TileSpinnerClock::unsubscribe(QObject* who)
{
    if (!subscribers_.remove(who))
        return;
    // Without this, a view that subscribes again would collect a second destroyed handler.
    disconnect(who, &QObject::destroyed, this, nullptr);
    if (subscribers_.isEmpty())
        timer_.stop();
}
