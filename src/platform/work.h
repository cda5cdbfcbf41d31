#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <type_traits>

// Background work and the hop back to the UI thread.
namespace work {

// True on the thread that owns the application object (the UI thread).
inline bool onUiThread()
{
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Runs f later on the thread of ctx (the UI thread for engines and views); dropped when ctx is gone.
template <class F>
void post(QObject* ctx, F&& f)
{
    QMetaObject::invokeMethod(ctx, std::forward<F>(f), Qt::QueuedConnection);
}

// Runs f on the UI thread and waits for its value; runs it directly when already there.
template <class F>
auto onUi(F&& f) -> std::invoke_result_t<F>
{
    using R = std::invoke_result_t<F>;
    auto* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return f();
    if constexpr (std::is_void_v<R>) {
        QMetaObject::invokeMethod(app, std::forward<F>(f), Qt::BlockingQueuedConnection);
    } else {
        R result{};
        QMetaObject::invokeMethod(
            app, [&] { result = f(); }, Qt::BlockingQueuedConnection);
        return result;
    }
}

// The pool for engine background tasks (scans, plans, apply, undo). Analysis loops that want all
// cores run on analysisPool() so a long job never starves these.
QThreadPool& pool();

// A long-lived pool of its own for one kind of work (reads, hashing, analysis), so one kind never
// starves another; idle threads end after 30 s. Never deleted.
QThreadPool* newPool(int maxThreads);

// The pool of the engines' analysis loops, a thread per core: a job wants every core, and a pool of
// its own keeps the engine pool (and the thumbnail cache's workers) free while one runs. Shared by
// both engines, so two jobs at once divide the cores instead of doubling the threads.
QThreadPool& analysisPool();

// Starts f on the background pool.
template <class F>
void run(F&& f)
{
    pool().start(std::function<void()>(std::forward<F>(f)));
}

// A stop request readable from any thread; the UI thread owns the observable field and mirrors it
// here.
class CancelFlag {
public:
    void set(bool v) { flag_.store(v, std::memory_order_relaxed); }
    bool isSet() const { return flag_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> flag_{false};
};

// The background tasks of one engine, counted so that the engine can wait for them all before it
// goes: no task outlives its engine. A task that throws never takes the program down; `failed` then
// runs on the UI thread, unless the owner is gone by then.
class TaskGuard {
public:
    TaskGuard() = default;
    TaskGuard(const TaskGuard&) = delete;
    TaskGuard& operator=(const TaskGuard&) = delete;
    ~TaskGuard() { waitIdle(); }

    // Starts the task on the background pool.
    void run(QObject* owner, std::function<void()> task, std::function<void()> failed);
    // Blocks until no task of this guard runs.
    void waitIdle();

private:
    std::mutex mutex_;
    std::condition_variable idle_;
    int running_ = 0;
};

}  // namespace work
