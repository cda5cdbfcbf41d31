// The analysis cache of the Photos engine: saving and clearing. Loading and pruning belong to the scan.
#include "core/photos/photosstore.h"

QString PhotosStore::cacheURL()
{
    return cachefile::cacheURL();
}

// The path is settled on the first call; once made, the saver keeps it.
CacheSaver& PhotosStore::saver()
{
    if (!saver_)
        saver_ = std::make_unique<CacheSaver>(options_.cacheFile.isEmpty() ? cacheURL() : options_.cacheFile);
    return *saver_;
}

void PhotosStore::saveCache()
{
    if (unreached_.isEmpty()) {
        saver().save(cache_);
        return;
    }
    // Start from unreached_ and insert cache_ over it, so an identifier present in both is saved
    // with its cache_ record.
    Cache all = unreached_;
    for (auto it = cache_.cbegin(); it != cache_.cend(); ++it)
        all.insert(it.key(), *it);
    saver().save(all);
}

void PhotosStore::clearCache()
{
    // A running job compares this number before merging its batches, so records built on the old
    // cache cannot refill the cleared one.
    ++cacheGeneration_;
    setCache({});
    unreached_.clear();
    setAnalyzedCount(0);
    saver().clear();
    setSimilarGroups({});
    setVideoGroups({});
    setBlurry({});
    setDark({});
    setDocuments({});
    setFaceGroups({});
    setDidSimilar(false);
    setDidVideos(false);
    setDidQuality(false);
}

void PhotosStore::waitForCacheWrites()
{
    if (saver_)
        saver_->waitIdle();
}
