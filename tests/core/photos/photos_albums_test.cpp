/*
 * Checks how photos are sorted into an album plan and how that plan is written to the photo
 * library. The planning tests publish or pass made-up items, set rules and groups on the engine's
 * store and compare entries() as text, so folder order, item order and repeats show in one list.
 * The last test takes the whole path: publish, makeAlbumPlan, applyAlbums with the pending plan,
 * then a wait until busy() clears, after which the message and the library's folders are read. The
 * default locale and the commit hook belong to the process, not to a test, and have to be put
 * back.
 */
#include "engine_fixture.h"

#include "core/library/library.h"
#include "core/media/places.h"
#include "platform/photolib/changeblock.h"
#include "support/waits.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using Engine = fovatest::PhotosEngine;
using Entry = AlbumPlan::Entry;

// A photo with a date and a size but no source, coordinates, burst or video flag, so by itself it
// lands just in its year and month album. Noon UTC keeps the calendar day the same in time zones
// less than twelve hours away.
PItem item(const QString& id, QDate day = QDate(2024, 3, 5))
{
    PItem p;
    p.id = id;
    p.date = QDateTime(day, QTime(12, 0), QTimeZone::utc());
    p.width = 4000;
    p.height = 3000;
    return p;
}

// A rule with a single condition. Several rules may carry the same album name; the plan then
// merges them into one entry.
AlbumRule rule(const QString& album, AlbumRule::Field field, const QString& value, bool enabled = true)
{
    AlbumRule r;
    r.album = album;
    r.enabled = enabled;
    r.conds = {AlbumRule::Cond{QUuid::createUuid(), field, value}};
    return r;
}

// Each entry as "folder/…/album: id id…".
QStringList shown(const QList<Entry>& entries)
{
    QStringList out;
    for (const Entry& e : entries)
        out << (e.path + QStringList{e.album}).join(u'/') + QStringLiteral(": ") + e.items.join(u' ');
    return out;
}

class PhotosAlbumPlan : public ::testing::Test {
protected:
    // Month names are made once per process, in the language the application runs in: none is
    // installed here, so Turkish, also under a process locale of another language.
    static void SetUpTestSuite() { QLocale::setDefault(QLocale(QStringLiteral("de_DE"))); }
    static void TearDownTestSuite() { QLocale::setDefault(QLocale::system()); }
};

}  // namespace

TEST_F(PhotosAlbumPlan, EveryCategoryInFolderOrder)
{
    Engine e;
    PhotosStore& s = e.s();
    // Just the people rule is set by hand: date, source, place and type entries appear below
    // without a setter call, so those rules are on in a fresh engine.
    s.setRulePeople(true);
    PItem cam = item(QStringLiteral("cam"));
    cam.source = PSource::camera;
    cam.lat = 41.01;
    cam.lon = 28.98;
    PItem vid = item(QStringLiteral("vid"), QDate(2023, 12, 31));
    vid.isVideo = true;
    vid.burst = QStringLiteral("B1");  // a burst video goes into both type albums
    PItem sim = item(QStringLiteral("sim"), QDate(2024, 10, 1));
    PItem doc = item(QStringLiteral("doc"), QDate(2024, 3, 20));
    // The groups name x, which is not among the items; entries() leaves such an id out. sim has no
    // burst identifier and gets into the series album through this group alone.
    PGroup similar;
    similar.items = {QStringLiteral("sim"), QStringLiteral("x")};
    s.setSimilarGroups({similar});
    s.setDocuments({QStringLiteral("doc")});
    PGroup person;
    person.title = QStringLiteral("Ayşe");
    person.items = {QStringLiteral("x"), QStringLiteral("cam"), QStringLiteral("doc")};
    s.setFaceGroups({person});
    // The two rules for " Tatil " feed one entry, and an item is added once per rule it meets:
    // cam, from 2024, meets both the year and the blank value and is listed twice; vid, from 2023,
    // meets the blank value and is listed once. The name keeps its outer spaces, and the disabled
    // rule leaves no entry.
    s.setRules({
        rule(QStringLiteral(" Tatil "), AlbumRule::Field::year, QStringLiteral("2024")),
        rule(QStringLiteral(" Tatil "), AlbumRule::Field::filename, QString()),  // blank value: every item
        rule(QStringLiteral(" \t "), AlbumRule::Field::filename, QString()),     // a blank name files nothing
        rule(QStringLiteral("Kapalı"), AlbumRule::Field::filename, QString(), false),
    });
    const QList<PItem> items{cam, vid, sim, doc};
    // Taken from Places instead of being written out, so the expectation follows the place data.
    const QString place = Places::name(41.01, 28.98);

    // The second argument lets analysis results in. Folders come in code point order, which puts
    // Yerler before Yıllar, as e (U+0065) lies below ı (U+0131).
    EXPECT_EQ(shown(s.entries(items, true)), (QStringList{
                                                 QStringLiteral("Kaynak/Kamera: cam"),
                                                 QStringLiteral("Kişiler/Ayşe: cam doc"),
                                                 QStringLiteral("Kurallarım/ Tatil : cam cam vid sim sim doc doc"),
                                                 QStringLiteral("Türler/Belgeler: doc"),
                                                 QStringLiteral("Türler/Seri Çekimler: vid sim"),
                                                 QStringLiteral("Türler/Videolar: vid"),
                                                 QStringLiteral("Yerler/") + place + QStringLiteral(": cam"),
                                                 QStringLiteral("Yıllar/2023/12 · Aralık: vid"),
                                                 QStringLiteral("Yıllar/2024/03 · Mart: cam doc"),
                                                 QStringLiteral("Yıllar/2024/10 · Ekim: sim"),
                                             }));
    // Without analysis: no persons, documents or similar shots; the burst identifier still counts.
    EXPECT_EQ(shown(s.entries(items, false)), (QStringList{
                                                  QStringLiteral("Kaynak/Kamera: cam"),
                                                  QStringLiteral("Kurallarım/ Tatil : cam cam vid sim sim doc doc"),
                                                  QStringLiteral("Türler/Seri Çekimler: vid"),
                                                  QStringLiteral("Türler/Videolar: vid"),
                                                  QStringLiteral("Yerler/") + place + QStringLiteral(": cam"),
                                                  QStringLiteral("Yıllar/2023/12 · Aralık: vid"),
                                                  QStringLiteral("Yıllar/2024/03 · Mart: cam doc"),
                                                  QStringLiteral("Yıllar/2024/10 · Ekim: sim"),
                                              }));

    // The switches off: only the rules are left.
    s.setRuleDate(false);
    s.setRuleSource(false);
    s.setRulePlace(false);
    s.setRuleTypes(false);
    s.setRulePeople(false);
    EXPECT_EQ(shown(s.entries(items, true)),
              QStringList{QStringLiteral("Kurallarım/ Tatil : cam cam vid sim sim doc doc")});

    // The plan holds every item's entries; its total counts each asset once.
    s.setRules({});
    s.setRuleDate(true);
    s.setRuleSource(true);
    s.setRulePlace(true);
    s.setRuleTypes(true);
    e.publish(items);
    s.makeAlbumPlan();
    ASSERT_TRUE(s.albumPlan());
    // One source, three type, one place and three month entries make 8. The documents entry is
    // among them, so makeAlbumPlan() plans with analysis results; the people rule is still off
    // from above.
    EXPECT_EQ(s.albumPlan()->entries.size(), 8);
    EXPECT_EQ(s.albumPlan()->total(), 4);
    // Also without any entry.
    e.publish({});
    s.makeAlbumPlan();
    // An empty library yields a plan without entries, which is not the same as no plan.
    ASSERT_TRUE(s.albumPlan());
    EXPECT_TRUE(s.albumPlan()->entries.isEmpty());
}

// The source has no folder and the latitude has no longitude beside it, so the month album is the
// one entry left.
TEST_F(PhotosAlbumPlan, OtherSourceAndNoCoordinateFileNothingThere)
{
    Engine e;
    PhotosStore& s = e.s();
    PItem p = item(QStringLiteral("p"));
    p.source = PSource::other;
    p.lat = 41.0;  // half a coordinate is none
    EXPECT_EQ(shown(s.entries({p}, true)), QStringList{QStringLiteral("Yıllar/2024/03 · Mart: p")});
}

// Code point order of the NFC form: not UTF-16 order, not collation, and stable.
TEST_F(PhotosAlbumPlan, SortByCodePoints)
{
    Engine e;
    PhotosStore& s = e.s();
    // With the date rule off, a plain item leaves just the rule albums to be sorted.
    s.setRuleDate(false);
    // In UTF-16 the emoji starts with the surrogate 0xD83D, below 0xFFFD, so comparing code units
    // would put it before the replacement character. By code point 0x1F600 is the larger and comes
    // last.
    const QString grin = QString::fromUcs4(U"\U0001F600"), replacement = QString(QChar(0xFFFD));
    // Both spell Ç and are equal in NFC, so the stable sort keeps them in rule order, decomposed
    // first. Compared raw, the decomposed one would begin with C (U+0043) and fall between B and
    // b.
    const QString composed = QStringLiteral("\u00C7"), decomposed = QStringLiteral("C\u0327");
    s.setRules({
        rule(grin, AlbumRule::Field::filename, QString()),
        rule(replacement, AlbumRule::Field::filename, QString()),
        rule(QStringLiteral("b"), AlbumRule::Field::filename, QString()),
        rule(QStringLiteral("B"), AlbumRule::Field::filename, QString()),
        rule(decomposed, AlbumRule::Field::filename, QString()),
        rule(composed, AlbumRule::Field::filename, QString()),
    });
    QStringList albums;
    for (const Entry& x : s.entries({item(QStringLiteral("p"))}, false))
        albums << x.album;
    EXPECT_EQ(albums, (QStringList{QStringLiteral("B"), QStringLiteral("b"), decomposed, composed, replacement, grin}));
}

TEST_F(PhotosAlbumPlan, ApplyFilesReportsAndGuards)
{
    Engine e{QByteArray(R"({"assets": [{"name": "a.jpg", "content": "none"}]})")};
    ASSERT_TRUE(e.fixture.ok()) << e.fixture.error().toStdString();
    PhotosStore& s = e.s();
    Library& lib = e.env.lib();
    const QString a = e.fixture.id(QStringLiteral("a.jpg"));
    // Applying a plan needs an asset the library really holds, hence the fixture's id instead of a
    // made-up one.
    PItem p = item(a);
    p.source = PSource::camera;
    e.publish({p});
    // Reads the library itself, not the store, so it shows what was really written.
    const auto topTitles = [&] {
        QStringList out;
        for (const photolib::Collection& c : e.photos->fetchTopLevelUserCollections())
            out << c.localizedTitle.value_or(QString());
        return out;
    };

    // Test mode: the plan is gone and nothing is written.
    e.env.store.setBool(QStringLiteral("testModu"), true);
    s.makeAlbumPlan();
    // The store's own pending plan is handed over, and the call clears it even when it refuses the
    // work.
    s.applyAlbums(*s.albumPlan());
    EXPECT_FALSE(s.albumPlan());
    EXPECT_EQ(lib.message(), QStringLiteral("Deneme modunda Fotoğraflar arşivine yazılmaz."));
    EXPECT_FALSE(s.busy());
    e.env.store.setBool(QStringLiteral("testModu"), false);

    // Beside other work: the plan is gone, nothing starts and the other work's text stays.
    s.setBusy(QStringLiteral("Taranıyor…"));
    s.makeAlbumPlan();
    s.applyAlbums(*s.albumPlan());
    EXPECT_FALSE(s.albumPlan());
    EXPECT_EQ(lib.message(), QStringLiteral("Başka bir iş sürerken albüm oluşturulamaz."));
    EXPECT_EQ(s.busy(), QStringLiteral("Taranıyor…"));
    s.setBusy(std::nullopt);
    // Covers both refusals: not even an empty Fova folder was made.
    EXPECT_TRUE(topTitles().isEmpty());

    QList<double> progress;
    // Connected after the refusals, so the list holds this run's steps alone. The camera source
    // and March 2024 give two albums with one addition each, hence 1/2 and 2/2.
    QObject::connect(&s, &PhotosStore::progressChanged, &s, [&] { progress << s.progress(); });
    s.makeAlbumPlan();
    s.applyAlbums(*s.albumPlan());
    // The work goes on after applyAlbums returns: busy is already set here, and the final message
    // can be checked once it clears.
    EXPECT_EQ(s.busy(), QStringLiteral("Fotoğraflar'da albümler oluşturuluyor…"));
    ASSERT_TRUE(fovatest::spinUntil([&] { return !s.busy(); }, 20000));
    EXPECT_EQ(lib.message(),
              QStringLiteral("“Fova” klasöründe 2 albüme 2 ekleme yapıldı. Öğeler yerinde, arşiv değişmedi."));
    EXPECT_EQ(progress, (QList<double>{0.5, 1}));
    EXPECT_EQ(topTitles(), QStringList{QStringLiteral("Fova")});

    // A change the library fails: the message names the library's error.
    photolib::testing::setBeforeCommit([]() -> std::optional<photolib::Error> {
        return photolib::Error::make(photolib::Error::invalid);
    });
    // January 2025 calls for an album the first run did not make, so this run has something to
    // commit.
    PItem late = item(a, QDate(2025, 1, 2));
    e.publish({late});
    s.makeAlbumPlan();
    s.applyAlbums(*s.albumPlan());
    ASSERT_TRUE(fovatest::spinUntil([&] { return !s.busy(); }, 20000));
    // The hook stays in place until the run has ended, since the commits happen during the wait,
    // and is then removed so that later commits go through.
    photolib::testing::setBeforeCommit({});
    EXPECT_EQ(lib.message(), QStringLiteral("Albümler tamamlanamadı: Geçersiz işlem."));
}
