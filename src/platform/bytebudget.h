#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <mutex>

// One process-wide allowance of memory for large decodes (images, video probes and frames). A
// decode reserves its estimated peak before it starts and gives it back when it ends; when the
// allowance is spoken for, the next large decode waits instead of adding its peak to the others', so
// parallel jobs cannot multiply the peak. Thread-safe.
class ByteBudget {
public:
    // Holds bytes of a budget until destroyed; movable, empty when default-made.
    class Reservation {
    public:
        Reservation() = default;
        Reservation(Reservation&& other) noexcept;
        Reservation& operator=(Reservation&& other) noexcept;
        Reservation(const Reservation&) = delete;
        Reservation& operator=(const Reservation&) = delete;
        ~Reservation();

        qint64 bytes() const { return bytes_; }
        // Raises the holding to `bytes` without waiting (a holder that waited on others could wait
        // on a holder that waits on it); newcomers then wait until the total is back under.
        void growTo(qint64 bytes);

    private:
        friend class ByteBudget;
        Reservation(ByteBudget* budget, qint64 bytes) : budget_(budget), bytes_(bytes) {}
        void release();
        ByteBudget* budget_ = nullptr;
        qint64 bytes_ = 0;
    };

    // `total` bytes in all; asks below `small` bytes pass at once without being counted.
    ByteBudget(qint64 total, qint64 small);
    ByteBudget(const ByteBudget&) = delete;
    ByteBudget& operator=(const ByteBudget&) = delete;

    // The process's budget: a quarter of the physical memory, between 256 MiB and 1 GiB; asks below
    // 32 MiB are not counted.
    static ByteBudget& shared();

    // Waits until `bytes` fit beside what others hold. An ask above the total counts as the total
    // (it then runs alone); one below `small` is not counted and returns an empty reservation.
    Reservation reserve(qint64 bytes);

    qint64 total() const { return total_; }
    qint64 inUse() const;
    // How many callers wait in reserve() now.
    int waiting() const;

private:
    void give(qint64 bytes);

    const qint64 total_;
    const qint64 small_;
    mutable std::mutex mutex_;
    std::condition_variable freed_;
    qint64 used_ = 0;
    int waiting_ = 0;
};
