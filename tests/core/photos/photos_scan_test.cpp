/*
 * Checks how PhotosStore turns library assets into items and how a scan publishes them. The first
 * tests call the static makeItem on hand-built assets. The later ones build a Rig from a JSON
 * description of a library, often write a cache file first, run a scan and then read the items,
 * the id index, the record cache and the status from the store. What links the two stores of data
 * is a record's `mod`: a scan takes a stored record over only when it equals the item's
 * modification time. Tests that override the clock reset it at their end, since the override lives
 * outside the Rig.
 */
#include "engine_fixture.h"

#include "core/photos/cachefile.h"
#include "core/photos/photosstore.h"

#include "core/library/testhook.h"
#include "platform/clock.h"
#include "platform/photolib/consent.h"
#include "platform/photolib/photolibrary.h"
#include "platform/work.h"
#include "support/libstate_fixtures.h"
#include "support/photolib_fixtures.h"
#include "support/waits.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QSignalSpy>

#include <gtest/gtest.h>

using photolib::AccessLevel;
using photolib::Asset;
using photolib::AssetResource;
using photolib::AuthorizationStatus;
using photolib::Consent;
using photolib::ResourceType;

namespace {

constexpr int kUserLibrary = photolib::SourceType::userLibrary;

// Builds an image with a single 100-byte photo resource. Each asset made here gets the identifier
// "A", so a test that needs two of them side by side must change it. An empty name still leaves
// one resource in the list, which is not the same as having none.
Asset assetNamed(const QString& name, int sourceType = kUserLibrary)
{
    Asset a;
    a.localIdentifier = QStringLiteral("A");
    a.mediaType = photolib::MediaType::image;
    a.sourceType = sourceType;
    a.resources = {AssetResource{a.localIdentifier, ResourceType::photo, name, 100, 0, {}}};
    return a;
}

// Goes through whole milliseconds, so "10:00:00.5Z" ends in exactly .5. The precision matters
// because the result is used as a record's `mod`, which has to match the asset's modification time
// to the last bit.
double seconds(const char* iso)
{
    return double(QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs).toMSecsSinceEpoch()) / 1000.0;
}

using Rig = fovatest::PhotosRig;

// The 0.25 serves as a marker: a test that later stores another `sharp` can tell its own record
// from the one first written.
PCache record(double mod)
{
    PCache c;
    c.mod = mod;
    c.sharp = 0.25;
    return c;
}

}  // namespace

TEST(PhotosScan, SourceGuess)
{
    // Thirteen digits outside ASCII, the same count as in 1672531200123.jpg below. Both are
    // expected to be downloads, so the digit rule has to accept Unicode digits.
    const QString arabicIndic13 = QString::fromUtf8("١٦٧٢٥٣١٢٠٠٠٠٠") + QStringLiteral(".jpg");
    struct Case {
        QString name;
        int sourceType;
        int subtypes;
        bool burst;
        PSource source;
    };
    // Several rows come in pairs that pin the edge of a rule. Four digits after IMG-WA mean
    // WhatsApp and two do not; thirteen bare digits mean a download and nine do not; changing one
    // hex digit to "g" turns 3f2a9c1b-4d5e from a download into other. IMG_1234.JPG and a burst
    // count as camera in the user's library, but not when the asset is cloud-shared.
    const Case cases[] = {
        {QStringLiteral("IMG_1234.JPG"), kUserLibrary, 0, false, PSource::camera},
        {QStringLiteral("IMG_1234.JPG"), photolib::SourceType::cloudShared, 0, false, PSource::other},
        {QStringLiteral("DSC01234.JPG"), kUserLibrary, 0, false, PSource::camera},
        {QStringLiteral("PXL_20230101_120000.jpg"), kUserLibrary, 0, false, PSource::camera},
        {QStringLiteral("foto.jpg"), kUserLibrary, 0, true, PSource::camera},
        {QStringLiteral("foto.jpg"), photolib::SourceType::cloudShared, 0, true, PSource::other},
        {QStringLiteral("IMG-WA0042.jpg"), kUserLibrary, 0, false, PSource::whatsapp},
        {QStringLiteral("IMG-WA12.jpg"), kUserLibrary, 0, false, PSource::other},
        {QStringLiteral("IMG-WA") + QString::fromUtf8("٠٠٤٢") + QStringLiteral(".jpg"), kUserLibrary, 0, false,
         PSource::whatsapp},
        {QStringLiteral("WhatsApp Image 2023-01-01.jpeg"), kUserLibrary, 0, false, PSource::whatsapp},
        {QStringLiteral("image_0001.png"), kUserLibrary, 0, false, PSource::download},
        {QStringLiteral("download (1).png"), kUserLibrary, 0, false, PSource::download},
        {QStringLiteral("Dosya_indir.jpg"), kUserLibrary, 0, false, PSource::download},
        {QStringLiteral("3f2a9c1b-4d5e-6f70-8a9b-0c1d2e3f4a5b.jpg"), kUserLibrary, 0, false, PSource::download},
        {QStringLiteral("3F2A9C1B-4D5E.jpg"), kUserLibrary, 0, false, PSource::download},
        {QStringLiteral("3f2a9c1g-4d5e.jpg"), kUserLibrary, 0, false, PSource::other},
        {QStringLiteral("1672531200123.jpg"), kUserLibrary, 0, false, PSource::download},
        {QStringLiteral("167253120.jpg"), kUserLibrary, 0, false, PSource::other},
        {arabicIndic13, kUserLibrary, 0, false, PSource::download},
        {QStringLiteral("2023-01-01 12.00.00.jpg"), kUserLibrary, 0, false, PSource::other},
        {QStringLiteral("a.jpg"), kUserLibrary, photolib::MediaSubtype::photoScreenshot, false, PSource::screenshot},
        // A camera-like name and a burst lose to the screenshot subtype, a shared asset to the name.
        {QStringLiteral("IMG_0001.PNG"), kUserLibrary, photolib::MediaSubtype::photoScreenshot, true, PSource::screenshot},
        {QStringLiteral("Screenshot 2023-06-01 at 12.00.00.png"), 0, 0, false, PSource::screenshot},
        {QStringLiteral("Ekran Resmi 2023-06-01.png"), kUserLibrary, 0, false, PSource::screenshot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        Asset a = assetNamed(c.name, c.sourceType);
        a.mediaSubtypes = c.subtypes;
        if (c.burst)
            a.burstIdentifier = QStringLiteral("B");
        const PItem p = PhotosStore::makeItem(a);
        EXPECT_EQ(psource::text(p.source), psource::text(c.source));
        // Checked for every row, so the flag must be false for all other sources as well as true
        // for screenshots.
        EXPECT_EQ(p.isScreenshot, c.source == PSource::screenshot);
        EXPECT_EQ(p.filename, c.name);
    }

    // No resource: the rules see an empty name; only the subtype or a burst in the user's library speak.
    for (const auto& [sourceType, burst, subtypes, source] :
         {std::tuple{kUserLibrary, true, 0, PSource::camera}, std::tuple{kUserLibrary, false, 0, PSource::other},
          std::tuple{0, true, 0, PSource::other},
          std::tuple{0, false, photolib::MediaSubtype::photoScreenshot, PSource::screenshot}}) {
        Asset a = assetNamed({}, sourceType);
        // Needed because assetNamed({}) still adds a resource with an empty name; only an empty
        // list reaches the case of an asset without resources, where the size has to come out as
        // 0.
        a.resources.clear();
        a.mediaSubtypes = subtypes;
        if (burst)
            a.burstIdentifier = QStringLiteral("B");
        const PItem p = PhotosStore::makeItem(a);
        EXPECT_EQ(psource::text(p.source), psource::text(source)) << sourceType << burst << subtypes;
        EXPECT_TRUE(p.filename.isEmpty());
        EXPECT_EQ(p.fileSize, 0);
    }
}

// The table describes one rule: the first entry in list order that is a photo, a full-size photo
// or a video supplies both name and size. If there is none, the first entry of any type does, and
// an empty list gives an empty name and 0. List position decides between the accepted types, which
// is why full.jpg wins over the p.jpg that follows it.
TEST(PhotosScan, ResourceChoice)
{
    using RT = ResourceType;
    // The size is optional so that a row can pass nullopt for a resource without a recorded size;
    // the item then reports 0.
    const auto res = [](RT type, const char* name, std::optional<qint64> size) {
        return AssetResource{QStringLiteral("A"), type, QString::fromLatin1(name), size, 0, {}};
    };
    struct Case {
        const char* what;
        QList<AssetResource> resources;
        const char* filename;
        qint64 fileSize;
    };
    const Case cases[] = {
        {"full-size before the photo", {res(RT::fullSizePhoto, "full.jpg", 20), res(RT::photo, "p.jpg", 10)}, "full.jpg", 20},
        {"the photo after audio", {res(RT::audio, "a.m4a", 5), res(RT::photo, "p.jpg", 10)}, "p.jpg", 10},
        {"a video after a full-size video", {res(RT::fullSizeVideo, "fv.mov", 7), res(RT::video, "v.mov", 8)}, "v.mov", 8},
        {"none of the three: the first", {res(RT::alternatePhoto, "alt.jpg", 3), res(RT::audio, "a.m4a", 4)}, "alt.jpg", 3},
        {"an unknown type is none of them", {res(RT(9), "x.bin", 2), res(RT::fullSizePhoto, "f.jpg", 6)}, "f.jpg", 6},
        {"no recorded size", {res(RT::photo, "p.jpg", std::nullopt)}, "p.jpg", 0},
        {"no resources", {}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The resource that assetNamed adds is overwritten by the next assignment, so only the
        // row's own list is judged.
        Asset a = assetNamed({});
        a.resources = c.resources;
        const PItem p = PhotosStore::makeItem(a);
        EXPECT_EQ(p.filename, QString::fromLatin1(c.filename));
        EXPECT_EQ(p.fileSize, c.fileSize);
    }
}

TEST(PhotosScan, ItemFields)
{
    const QDateTime now(QDate(2026, 3, 4), QTime(5, 6, 7), QTimeZone::utc());
    // A fixed clock lets the last fallback for the date be compared exactly.
    sysclock::setNow([now] { return now; });
    Asset a = assetNamed(QStringLiteral("v.mov"));
    a.localIdentifier = QStringLiteral("ID/L0/001");
    a.mediaType = photolib::MediaType::video;
    // The fractions .75 and .5 are exact in binary, so the expected values can be compared without
    // a tolerance: 1672531200.75 seconds become 1672531200750 ms, and `modified` stays the same
    // double.
    a.creationDate = 1672531200.75;
    a.modificationDate = 1672531300.5;
    a.pixelWidth = 1920;
    a.pixelHeight = 1080;
    a.duration = 3.5;
    a.location = photolib::Coordinate{41.0, 29.0};
    a.burstIdentifier = QStringLiteral("B");
    a.favorite = true;
    PItem p = PhotosStore::makeItem(a);
    EXPECT_EQ(p.id, a.localIdentifier);
    EXPECT_EQ(p.date.toMSecsSinceEpoch(), 1672531200750);
    EXPECT_EQ(p.date.timeSpec(), Qt::UTC);
    EXPECT_EQ(p.modified, 1672531300.5);
    EXPECT_TRUE(p.isVideo);
    EXPECT_EQ(p.width, 1920);
    EXPECT_EQ(p.height, 1080);
    EXPECT_EQ(p.duration, 3.5);
    EXPECT_EQ(p.lat, 41.0);
    EXPECT_EQ(p.lon, 29.0);
    EXPECT_EQ(p.burst, QStringLiteral("B"));
    EXPECT_TRUE(p.favorite);

    // The date falls back in steps. Without a creation date it is the modification date,
    // 1672531300.5 s or 1672531300500 ms; once that is gone too, it is the current time.
    // `modified` does not follow the last step and becomes 0, so a record with `mod` 0 can still
    // match such an asset.
    a.creationDate.reset();
    a.location.reset();
    EXPECT_EQ(PhotosStore::makeItem(a).date.toMSecsSinceEpoch(), 1672531300500) << "the modification date";
    EXPECT_FALSE(PhotosStore::makeItem(a).lat);
    a.modificationDate.reset();
    p = PhotosStore::makeItem(a);
    EXPECT_EQ(p.date, now) << "the injected now";
    EXPECT_EQ(p.date.timeSpec(), Qt::UTC);
    EXPECT_EQ(p.modified, 0);
    // An empty function takes the fixed clock away again, so tests that run later in the same
    // process do not see it.
    sysclock::setNow({});
}

TEST(PhotosScan, EmptyAndAudioOnlyLibraries)
{
    // A library with only audio must end like an empty one, since audio assets never become items.
    for (const char* spec : {R"({"assets": []})",
                             R"({"assets": [{"name": "a.m4a", "kind": "audio", "content": "none"},
                                            {"name": "b.m4a", "kind": "audio", "content": "none"}]})"}) {
        SCOPED_TRACE(spec);
        Rig rig{QByteArray(spec)};
        PhotosStore& s = *rig.store;
        // Leftover items, records and a count are put in first. Without them the checks for
        // emptiness below would also pass if the scan had published nothing at all.
        s.setItems({PItem{}});
        s.setCache({{QStringLiteral("X"), record(1)}});
        s.setAnalyzedCount(1);
        // Attached after the setup and before the scan, so the count of 0 speaks for the scan
        // alone.
        QSignalSpy progress(&s, &PhotosStore::progressChanged);
        ASSERT_TRUE(rig.scan());
        EXPECT_TRUE(s.items().isEmpty());
        EXPECT_TRUE(s.byID().isEmpty());
        EXPECT_TRUE(s.cache().isEmpty());
        EXPECT_EQ(s.analyzedCount(), 0);
        EXPECT_TRUE(s.scanned());
        EXPECT_FALSE(s.busy());
        EXPECT_EQ(s.progress(), 0);
        EXPECT_EQ(progress.count(), 0);
        EXPECT_EQ(rig.dumps, 1);
    }
}

// Creation date ascending, equal dates in insertion order and a missing date first; hidden and
// audio assets left out; a record kept only for an asset of the scan with the very same `mod`.
TEST(PhotosScan, OrderDatesAndRecords)
{
    const QDateTime now(QDate(2026, 3, 4), QTime(5, 6, 7), QTimeZone::utc());
    sysclock::setNow([now] { return now; });
    // Expected order: c and e have no creation date and come first in the order listed, then d
    // from 2020, then b and a, which share a date. The sort cannot be using the dates the items
    // end up with, because c then shows 2024 and e the fixed 2026, which would put both last.
    Rig rig{QByteArray(R"({"assets": [
        {"name": "b.jpg", "created": "2023-01-01T10:00:00Z", "modified": "2023-01-02T10:00:00.5Z", "content": "none"},
        {"name": "a.jpg", "created": "2023-01-01T10:00:00Z", "modified": "2023-01-03T10:00:00.5Z", "content": "none"},
        {"name": "gizli.jpg", "created": "2022-01-01T10:00:00Z", "hidden": true, "content": "none"},
        {"name": "ses.m4a", "kind": "audio", "created": "2021-01-01T10:00:00Z", "content": "none"},
        {"name": "c.jpg", "created": null, "modified": "2024-01-01T10:00:00Z", "content": "none"},
        {"name": "d.mov", "kind": "video", "created": "2020-01-01T10:00:00Z", "content": "none"},
        {"name": "e.jpg", "content": "none"}]})")};
    const auto id = [&](const char* n) { return rig.fixture.id(QString::fromLatin1(n)); };
    // Written before the scan, which reads it. The record of b matches its modification time, and
    // that of e matches as 0 because e has none. The record of a is 1e-6 s too late; doubles of
    // this size are about 2.4e-7 apart, so the difference survives the addition and the record
    // must be dropped. The other two have no item to belong to: gizli.jpg is hidden and GONE is
    // not in the library.
    ASSERT_TRUE(cachefile::save(rig.cacheFile, {{id("b.jpg"), record(seconds("2023-01-02T10:00:00.5Z"))},
                                                {id("a.jpg"), record(seconds("2023-01-03T10:00:00.5Z") + 1e-6)},
                                                {id("e.jpg"), record(0)},
                                                {id("gizli.jpg"), record(0)},
                                                {QStringLiteral("GONE/L0/001"), record(0)}}));
    PhotosStore& s = *rig.store;
    ASSERT_TRUE(rig.scan());
    EXPECT_EQ(rig.ids(), (QStringList{id("c.jpg"), id("e.jpg"), id("d.mov"), id("b.jpg"), id("a.jpg")}));
    ASSERT_EQ(s.items().size(), 5);
    EXPECT_EQ(s.items().at(0).date.toMSecsSinceEpoch(), qint64(seconds("2024-01-01T10:00:00Z") * 1000)) << "modified";
    EXPECT_EQ(s.items().at(1).date, now);
    EXPECT_EQ(s.items().at(1).modified, 0);
    EXPECT_TRUE(s.items().at(2).isVideo);
    // The index must hold each item's position in the sorted list. The default of -1 makes a
    // missing id fail, even for position 0.
    for (qsizetype i = 0; i < s.items().size(); ++i)
        EXPECT_EQ(s.byID().value(s.items().at(i).id, -1), i);
    // Both lists are sorted so that the comparison is about which records were kept, not about the
    // order of the keys.
    QStringList kept = s.cache().keys();
    kept.sort();
    QStringList expected{id("b.jpg"), id("e.jpg")};
    expected.sort();
    EXPECT_EQ(kept, expected) << "a.jpg's mod is off by 1e-6";
    EXPECT_EQ(s.analyzedCount(), 2);
    EXPECT_TRUE(s.scanned());
    sysclock::setNow({});
}

TEST(PhotosScan, NothingHappensWhileBusyOrWithoutAccess)
{
    const QByteArray spec(R"({"assets": [{"name": "a.jpg", "content": "none"}]})");
    struct Case {
        const char* what;
        int decision;  // 0: undecided
        bool busy;
    };
    // The busy case has access granted through decision 3, so being busy is the only thing that
    // can stop its scan. The other two are idle, so only the missing access can.
    for (const Case& c : {Case{"busy", 3, true}, Case{"undecided", 0, false}, Case{"denied", 2, false}}) {
        SCOPED_TRACE(c.what);
        Rig rig(spec, c.decision);
        PhotosStore& s = *rig.store;
        // The busy state is an optional text. Setting a recognisable one lets the test see that
        // the refused scan neither cleared nor replaced it.
        const std::optional<QString> busy = c.busy ? std::optional(QStringLiteral("iş")) : std::nullopt;
        s.setBusy(busy);
        s.setCache({{QStringLiteral("X"), record(1)}});
        QSignalSpy finished(&s, &PhotosStore::scanFinished);
        const AuthorizationStatus status = s.status();
        // Called on the store itself because a refused scan must not emit scanFinished, so there
        // is no end to wait for. Events are processed afterwards so that anything the call had
        // queued for this thread would show up before the checks.
        s.scan();
        QCoreApplication::processEvents();
        EXPECT_EQ(s.busy(), busy);
        EXPECT_EQ(s.status(), status);
        EXPECT_TRUE(s.items().isEmpty());
        EXPECT_EQ(s.cache().size(), 1);
        EXPECT_FALSE(s.scanned());
        EXPECT_EQ(finished.count(), 0);
    }
}

// Consent withdrawn after `status` was read: the fetch would be empty; nothing is published and
// the status follows the record.
TEST(PhotosScan, WithdrawnConsentPublishesNothing)
{
    Rig rig{QByteArray(R"({"assets": [{"name": "a.jpg", "content": "none"}]})")};
    PhotosStore& s = *rig.store;
    ASSERT_EQ(s.status(), AuthorizationStatus::authorized);
    const PItem kept = PhotosStore::makeItem(assetNamed(QStringLiteral("x.jpg")));
    s.setItems({kept});
    s.setCache({{kept.id, record(0)}});
    // Changes only the consent record. The store still holds the authorized status it read
    // earlier, so the scan has to consult the record again to notice.
    rig.decide(2);
    s.scan();
    QCoreApplication::processEvents();
    EXPECT_EQ(s.status(), AuthorizationStatus::denied);
    EXPECT_FALSE(s.busy());
    EXPECT_EQ(s.items(), QList<PItem>{kept});
    EXPECT_EQ(s.cache().size(), 1);
    EXPECT_FALSE(s.scanned());

    // Withdrawn while the scan runs: its empty fetch is not published either.
    rig.decide(3);
    // The scan above left the store's own status at denied. Restoring the record alone would not
    // do: the next scan would be turned away at its start and never reach the withdrawal in
    // mid-run.
    s.setStatus(AuthorizationStatus::authorized);
    QObject::connect(&s, &PhotosStore::busyChanged, &s, [&] {
        // The signal also fires when the scan ends and busy is cleared; consent is withdrawn only
        // on the change to busy.
        if (s.busy())
            rig.decide(2);
    });
    ASSERT_TRUE(rig.scan());
    EXPECT_EQ(s.status(), AuthorizationStatus::denied);
    EXPECT_FALSE(s.busy());
    EXPECT_EQ(s.items(), QList<PItem>{kept});
    EXPECT_EQ(s.cache().size(), 1);
    EXPECT_FALSE(s.scanned());
}

// A cancel at the first stop test: the first asset is published; the records of the others stay
// out of the cache yet go into every save, until a scan completes.
TEST(PhotosScan, CancelledScanKeepsTheUnreachedRecords)
{
    Rig rig{QByteArray(R"({"assets": [
        {"name": "a.jpg", "created": "2023-01-01T10:00:00Z", "content": "none"},
        {"name": "b.jpg", "created": "2023-01-02T10:00:00Z", "content": "none"},
        {"name": "c.jpg", "created": "2023-01-03T10:00:00Z", "content": "none"}]})")};
    const auto id = [&](const char* n) { return rig.fixture.id(QString::fromLatin1(n)); };
    // None of the assets has a modification date, so `mod` 0 matches all three. The GONE record
    // belongs to no asset: a cancelled scan cannot tell it from one it did not reach and must keep
    // it, while a complete scan may drop it.
    const PCacheMap records{{id("a.jpg"), record(0)}, {id("b.jpg"), record(0)}, {id("c.jpg"), record(0)},
                            {QStringLiteral("GONE/L0/001"), record(0)}};
    ASSERT_TRUE(cachefile::save(rig.cacheFile, records));
    PhotosStore& s = *rig.store;

    // The user cancels as the scan starts: the scan's own clearing of the flag is answered at once.
    s.setCancelled(true);
    bool once = false;
    QObject::connect(&s, &PhotosStore::cancelledChanged, &s, [&] {
        // The handler answers one clearing per arming. Setting the flag emits the signal again,
        // but then the first condition is false and `once` is not touched. The connection lasts
        // for the whole test, so `once = false` arms another cancel and `once = true` lets a scan
        // run to its end.
        if (!s.cancelled() && !std::exchange(once, true))
            s.setCancelled(true);
    });
    ASSERT_TRUE(rig.scan());
    EXPECT_EQ(rig.ids(), QStringList{id("a.jpg")});
    EXPECT_EQ(s.cache().keys(), QStringList{id("a.jpg")});
    EXPECT_EQ(s.analyzedCount(), 1);
    EXPECT_TRUE(s.scanned());
    EXPECT_TRUE(s.cancelled()) << "stays set after the scan";

    // Stands for work done after the cancelled scan: the record of a.jpg changes from 0.25 to 0.75
    // while the file still has the old one.
    PCache analysed = record(0);
    analysed.sharp = 0.75;
    PhotosStore::Cache cache = s.cache();
    cache.insert(id("a.jpg"), analysed);
    s.setCache(cache);
    s.saveCache();
    // saveCache may return before the file is written, so the test waits before loading it.
    s.waitForCacheWrites();
    PCacheMap saved = cachefile::load(rig.cacheFile);
    // The cache in memory holds one record, and the three that were held back are added on saving.
    // For a.jpg the one in memory must win over the older one from the file.
    EXPECT_EQ(saved.size(), 4);
    EXPECT_EQ(saved.value(id("a.jpg")).sharp, 0.75) << "the engine's record wins";

    // A second cancelled scan keeps them too; a complete one keeps only the library's.
    once = false;
    s.setCancelled(true);
    ASSERT_TRUE(rig.scan());
    s.saveCache();
    s.waitForCacheWrites();
    EXPECT_EQ(cachefile::load(rig.cacheFile).size(), 4);

    // The scan clears the flag and nobody sets it again, so it reaches all three assets. The
    // held-back records of b and c then move into the cache and that of GONE is left out of the
    // next save, which brings the file from four records to three.
    once = true;
    ASSERT_TRUE(rig.scan());
    EXPECT_EQ(s.items().size(), 3);
    EXPECT_EQ(s.analyzedCount(), 3);
    s.saveCache();
    s.waitForCacheWrites();
    saved = cachefile::load(rig.cacheFile);
    EXPECT_EQ(saved.size(), 3);
    EXPECT_FALSE(saved.contains(QStringLiteral("GONE/L0/001")));
    EXPECT_EQ(saved.value(id("a.jpg")).sharp, 0.75);
}

// A save asked for just before a scan lands before the scan reads the file.
TEST(PhotosScan, ScanReadsTheFileAfterEarlierSaves)
{
    Rig rig{QByteArray(R"({"assets": [{"name": "a.jpg", "content": "none"}]})")};
    PhotosStore& s = *rig.store;
    const QString a = rig.fixture.id(QStringLiteral("a.jpg"));
    s.setCache({{a, record(0)}});
    // There is deliberately no waitForCacheWrites here. The scan replaces the cache with what it
    // reads from the file, so if it read before this save had landed, the record would be lost.
    s.saveCache();
    ASSERT_TRUE(rig.scan());
    EXPECT_EQ(s.cache().keys(), QStringList{a});
}

// After a restart the scan alone brings back what the stored records say: the similar shots from
// their prints and the quality lists from their measures, with no job run.
TEST(PhotosScan, RestartShowsTheStoredGroupsAndLists)
{
    Rig rig{QByteArray(R"({"assets": [
        {"name": "a.jpg", "created": "2023-05-01T10:00:00Z", "modified": "2023-05-01T10:00:00Z", "content": "none"},
        {"name": "b.jpg", "created": "2023-05-01T10:00:05Z", "modified": "2023-05-01T10:00:05Z", "content": "none"},
        {"name": "c.jpg", "created": "2023-05-01T12:00:00Z", "modified": "2023-05-01T12:00:00Z", "content": "none"},
        {"name": "d.jpg", "created": "2023-05-02T09:00:00Z", "modified": "2023-05-02T09:00:00Z", "content": "none"}]})")};
    const auto id = [&](const char* n) { return rig.fixture.id(QString::fromLatin1(n)); };
    // Gives a print of 16 equal floats, so one number sets how far two shots are apart: a and b
    // share 0.1 and are identical, while c at 9 and d at -9 are far from them and from each other.
    // `mod` must be the asset's modification time or the scan would discard the record.
    const auto measured = [](const char* modified, float printValue, double sharp) {
        PCache c = record(seconds(modified));
        c.print = pcache::pack(QVector<float>(16, printValue));
        c.sharp = sharp;
        c.quality = true;
        return c;
    };
    ASSERT_TRUE(cachefile::save(rig.cacheFile, {{id("a.jpg"), measured("2023-05-01T10:00:00Z", 0.1f, 80)},
                                                {id("b.jpg"), measured("2023-05-01T10:00:05Z", 0.1f, 60)},
                                                {id("c.jpg"), measured("2023-05-01T12:00:00Z", 9.0f, 70)},
                                                {id("d.jpg"), measured("2023-05-02T09:00:00Z", -9.0f, 10)}}));
    ASSERT_TRUE(rig.scan());
    const PhotosStore& s = *rig.store;
    EXPECT_EQ(s.analyzedCount(), 4);
    // Only a and b, taken five seconds apart with equal prints, form a group. The best shot is a
    // because its `sharp` of 80 beats 60. For the blurry list, d with 10 is below the limit, while
    // 60, 70 and 80 are not.
    ASSERT_EQ(s.similarGroups().size(), 1);
    QStringList members = s.similarGroups().first().items;
    members.sort();
    QStringList expected{id("a.jpg"), id("b.jpg")};
    expected.sort();
    EXPECT_EQ(members, expected);
    EXPECT_EQ(s.similarGroups().first().best, id("a.jpg")) << "the sharper one";
    EXPECT_EQ(s.blurry(), QStringList{id("d.jpg")});
    // Equal prints make two shots similar, not exact copies.
    EXPECT_TRUE(s.exactGroups().isEmpty());
}

// An asset deleted after the scan read the library neither comes back into the items nor keeps
// its record.
TEST(PhotosScan, ADeletionWhileTheScanRunsStaysDone)
{
    // Declared before the Rig because the hook in the store's options refers to it, so it also
    // outlives the Rig. It is left empty for the first scan, which then runs undisturbed.
    std::function<void()> onRead;
    Rig rig{QByteArray(R"({"assets": [{"name": "a.jpg", "created": "2020-05-01T10:00:00"},
                                      {"name": "b.jpg", "created": "2020-05-02T10:00:00"}]})"),
            3, [&](PhotosStore::Options& o) {
                o.scanRead = [&] {
                    if (onRead)
                        onRead();
                };
            }};
    PhotosStore& s = *rig.store;
    ASSERT_TRUE(rig.scan());
    const QString kept = rig.fixture.id(QStringLiteral("a.jpg"));
    const QString gone = rig.fixture.id(QStringLiteral("b.jpg"));
    ASSERT_EQ(rig.ids(), (QStringList{kept, gone}));
    // The stored `mod` equals the item's, so a scan would normally take this record over. Its
    // absence at the end is therefore due to the deletion and not to a mismatch.
    ASSERT_TRUE(cachefile::save(rig.cacheFile, {{gone, record(s.items().at(1).modified)}}));

    rig.env.prompts.askAnswers = {0};
    QSemaphore deleted;
    // Signals when the id has left the index, which is how the hook learns that the deletion has
    // reached the store.
    QObject::connect(&s, &PhotosStore::byIDChanged, [&] {
        if (!s.byID().contains(gone))
            deleted.release();
    });
    // Runs inside the scan once the library has been read, so the scan's result still lists b.jpg.
    // The deletion is posted to the store's thread and the scan is held here until it is done, for
    // up to 20 seconds. This works only while the hook runs on another thread, as the wait would
    // otherwise block the very work it waits for.
    onRead = [&] {
        work::post(&s, [&] {
            // The plan has to be made first, because applyDelete is handed the one that the store
            // then holds.
            s.makeDeletePlan({gone}, QStringLiteral("Sil"));
            s.applyDelete(*s.deletePlan());
        });
        EXPECT_TRUE(deleted.tryAcquire(1, 20000));
    };
    ASSERT_TRUE(rig.scan());
    // The scan publishes after the deletion, from a reading taken before it, so it has to leave
    // out b.jpg and its record itself. The remaining item keeps position 0 in the index.
    EXPECT_EQ(rig.ids(), QStringList{kept});
    EXPECT_EQ(s.byID().value(kept, -1), 0);
    EXPECT_FALSE(s.cache().contains(gone));
}
