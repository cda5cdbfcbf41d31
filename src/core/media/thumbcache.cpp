#include "core/media/thumbcache.h"

// Placeholder until the cache lands.
struct ThumbCache::Private {};

ThumbCache& ThumbCache::shared()
{
    static ThumbCache c;
    return c;
}

ThumbCache::ThumbCache(int, qint64, QObject* parent) : QObject(parent), d(std::make_unique<Private>()) {}
ThumbCache::~ThumbCache() = default;

void ThumbCache::load(const QString&, MediaKind, int, QObject*, std::function<void(const QImage&)>) {}
std::optional<QImage> ThumbCache::cached(const QString&) const { return std::nullopt; }
void ThumbCache::remove(const QString&) {}
void ThumbCache::clear() {}
int ThumbCache::count() const { return 0; }
qint64 ThumbCache::bytes() const { return 0; }
void ThumbCache::setMaker(std::function<QImage(const QString&, MediaKind, int)>) {}
