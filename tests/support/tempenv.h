#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace fovatest {

// One temporary folder per test, with XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME, TMPDIR and
// HOME pointing into it, and XDG_DATA_DIRS naming one folder in it (so no desktop entry of the
// machine reaches a test); the old values come back on destruction.
class TempEnv {
public:
    TempEnv();
    ~TempEnv();
    TempEnv(const TempEnv&) = delete;
    TempEnv& operator=(const TempEnv&) = delete;

    QString root() const;               // the temporary folder
    QString path(const QString& rel) const;  // root + "/" + rel, parent folders created
    QString settingsFile() const;       // the XDG path of "Fova/ayarlar.json"
    QString dataHome() const;           // XDG_DATA_HOME
    QString systemDataDir() const;      // the one folder XDG_DATA_DIRS names

    // Sets another variable for the life of the object (PATH, say); it too comes back on destruction.
    void set(const QByteArray& name, const QString& value);

private:
    QTemporaryDir dir_;
    QHash<QByteArray, std::optional<QByteArray>> saved_;
};

// Sets TZ (and tzset) for the scope of the object.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz);
    ~ScopedTimeZone();

private:
    std::optional<QByteArray> old_;
};

}  // namespace fovatest
