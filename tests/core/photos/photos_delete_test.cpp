/*
 * Checks deletion in the photo store, from a list of identifiers to the library's recently deleted
 * assets. makeDeletePlan() turns identifiers into a pending plan; applyDelete() clears that plan,
 * writes nothing in test mode, otherwise asks the user, and takes the assets out of the store's
 * lists once the library has deleted them. The Rig prepares a store with lists built or set by
 * hand, and its apply() turns the asynchronous result into a message the tests can compare.
 * Refusal, a closed dialog and missing consent have to leave items, marks, records and groups as
 * they were.
 */
#include "core/photos/photosstore.h"

#include "core/library/library.h"
#include "core/library/section.h"
#include "platform/photolib/consent.h"
#include "platform/photolib/photolibrary.h"
#include "support/libstate_fixtures.h"
#include "support/photolib_fixtures.h"
#include "support/waits.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using photolib::AccessLevel;
using photolib::Consent;

namespace {

// One date for the three assets; with equal pixels and file size this makes them identical copies.
const QDateTime kWhen(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::utc());

// Three assets in a gated library the user opened to Fova, and the engine over it holding them as
// three identical photos: a and b marked, a and c dark, a in every hand-set group.
struct Rig {
    // Members are destroyed in reverse order, so the environment outlives the library fixture and
    // the objects built on it.
    fovatest::libstate::Env env;
    fovatest::FixtureLibrary fixture{QByteArray(R"({"assets": [
        {"name": "a.jpg", "content": "none"},
        {"name": "b.jpg", "content": "none"},
        {"name": "c.jpg", "content": "none"}]})")};
    std::unique_ptr<photolib::PhotoLibrary> photos;
    std::unique_ptr<PhotosStore> store;
    QString a, b, c;

    Rig()
    {
        // EXPECT, because gtest's fatal checks cannot be used in a constructor.
        EXPECT_TRUE(fixture.ok()) << fixture.error().toStdString();
        photolib::PhotoLibrary::Config config = fixture.config();
        config.consentFile = Consent::defaultRecordFile();
        // Questions to the user go to the environment's prompts, which record them and answer from
        // askAnswers.
        config.prompts = &env.prompts;
        photos = std::make_unique<photolib::PhotoLibrary>(config);
        env.make();
        // The library is opened before the store is built and assets are looked up.
        decide(3);
        store = std::make_unique<PhotosStore>(env.store, env.lib(), *photos, PhotosStore::Options{});
        a = fixture.id(QStringLiteral("a.jpg"));
        b = fixture.id(QStringLiteral("b.jpg"));
        c = fixture.id(QStringLiteral("c.jpg"));

        QList<PItem> items;
        QHash<QString, qint64> byID;
        PhotosStore::Cache cache;
        for (const QString& id : {a, b, c}) {
            PItem p;
            p.id = id;
            p.date = kWhen;
            p.width = 4000;
            p.height = 3000;
            p.fileSize = 1000;
            // The position is the size before the append: a gets 0, b 1, c 2. byID and items have
            // to agree.
            byID.insert(id, items.size());
            items << p;
        }
        // Low brightness with quality set makes buildQuality() list an asset as dark. b gets no
        // record at all and so stays out of that list.
        PCache darkRecord;
        darkRecord.quality = true;
        darkRecord.bright = 0.05;
        darkRecord.tail = 0.1;
        cache.insert(a, darkRecord);
        cache.insert(c, darkRecord);
        PhotosStore& s = *store;
        s.setItems(items);
        s.setByID(byID);
        s.setCache(cache);
        s.setMarked({a, b});
        // Both builds work on the items and records set above, so they come after the setters.
        s.buildExact();
        s.buildQuality();
        PGroup g;
        g.items = {a, b};
        g.best = a;
        s.setSimilarGroups({g});
        s.setVideoGroups({g});
        s.setFaceGroups({g});
        // buildSimilar() and buildVideos() raise these flags themselves; the groups were set by
        // hand here, so the flags are too.
        s.setDidSimilar(true);
        s.setDidVideos(true);
    }
    ~Rig() { store.reset(); }

    // Writes the user's decision into the record file through a Consent of its own, so it can
    // change between planning and applying. The tests use 3 for access granted and 2 for access
    // withdrawn.
    void decide(int value) const
    {
        EXPECT_FALSE(Consent(Consent::defaultRecordFile()).decide(fixture.folder(), {AccessLevel::readWrite}, value));
    }
    // Applies the plan and waits for the engine's message.
    QString apply(const DeletePlan& plan)
    {
        Library& lib = env.lib();
        // Cleared first, or a message from an earlier call would end the wait below at once.
        lib.setMessage(std::nullopt);
        // As the sheet does: the pending plan itself when it is this one.
        if (store->deletePlan() && store->deletePlan()->id == plan.id)
            store->applyDelete(*store->deletePlan());
        else
            store->applyDelete(plan);
        EXPECT_TRUE(fovatest::spinUntil([&] { return lib.message().has_value(); }, 20000));
        return lib.message().value_or(QString());
    }
    DeletePlan planOf(const QStringList& ids)
    {
        // Unknown identifiers alone make no plan; without a pending plan the caller gets an empty
        // one.
        store->makeDeletePlan(ids, QStringLiteral("Sil"));
        return store->deletePlan().value_or(DeletePlan());
    }
    // Counts those of the three assets the library still lists; trashed ones drop out.
    qsizetype liveAssets() const { return photos->fetchAssets(QStringList{a, b, c}).count(); }
};

bool holds(const QList<PGroup>& groups, const QString& id)
{
    for (const PGroup& g : groups)
        if (g.items.contains(id))
            return true;
    return false;
}

}  // namespace

TEST(PhotosDelete, IdsOfOtherSectionsAreEmpty)
{
    Rig rig;
    PhotosStore& s = *rig.store;
    ASSERT_EQ(s.dark(), (QStringList{rig.a, rig.c}));
    // Identical groups do exist, so the empty answer for their section below is not owed to
    // missing data.
    ASSERT_FALSE(s.exactGroups().isEmpty());
    EXPECT_EQ(s.ids(Section::pDark), (QStringList{rig.a, rig.c}));
    for (Section other : {Section::pExact, Section::exact, Section::dark, Section::overview})
        EXPECT_TRUE(s.ids(other).isEmpty()) << section::rawValue(other).toStdString();
}

TEST(PhotosDelete, PlanKeepsKnownAssetsInOrder)
{
    Rig rig;
    PhotosStore& s = *rig.store;
    QSignalSpy told(&s, &PhotosStore::deletePlanChanged);
    s.makeDeletePlan({QStringLiteral("yok"), QStringLiteral("hiç")}, QStringLiteral("x"));
    EXPECT_FALSE(s.deletePlan());
    EXPECT_EQ(told.count(), 0);
    EXPECT_FALSE(rig.env.lib().message());

    s.makeDeletePlan({rig.c, QStringLiteral("yok"), rig.a}, QStringLiteral("Seçilenler"));
    ASSERT_TRUE(s.deletePlan());
    // The unknown identifier is dropped and the caller's order kept, c before a, not the order of
    // the items. Two files of 1000 bytes give the 2000.
    EXPECT_EQ(s.deletePlan()->items, (QStringList{rig.c, rig.a}));
    EXPECT_EQ(s.deletePlan()->bytes, 2000);
    EXPECT_EQ(s.deletePlan()->title, QStringLiteral("Seçilenler"));

    // A later call naming nothing known leaves the pending plan as it is.
    const DeletePlan pending = *s.deletePlan();
    s.makeDeletePlan({QStringLiteral("yok")}, QStringLiteral("y"));
    ASSERT_TRUE(s.deletePlan());
    EXPECT_EQ(s.deletePlan()->id, pending.id);
}

TEST(PhotosDelete, TestModeWritesNothing)
{
    Rig rig;
    PhotosStore& s = *rig.store;
    // Read at the moment of the call, as other tools may write it as text.
    rig.env.store.setText(QStringLiteral("testModu"), QStringLiteral("yes"));
    const QList<PItem> items = s.items();
    const QSet<QString> marked = s.marked();
    const PhotosStore::Cache cache = s.cache();
    const DeletePlan plan = rig.planOf({rig.a});
    EXPECT_EQ(rig.apply(plan), QStringLiteral("Deneme modunda Fotoğraflar arşivine yazılmaz."));
    EXPECT_FALSE(s.deletePlan());
    EXPECT_EQ(s.items(), items);
    EXPECT_EQ(s.marked(), marked);
    EXPECT_EQ(s.cache().size(), cache.size());
    // Test mode is settled before the user is asked: no question was put.
    EXPECT_TRUE(rig.env.prompts.questions.isEmpty());
    EXPECT_EQ(rig.liveAssets(), 3);
    EXPECT_EQ(rig.photos->fetchRecentlyDeleted().count(), 0);
}

TEST(PhotosDelete, AcceptedDeletionLeavesEveryBuiltListButPersons)
{
    Rig rig;
    PhotosStore& s = *rig.store;
    const DeletePlan plan = rig.planOf({rig.a});
    // Answer 0 accepts; the failure table below uses 1 for a refusal and -1 for a closed dialog.
    rig.env.prompts.askAnswers = {0};
    QSignalSpy byIDTold(&s, &PhotosStore::byIDChanged);
    EXPECT_EQ(rig.apply(plan),
              QStringLiteral("1 öğe Fotoğraflar arşivinde “Son Silinenler”e taşındı; 30 gün içinde Fova Ayarları "
                             "› Fotoğraflar Arşivi'nden geri alabilirsin."));
    EXPECT_FALSE(s.deletePlan());
    ASSERT_EQ(rig.env.prompts.questions.size(), 1);

    QStringList ids;
    for (const PItem& p : s.items())
        ids << p.id;
    EXPECT_EQ(ids, (QStringList{rig.b, rig.c}));
    // With a gone, b moves from 1 to 0 and c from 2 to 1. The map is replaced once, so listeners
    // hear of one change.
    EXPECT_EQ(s.byID(), (QHash<QString, qint64>{{rig.b, 0}, {rig.c, 1}}));
    EXPECT_EQ(byIDTold.count(), 1);
    EXPECT_EQ(s.marked(), QSet<QString>{rig.b});
    EXPECT_FALSE(s.cache().contains(rig.a));
    EXPECT_TRUE(s.cache().contains(rig.c));
    EXPECT_EQ(s.dark(), QStringList{rig.c});
    // The identical group shrinks from three to b and c and stays, as two copies are still a
    // group.
    ASSERT_EQ(s.exactGroups().size(), 1);
    EXPECT_FALSE(holds(s.exactGroups(), rig.a));
    EXPECT_FALSE(holds(s.similarGroups(), rig.a));
    EXPECT_FALSE(holds(s.videoGroups(), rig.a));
    // Person groups are left alone and still name the deleted asset.
    EXPECT_TRUE(holds(s.faceGroups(), rig.a));

    EXPECT_EQ(rig.liveAssets(), 2);
    const auto trashed = rig.photos->fetchRecentlyDeleted();
    EXPECT_EQ(trashed.localIdentifiers(), QStringList{rig.a});
}

// Deleting an asset whose position does not move keeps byID as it is and untold.
TEST(PhotosDelete, ByIDReplacedOnlyWhenItDiffers)
{
    Rig rig;
    PhotosStore& s = *rig.store;
    // Planned while byID still knows c; the map is cut down to a and b afterwards.
    const DeletePlan plan = rig.planOf({rig.c});
    rig.env.prompts.askAnswers = {0};
    // c never stood in byID: its removal changes no position.
    QHash<QString, qint64> partial{{rig.a, 0}, {rig.b, 1}};
    s.setByID(partial);
    QSignalSpy byIDTold(&s, &PhotosStore::byIDChanged);
    rig.apply(plan);
    EXPECT_EQ(s.items().size(), 2);
    // The map rebuilt from the remaining items is again a at 0 and b at 1, equal to the one set,
    // so no signal is sent although an item was removed.
    EXPECT_EQ(s.byID(), partial);
    EXPECT_EQ(byIDTold.count(), 0);
}

TEST(PhotosDelete, FailuresChangeNothing)
{
    const struct {
        const char* name;
        int answer;
        int consent;
        const char* message;
    } table[] = {
        {"refused", 1, 3, "Silme iptal edildi."},
        {"dialog closed", -1, 3, "Silme iptal edildi."},
        {"consent withdrawn", 0, 2, "Silinmedi: Fotoğraflar arşivine erişim izni yok."},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        // A fresh rig per row, so one row's consent and answers cannot reach the next.
        Rig rig;
        PhotosStore& s = *rig.store;
        const QList<PItem> items = s.items();
        const DeletePlan plan = rig.planOf({rig.a, rig.b});
        rig.env.prompts.askAnswers = {row.answer};
        // Consent changes after planning and before applying. In the last row the prompt would
        // accept, yet the deletion fails for want of access.
        rig.decide(row.consent);
        EXPECT_EQ(rig.apply(plan), QString::fromUtf8(row.message));
        EXPECT_FALSE(s.deletePlan());
        EXPECT_EQ(s.items(), items);
        EXPECT_EQ(s.marked(), (QSet<QString>{rig.a, rig.b}));
        EXPECT_TRUE(s.cache().contains(rig.a));
        EXPECT_TRUE(holds(s.exactGroups(), rig.a));
        // Access is given back first, because the count reads the library.
        rig.decide(3);
        EXPECT_EQ(rig.liveAssets(), 3);
    }
}
