/*
 * Folds bursts of schedule() calls into one callback through a flag and a timer.
 */
#include "ui/kit/refreshcoalescer.h"

RefreshCoalescer::RefreshCoalescer(std::function<void()> refresh, QObject* parent)
    : QObject(parent), refresh_(std::move(refresh))
{
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &RefreshCoalescer::handleTimeout);
}

void RefreshCoalescer::schedule()
{
    dirty_ = true;
    if (!timer_.isActive())
        timer_.start();
}

void RefreshCoalescer::handleTimeout()
{
    if (!dirty_)
        return;
    // Cleared before the call, so a schedule() from inside the refresh is kept.
    dirty_ = false;
    if (refresh_)
        refresh_();
}
