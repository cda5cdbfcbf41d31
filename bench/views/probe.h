#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

// What the view probes share: the median of their runs, a timer's milliseconds, and a window shown
// at the probes' size and exposed.
namespace probe {

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

inline double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

inline void show(QWidget& w, QSize size)
{
    w.resize(size);
    w.show();
    for (int i = 0; i < 50 && !w.windowHandle()->isExposed(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
}

}  // namespace probe
