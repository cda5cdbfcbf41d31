/*
 * Points a test's environment at a temporary folder or a chosen time zone and puts the old values
 * back on destruction. Each variable passes through one setter that remembers its earlier value,
 * so the destructor can restore them all from one table. The environment belongs to the whole
 * process, so these objects must not overlap with tests on other threads.
 */
#include "support/tempenv.h"

#include "platform/clock.h"

#include <QDir>
#include <QFileInfo>

#include <ctime>
#include <optional>

namespace fovatest {

namespace {
// Keeps "not set" apart from "set to nothing", so that restoring can unset a variable again.
std::optional<QByteArray> getenvOpt(const char* name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name);
}
}  // namespace

TempEnv::TempEnv()
{
    dir_.setAutoRemove(true);
    const QString r = dir_.path();
    const QList<QPair<QByteArray, QString>> vars{{"XDG_CONFIG_HOME", r + QStringLiteral("/config")},
                                                  {"XDG_DATA_HOME", r + QStringLiteral("/data")},
                                                  {"XDG_DATA_DIRS", r + QStringLiteral("/share")},
                                                  {"XDG_CACHE_HOME", r + QStringLiteral("/cache")},
                                                  {"TMPDIR", r + QStringLiteral("/tmp")},
                                                  {"HOME", r + QStringLiteral("/home")}};
    for (const auto& [name, value] : vars) {
        // The folders are created too, so code that expects TMPDIR or HOME to exist can use them
        // at once.
        QDir().mkpath(value);
        set(name, value);
    }
}

void TempEnv::set(const QByteArray& name, const QString& value)
{
    // Only the first change records the old value. Setting HOME again after the constructor keeps
    // the value from before the object.
    if (!saved_.contains(name))
        saved_.insert(name, getenvOpt(name.constData()));
    qputenv(name.constData(), value.toUtf8());
}

TempEnv::~TempEnv()
{
    // This runs before the members are destroyed, so the variables have left the folder by the
    // time it is removed.
    for (auto it = saved_.cbegin(); it != saved_.cend(); ++it) {
        if (it.value())
            qputenv(it.key().constData(), *it.value());
        else
            qunsetenv(it.key().constData());
    }
}

QString TempEnv::root() const
{
    return dir_.path();
}

QString TempEnv::path(const QString& rel) const
{
    const QString p = dir_.path() + QLatin1Char('/') + rel;
    // Only the parent is created: for "a/b.txt" the folder "a" exists afterwards, but "b.txt" does
    // not.
    QDir().mkpath(QFileInfo(p).absolutePath());
    return p;
}

QString TempEnv::dataHome() const
{
    return dir_.path() + QStringLiteral("/data");
}

QString TempEnv::systemDataDir() const
{
    return dir_.path() + QStringLiteral("/share");
}

QString TempEnv::settingsFile() const
{
    return dir_.path() + QStringLiteral("/config/Fova/ayarlar.json");
}

ScopedTimeZone::ScopedTimeZone(const char* tz) : old_(getenvOpt("TZ"))
{
    qputenv("TZ", tz);
    ::tzset();
    // The program's clock is given the zone separately from TZ, which tzset makes the C library
    // read again.
    sysclock::setTimeZone(QTimeZone(QByteArray(tz)));
}

ScopedTimeZone::~ScopedTimeZone()
{
    if (old_)
        qputenv("TZ", *old_);
    else
        qunsetenv("TZ");
    ::tzset();
    sysclock::setTimeZone(std::nullopt);
}

}  // namespace fovatest
