/*
 * Counts the bytes promised to large jobs under one mutex and blocks newcomers until their share
 * fits. The Reservation from reserve() carries the number added to used_, and its end returns the
 * same number through give(), which wakes the waiters. Reservations hold a plain pointer, so the
 * budget has to outlive them.
 */
#include "platform/bytebudget.h"

#include <algorithm>

#include <unistd.h>

ByteBudget::Reservation::Reservation(Reservation&& other) noexcept : budget_(other.budget_), bytes_(other.bytes_)
{
    // Emptied, or both destructors would give the same bytes back.
    other.budget_ = nullptr;
    other.bytes_ = 0;
}

ByteBudget::Reservation& ByteBudget::Reservation::operator=(Reservation&& other) noexcept
{
    if (this != &other) {
        release();
        budget_ = other.budget_;
        bytes_ = other.bytes_;
        other.budget_ = nullptr;
        other.bytes_ = 0;
    }
    return *this;
}

ByteBudget::Reservation::~Reservation()
{
    release();
}

void ByteBudget::Reservation::release()
{
    if (budget_ && bytes_ > 0)
        budget_->give(bytes_);
    budget_ = nullptr;
    bytes_ = 0;
}

void ByteBudget::Reservation::growTo(qint64 bytes)
{
    if (!budget_ || bytes <= bytes_)
        return;
    // With a total of 100 and 40 held, growTo(150) adds 60. used_ may pass total_ here.
    const qint64 more = std::min(bytes, budget_->total_) - bytes_;
    if (more <= 0)
        return;
    std::lock_guard lock(budget_->mutex_);
    budget_->used_ += more;
    bytes_ += more;
}

ByteBudget::ByteBudget(qint64 total, qint64 small) : total_(std::max<qint64>(total, 1)), small_(small) {}

ByteBudget& ByteBudget::shared()
{
    static ByteBudget budget = [] {
        constexpr qint64 mib = 1024 * 1024;
        const long pages = ::sysconf(_SC_PHYS_PAGES);
        const long pageSize = ::sysconf(_SC_PAGESIZE);
        const qint64 physical = pages > 0 && pageSize > 0 ? qint64(pages) * pageSize : 4096 * mib;
        return ByteBudget(std::clamp(physical / 4, 256 * mib, 1024 * mib), 32 * mib);
    }();
    return budget;
}

ByteBudget::Reservation ByteBudget::reserve(qint64 bytes)
{
    if (bytes < small_ || bytes <= 0)
        return {};
    // Uncapped, an ask above the total would wait forever.
    const qint64 want = std::min(bytes, total_);
    std::unique_lock lock(mutex_);
    ++waiting_;
    freed_.wait(lock, [&] { return used_ + want <= total_; });
    --waiting_;
    used_ += want;
    return Reservation(this, want);
}

qint64 ByteBudget::inUse() const
{
    std::lock_guard lock(mutex_);
    return used_;
}

int ByteBudget::waiting() const
{
    std::lock_guard lock(mutex_);
    return waiting_;
}

void ByteBudget::give(qint64 bytes)
{
    {
        std::lock_guard lock(mutex_);
        used_ -= bytes;
    }
    // Wakes all, since waiters ask for different sizes and a single one woken might not fit while
    // another would.
    freed_.notify_all();
}
