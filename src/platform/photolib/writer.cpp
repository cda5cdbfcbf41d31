/*
 * Runs jobs one after another on a pool limited to a single thread. Queued jobs go through runJob,
 * which marks this writer as the thread's current one and runs the first function once, ahead of
 * the first job. runAndWait reads that mark to tell whether it is already on the writer thread.
 */
#include "platform/photolib/writer.h"

#include "platform/work.h"

#include <QCoreApplication>

#include <latch>
#include <memory>

namespace photolib::detail {

namespace {
thread_local const Writer* tCurrent = nullptr;
}

Writer::Writer(std::function<void()> first) : first_(std::move(first))
{
    pool_.setMaxThreadCount(1);
    // The thread stays for the object's life: each thread gets a catalogue connection of its own.
    pool_.setExpiryTimeout(-1);
}

Writer::~Writer()
{
    if (work::onUiThread()) {
        while (!pool_.waitForDone(10))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    } else {
        pool_.waitForDone();
    }
}

void Writer::runJob(const std::function<void()>& job)
{
    const Writer* outer = tCurrent;
    tCurrent = this;
    if (!started_) {
        started_ = true;
        if (first_)
            first_();
    }
    job();
    tCurrent = outer;
}

void Writer::submit(std::function<void()> job)
{
    pool_.start([this, job = std::move(job)] { runJob(job); });
}

void Writer::runAndWait(const std::function<void()>& job)
{
    // A job queued from here would wait behind the very job that is waiting for it.
    if (isCurrentThread()) {
        job();
        return;
    }
    // The latch is shared because the waiter may wake and return while count_down is still
    // finishing; the job itself can go by reference, as the caller stays until it has run.
    auto done = std::make_shared<std::latch>(1);
    pool_.start([this, &job, done] {
        runJob(job);
        done->count_down();
    });
    done->wait();
}

bool Writer::isCurrentThread() const
{
    return tCurrent == this;
}

}  // namespace photolib::detail
