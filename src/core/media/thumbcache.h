#pragma once

#include "core/media/mediaitem.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The process-wide, memory-only cache of thumbnails for the result grids, keyed by file path alone
// (the size asked for is not part of the key). Missing thumbnails are made on a queue of 6 workers;
// completions always run later on the UI thread, also for hits. Failures are not remembered. Bounded
// by a count (1,500) and a byte budget (384 MB): 1,500 tiles of 720 px alone would take over 2 GB.
// The least recently used entries go first. load() on the UI thread; the lookups are thread-safe.
class ThumbCache : public QObject {
    Q_OBJECT
public:
    static ThumbCache& shared();

    explicit ThumbCache(int countLimit = 1500, qint64 byteBudget = 384ll * 1024 * 1024, QObject* parent = nullptr);
    // Waits for the thumbnails being made; their completions are dropped.
    ~ThumbCache() override;

    // Calls done on the UI thread with the image (null when none could be made). `ctx` guards the
    // completion: it is dropped when ctx is gone (a null ctx means no guard).
    void load(const QString& path, MediaKind kind, int size, QObject* ctx, std::function<void(const QImage&)> done);

    // Direct lookup; thread-safe. A hit counts as a use.
    std::optional<QImage> cached(const QString& path) const;
    void remove(const QString& path);
    void clear();
    int count() const;
    qint64 bytes() const;

    // What the cache did since it was made: loads asked for, thumbnails made, loads dropped before
    // they started and loads joined to one already under way (the cache does neither yet, so both
    // stay 0), and loads whose completion has not run yet. Thread-safe.
    struct Stats {
        qint64 requested = 0;
        qint64 decoded = 0;
        qint64 cancelled = 0;
        qint64 coalesced = 0;
        qint64 pending = 0;
    };
    Stats stats() const;

    // Tests replace the thumbnail maker; loads started earlier keep the maker they began with.
    void setMaker(std::function<QImage(const QString&, MediaKind, int)> maker);

private:
    void store(const QString& path, const QImage& image);

    struct Private;
    std::unique_ptr<Private> d;
};
