/*
 * Callers leave the newest map in one slot, and calls queued to a worker thread write it or remove
 * the file in turn. A generation number tells a drain that a clear has overtaken it. Each call
 * lowers the task count only after its file work.
 */
#include "core/photos/cachesaver.h"

#include <QFile>

CacheSaver::CacheSaver(QString path) : path_(std::move(path)), worker_(new QObject)
{
    thread_.setObjectName(QStringLiteral("cache saver"));
    worker_->moveToThread(&thread_);
    thread_.start(QThread::LowPriority);
}

CacheSaver::~CacheSaver()
{
    // Quitting first could end the event loop with queued calls undelivered.
    waitIdle();
    thread_.quit();
    thread_.wait();
    delete worker_;
}

void CacheSaver::save(const PCacheMap& snapshot)
{
    std::lock_guard lock(mutex_);
    pending_ = snapshot;
    // The queued drain will take the newer map: three saves during one write cause one more write.
    if (drainQueued_)
        return;
    drainQueued_ = true;
    ++tasks_;
    const quint64 gen = generation_.load();
    QMetaObject::invokeMethod(worker_, [this, gen] { drain(gen); }, Qt::QueuedConnection);
}

void CacheSaver::clear()
{
    std::lock_guard lock(mutex_);
    ++generation_;
    pending_.reset();
    // A save after this one must queue behind the removal, not ride on a drain queued before it.
    drainQueued_ = false;
    ++tasks_;
    QMetaObject::invokeMethod(worker_, [this] { remove(); }, Qt::QueuedConnection);
}

void CacheSaver::waitIdle()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return tasks_ == 0; });
}

void CacheSaver::drain(quint64 gen)
{
    std::optional<PCacheMap> snapshot;
    {
        std::lock_guard lock(mutex_);
        // A drain queued before a clear() leaves what was saved after it to the drain queued then.
        if (gen == generation_.load()) {
            snapshot.swap(pending_);
            drainQueued_ = false;
        }
    }
    if (snapshot)
        cachefile::save(path_, *snapshot, [this, gen] { return generation_.load() != gen; });
    // Lets go of the map before the count falls, and outside the lock, since freeing it may take
    // long.
    snapshot.reset();
    std::lock_guard lock(mutex_);
    --tasks_;
    idle_.notify_all();
}

void CacheSaver::remove()
{
    QFile::remove(path_);
    std::lock_guard lock(mutex_);
    --tasks_;
    idle_.notify_all();
}

SaveThrottle::SaveThrottle(Clock clock) : clock_(std::move(clock)) {}

bool SaveThrottle::batchMerged()
{
    const auto now = clock_();
    if (lastSave_ && now - *lastSave_ < kInterval)
        return false;
    // Refused merges don't move this: with merges at 0, 59 and 61 s, those at 0 and 61 save.
    lastSave_ = now;
    return true;
}
