/*
 * Answers with the test's moment or zone when one is set, else with the system's; one mutex guards
 * both.
 */
#include "platform/clock.h"

#include <QMutex>
#include <QMutexLocker>

#include <optional>

namespace sysclock {

namespace {
QMutex mutex;
std::function<QDateTime()> nowFn;
std::optional<QTimeZone> zone;
}  // namespace

QDateTime now()
{
    QMutexLocker lock(&mutex);
    // Runs with the mutex held, so the function must not call into sysclock: QMutex is not
    // recursive.
    if (nowFn)
        return nowFn().toUTC();
    return QDateTime::currentDateTimeUtc();
}

QTimeZone timeZone()
{
    QMutexLocker lock(&mutex);
    if (zone)
        return *zone;
    return QTimeZone::systemTimeZone();
}

void setNow(std::function<QDateTime()> f)
{
    QMutexLocker lock(&mutex);
    nowFn = std::move(f);
}

void setTimeZone(std::optional<QTimeZone> tz)
{
    QMutexLocker lock(&mutex);
    zone = std::move(tz);
}

}  // namespace sysclock
