#include "platform/photolib/imagecache.h"

#include <QHashFunctions>

#include <algorithm>

namespace photolib::detail {

size_t qHash(const ImageKey& key, size_t seed)
{
    return qHashMulti(seed, key.id, key.stamp.has_value(), key.stamp.value_or(0), key.size.width(),
                      key.size.height(), int(key.mode));
}

ImageKey keyFor(const Asset& asset, QSize size, ContentMode mode)
{
    return ImageKey{asset.localIdentifier, asset.modificationDate, size, mode};
}

std::optional<QImage> ImageCache::find(const ImageKey& key)
{
    const auto it = index_.constFind(key);
    if (it == index_.constEnd())
        return std::nullopt;
    lru_.splice(lru_.begin(), lru_, it.value());
    return it.value()->image;
}

void ImageCache::insert(const ImageKey& key, const QImage& image)
{
    if (const auto it = index_.find(key); it != index_.end())
        drop(it.value());
    const qint64 cost = image.sizeInBytes();
    if (image.isNull() || !makeRoom(cost, false))
        return;
    lru_.push_front(Entry{key, image, cost});
    index_.insert(key, lru_.begin());
    bytes_ += cost;
    peak_ = std::max(peak_, bytes_);
}

void ImageCache::pin(const ImageKey& key)
{
    ++pins_[key];
}

bool ImageCache::unpin(const ImageKey& key)
{
    const auto it = pins_.find(key);
    if (it == pins_.end())
        return true;
    if (--it.value() > 0)
        return false;
    pins_.erase(it);
    return true;
}

void ImageCache::unpinAll()
{
    pins_.clear();
}

void ImageCache::setLimit(qint64 bytes)
{
    limit_ = std::max<qint64>(0, bytes);
    makeRoom(0, false);
    makeRoom(0, true);
}

void ImageCache::drop(Iterator it)
{
    bytes_ -= it->bytes;
    index_.remove(it->key);
    lru_.erase(it);
}

bool ImageCache::makeRoom(qint64 room, bool evenPinned)
{
    if (bytes_ + room <= limit_)
        return true;
    if (!evenPinned) {
        // Drop nothing for a picture that would not fit anyway.
        qint64 kept = 0;
        for (const Entry& e : lru_)
            kept += pins_.contains(e.key) ? e.bytes : 0;
        if (kept + room > limit_)
            return false;
    } else if (room > limit_) {
        return false;
    }
    auto it = lru_.end();
    while (bytes_ + room > limit_ && it != lru_.begin()) {
        --it;
        if (!evenPinned && pins_.contains(it->key))
            continue;
        it = std::next(it);
        drop(std::prev(it));
    }
    return bytes_ + room <= limit_;
}

}  // namespace photolib::detail
