/*
 * Fills the library, the journal or a Photos port with known state and checks the JSON that a
 * snapshot makes of it, then the file it is written to. Tests built on the Rig change its engines
 * and call state, which takes a new snapshot each time; measurement is also called directly where
 * only the format of one line matters. Some lists are capped, and their tests feed more than the
 * cap to see where the cut falls.
 */
#include "ui/testmode/snapshot.h"

#include "core/library/journal.h"
#include "core/library/library.h"
#include "core/media/thumbcache.h"
#include "support/libstate_fixtures.h"
#include "ui/photosport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTimeZone>

#include <clocale>
#include <cmath>
#include <limits>
#include <sys/stat.h>

using fovatest::libstate::Env;
using fovatest::libstate::makeItem;
using fovatest::libstate::publishItems;

namespace {

struct Rig {
    Env env;
    NullPhotosPort photos;
    ThumbCache thumbs;
    // make comes before any use of the library or the journal; the test that builds its own Env
    // without a Rig does the same by hand.
    Rig() { env.make(); }
    Library& lib() { return env.lib(); }
    QJsonObject state(testmode::WindowIds w = {}) { return testmode::snapshot({lib(), env.journal, photos, env.store, thumbs}, w); }
};

// The snapshot shows items by file name alone, so /arsiv/a.jpg is expected as a.jpg. The date
// stays invalid unless a test sets one.
MediaItem photo(qint64 id, const QString& name, DateSource source = DateSource::exif)
{
    return makeItem(id, QStringLiteral("/arsiv/") + name, 10, MediaKind::photo, QDateTime(), source);
}

// toArray gives an empty array for a value that is none, so a missing key shows up here as an
// empty list and not as an error of its own.
QStringList texts(const QJsonValue& v)
{
    QStringList out;
    for (const QJsonValue& e : v.toArray())
        out << e.toString();
    return out;
}

// The faces are left blank because only their number gets into a measurement line.
Analysis analysis(double sharpness, double brightness, qint64 lines = 0, int faces = 0)
{
    Analysis a;
    a.sharpness = sharpness;
    a.brightness = brightness;
    a.textLines = lines;
    for (int i = 0; i < faces; ++i)
        a.faces << FaceInfo{};
    return a;
}

}  // namespace

TEST(TestModeSnapshot, EmptyEnginesGiveEveryKey)
{
    Rig r;
    const QJsonObject s = r.state({7, 9});
    // QJsonObject returns its keys sorted, so the expected names must stand in that order too, and
    // a new key has to be inserted at its sorted place.
    const QStringList keys{"anaPencere", "belge", "benzerEnIyi", "benzerGrup", "bolum", "bulanik", "dosya",
                           "ekran", "foto", "gunluk", "isaretli", "karanlik", "kaynaklar", "kisiler",
                           "kopyaGrup", "mesaj", "mesgul", "olcum", "onPencere", "tarihKaynagi", "video", "yerler"};
    EXPECT_EQ(s.keys(), keys) << "no pending plan, so no \"plan\"";
    EXPECT_EQ(s["mesgul"].toString(), "");
    EXPECT_EQ(s["bolum"].toString(), "overview");
    EXPECT_EQ(s["anaPencere"].toInteger(), 7);
    EXPECT_EQ(s["onPencere"].toInteger(), 9);

    const QJsonObject foto = s["foto"].toObject();
    const QStringList fotoKeys{"albumPlan", "belge", "benzer", "benzerOge", "bulanik", "cozumlenen", "ekran", "izin",
                               "karanlik", "kaynaklar", "kisi", "kopya", "mesgul", "oge", "silPlan", "video", "videoGrup"};
    EXPECT_EQ(foto.keys(), fotoKeys);
    // Photos plans that do not exist keep their keys, as an empty array and 0, while the library's
    // plan is left out. Comparing whole JSON values matters: a missing key would read as 0 through
    // toInt but does not equal QJsonValue(0).
    EXPECT_EQ(foto["albumPlan"], QJsonArray());
    EXPECT_EQ(foto["silPlan"], QJsonValue(0));
    EXPECT_EQ(foto["kaynaklar"], QJsonObject());
    EXPECT_EQ(foto["izin"], QJsonValue(0));
    EXPECT_EQ(foto["mesgul"], QJsonValue(""));
}

TEST(TestModeSnapshot, ItemsGroupsListsAndMarks)
{
    Rig r;
    Library& lib = r.lib();
    publishItems(lib, {photo(1, "a.jpg"), photo(2, "b.jpg"), photo(3, "c.mov", DateSource::video),
                       photo(4, "IMG_20240101.jpg", DateSource::filename)});
    // photo gives each item the kind photo whatever its date source, so c.mov must be made a video
    // by hand before the video count can be 1.
    QList<MediaItem> items = lib.items();
    items[2].kind = MediaKind::video;
    lib.setItems(items);
    MediaGroup copies;
    copies.items = {2, 1, 99};  // 99 has no item: left out
    copies.best = 2;
    MediaGroup similar;
    similar.items = {4, 1};
    similar.best = 4;
    // This group appears in benzerGrup but adds nothing to benzerEnIyi, which therefore has one
    // name for two groups.
    MediaGroup noBest;
    noBest.items = {1, 2};
    lib.setExactGroups({copies});
    lib.setSimilarGroups({similar, noBest});
    lib.setBlurry({1, 99});
    lib.setDocuments({4});
    MediaGroup person;
    person.title = QStringLiteral("Kişi 1");
    person.items = {1, 2, 4};
    lib.setFaceGroups({person});
    lib.setMarked({1, 2});
    lib.setSources({QStringLiteral("/arsiv"), QStringLiteral("/disk")});
    lib.setMessage(QStringLiteral("3 dosya taşındı"));

    const QJsonObject s = r.state();
    EXPECT_EQ(s["dosya"].toInt(), 4);
    EXPECT_EQ(s["video"].toInt(), 1);
    EXPECT_EQ(s["tarihKaynagi"].toObject(), QJsonObject({{"exif", 2}, {"video", 1}, {"filename", 1}, {"file", 0}}));
    EXPECT_EQ(s["kaynaklar"].toArray(), QJsonArray({"/arsiv", "/disk"}));
    // The names keep the group's own order, item 2 before item 1, not the order of the library.
    EXPECT_EQ(s["kopyaGrup"].toArray(), QJsonArray({QJsonArray({"b.jpg", "a.jpg"})}));
    EXPECT_EQ(s["benzerGrup"].toArray(), QJsonArray({QJsonArray({"IMG_20240101.jpg", "a.jpg"}), QJsonArray({"a.jpg", "b.jpg"})}));
    EXPECT_EQ(texts(s["benzerEnIyi"]), QStringList{"IMG_20240101.jpg"});
    EXPECT_EQ(texts(s["bulanik"]), QStringList{"a.jpg"});
    EXPECT_EQ(texts(s["belge"]), QStringList{"IMG_20240101.jpg"});
    // A person is written as the title, a colon and the number of items, here three.
    EXPECT_EQ(texts(s["kisiler"]), QStringList{"Kişi 1:3"});
    EXPECT_EQ(s["isaretli"].toInt(), 2);
    EXPECT_EQ(s["mesaj"].toString(), "3 dosya taşındı");
}

TEST(TestModeSnapshot, OneSourceStillGivesFourDateSourceKeys)
{
    Rig r;
    publishItems(r.lib(), {photo(1, "a.jpg", DateSource::file), photo(2, "b.jpg", DateSource::file)});
    EXPECT_EQ(r.state()["tarihKaynagi"].toObject(), QJsonObject({{"exif", 0}, {"video", 0}, {"filename", 0}, {"file", 2}}));
}

TEST(TestModeSnapshot, MeasurementLinesAreCutAt80)
{
    Rig r;
    QList<MediaItem> items;
    for (qint64 i = 0; i < 100; ++i)
        items << photo(i, QStringLiteral("IMG_%1.jpg").arg(i));
    // 12:41:05.789 at three hours ahead of UTC must read 09:41:05Z: the time is converted to UTC
    // and the milliseconds are dropped.
    items[0].date = QDateTime(QDate(2026, 12, 2), QTime(12, 41, 5, 789), QTimeZone(3 * 3600));
    publishItems(r.lib(), items);
    // Only item 0 has an analysis. Its sharpness of 41.9 is cut to 41, not rounded to 42; the
    // items without one show -1 in all four fields, the brightness still with two decimals.
    r.lib().setAnalysis({{0, analysis(41.9, 0.5, 3, 2)}});

    const QStringList lines = texts(r.state()["olcum"]);
    // The first 80 of the 100 items are kept, ids 0 to 79, so the last line belongs to IMG_79.
    ASSERT_EQ(lines.size(), 80);
    EXPECT_EQ(lines.at(0), "IMG_0.jpg|exif|2026-12-02T09:41:05Z|s=41|b=0.50|t=3|f=2");
    EXPECT_TRUE(lines.at(1).endsWith("|s=-1|b=-1.00|t=-1|f=-1")) << lines.at(1).toStdString();
    EXPECT_EQ(lines.at(79).section('|', 0, 0), "IMG_79.jpg");
}

TEST(TestModeSnapshot, SharpnessThatIsNoFiniteNumberReadsMinusOne)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Finite values are cut toward zero, and one beyond the range is held at the largest qint64,
    // since casting 1e300 straight to an integer is undefined behaviour. -0.7 becomes 0, so it
    // does not read like the -1 that stands for no usable number.
    const struct {
        const char* name;
        double sharpness;
        const char* want;
    } cases[] = {
        {"nan", std::nan(""), "s=-1"},
        {"infinity", inf, "s=-1"},
        {"minus infinity", -inf, "s=-1"},
        {"huge", 1e300, "s=9223372036854775807"},
        {"cut toward zero", 12.99, "s=12"},
        {"small negative", -0.7, "s=0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Analysis a = analysis(c.sharpness, 0.25);
        // The fields are counted from 0: name, date source and date come first, so field 3 is the
        // sharpness.
        EXPECT_EQ(testmode::measurement(photo(1, "a.jpg"), &a).section('|', 3, 3), QString::fromLatin1(c.want));
    }
}

// Under a Turkish locale printf would write "0,50"; the line must not follow the locale.
TEST(TestModeSnapshot, NumbersIgnoreTheTurkishLocale)
{
    // setlocale returns a pointer to storage that a later call may change, so the name is copied
    // before the locale is switched.
    const std::string oldC = std::setlocale(LC_ALL, nullptr);
    const QLocale oldQt;
    if (!std::setlocale(LC_ALL, "tr_TR.UTF-8"))
        GTEST_SKIP() << "no tr_TR.UTF-8 locale (scripts/setup makes it)";
    // The C and the Qt locale are separate settings. Both are switched, so number formatting that
    // follows either one would show a comma or a grouping mark in the line.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const Analysis a = analysis(1234.5, 0.5, 1234);
    const QString line = testmode::measurement(photo(1, "a.jpg"), &a);
    // Both locales hold for the whole process, so they are restored as soon as the line is made;
    // later tests would otherwise run under them.
    std::setlocale(LC_ALL, oldC.c_str());
    QLocale::setDefault(oldQt);
    EXPECT_TRUE(line.endsWith("|s=1234|b=0.50|t=1234|f=0")) << line.toStdString();
}

TEST(TestModeSnapshot, JournalShowsTheNewestFive)
{
    Rig r;
    QList<Operation> ops;
    // The journal is newest first, so the loop counts down from 7, and operations 2 and 1 fall
    // outside the newest five.
    for (int i = 7; i >= 1; --i) {
        Operation op;
        op.title = QStringLiteral("İşlem %1").arg(i);
        // Each operation has as many steps as its number, so the middle field of a line shows the
        // step count and also which operation it came from. Only number 6 is undone.
        op.steps = QList<Step>(i);
        op.undone = i == 6;
        ops << op;
    }
    r.env.journal.setOperations(ops);
    EXPECT_EQ(texts(r.state()["gunluk"]),
              QStringList({"İşlem 7|7|false", "İşlem 6|6|true", "İşlem 5|5|false", "İşlem 4|4|false", "İşlem 3|3|false"}));
}

TEST(TestModeSnapshot, PendingPlanWithATrashStep)
{
    Rig r;
    publishItems(r.lib(), {photo(1, "x.jpg")});
    Plan plan;
    plan.title = QStringLiteral("Çöp Kutusu'na taşı");
    Step trash;
    trash.action = Step::Action::trash;
    trash.from = QStringLiteral("/arsiv/x.jpg");
    // A move shows its full destination in the sample, while a trash step has none and shows a
    // fixed word in its place. The source is cut to its file name in both.
    Step move;
    move.from = QStringLiteral("/arsiv/y.jpg");
    move.to = QStringLiteral("/hedef/2024/01/y.jpg");
    plan.steps = {trash, move};
    // With these there are 2 + 50 = 52 steps: adim counts them all, while ornek stops at 40.
    for (int i = 0; i < 50; ++i)
        plan.steps << move;
    plan.skipped = {{QStringLiteral("z.jpg"), QStringLiteral("zaten yerinde")}};
    r.lib().setPlan(plan);

    const QJsonObject p = r.state()["plan"].toObject();
    EXPECT_EQ(p["baslik"].toString(), "Çöp Kutusu'na taşı");
    EXPECT_EQ(p["adim"].toInt(), 52);
    EXPECT_EQ(p["atlanan"].toInt(), 1);
    const QStringList sample = texts(p["ornek"]);
    ASSERT_EQ(sample.size(), 40);
    EXPECT_EQ(sample.at(0), "x.jpg -> çöp");
    EXPECT_EQ(sample.at(1), "y.jpg -> /hedef/2024/01/y.jpg");
}

// What the Photos engine reports through its port.
class StubPhotos : public NullPhotosPort {
public:
    std::optional<QString> busy() const override { return QStringLiteral("Fotoğraflar arşivi okunuyor…"); }
    Access access() const override { return Access::limited; }
    qint64 itemCount() const override { return 20; }
    // The second group has no best and still counts: two groups with 3 + 2 = 5 items.
    QList<Group> similarGroups() const override { return {{{"a", "b", "c"}, "a"}, {{"d", "e"}, std::nullopt}}; }
    // The source with a count of 0 must be missing from the object, unlike the library's date
    // sources, which are written even when they are 0.
    QMap<QString, qint64> sourceCounts() const override { return {{"whatsapp", 14}, {"camera", 6}, {"other", 0}}; }
    std::optional<QList<AlbumLine>> albumPlan() const override
    {
        // A line joins the folders, the album name and the count: Yıl, 2024 and Ocak with 1 become
        // "Yıl › 2024 › Ocak (1)". Without folders the name stands alone. The 50 further lines
        // push the list past its cut at 40.
        QList<AlbumLine> lines{{{"Kaynak"}, "WhatsApp", 14}, {{}, "Belgeler", 2}};
        for (int i = 0; i < 50; ++i)
            lines << AlbumLine{{"Yıl", "2024"}, "Ocak", 1};
        return lines;
    }
    std::optional<qint64> deletePlanSize() const override { return 3; }
};

TEST(TestModeSnapshot, PhotosStateFromThePort)
{
    Env env;
    env.make();
    StubPhotos photos;
    const QJsonObject foto = testmode::snapshot({env.lib(), env.journal, photos, env.store, ThumbCache::shared()}, {})["foto"].toObject();
    EXPECT_EQ(foto["mesgul"].toString(), "Fotoğraflar arşivi okunuyor…");
    // The access level is written as a number, 4 for limited.
    EXPECT_EQ(foto["izin"].toInt(), 4);
    EXPECT_EQ(foto["oge"].toInt(), 20);
    EXPECT_EQ(foto["benzer"].toInt(), 2);
    EXPECT_EQ(foto["benzerOge"].toInt(), 5);
    EXPECT_EQ(foto["kaynaklar"].toObject(), QJsonObject({{"whatsapp", 14}, {"camera", 6}}));
    const QStringList album = texts(foto["albumPlan"]);
    ASSERT_EQ(album.size(), 40);
    EXPECT_EQ(album.at(0), "Kaynak › WhatsApp (14)");
    EXPECT_EQ(album.at(1), "Belgeler (2)");
    EXPECT_EQ(album.at(2), "Yıl › 2024 › Ocak (1)");
    EXPECT_EQ(foto["silPlan"].toInt(), 3);
}

// The file is private and whole: a link planted at its name is replaced, and what it pointed to is
// left alone.
TEST(TestModeSnapshot, FileIsPrivateAndReplacesAPlantedLink)
{
    Rig r;
    const QString victim = r.env.file(QStringLiteral("baska/kurban.txt"));
    // The link stands at the very path that write is given. Opening that path for writing would
    // follow the link and overwrite the other file, whose content is therefore read back below.
    const QString path = r.env.link(QStringLiteral("tmp/fova-durum-1.json"), victim);
    ASSERT_EQ(testmode::write(path, r.state()), 0);

    struct stat st {};
    // lstat looks at the name itself. stat would follow a link that was still there and report its
    // target as a regular file.
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    QFile target(victim);
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), "x");
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    // The engines have not changed since the write, so a new snapshot must equal the one in the
    // file.
    EXPECT_EQ(QJsonDocument::fromJson(text).object(), r.state());
    EXPECT_LT(text.indexOf("\"anaPencere\""), text.indexOf("\"bolum\"")) << "keys sorted";
}
