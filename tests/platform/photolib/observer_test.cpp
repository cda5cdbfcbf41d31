#include "platform/photolib/photolibrary.h"

#include "platform/photolib/consent.h"
#include "support/fovadev.h"
#include "support/photolib_fixtures.h"
#include "support/scan_fixtures.h"
#include "support/tempenv.h"
#include "support/watchercalls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

using namespace std::chrono_literals;
using photolib::Asset;
using photolib::Change;
using photolib::ChangeBlock;
using photolib::FetchResult;
using photolib::FetchResultChangeDetails;
using photolib::PhotoLibrary;

namespace {

// What an observer is told, for the test thread to wait on.
class Recorder : public photolib::ChangeObserver {
public:
    std::function<void(const Change&)> onChange;  // set before registering

    void photoLibraryDidChange(const Change& change) override
    {
        if (onChange)
            onChange(change);
        std::lock_guard lock(m_);
        changes_.push_back(change);
        cv_.notify_all();
    }
    // Waits until at least n changes have come.
    bool waitFor(size_t n, std::chrono::milliseconds timeout = 5s)
    {
        std::unique_lock lock(m_);
        return cv_.wait_for(lock, timeout, [&] { return changes_.size() >= n; });
    }
    size_t count()
    {
        std::lock_guard lock(m_);
        return changes_.size();
    }
    Change at(size_t i)
    {
        std::lock_guard lock(m_);
        return changes_.at(i);
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    std::vector<Change> changes_;
};

using Polls = fovatest::WatcherCalls;

// The first change from the seen-th on with details for the watched result (asked now), which then
// moves on to the result after it.
std::optional<FetchResultChangeDetails> nextDetails(Recorder& r, size_t& seen, FetchResult<Asset>& watched,
                                                    std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left <= 0ms || !r.waitFor(seen + 1, left))
            return std::nullopt;
        if (auto d = r.at(seen++).changeDetailsForFetchResult(watched)) {
            watched = d->fetchResultAfterChanges;
            return d;
        }
    }
}

PhotoLibrary::Config fastPolling(PhotoLibrary::Config c)
{
    c.pollInterval = 20ms;
    return c;
}

std::optional<photolib::Error> changeAndWait(const PhotoLibrary& lib, PhotoLibrary::ChangeBlockFunction block)
{
    std::optional<photolib::Error> out;
    EXPECT_TRUE(fovatest::runOffUi([&] { out = lib.performChangesAndWait(std::move(block)); }));
    return out;
}

std::optional<photolib::Error> setFavorite(const PhotoLibrary& lib, const QString& id)
{
    const Asset a = lib.fetchAssets(QStringList{id}).objectAt(0);
    return changeAndWait(lib, [a](ChangeBlock& b) { b.changeRequest(a)->setFavorite(true); });
}

fovatest::DevRun tool(const QString& library, QStringList args)
{
    args.prepend(library);
    args.prepend(QStringLiteral("--library"));
    return fovatest::runProgram(QFileInfo(fovatest::fovaDevPath()).absolutePath() + QStringLiteral("/fova-photolib"), args);
}

int watcherThreads()
{
    int n = 0;
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "photolib-watch")
            ++n;
    }
    return n;
}

const char* const kTwoAssets = R"({"assets": [{"name": "a", "content": "none"}, {"name": "b", "content": "none"}]})";

// Two assets in a library looked at every 20 ms, with a recorder registered.
struct Observed {
    fovatest::TempEnv env;
    Polls polls;  // outlives the watcher, which may be in its hook
    Polls heldSkips{photolib::testing::setHeldLookSkipped};  // looks a hold kept back
    fovatest::FixtureLibrary f{QByteArray(kTwoAssets)};
    PhotoLibrary lib{fastPolling(f.config())};
    Recorder r;
    const FetchResult<Asset> all = lib.fetchAssets();

    Observed() { lib.registerChangeObserver(&r); }
    ~Observed()
    {
        polls.setHold(false);
        lib.unregisterChangeObserver(&r);
    }
};

}  // namespace

TEST(PhotoLibraryObserver, SeesTheToolsCommitsInAnotherProcess)
{
    fovatest::TempEnv env;
    fovatest::FixtureLibrary f{QByteArray("{}")};
    ASSERT_TRUE(f.ok()) << f.error().toStdString();
    PhotoLibrary lib(fastPolling(f.config()));
    const QString photo = env.path(QStringLiteral("x.jpg"));
    ASSERT_TRUE(fovatest::writeJpeg(photo, QSize(64, 48)));
    Recorder r;
    FetchResult<Asset> watched = lib.fetchAssets();
    size_t seen = 0;
    lib.registerChangeObserver(&r);

    const fovatest::DevRun imported = tool(f.folder(), {QStringLiteral("import"), photo});
    ASSERT_EQ(imported.code, 0) << imported.err.toStdString();
    const QString id = QString::fromUtf8(imported.out).trimmed();
    struct Step {
        const char* name;
        QStringList args;  // none: the import above
        QStringList inserted, removed, changed;
    } steps[] = {
        {"import", {}, {id}, {}, {}},
        {"favourite", {QStringLiteral("favorite"), id, QStringLiteral("on")}, {}, {}, {id}},
        {"trash", {QStringLiteral("trash"), QStringLiteral("--yes"), id}, {}, {id}, {}},
        {"restore", {QStringLiteral("restore"), id}, {id}, {}, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (!s.args.isEmpty()) {
            ASSERT_EQ(tool(f.folder(), s.args).code, 0);
        }
        const auto d = nextDetails(r, seen, watched, 3s);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->insertedObjects.localIdentifiers(), s.inserted);
        EXPECT_EQ(d->removedObjects.localIdentifiers(), s.removed);
        EXPECT_EQ(d->changedObjects.localIdentifiers(), s.changed);
    }
    EXPECT_EQ(watched.localIdentifiers(), QStringList{id});
    lib.unregisterChangeObserver(&r);
}

TEST(PhotoLibraryObserver, AlbumChangesGiveDetailsOnlyForTheAlbum)
{
    Observed o;
    ASSERT_TRUE(o.f.ok()) << o.f.error().toStdString();

    QString albumId;
    ASSERT_FALSE(changeAndWait(o.lib, [&](ChangeBlock& b) {
        albumId = b.creationRequestForAssetCollection(QStringLiteral("Albüm"))->placeholderForCreatedAssetCollection().localIdentifier;
    }));
    photolib::AssetCollection album;
    album.localIdentifier = albumId;
    const FetchResult<Asset> members = o.lib.fetchAssets(album);
    ASSERT_FALSE(changeAndWait(o.lib, [&](ChangeBlock& b) { b.changeRequest(album)->addAssets(o.all); }));
    // A look begun after the commit has told the observer.
    const int from = o.polls.count();
    ASSERT_TRUE(o.polls.waitFor(from, 2));
    ASSERT_GE(o.r.count(), 1u);
    const Change change = o.r.at(o.r.count() - 1);
    EXPECT_FALSE(change.changeDetailsForFetchResult(o.all));
    const auto d = change.changeDetailsForFetchResult(members);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->insertedObjects.localIdentifiers(), o.all.localIdentifiers());
    EXPECT_TRUE(d->removedObjects.isEmpty());
    EXPECT_TRUE(d->changedObjects.isEmpty());
    EXPECT_EQ(d->fetchResultAfterChanges.localIdentifiers(), o.all.localIdentifiers());
    EXPECT_FALSE(change.changeDetailsForFetchResult(d->fetchResultAfterChanges));
}

TEST(PhotoLibraryObserver, CommitsBetweenTwoLooksMakeOneChange)
{
    Observed o;
    ASSERT_TRUE(o.f.ok()) << o.f.error().toStdString();

    o.polls.setHold(true);
    ASSERT_TRUE(o.polls.waitFor(o.polls.count(), 1));  // the watcher waits before its next look
    ASSERT_FALSE(setFavorite(o.lib, o.f.id(QStringLiteral("a"))));
    ASSERT_FALSE(setFavorite(o.lib, o.f.id(QStringLiteral("b"))));
    EXPECT_EQ(o.r.count(), 0u);
    const int from = o.polls.count();
    o.polls.setHold(false);
    ASSERT_TRUE(o.r.waitFor(1));
    ASSERT_TRUE(o.polls.waitFor(from, 1));  // the next look has begun: that round has ended
    EXPECT_EQ(o.r.count(), 1u);
    const auto d = o.r.at(0).changeDetailsForFetchResult(o.all);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->changedObjects.localIdentifiers(), o.all.localIdentifiers());
    EXPECT_TRUE(d->insertedObjects.isEmpty());
}

// Held, the watcher starts no look, however many intervals pass and commits come; the end of the
// outer hold makes one change of them all.
TEST(PhotoLibraryObserver, HeldLooksMakeOneChangeWhenTheHoldEnds)
{
    Observed o;
    ASSERT_TRUE(o.f.ok()) << o.f.error().toStdString();
    {
        const PhotoLibrary::ObserverHold outer(o.lib);
        const int from = o.polls.count();  // no look is under way now, and none starts
        {
            const PhotoLibrary::ObserverHold inner(o.lib);
            ASSERT_FALSE(setFavorite(o.lib, o.f.id(QStringLiteral("a"))));
        }
        ASSERT_FALSE(setFavorite(o.lib, o.f.id(QStringLiteral("b"))));
        // The second skip from now on was decided after the last commit.
        ASSERT_TRUE(o.heldSkips.waitFor(o.heldSkips.count(), 2));
        EXPECT_EQ(o.polls.count(), from);
        EXPECT_EQ(o.r.count(), 0u);
    }
    ASSERT_TRUE(o.r.waitFor(1));
    const int from = o.polls.count();
    ASSERT_TRUE(o.polls.waitFor(from, 1));  // looks go on every interval again
    EXPECT_EQ(o.r.count(), 1u);
    const auto d = o.r.at(0).changeDetailsForFetchResult(o.all);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->changedObjects.localIdentifiers(), o.all.localIdentifiers());
}

// A look already past its check when a hold is taken would read the holder's first commits and
// deliver them mid-run: taking the hold waits for it.
TEST(PhotoLibraryObserver, AHoldTakenDuringALookWaitsForItsEnd)
{
    Observed o;
    ASSERT_TRUE(o.f.ok()) << o.f.error().toStdString();
    o.polls.setHold(true);
    ASSERT_TRUE(o.polls.waitFor(o.polls.count(), 1));  // a look under way, stopped before it reads
    bool waited = false;
    photolib::testing::setHoldWaits([&] {
        waited = true;
        o.polls.setHold(false);
    });
    bool lookEndedFirst = false;
    std::optional<PhotoLibrary::ObserverHold> held;
    std::thread holder([&] {
        held.emplace(o.lib);
        lookEndedFirst = o.polls.left() == o.polls.count();
    });
    holder.join();
    photolib::testing::setHoldWaits({});
    EXPECT_TRUE(waited);
    EXPECT_TRUE(lookEndedFirst);
    ASSERT_FALSE(setFavorite(o.lib, o.f.id(QStringLiteral("a"))));
    ASSERT_TRUE(o.heldSkips.waitFor(o.heldSkips.count(), 2));
    EXPECT_EQ(o.r.count(), 0u);
    held.reset();  // from another thread than the one that took it
    ASSERT_TRUE(o.r.waitFor(1));
}

// The last observer leaving ends the watcher thread; one registered while the hold lives starts
// a new thread, which is held back as well.
TEST(PhotoLibraryObserver, AHoldOutlivesTheWatcherThread)
{
    Observed o;
    ASSERT_TRUE(o.f.ok()) << o.f.error().toStdString();
    Recorder next;
    {
        const PhotoLibrary::ObserverHold held(o.lib);
        o.lib.unregisterChangeObserver(&o.r);
        EXPECT_EQ(watcherThreads(), 0);
        o.lib.registerChangeObserver(&next);
        ASSERT_FALSE(setFavorite(o.lib, o.f.id(QStringLiteral("a"))));
        ASSERT_TRUE(o.heldSkips.waitFor(o.heldSkips.count(), 2));
        EXPECT_EQ(next.count(), 0u);
    }
    ASSERT_TRUE(next.waitFor(1));
    o.lib.unregisterChangeObserver(&next);
    EXPECT_EQ(o.r.count(), 0u);
}

TEST(PhotoLibraryObserver, UnregisteringWaitsForTheCallbackAndEndsTheThread)
{
    fovatest::TempEnv env;
    fovatest::FixtureLibrary f{QByteArray(kTwoAssets)};
    ASSERT_TRUE(f.ok()) << f.error().toStdString();
    PhotoLibrary lib(fastPolling(f.config()));
    EXPECT_EQ(watcherThreads(), 0);

    // A callback that runs until it is let go.
    std::mutex m;
    std::condition_variable cv;
    bool entered = false, released = false, finished = false;
    Recorder blocker;
    blocker.onChange = [&](const Change&) {
        std::unique_lock lock(m);
        entered = true;
        cv.notify_all();
        cv.wait(lock, [&] { return released; });
        finished = true;
    };
    lib.registerChangeObserver(&blocker);
    EXPECT_EQ(watcherThreads(), 1);
    ASSERT_FALSE(setFavorite(lib, f.id(QStringLiteral("a"))));
    {
        std::unique_lock lock(m);
        ASSERT_TRUE(cv.wait_for(lock, 5s, [&] { return entered; }));
    }
    bool waited = false;
    photolib::testing::setUnregisterWaits([&] {
        waited = true;
        std::lock_guard lock(m);
        released = true;
        cv.notify_all();
    });
    bool finishedAtReturn = false;
    std::thread t([&] {
        lib.unregisterChangeObserver(&blocker);
        std::lock_guard lock(m);
        finishedAtReturn = finished;
    });
    t.join();
    photolib::testing::setUnregisterWaits({});
    EXPECT_TRUE(waited);
    EXPECT_TRUE(finishedAtReturn);
    EXPECT_EQ(watcherThreads(), 0);

    // One that unregisters itself from inside its callback; a witness registered after it is told
    // of every change, so once the witness has the second one the first would have had it too.
    Recorder self, witness;
    int selfCalls = 0;
    self.onChange = [&](const Change&) {
        lib.unregisterChangeObserver(&self);
        ++selfCalls;
    };
    lib.registerChangeObserver(&self);
    lib.registerChangeObserver(&witness);
    ASSERT_FALSE(setFavorite(lib, f.id(QStringLiteral("b"))));
    ASSERT_TRUE(self.waitFor(1));
    ASSERT_FALSE(setFavorite(lib, f.id(QStringLiteral("a"))));
    ASSERT_TRUE(witness.waitFor(2));
    EXPECT_EQ(selfCalls, 1);
    lib.unregisterChangeObserver(&witness);
    EXPECT_EQ(watcherThreads(), 0);
}

TEST(PhotoLibraryObserver, WithdrawnConsentStopsTheCallbacks)
{
    fovatest::TempEnv env;
    Polls polls;
    fovatest::FixtureLibrary f{QByteArray(kTwoAssets)};
    ASSERT_TRUE(f.ok()) << f.error().toStdString();
    ASSERT_EQ(tool(f.folder(), {QStringLiteral("access"), QStringLiteral("grant")}).code, 0);
    PhotoLibrary::Config config = fastPolling(f.config());
    config.consentFile = photolib::Consent::defaultRecordFile();
    PhotoLibrary gated(config);
    PhotoLibrary& owner = f.library();
    Recorder r;
    FetchResult<Asset> watched = gated.fetchAssets();
    ASSERT_EQ(watched.count(), 2);
    size_t seen = 0;
    gated.registerChangeObserver(&r);

    ASSERT_FALSE(setFavorite(owner, f.id(QStringLiteral("a"))));
    const auto d = nextDetails(r, seen, watched, 3s);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->changedObjects.localIdentifiers(), QStringList{f.id(QStringLiteral("a"))});
    ASSERT_TRUE(polls.waitFor(polls.count(), 2));  // whatever else that change brings has come

    ASSERT_EQ(tool(f.folder(), {QStringLiteral("access"), QStringLiteral("deny")}).code, 0);
    const size_t before = r.count();
    ASSERT_FALSE(setFavorite(owner, f.id(QStringLiteral("b"))));
    const int from = polls.count();
    ASSERT_TRUE(polls.waitFor(from, 2));  // a whole look after the commit
    EXPECT_EQ(r.count(), before);
    gated.unregisterChangeObserver(&r);
}
