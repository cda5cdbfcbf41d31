/*
 * Provides the shared thread pools and counts the tasks of a guard, so that its destructor can
 * wait for them. A task is counted before it is queued and uncounted after it has run or thrown.
 */
#include "platform/work.h"

#include <algorithm>

namespace work {

QThreadPool* newPool(int maxThreads)
{
    auto* tp = new QThreadPool;
    tp->setMaxThreadCount(std::max(1, maxThreads));
    tp->setExpiryTimeout(30000);
    return tp;
}

QThreadPool& pool()
{
    // Held by pointer, so no destructor runs at exit to wait for its threads.
    static QThreadPool* p = newPool(4);
    return *p;
}

QThreadPool& analysisPool()
{
    static QThreadPool* p = newPool(QThread::idealThreadCount());
    return *p;
}

void TaskGuard::run(QObject* owner, std::function<void()> task, std::function<void()> failed)
{
    {
        std::lock_guard lock(mutex_);
        ++running_;
    }
    const QPointer<QObject> self(owner);
    work::run([this, self, task = std::move(task), failed = std::move(failed)] {
        try {
            task();
        } catch (...) {
            // What the task did not finish is not published; the owner ends its busy state.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, failed] {
                    if (self && failed)
                        failed();
                },
                Qt::QueuedConnection);
        }
        // Notifying under the lock keeps a waiting destructor from destroying idle_ before
        // notify_all returns.
        std::lock_guard lock(mutex_);
        if (--running_ == 0)
            idle_.notify_all();
    });
}

void TaskGuard::waitIdle()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return running_ == 0; });
}

}  // namespace work
