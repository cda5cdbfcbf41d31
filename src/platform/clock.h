#pragma once

#include <QDateTime>
#include <QTimeZone>

#include <functional>
#include <optional>

// The moment and the time zone the engines use, replaceable in tests.
namespace sysclock {

QDateTime now();  // UTC
// The user's current time zone (the system's, from TZ or /etc/localtime, unless a test set one).
QTimeZone timeZone();

// Test hooks; pass nothing to go back to the system.
void setNow(std::function<QDateTime()> f);
void setTimeZone(std::optional<QTimeZone> tz);

}  // namespace sysclock
