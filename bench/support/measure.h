#pragma once

// Timing and memory readings the benchmark programs share: wall time of a call, ours and a
// reference in turn, and the process's resident memory and its peak from /proc.
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <functional>
#include <utility>

namespace benchmeasure {

// A "Vm…:" line of /proc/self/status in kB; -1 when it cannot be read.
inline qint64 statusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Sets the peak (VmHWM) back to the current resident size.
inline bool resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

inline double seconds(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e9;
}

// Ours and the reference in turn, so both meet the same moments of a shared machine; the best of
// each.
inline std::pair<double, double> bestPair(int runs, const std::function<void()>& ours,
                                          const std::function<void()>& reference)
{
    double a = 1e30, b = 1e30;
    for (int i = 0; i < runs; ++i) {
        a = std::min(a, seconds(ours));
        b = std::min(b, seconds(reference));
    }
    return {a, b};
}

}  // namespace benchmeasure
