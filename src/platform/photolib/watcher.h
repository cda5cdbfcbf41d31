#pragma once

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// The watcher of one library object: a thread of its own, alive while an observer is registered,
// that looks at the catalogue every interval (and when woken) and tells the observers when another
// connection has committed since it last looked. Layer-internal.
namespace photolib {
class ChangeObserver;
class PhotoLibrary;
}

namespace photolib::detail {

class Connection;

class Watcher {
public:
    Watcher(const PhotoLibrary& library, std::chrono::milliseconds interval);
    ~Watcher();
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    // Registers the observer (once); the first one starts the thread. The commits after the call
    // returns are the first the observer is told of.
    void add(ChangeObserver* observer);
    // After it returns no call to the observer runs or starts; one that runs on another thread is
    // waited for. From inside the observer's own callback it returns at once. The last one ends the
    // thread (joined, unless called on the thread itself).
    void remove(ChangeObserver* observer);
    // Looks now: the writer has committed.
    void wake();
    // While held, no look starts; the end of the last hold makes one look at once. A look under
    // way when the hold is taken (its callbacks included) is waited for, except on the watcher
    // thread itself, where it returns at once.
    void hold();
    void release();

private:
    void run();
    // Whether the catalogue changed since the last look; false without read-write access.
    bool changed();
    bool onThread() const { return std::this_thread::get_id() == threadId_; }

    const PhotoLibrary& library_;
    const std::chrono::milliseconds interval_;

    std::mutex lock_;
    std::condition_variable wakeUp_;
    std::condition_variable callbackEnded_;
    std::condition_variable threadEnded_;
    std::condition_variable lookEnded_;
    std::vector<ChangeObserver*> observers_;
    ChangeObserver* running_ = nullptr;
    bool stop_ = false;
    bool woken_ = false;
    int holds_ = 0;
    bool looking_ = false;  // a look passed its check and has not ended its callbacks
    bool exited_ = true;
    std::thread thread_;
    std::thread::id threadId_;

    // The thread's own; set up by add() before the thread starts.
    std::unique_ptr<Connection> connection_;
    std::optional<qint64> version_;
};

}  // namespace photolib::detail
