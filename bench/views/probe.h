#pragma once

#include "core/media/thumbcache.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

// What the view probes share: medians, the clock, showing a window and letting a view settle.
namespace viewprobe {

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

inline double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// Shows the window at the size and waits until it is exposed (a second at most).
inline void show(QWidget& w, QSize size)
{
    w.resize(size);
    w.show();
    for (int i = 0; i < 50 && !w.windowHandle()->isExposed(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
}

// Lets the layout and the answers of the cache (when given) run, then paints the widget.
inline void settle(QWidget& w, ThumbCache* cache)
{
    QCoreApplication::processEvents();
    while (cache && cache->stats().pending > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (auto* view = qobject_cast<QAbstractItemView*>(&w))
        view->viewport()->repaint();
    else
        w.repaint();
}

}  // namespace viewprobe
