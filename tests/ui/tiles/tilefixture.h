#pragma once

#include "core/library/library.h"
#include "core/media/thumbcache.h"
#include "support/libstate_fixtures.h"

#include <QColor>
#include <QImage>
#include <QSet>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

namespace tilestest {

// The path of test item `id` ("/t/IMG_<id>.jpg"; ids in `videos` end in ".mov"), and the id back.
QString pathOf(qint64 id, bool video = false);
qint64 idOf(const QString& path);

// A library of n items (ids 0…n-1, "/t/IMG_<id>.jpg", the ids in `videos` as videos) and a cache
// whose maker answers a square filled with one colour per id, or nothing for the ids in `failing`.
// The maker counts its calls per id and may wait `delayMs` per call (a slow disk).
struct Env {
private:
    // Before the cache: its maker uses them until the cache's destructor has waited for its decodes.
    mutable std::mutex mutex_;
    QHash<qint64, int> calls_;

public:
    explicit Env(int n, QSet<qint64> videos = {});

    fovatest::libstate::Env lib;
    QSet<qint64> failing;
    std::atomic<int> delayMs{0};
    ThumbCache cache;

    Library& library() { return lib.lib(); }
    int calls(qint64 id) const;
    int calls() const;
    static QColor colorOf(qint64 id);
};

// Runs the event loop until the cache has no load pending (10 s at most).
bool settle(ThumbCache& cache);

}  // namespace tilestest
