#pragma once

#include "platform/photolib/imagemanager.h"

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <list>
#include <optional>
#include <utility>
#include <vector>

// The image managers' in-memory pictures. Layer-internal.
namespace photolib::detail {

// What a picture was made for: the asset as it was (its identifier and modification date), the
// target size and the content mode.
struct ImageKey {
    QString id;
    std::optional<double> stamp;
    QSize size;
    ContentMode mode = ContentMode::AspectFit;
    friend bool operator==(const ImageKey&, const ImageKey&) = default;
};
size_t qHash(const ImageKey& key, size_t seed = 0);

ImageKey keyFor(const Asset& asset, QSize size, ContentMode mode);

// The picture in pages of its own, as the cache keeps it. Kept pictures outlive many decodes on
// many threads: in the allocator's heaps their holes would keep memory from going back when they
// are dropped, and a full cache holding at its limit would grow the process anyway. The pages go
// with the last copy (a few are kept for the next pictures of their length). Made and let go of
// outside the engine's lock, which every request takes.
QImage pagedCopy(const QImage& image);

// Least recently used pictures within a byte limit; keys may be pinned (counted), and a pinned
// picture leaves only when the limit itself is lowered below the pinned ones. Not thread-safe: the
// engine's lock guards it.
class ImageCache {
public:
    explicit ImageCache(qint64 limitBytes) : limit_(limitBytes) {}

    // The picture, now the most recently used; none when absent.
    std::optional<QImage> find(const ImageKey& key);
    bool contains(const ImageKey& key) const { return index_.contains(key); }
    // Keeps the picture (a pagedCopy), dropping unpinned ones from the least recently used on;
    // false, keeping nothing, when it cannot fit beside the pinned ones.
    bool insert(const ImageKey& key, const QImage& image);
    // The pictures dropped since the last call, for the caller to let go of outside its lock.
    std::vector<QImage> takeReleased() { return std::exchange(released_, {}); }

    void pin(const ImageKey& key);
    // One pin fewer; true when the key is no longer pinned.
    bool unpin(const ImageKey& key);
    void unpinAll();

    void setLimit(qint64 bytes);
    qint64 limit() const { return limit_; }
    qint64 bytes() const { return bytes_; }
    qint64 peakBytes() const { return peak_; }
    int count() const { return int(index_.size()); }
    int pinnedCount() const { return int(pins_.size()); }

private:
    struct Entry {
        ImageKey key;
        QImage image;
        qint64 bytes = 0;
    };
    using Iterator = std::list<Entry>::iterator;
    void drop(Iterator it);
    // Drops entries from the least recently used end until `room` more bytes fit, pinned ones
    // only when `evenPinned`; false when they still do not.
    bool makeRoom(qint64 room, bool evenPinned);

    qint64 limit_;
    qint64 bytes_ = 0;
    qint64 peak_ = 0;
    std::list<Entry> lru_;  // most recently used first
    QHash<ImageKey, Iterator> index_;
    QHash<ImageKey, int> pins_;
    std::vector<QImage> released_;
};

}  // namespace photolib::detail
