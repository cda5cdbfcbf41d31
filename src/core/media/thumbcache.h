#pragma once

#include "core/media/mediaitem.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// A memory-only cache of thumbnails for the result grids, keyed by a text the maker understands
// (the folder views' shared instance: a file path; another cache of this class, say for photo-library
// assets, gives its own keys and maker). The size asked for is not part of the key. Missing
// thumbnails are made on a queue of 6 workers; completions always run later on the UI thread, also
// for hits. Failures are not remembered. Bounded by a count (1,500) and a byte budget (384 MB): 1,500
// tiles of 720 px alone would take over 2 GB. The least recently used entries go first.
//
// Loads of one key while its thumbnail is queued or being made join that one decode and each get
// their completion. A load gives a ticket; cancel(ticket) drops that load's completion, and when no
// other load waits for the decode and it has not started, the decode too, so a view can drop what
// scrolled away. load() and cancel() on the UI thread; the lookups are thread-safe.
class ThumbCache : public QObject {
    Q_OBJECT
public:
    using Maker = std::function<QImage(const QString& key, MediaKind kind, int size)>;
    // Names one load; never 0, so callers may keep 0 for "none".
    using Ticket = quint64;

    static ThumbCache& shared();

    explicit ThumbCache(int countLimit = 1500, qint64 byteBudget = 384ll * 1024 * 1024, QObject* parent = nullptr);
    // Drops the queued decodes and waits for the running ones; their completions are dropped.
    ~ThumbCache() override;

    // Calls done on the UI thread with the image (null when none could be made). `ctx` guards the
    // completion: it is dropped when ctx is gone (a null ctx means no guard). A successful thumbnail
    // is stored under key before any completion runs.
    Ticket load(const QString& key, MediaKind kind, int size, QObject* ctx, std::function<void(const QImage&)> done);
    // Drops the completion of a load that has not completed yet (nothing for an unknown or finished
    // ticket). Its decode is dropped too when it has not started and no other load waits for it; a
    // decode already running goes on and stores its thumbnail.
    void cancel(Ticket ticket);

    // Direct lookup; thread-safe. A hit counts as a use.
    std::optional<QImage> cached(const QString& key) const;
    void remove(const QString& key);
    void clear();
    int count() const;
    qint64 bytes() const;

    // What the cache did since it was made: loads asked for; thumbnails made (maker calls); loads
    // whose completion cancel() dropped; loads that joined a decode already queued or running; and
    // loads whose completion has neither run nor been dropped. Thread-safe.
    struct Stats {
        qint64 requested = 0;
        qint64 decoded = 0;
        qint64 cancelled = 0;
        qint64 coalesced = 0;
        qint64 pending = 0;
    };
    Stats stats() const;

    // Replaces the thumbnail maker (tests, another kind of key); decodes queued earlier keep the
    // maker they were queued with. It runs on the workers and must be thread-safe.
    void setMaker(Maker maker);
    // The current maker, for a view that makes pictures of another size from the same keys (a cover
    // crop) without storing them here. UI thread.
    Maker maker() const;

private:
    struct Job;
    void store(const QString& key, const QImage& image);
    void finishJob(const std::shared_ptr<Job>& job, const QImage& image);
    void finishLoad(Ticket ticket, const QImage& image);

    struct Private;
    std::unique_ptr<Private> d;
};
