#pragma once

// Waiting on the event loop without sleeping: for a signal, or for a condition polled every few
// milliseconds. Header only and free of GoogleTest, so the view lab waits the same way.

#include <QEventLoop>
#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace fovatest {

// Runs the event loop until obj emits the signal; false after ms without it.
template <class Obj, class Signal>
bool waitForSignal(Obj* obj, Signal signal, int ms = 10000)
{
    QEventLoop loop;
    bool fired = false;
    QObject::connect(obj, signal, &loop, [&] {
        fired = true;
        loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return fired;
}

// Runs the event loop until pred holds; false after ms.
inline bool spinUntil(const std::function<bool()>& pred, int ms = 10000)
{
    if (pred())
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (pred())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return pred();
}

// Runs the event loop until pred holds, looking again whenever one of the watched files or folders
// changes and at least every 250 ms (a file appended to in a watched folder says nothing); false
// after ms. For conditions on files that other processes change.
inline bool waitUntil(const std::function<bool()>& pred, const QStringList& watched, int ms = 10000)
{
    if (pred())
        return true;
    QEventLoop loop;
    QFileSystemWatcher watcher;
    if (!watched.isEmpty())
        watcher.addPaths(watched);
    const auto look = [&] {
        if (pred())
            loop.quit();
    };
    QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, &loop, look);
    QObject::connect(&watcher, &QFileSystemWatcher::fileChanged, &loop, look);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, look);
    poll.start(250);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return pred();
}

}  // namespace fovatest
