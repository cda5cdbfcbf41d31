#include "platform/photolib/watcher.h"

#include "platform/photolib/catalog.h"
#include "platform/photolib/changeobserver.h"
#include "platform/photolib/photolibrary.h"
#include "platform/photolib/testhook.h"

#include <algorithm>
#include <pthread.h>

// A plain thread with a condition variable, not the pool: unregistering must be able to wait for
// the one callback that runs, and the thread must not outlive the last observer.
namespace photolib {

namespace {

detail::TestHook beforePollHook;
detail::TestHook unregisterWaitsHook;
detail::TestHook heldLookSkippedHook;
detail::TestHook holdWaitsHook;

}  // namespace

namespace testing {

void setBeforePoll(std::function<void()> hook)
{
    beforePollHook.set(std::move(hook));
}

void setUnregisterWaits(std::function<void()> hook)
{
    unregisterWaitsHook.set(std::move(hook));
}

void setHeldLookSkipped(std::function<void()> hook)
{
    heldLookSkippedHook.set(std::move(hook));
}

void setHoldWaits(std::function<void()> hook)
{
    holdWaitsHook.set(std::move(hook));
}

}  // namespace testing

namespace detail {

namespace {

std::optional<qint64> dataVersion(Connection& c)
{
    Query q(c, "PRAGMA data_version");
    if (!q.step())
        return std::nullopt;
    return q.int64(0);
}

}  // namespace

Watcher::Watcher(const PhotoLibrary& library, std::chrono::milliseconds interval)
    : library_(library), interval_(std::max(interval, std::chrono::milliseconds(1)))
{
}

Watcher::~Watcher()
{
    std::thread t;
    {
        std::lock_guard lock(lock_);
        observers_.clear();
        stop_ = true;
        wakeUp_.notify_all();
        t = std::move(thread_);
    }
    if (t.joinable()) {
        if (t.get_id() == std::this_thread::get_id())
            t.detach();
        else
            t.join();
    }
}

void Watcher::add(ChangeObserver* observer)
{
    if (!observer)
        return;
    std::unique_lock lock(lock_);
    if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end())
        return;
    observers_.push_back(observer);
    if (!exited_) {
        // Running, and it goes on; or ending, since the last observer left: then a new one starts.
        if (!stop_ || onThread())
            return;
        threadEnded_.wait(lock, [&] { return exited_; });
    }
    if (thread_.joinable()) {
        std::thread old = std::move(thread_);
        lock.unlock();
        old.join();
        lock.lock();
    }
    // The version to compare with is read now, so a commit right after registering is seen.
    connection_.reset();
    version_.reset();
    if (const auto catalog = library_.catalog()) {
        connection_ = Connection::open(catalog->catalogueFile(), false, nullptr);
        if (connection_)
            version_ = dataVersion(*connection_);
    }
    stop_ = false;
    woken_ = false;
    exited_ = false;
    thread_ = std::thread([this] { run(); });
    threadId_ = thread_.get_id();
    pthread_setname_np(thread_.native_handle(), "photolib-watch");
}

void Watcher::remove(ChangeObserver* observer)
{
    std::unique_lock lock(lock_);
    const auto it = std::find(observers_.begin(), observers_.end(), observer);
    if (it != observers_.end())
        observers_.erase(it);
    if (running_ == observer && observer && !onThread()) {
        lock.unlock();
        unregisterWaitsHook();
        lock.lock();
        callbackEnded_.wait(lock, [&] { return running_ != observer; });
    }
    if (observers_.empty() && thread_.joinable() && !onThread()) {
        stop_ = true;
        wakeUp_.notify_all();
        std::thread t = std::move(thread_);
        lock.unlock();
        t.join();
    }
}

void Watcher::wake()
{
    std::lock_guard lock(lock_);
    woken_ = true;
    wakeUp_.notify_all();
}

void Watcher::hold()
{
    std::unique_lock lock(lock_);
    ++holds_;
    // A look that passed its check before the hold may still read the catalogue and deliver; the
    // holder's first commits would reach the observers mid-run. On the watcher thread itself (from
    // an observer's callback) that look is the caller's own: waiting would never end.
    if (looking_ && !onThread()) {
        lock.unlock();
        holdWaitsHook();
        lock.lock();
        lookEnded_.wait(lock, [&] { return !looking_; });
    }
}

void Watcher::release()
{
    std::lock_guard lock(lock_);
    if (holds_ > 0 && --holds_ == 0) {
        woken_ = true;
        wakeUp_.notify_all();
    }
}

bool Watcher::changed()
{
    if (!grantsAccess(library_.authorizationStatus(AccessLevel::readWrite)))
        return false;
    if (!connection_) {
        const auto catalog = library_.catalog();
        if (!catalog)
            return false;
        connection_ = Connection::open(catalog->catalogueFile(), false, nullptr);
        if (!connection_)
            return false;
    }
    const std::optional<qint64> v = dataVersion(*connection_);
    if (!v)
        return false;
    if (!version_) {
        version_ = v;
        return false;
    }
    if (*v == *version_)
        return false;
    version_ = v;
    return true;
}

void Watcher::run()
{
    std::unique_lock lock(lock_);
    auto skipHeld = [&] {
        lock.unlock();
        heldLookSkippedHook();
        lock.lock();
    };
    auto endLook = [&] {
        looking_ = false;
        lookEnded_.notify_all();
    };
    while (!stop_ && !observers_.empty()) {
        wakeUp_.wait_for(lock, interval_, [&] { return (woken_ && holds_ == 0) || stop_ || observers_.empty(); });
        if (stop_ || observers_.empty())
            break;
        if (holds_ > 0) {
            skipHeld();
            continue;
        }
        woken_ = false;
        // Under way from here to the end of its callbacks: a hold taken meanwhile waits for it.
        looking_ = true;
        lock.unlock();
        beforePollHook();
        lock.lock();
        // A hold taken meanwhile keeps this look back too; its end looks again.
        if (holds_ > 0) {
            endLook();
            skipHeld();
            continue;
        }
        lock.unlock();
        const bool deliver = changed();
        const auto catalog = deliver ? library_.catalog() : nullptr;
        lock.lock();
        if (!deliver || !catalog) {
            endLook();
            continue;
        }
        const Change change(catalog);
        const std::vector<ChangeObserver*> now = observers_;
        for (ChangeObserver* o : now) {
            // One unregistered by an earlier callback of this round is not called.
            if (std::find(observers_.begin(), observers_.end(), o) == observers_.end())
                continue;
            running_ = o;
            lock.unlock();
            o->photoLibraryDidChange(change);
            lock.lock();
            running_ = nullptr;
            callbackEnded_.notify_all();
        }
        endLook();
    }
    exited_ = true;
    threadEnded_.notify_all();
}

}  // namespace detail

}  // namespace photolib
