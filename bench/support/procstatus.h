#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace benchsupport {

// A "/proc/self/status" figure in kB ("VmRSS:", "VmHWM:"); -1 when unreadable.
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

}  // namespace benchsupport
