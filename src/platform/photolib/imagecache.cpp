#include "platform/photolib/imagecache.h"

#include <QColorSpace>
#include <QHashFunctions>

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>
#include <vector>
#include <sys/mman.h>

namespace photolib::detail {

namespace {

// The mapping's length, kept in front of the pixels.
constexpr qsizetype kHeader = 64;
// Mappings let go of lately, kept for the next picture of their length: in a full cache every new
// picture pushes out an old one, mostly of the same size, and a mapping used again costs neither
// the system calls nor the page faults, which stall the process's other threads while they run.
constexpr size_t kSpareBytes = 16u << 20;

struct Spares {
    std::mutex lock;
    std::deque<void*> maps;  // oldest first
    size_t bytes = 0;
};

// Never destroyed: a picture may be let go of during the process's exit.
Spares& spares()
{
    static Spares* s = new Spares;
    return *s;
}

size_t lengthOf(void* map)
{
    return *static_cast<size_t*>(map);
}

void* takeMapping(size_t length)
{
    {
        Spares& s = spares();
        std::lock_guard g(s.lock);
        for (auto it = s.maps.rbegin(); it != s.maps.rend(); ++it) {
            if (lengthOf(*it) == length) {
                void* map = *it;
                s.maps.erase(std::next(it).base());
                s.bytes -= length;
                return map;
            }
        }
    }
    void* map = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED)
        return nullptr;
    *static_cast<size_t*>(map) = length;
    return map;
}

void releasePixels(void* pixels)
{
    void* map = static_cast<uchar*>(pixels) - kHeader;
    std::vector<void*> unmap;
    {
        Spares& s = spares();
        std::lock_guard g(s.lock);
        s.maps.push_back(map);
        s.bytes += lengthOf(map);
        while (s.bytes > kSpareBytes) {
            unmap.push_back(s.maps.front());
            s.bytes -= lengthOf(s.maps.front());
            s.maps.pop_front();
        }
    }
    for (void* m : unmap)
        munmap(m, lengthOf(m));
}

}  // namespace

QImage pagedCopy(const QImage& image)
{
    const size_t length = size_t(kHeader + image.sizeInBytes());
    void* map = takeMapping(length);
    if (!map)
        return image;
    uchar* pixels = static_cast<uchar*>(map) + kHeader;
    std::memcpy(pixels, image.constBits(), size_t(image.sizeInBytes()));
    QImage out(pixels, image.width(), image.height(), image.bytesPerLine(), image.format(), releasePixels, pixels);
    out.setColorSpace(image.colorSpace());
    out.setDevicePixelRatio(image.devicePixelRatio());
    return out;
}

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

bool ImageCache::insert(const ImageKey& key, const QImage& image)
{
    if (const auto it = index_.find(key); it != index_.end())
        drop(it.value());
    const qint64 cost = image.sizeInBytes();
    if (image.isNull() || !makeRoom(cost, false))
        return false;
    lru_.push_front(Entry{key, image, cost});
    index_.insert(key, lru_.begin());
    bytes_ += cost;
    peak_ = std::max(peak_, bytes_);
    return true;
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
    released_.push_back(std::move(it->image));
    lru_.erase(it);
}

bool ImageCache::makeRoom(qint64 room, bool evenPinned)
{
    if (bytes_ + room <= limit_)
        return true;
    if (!evenPinned && room > 0) {
        // Drop nothing for a picture that would not fit anyway. (A lower limit, room 0, still
        // takes every unpinned picture before any pinned one.)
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
