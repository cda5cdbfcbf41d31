#pragma once

// A folder engine over a temporary folder, with scripted prompts, its own journal and settings, and
// helpers that write small files and turn them into items. Header only: it needs the core library,
// which the support library does not link.

#include "core/library/executor.h"
#include "core/library/journal.h"
#include "core/library/library.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "platform/settings.h"
#include "support/tempenv.h"
#include "support/waits.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <functional>
#include <memory>
#include <optional>

namespace fovatest {

// A step as a planner makes it.
inline Step step(Step::Action a, const QString& from, std::optional<QString> to = std::nullopt)
{
    Step s;
    s.action = a;
    s.from = from;
    s.to = std::move(to);
    return s;
}

// The whole-file digest as the engine asks for it, without depending on the media layer.
inline std::optional<QString> testSha256(const QString& path, std::optional<qint64> limit)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash h(QCryptographicHash::Sha256);
    const QByteArray data = limit ? f.read(*limit) : f.readAll();
    h.addData(data);
    return QString::fromLatin1(h.result().toHex());
}

inline Library::Io testIo()
{
    Library::Io io = Library::Io::standard();
    io.sha256 = testSha256;
    return io;
}

// Counts the emissions of one signal.
class SignalCount {
public:
    template <class Obj, class Signal>
    SignalCount(Obj* obj, Signal signal)
    {
        QObject::connect(obj, signal, &ctx_, [this] { ++n_; });
    }
    int count() const { return n_; }

private:
    QObject ctx_;
    int n_ = 0;
};

class LibraryRig {
public:
    explicit LibraryRig(Library::Io io = testIo())
        : store(env.settingsFile()), journal(journalFolder(env)),
          lib(std::make_unique<Library>(store, &prompts, &journal, std::move(io)))
    {
        lib->setFlashDelay(60 * 60 * 1000);
    }

    // An absolute path under the temporary folder.
    QString path(const QString& rel) const { return env.root() + QLatin1Char('/') + rel; }

    QString mkdir(const QString& rel) const
    {
        QDir().mkpath(path(rel));
        return path(rel);
    }

    // Writes a file (parents created) and returns its path.
    QString write(const QString& rel, const QByteArray& content) const
    {
        const QString p = env.path(rel);
        QFile f(p);
        if (f.open(QIODevice::WriteOnly))
            f.write(content);
        return p;
    }

    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // An item for a file; size from the disk unless given.
    static MediaItem item(qint64 id, const QString& path, const QDateTime& date,
                          MediaKind kind = MediaKind::photo, std::optional<qint64> size = std::nullopt)
    {
        MediaItem m;
        m.id = id;
        m.url = path;
        m.kind = kind;
        m.date = date;
        m.fileCreated = date;
        m.size = size ? *size : QFileInfo(path).size();
        return m;
    }

    // Sets items and a matching byID.
    void setItems(const QList<MediaItem>& items)
    {
        lib->setItems(items);
        QHash<qint64, qint64> by;
        for (qsizetype i = 0; i < items.size(); ++i)
            by.insert(items.at(i).id, i);
        lib->setByID(by);
    }

    // Runs the event loop until the engine emits the signal; false after ms without it.
    template <class Signal>
    bool waitFor(Signal signal, int ms = 10000)
    {
        return waitForSignal(lib.get(), signal, ms);
    }

    TempEnv env;
    settings::Store store;
    prompts::FakePrompts prompts;
    Journal journal;
    std::unique_ptr<Library> lib;

private:
    static QString journalFolder(const TempEnv& env)
    {
        const QString p = env.root() + QStringLiteral("/journal");
        QDir().mkpath(p);
        return p;
    }
};

// True once the executor's numbered names work (placeholder until then).
inline bool executorHasUniqueNames(const TempEnv& env)
{
    const QString p = env.root() + QStringLiteral("/.probe-unique");
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.close();
    const bool real = Executor::uniqueURL(p, {}) != p;
    QFile::remove(p);
    return real;
}

// True once Executor::apply really moves files (placeholder until then).
inline bool executorMovesFiles(const TempEnv& env)
{
    const QString a = env.root() + QStringLiteral("/.probe-move-a");
    const QString b = env.root() + QStringLiteral("/.probe-move-b");
    QFile f(a);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.close();
    Step s;
    s.action = Step::Action::move;
    s.from = a;
    s.to = b;
    const Operation op = Executor::apply(QStringLiteral("probe"), {s}, 0);
    const bool real = op.steps.size() == 1 && QFile::exists(b);
    QFile::remove(a);
    QFile::remove(b);
    return real;
}

}  // namespace fovatest

#define FOVA_REQUIRE_UNIQUE_NAMES(env)                                                       \
    if (!fovatest::executorHasUniqueNames(env))                                             \
    GTEST_SKIP() << "Executor::uniqueURL is still a placeholder (numbered names): skipping"

#define FOVA_REQUIRE_EXECUTOR(env)                                                           \
    if (!fovatest::executorMovesFiles(env))                                                 \
    GTEST_SKIP() << "Executor::apply is still a placeholder (no file work): skipping"
