#pragma once

#include "core/photos/photosstore.h"
#include "platform/photolib/photolibrary.h"
#include "support/libstate_fixtures.h"
#include "support/photolib_fixtures.h"

#include <memory>

namespace fovatest {

// The Photos engine over a temporary home and an empty library, for the passes that read only
// items and cache: tests set those directly.
struct PhotosEngine {
    libstate::Env env;
    FixtureLibrary fixture;
    std::unique_ptr<photolib::PhotoLibrary> photos;
    std::unique_ptr<PhotosStore> store;

    // The library from the description; empty unless given.
    explicit PhotosEngine(const QByteArray& spec = QByteArray(R"({"assets": []})")) : fixture(spec)
    {
        photos = std::make_unique<photolib::PhotoLibrary>(fixture.config());
        env.make();
        store = std::make_unique<PhotosStore>(env.store, env.lib(), *photos, PhotosStore::Options{});
    }
    PhotosStore& s() { return *store; }
    // Items with their byID index, and the cache.
    void publish(const QList<PItem>& items, const PhotosStore::Cache& cache = {})
    {
        QHash<QString, qint64> byID;
        for (qsizetype i = 0; i < items.size(); ++i)
            byID.insert(items.at(i).id, i);
        store->setItems(items);
        store->setByID(byID);
        store->setCache(cache);
    }
};

}  // namespace fovatest
