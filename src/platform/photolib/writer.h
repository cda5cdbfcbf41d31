#pragma once

#include <QThreadPool>

#include <functional>

// The one writer thread of a library object: every change, restore and purge runs on it, one at a
// time, in the order given. Layer-internal.
namespace photolib::detail {

class Writer {
public:
    // `first` runs on the writer thread before the first job.
    explicit Writer(std::function<void()> first);
    // Waits for the queued jobs; on the UI thread it handles UI events meanwhile, since a job may be
    // asking the user a question there.
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void submit(std::function<void()> job);
    // Runs the job on the writer thread and returns when it has run; at once when called there.
    void runAndWait(const std::function<void()>& job);
    bool isCurrentThread() const;

private:
    void runJob(const std::function<void()>& job);
    QThreadPool pool_;
    std::function<void()> first_;
    bool started_ = false;  // writer thread only
};

}  // namespace photolib::detail
