#include "tilefixture.h"

#include "support/waits.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>

namespace tilestest {

QString pathOf(qint64 id, bool video)
{
    return QStringLiteral("/t/IMG_%1.%2").arg(id).arg(video ? QStringLiteral("mov") : QStringLiteral("jpg"));
}

qint64 idOf(const QString& path)
{
    static const QRegularExpression re(QStringLiteral("^/t/IMG_(\\d+)\\."));
    const auto m = re.match(path);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

QColor Env::colorOf(qint64 id)
{
    return QColor::fromHsv(int((id * 47) % 360), 200, 220);
}

Env::Env(int n, QSet<qint64> videos)
{
    Library& l = lib.make();
    QList<MediaItem> items;
    items.reserve(n);
    for (int i = 0; i < n; ++i)
        items << fovatest::libstate::makeItem(i, pathOf(i, videos.contains(i)), 1000 + i,
                                              videos.contains(i) ? MediaKind::video : MediaKind::photo);
    fovatest::libstate::publishItems(l, items);
    cache.setMaker([this](const QString& key, MediaKind, int size) {
        const qint64 id = idOf(key);
        {
            std::lock_guard lock(mutex_);
            ++calls_[id];
        }
        if (const int ms = delayMs.load())
            QThread::msleep(ms);
        if (failing.contains(id))
            return QImage();
        QImage img(size, size, QImage::Format_RGB32);
        img.fill(colorOf(id));
        return img;
    });
}

int Env::calls(qint64 id) const
{
    std::lock_guard lock(mutex_);
    return calls_.value(id);
}

int Env::calls() const
{
    std::lock_guard lock(mutex_);
    int n = 0;
    for (int c : calls_)
        n += c;
    return n;
}

bool settle(ThumbCache& cache)
{
    const bool idle = fovatest::spinUntil([&] { return cache.stats().pending == 0; });
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    return idle;
}

}  // namespace tilestest
