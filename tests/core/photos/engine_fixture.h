#pragma once

#include "core/library/testhook.h"
#include "core/photos/photosstore.h"
#include "platform/photolib/consent.h"
#include "platform/photolib/photolibrary.h"
#include "support/libstate_fixtures.h"
#include "support/photolib_fixtures.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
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

// A library from the description, gated by a consent record that grants access unless told
// otherwise, and the Photos engine over it with a cache file of its own; snapshots counted.
struct PhotosRig {
    libstate::Env env;
    FixtureLibrary fixture;
    std::unique_ptr<photolib::PhotoLibrary> photos;
    std::unique_ptr<PhotosStore> store;
    QString cacheFile;
    PhotosStore::Options options;
    int dumps = 0;

    explicit PhotosRig(const QByteArray& spec, int decision = 3,
                       const std::function<void(PhotosStore::Options&)>& tune = {})
        : fixture(spec)
    {
        EXPECT_TRUE(fixture.ok()) << fixture.error().toStdString();
        cacheFile = env.env.root() + QStringLiteral("/onbellek.plist");
        photolib::PhotoLibrary::Config c = fixture.config();
        c.consentFile = photolib::Consent::defaultRecordFile();
        c.prompts = &env.prompts;
        photos = std::make_unique<photolib::PhotoLibrary>(c);
        env.make();
        decide(decision);
        options.cacheFile = cacheFile;
        if (tune)
            tune(options);
        reopen();
        TestHook::install([this] { ++dumps; });
    }
    ~PhotosRig()
    {
        TestHook::install({});
        store.reset();
    }

    // A fresh engine over the same library, settings and cache file, as after a restart.
    void reopen()
    {
        if (store)
            store->waitForCacheWrites();
        store.reset();
        store = std::make_unique<PhotosStore>(env.store, env.lib(), *photos, options);
    }
    void decide(int value) const
    {
        if (value) {
            EXPECT_FALSE(photolib::Consent(photolib::Consent::defaultRecordFile())
                             .decide(fixture.folder(), {photolib::AccessLevel::readWrite}, value));
        }
    }
    // Scans and waits for the end.
    bool scan()
    {
        QSignalSpy finished(store.get(), &PhotosStore::scanFinished);
        store->scan();
        return store->busy() && finished.wait(20000);
    }
    // Runs the job and waits for its end.
    bool run(PhotosStore::Job job)
    {
        QSignalSpy finished(store.get(), &PhotosStore::jobFinished);
        store->run(job);
        return store->busy() && finished.wait(60000);
    }
    QStringList ids() const
    {
        QStringList out;
        for (const PItem& p : store->items())
            out << p.id;
        return out;
    }
};

}  // namespace fovatest
