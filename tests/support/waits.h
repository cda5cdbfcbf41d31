#pragma once

// Waiting on the event loop without sleeping: for a signal, or for a condition polled every few
// milliseconds. Header only and free of GoogleTest, so the view lab waits the same way.

#include <QEventLoop>
#include <QObject>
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

}  // namespace fovatest
