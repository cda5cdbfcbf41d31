#pragma once

// Helpers for the folder-engine scan, job and similar-shot tests: an engine over a temporary
// settings store and journal with file services the test replaces, and a wait on a signal.

#include "core/library/journal.h"
#include "core/library/library.h"
#include "platform/prompts.h"
#include "platform/settings.h"
#include "support/tempenv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <memory>

namespace fovatest {

// An Io that lists nothing, reads nothing, hashes nothing and makes no thumbnails.
inline Library::Io emptyIo()
{
    Library::Io io;
    io.listFiles = [](const QStringList&) { return QStringList(); };
    io.read = [](const QString&, qint64) { return std::optional<MediaItem>(); };
    io.sha256 = [](const QString&, std::optional<qint64>) { return std::optional<QString>(); };
    io.thumbnail = [](const QString&, MediaKind, int) { return QImage(); };
    io.analyze = [](const QImage&, bool, bool, bool, bool) { return Analysis(); };
    io.isInsidePhotosLibrary = [](const QString&) { return false; };
    return io;
}

struct LibraryEnv {
    TempEnv env;
    settings::Store store{env.settingsFile()};
    Journal journal{env.path(QStringLiteral("Gunluk"))};
    prompts::FakePrompts prompts;
    std::unique_ptr<Library> lib;

    explicit LibraryEnv(Library::Io io = emptyIo())
        : lib(std::make_unique<Library>(store, &prompts, &journal, std::move(io)))
    {
    }
};

// Runs the event loop until the signal fires or the timeout passes; true when it fired.
template <class Signal>
bool waitFor(Library& lib, Signal signal, int timeoutMs = 20000)
{
    QEventLoop loop;
    bool fired = false;
    auto c = QObject::connect(&lib, signal, &loop, [&] {
        fired = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(c);
    return fired;
}

// Spins the event loop until the condition holds or the timeout passes.
template <class Cond>
bool spinUntil(Cond cond, int timeoutMs = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Installs the engine's items and their byID map at once.
inline void setItems(Library& lib, const QList<MediaItem>& items)
{
    lib.setItems(items);
    QHash<qint64, qint64> byID;
    for (qsizetype i = 0; i < items.size(); ++i)
        byID.insert(items.at(i).id, i);
    lib.setByID(byID);
}

}  // namespace fovatest
