/*
 * Checks the state of the Photos engine: settings read at creation and written on assignment,
 * change signals, values derived from items and groups, the answer to an access request, and the
 * registration that follows auto mode. The fixture joins a settings store, a one-asset library and
 * a consent record, and the engine can be rebuilt over them to see what persisted. Access answers
 * arrive through the event loop, so tests store a decision first, then request and wait. The test
 * hook's counter marks the point where an answer has been handled.
 */
#include "core/photos/photosstore.h"

#include "core/library/testhook.h"
#include "platform/photolib/consent.h"
#include "platform/photolib/photolibrary.h"
#include "support/fileops_fixtures.h"
#include "support/libstate_fixtures.h"
#include "support/photolib_fixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using photolib::AccessLevel;
using photolib::AuthorizationStatus;
using photolib::Consent;

namespace {

// A folder engine and settings over a temporary home, a one-asset library gated by the consent
// record, and the Photos engine over them; the test-mode snapshot counted.
struct Fixture {
    // Declared first and so destroyed last: the library's prompts and the engine's store both
    // point into it.
    fovatest::libstate::Env env;
    fovatest::FixtureLibrary fixture{QByteArray(R"({"assets": [{"name": "a.jpg", "content": "none"}]})")};
    std::unique_ptr<photolib::PhotoLibrary> photos;
    std::unique_ptr<PhotosStore> store;
    int dumps = 0;

    // The library reads its consent from the same default record file that decide() writes, which
    // is how a test scripts the answer without a dialog. No engine is made here, so a test can
    // still change the stored settings before make().
    Fixture()
    {
        photolib::PhotoLibrary::Config c = fixture.config();
        c.consentFile = Consent::defaultRecordFile();
        c.prompts = &env.prompts;
        photos = std::make_unique<photolib::PhotoLibrary>(c);
        env.make();
        TestHook::install([this] { ++dumps; });
    }
    // The hook captures this, so it is taken out before anything it could touch goes away. The
    // engine goes next, while the library and the settings it refers to still exist.
    ~Fixture()
    {
        TestHook::install({});
        store.reset();
    }

    // Must run before request(), which acts on the recorded decision. A failed assertion here
    // returns from this helper only; the calling test goes on.
    void decide(int value) const { ASSERT_FALSE(Consent(Consent::defaultRecordFile()).decide(fixture.folder(), {AccessLevel::readWrite}, value)); }
    PhotosStore& make()
    {
        // The old engine goes before the new one is built, so two never follow the same library at
        // once. References from an earlier make() dangle after this.
        store.reset();
        store = std::make_unique<PhotosStore>(env.store, env.lib(), *photos, PhotosStore::Options{});
        return *store;
    }
    // Asks for access and waits for the answer's handling on this thread.
    bool request()
    {
        // Compared with the count from before the call, so a second request in the same test does
        // not pass on the first one's snapshot. It relies on a snapshot being taken for a refusal
        // as well as for a grant.
        const int before = dumps;
        store->requestAccess();
        return QTest::qWaitFor([&] { return dumps > before; }, 5000);
    }
};

PItem itemOf(const QString& id, qint64 size, bool isVideo = false)
{
    PItem p;
    p.id = id;
    p.fileSize = size;
    p.isVideo = isVideo;
    return p;
}

void publish(PhotosStore& s, const QList<PItem>& items)
{
    // Maps each id to its position in the list. With a repeated id the later position would win.
    QHash<QString, qint64> byID;
    for (qsizetype i = 0; i < items.size(); ++i)
        byID.insert(items.at(i).id, i);
    s.setItems(items);
    s.setByID(byID);
}

}  // namespace

TEST(PhotosState, EmptySettingsGiveTheDefaults)
{
    Fixture f;
    PhotosStore& s = f.make();
    EXPECT_EQ(s.status(), AuthorizationStatus::notDetermined);
    EXPECT_TRUE(s.ruleDate());
    EXPECT_TRUE(s.ruleSource());
    EXPECT_TRUE(s.rulePlace());
    EXPECT_TRUE(s.ruleTypes());
    EXPECT_FALSE(s.rulePeople());
    EXPECT_TRUE(s.rules().isEmpty());
    EXPECT_FALSE(s.autoMode());
    EXPECT_FALSE(s.autoOnBattery());
    EXPECT_FALSE(s.registered());
    EXPECT_FALSE(s.watch());
    EXPECT_FALSE(s.scanned());
    EXPECT_FALSE(s.busy());
    EXPECT_FALSE(s.lastAuto());
    // Creating the engine takes no snapshot, so the counts in the other tests start from zero.
    EXPECT_EQ(f.dumps, 0);
}

TEST(PhotosState, StoredSettingsAtCreation)
{
    const QList<AlbumRule> rules{AlbumRule{}};
    // Bytes are stored in JSON as an object with a single $data key that holds their base64 text.
    const QJsonValue ruleBytes = QJsonObject{{QStringLiteral("$data"), QString::fromLatin1(albumrule::encode(rules).toBase64())}};
    // Valid JSON in a valid wrapper, but the empty object in the list is no rule, so the decoding
    // itself has to fail.
    const QJsonValue badBytes = QJsonObject{{QStringLiteral("$data"), QString::fromLatin1(QByteArray("[{}]").toBase64())}};
    struct Case {
        const char* name;
        const char* key;
        QJsonValue stored;
        std::function<bool(const PhotosStore&)> check;
    };
    // The two kinds of switch are read differently. The rule switches accept a real boolean only:
    // the text "true" leaves people at its default false, and the number 0 leaves date at its
    // default true. Auto mode also takes text and numbers, so YES, " +01" and 2 turn it on while
    // no and 0 turn it off.
    const std::vector<Case> cases{
        {"people true", "fKuralKisi", true, [](const PhotosStore& s) { return s.rulePeople(); }},
        {"people as text", "fKuralKisi", QStringLiteral("true"), [](const PhotosStore& s) { return !s.rulePeople(); }},
        {"date false", "fKuralTarih", false, [](const PhotosStore& s) { return !s.ruleDate(); }},
        {"date as number", "fKuralTarih", 0, [](const PhotosStore& s) { return s.ruleDate(); }},
        {"source false", "fKuralKaynak", false, [](const PhotosStore& s) { return !s.ruleSource(); }},
        {"place false", "fKuralYer", false, [](const PhotosStore& s) { return !s.rulePlace(); }},
        {"types false", "fKuralTur", false, [](const PhotosStore& s) { return !s.ruleTypes(); }},
        {"auto YES", "fOtomatik", QStringLiteral("YES"), [](const PhotosStore& s) { return s.autoMode(); }},
        {"auto +01", "fOtomatik", QStringLiteral(" +01"), [](const PhotosStore& s) { return s.autoMode(); }},
        {"auto 2", "fOtomatik", 2, [](const PhotosStore& s) { return s.autoMode(); }},
        {"auto no", "fOtomatik", QStringLiteral("no"), [](const PhotosStore& s) { return !s.autoMode(); }},
        {"auto 0", "fOtomatik", 0, [](const PhotosStore& s) { return !s.autoMode(); }},
        {"battery true", "fOtomatikPil", QStringLiteral("true"), [](const PhotosStore& s) { return s.autoOnBattery(); }},
        {"rules as data", "fKurallar", ruleBytes, [&](const PhotosStore& s) { return s.rules() == rules; }},
        {"rules as text", "fKurallar", QString::fromUtf8(albumrule::encode(rules)), [](const PhotosStore& s) { return s.rules().isEmpty(); }},
        {"rules undecodable", "fKurallar", badBytes, [](const PhotosStore& s) { return s.rules().isEmpty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // Stored before make(), since the engine takes its settings when it is created.
        f.env.store.setRaw(QString::fromLatin1(c.key), c.stored);
        EXPECT_TRUE(c.check(f.make()));
        // Reading never rewrites what is stored.
        EXPECT_EQ(f.env.store.raw(QString::fromLatin1(c.key)), c.stored);
    }
}

TEST(PhotosState, SettingsWrittenOnEveryAssignmentToldOnlyOnAChange)
{
    Fixture f;
    PhotosStore& s = f.make();
    struct Case {
        const char* key;
        void (PhotosStore::*changed)();
        std::function<void(PhotosStore&, bool)> set;
        // The default of the setting, so that the first assignment is an equal one and the second
        // a real change.
        bool initial;
    };
    const std::vector<Case> cases{
        {"fKuralTarih", &PhotosStore::ruleDateChanged, &PhotosStore::setRuleDate, true},
        {"fKuralKaynak", &PhotosStore::ruleSourceChanged, &PhotosStore::setRuleSource, true},
        {"fKuralYer", &PhotosStore::rulePlaceChanged, &PhotosStore::setRulePlace, true},
        {"fKuralKisi", &PhotosStore::rulePeopleChanged, &PhotosStore::setRulePeople, false},
        {"fKuralTur", &PhotosStore::ruleTypesChanged, &PhotosStore::setRuleTypes, true},
        {"fOtomatik", &PhotosStore::autoModeChanged, &PhotosStore::setAutoMode, false},
        {"fOtomatikPil", &PhotosStore::autoOnBatteryChanged, &PhotosStore::setAutoOnBattery, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QString::fromLatin1(c.key);
        QSignalSpy spy(&s, c.changed);
        // The key is still absent from the store at this point, so reading the value back proves
        // that an equal assignment was written.
        c.set(s, c.initial);
        EXPECT_EQ(f.env.store.boolValue(key), c.initial) << "an equal value is written too";
        EXPECT_EQ(spy.count(), 0);
        c.set(s, !c.initial);
        EXPECT_EQ(f.env.store.boolValue(key), !c.initial);
        EXPECT_EQ(spy.count(), 1);
    }

    QSignalSpy rulesSpy(&s, &PhotosStore::rulesChanged);
    // Equal to the current empty list: it is stored as "[]" but not signalled.
    s.setRules({});
    EXPECT_EQ(f.env.store.data(QStringLiteral("fKurallar")), QByteArray("[]"));
    EXPECT_EQ(rulesSpy.count(), 0);
    AlbumRule r;
    r.album = QStringLiteral("Deniz");
    s.setRules({r});
    EXPECT_EQ(rulesSpy.count(), 1);
    // A second store read back from what was saved, so the rule has to survive the full way
    // through encoding and storage.
    const auto reopened = f.env.reopenedStore();
    PhotosStore again(*reopened, f.env.lib(), *f.photos, {});
    EXPECT_EQ(again.rules(), QList<AlbumRule>{r});
}

TEST(PhotosState, NotifyingRulesOfTheFields)
{
    Fixture f;
    PhotosStore& s = f.make();
    QSignalSpy progress(&s, &PhotosStore::progressChanged);
    // Progress starts at 0, so this assignment changes nothing and stays silent.
    s.setProgress(0);
    EXPECT_EQ(progress.count(), 0);
    s.setProgress(std::numeric_limits<double>::quiet_NaN());
    s.setProgress(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(progress.count(), 2) << "a NaN never equals";

    QSignalSpy cache(&s, &PhotosStore::cacheChanged);
    QSignalSpy deletePlan(&s, &PhotosStore::deletePlanChanged);
    QSignalSpy albumPlan(&s, &PhotosStore::albumPlanChanged);
    QSignalSpy marked(&s, &PhotosStore::markedChanged);
    // The same values are assigned twice. The cache and both plans signal each time, even from
    // none to none, which gives 2. The marked set is compared first: only the step from empty to x
    // signals, which gives 1.
    for (int i = 0; i < 2; ++i) {
        s.setCache({});
        s.setDeletePlan(std::nullopt);
        s.setAlbumPlan(std::nullopt);
        s.setMarked({QStringLiteral("x")});
    }
    EXPECT_EQ(cache.count(), 2);
    EXPECT_EQ(deletePlan.count(), 2);
    EXPECT_EQ(albumPlan.count(), 2);
    EXPECT_EQ(marked.count(), 1);

    // Every field is a property with its notifier.
    const QMetaObject& mo = PhotosStore::staticMetaObject;
    // Subtracting the offset leaves out the properties inherited from QObject. The number has to
    // be raised or lowered together with the engine's properties.
    EXPECT_EQ(mo.propertyCount() - mo.propertyOffset(), 36);
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
        SCOPED_TRACE(mo.property(i).name());
        EXPECT_TRUE(mo.property(i).hasNotifySignal());
        // Each notifier is named after its property plus Changed, as in progress and
        // progressChanged.
        EXPECT_EQ(QByteArray(mo.property(i).notifySignal().name()), QByteArray(mo.property(i).name()) + "Changed");
    }
}

TEST(PhotosState, DerivedValues)
{
    Fixture f;
    PhotosStore& s = f.make();
    publish(s, {itemOf(QStringLiteral("a"), 10), itemOf(QStringLiteral("b"), 20), itemOf(QStringLiteral("c"), 30, true),
                itemOf(QStringLiteral("d"), 1000)});
    // Four items, of which one is a video: 4 - 1 = 3 photos.
    EXPECT_EQ(s.photoCount(), 3);
    EXPECT_EQ(s.videoCount(), 1);
    EXPECT_EQ(s.item(QStringLiteral("c"))->fileSize, 30);
    EXPECT_FALSE(s.item(QStringLiteral("zz")));

    PGroup g;
    // The last id matches no published item; it must add nothing to the waste and cause no
    // failure.
    g.items = {QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("gone")};
    g.best = QStringLiteral("b");
    s.setExactGroups({g});
    // Everything but the best copy counts: a and c give 10 + 30 = 40, while b is kept.
    EXPECT_EQ(s.exactWaste(), 40);
    g.best.reset();
    s.setExactGroups({g});
    // With no best chosen nothing is kept back, so 10 + 20 + 30 = 60.
    EXPECT_EQ(s.exactWaste(), 60);
    EXPECT_EQ(PhotosStore(f.env.store, f.env.lib(), *f.photos, {}).exactWaste(), 0);
}

TEST(PhotosState, AccessAnswerStoredThenScanAndSnapshot)
{
    struct Case {
        const char* name;
        int decision;  // stored in the consent record; 4 written as such
        AuthorizationStatus status;
        bool scans;
    };
    const std::vector<Case> cases{
        {"granted", 3, AuthorizationStatus::authorized, true},
        {"limited", 4, AuthorizationStatus::limited, true},
        {"denied", 2, AuthorizationStatus::denied, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        PhotosStore& s = f.make();
        if (c.decision == 4) {
            // This record is written by hand with the folder and the library's own id beside the
            // two decisions, so that the library takes it as its own.
            const Consent consent(Consent::defaultRecordFile());
            const QJsonObject record{{QStringLiteral("arsiv"), f.fixture.folder()},
                                     {QStringLiteral("arsivKimligi"), consent.libraryIdOf(f.fixture.folder())},
                                     {QStringLiteral("okumaYazma"), 4},
                                     {QStringLiteral("ekleme"), 4}};
            ASSERT_TRUE(fovatest::putFile(Consent::defaultRecordFile(), QJsonDocument(record).toJson()));
        } else {
            f.decide(c.decision);
        }
        // What an earlier scan found stays whatever the answer.
        publish(s, {itemOf(QStringLiteral("a"), 10)});
        PGroup g;
        g.items = {QStringLiteral("a")};
        s.setExactGroups({g});
        s.setBlurry({QStringLiteral("a")});
        s.setCache({{QStringLiteral("a"), PCache{}}});
        // The spies start after the setup, so they count only what the answer causes.
        QSignalSpy scans(&s, &PhotosStore::scanRequested);
        QSignalSpy status(&s, &PhotosStore::statusChanged);
        ASSERT_TRUE(f.request());
        EXPECT_EQ(s.status(), c.status);
        // One step from notDetermined to the answer, with no status in between.
        EXPECT_EQ(status.count(), 1);
        // Limited access is enough for a scan; only a refusal asks for none.
        EXPECT_EQ(scans.count(), c.scans ? 1 : 0);
        // A refusal gets its snapshot too, which request() depends on to end its wait.
        EXPECT_EQ(f.dumps, 1);
        EXPECT_EQ(s.items().size(), 1);
        EXPECT_EQ(s.exactGroups().size(), 1);
        EXPECT_EQ(s.blurry().size(), 1);
        EXPECT_EQ(s.cache().size(), 1);
    }
}

TEST(PhotosState, AccessAnswerAfterTheEngineIsGoneIsDropped)
{
    Fixture f;
    f.decide(3);
    // Access is granted in advance, so a late handler would have something to do: the missing
    // snapshot comes from the engine being gone, not from a refusal.
    f.make().requestAccess();
    f.store.reset();  // the answer is still queued
    // Delivers the queued answer; it must neither reach the destroyed engine nor take a snapshot.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.dumps, 0);
}

TEST(PhotosState, ObserverFollowsAutoModeAndAccess)
{
    Fixture f;
    // Set before make(), so auto mode is already on and access is the one condition left to meet.
    f.env.store.setText(QStringLiteral("fOtomatik"), QStringLiteral("YES"));
    PhotosStore& s = f.make();
    ASSERT_TRUE(s.autoMode());
    EXPECT_FALSE(s.registered()) << "creation does not register";
    s.updateObserver();
    EXPECT_FALSE(s.registered()) << "no access yet";

    f.decide(3);
    ASSERT_TRUE(f.request());
    EXPECT_FALSE(s.registered()) << "only a completed scan or autoMode registers";
    QSignalSpy registered(&s, &PhotosStore::registeredChanged);
    s.updateObserver();
    EXPECT_TRUE(s.registered());
    ASSERT_TRUE(s.watch());
    EXPECT_EQ(s.watch()->count(), 1) << "all assets";
    // A copy of the fetch, to tell whether the next call replaces it.
    const PhotosStore::AssetResult watched = *s.watch();
    s.updateObserver();
    EXPECT_EQ(*s.watch(), watched) << "a second call keeps the fetch";
    // The spy was set before the first successful call, so the second call must not signal again.
    EXPECT_EQ(registered.count(), 1);

    // Turning auto mode off drops the registration and the fetch by itself, with no call to
    // updateObserver().
    s.setAutoMode(false);
    EXPECT_FALSE(s.registered());
    EXPECT_FALSE(s.watch());
    EXPECT_EQ(f.env.store.boolValue(QStringLiteral("fOtomatik")), false);

    // An equal assignment writes the setting and still looks at the registration.
    f.env.store.setText(QStringLiteral("fOtomatik"), QStringLiteral("YES"));
    // This destroys the engine behind s, which must not be used from here on. The setting was put
    // back to YES because the switch above had stored false.
    PhotosStore& again = f.make();
    QSignalSpy changed(&again, &PhotosStore::autoModeChanged);
    again.setAutoMode(true);
    EXPECT_EQ(changed.count(), 0);
    // The text YES has been replaced by a real boolean, which shows that the equal value was
    // written.
    EXPECT_EQ(f.env.store.boolValue(QStringLiteral("fOtomatik")), true);
    // The access granted earlier is still on record, so the setter alone registers the new engine,
    // without a new request.
    EXPECT_TRUE(again.registered());
}
