/*
 * Checks how photos and videos are grouped: identical copies, similar shots and similar videos,
 * and which member is put first as the best. Tests publish items with made-up analysis records,
 * run one build method on a fresh engine and compare the groups' identifiers in order. Prints are
 * points in a plane, so the distance between two photos can be read off their coordinates. Two
 * larger tests cover the limit on how far ahead photos are compared and hold the parallel build
 * against a plain union-find over the same rules.
 */
#include "engine_fixture.h"

#include "core/grouping/grouping.h"
#include "core/library/library.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using Engine = fovatest::PhotosEngine;

const QDateTime kBase(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::utc());

// The defaults make two photos with the same secs identical copies, so a test changes just the
// property it is about. secs counts from kBase and may have a fraction, kept to the millisecond.
PItem photo(const QString& id, double secs, qint64 w = 4000, qint64 h = 3000, qint64 size = 1000,
            const QString& name = {}, bool favorite = false)
{
    PItem p;
    p.id = id;
    p.date = kBase.addMSecs(qint64(secs * 1000)).toUTC();
    p.width = w;
    p.height = h;
    p.fileSize = size;
    p.filename = name;
    p.favorite = favorite;
    return p;
}

// Every video has the same date, so what sets two apart is length, shape, pixels, file size or
// frame prints.
PItem video(const QString& id, double duration, qint64 w = 1920, qint64 h = 1080, qint64 size = 1000)
{
    PItem p = photo(id, 0, w, h, size);
    p.isVideo = true;
    p.duration = duration;
    return p;
}

// A print at (x, y): the distance of two prints is that of their points.
QByteArray at(float x, float y = 0)
{
    return pcache::pack({x, y});
}

// A record with a print and, where the choice of the best matters, a sharpness.
PCache printed(const QByteArray& print, double sharp = 0)
{
    PCache r;
    r.print = print;
    r.sharp = sharp;
    return r;
}

QList<QStringList> itemsOf(const QList<PGroup>& groups)
{
    QList<QStringList> out;
    for (const PGroup& g : groups)
        out << g.items;
    return out;
}

}  // namespace

TEST(PhotosExact, KeysBestTitleAndDetail)
{
    // 13 and 17 characters: the copy's name is the longer one.
    const QString heic = QStringLiteral("IMG_1234.HEIC"), copy = QStringLiteral("IMG_1234 (1).HEIC");
    // Shares date, pixels and size with photo a in the first row, so being a video is what keeps
    // the two apart. Further down, 100.2 s and 100.9 s both fall in second 100 and match, while
    // 99.9 s and 100.1 s fall in 99 and 100 and do not.
    PItem v = photo("v", 0);
    v.isVideo = true;
    const struct {
        const char* name;
        QList<PItem> items;
        QList<QStringList> groups;  // items, the best first
        QStringList titles;
    } table[] = {
        {"a video is no copy of a photo", {photo("a", 0), v}, {}, {}},
        {"an unknown size makes no copy", {photo("a", 0, 10, 10, 0), photo("b", 0, 10, 10, 0)}, {}, {}},
        {"other pixels", {photo("a", 0, 10, 20), photo("b", 0, 20, 10)}, {}, {}},
        {"the fraction of the second is dropped", {photo("a", 100.2), photo("b", 100.9)}, {{"a", "b"}}, {""}},
        {"across a whole second", {photo("a", 99.9), photo("b", 100.1)}, {}, {}},
        {"the shorter name", {photo("a", 0, 4000, 3000, 1000, copy), photo("b", 0, 4000, 3000, 1000, heic)},
         {{"b", "a"}}, {heic}},
        {"the favourite before the shorter name",
         {photo("a", 0, 4000, 3000, 1000, heic), photo("b", 0, 4000, 3000, 1000, copy, true)}, {{"b", "a"}}, {copy}},
        {"equal names keep the first", {photo("a", 0, 1, 1, 5, heic), photo("b", 0, 1, 1, 5, heic), photo("c", 0, 1, 1, 5, heic)},
         {{"a", "b", "c"}}, {heic}},
        {"oldest first, members in items order",
         {photo("late1", 500), photo("early1", 100, 1, 1), photo("late2", 500), photo("early2", 100, 1, 1)},
         {{"early1", "early2"}, {"late1", "late2"}}, {"", ""}},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        Engine e;
        e.publish(c.items);
        e.s().buildExact();
        const QList<PGroup>& groups = e.s().exactGroups();
        // Fatal, because the loop below indexes the table's titles by group.
        ASSERT_EQ(itemsOf(groups), c.groups);
        for (qsizetype g = 0; g < groups.size(); ++g) {
            const PItem first = *e.s().item(groups[g].items.first());
            EXPECT_EQ(groups[g].best, groups[g].items.first());
            // An empty title in the table stands for the date title, which a group gets when its
            // best photo has no name.
            EXPECT_EQ(groups[g].title, c.titles[g].isEmpty() ? Grouping::dateTitle(first.date) : c.titles[g]);
            // The size of one copy, not the sum of the group.
            EXPECT_EQ(groups[g].detail, text::byteCount(first.fileSize));
        }
    }
}

TEST(PhotosSimilar, JoinRules)
{
    // A day apart, with other pixels and prints 5 apart, so the burst identifier is the one thing
    // that can join them.
    PItem burstA = photo("a", 0, 4000, 3000), burstB = photo("b", 86400, 3000, 2000);
    burstA.burst = burstB.burst = QStringLiteral("B1");
    // The same pair with identifiers that are set but empty; equal empty identifiers must not
    // join.
    PItem emptyA = photo("a", 0, 4000, 3000), emptyB = photo("b", 86400, 3000, 2000);
    emptyA.burst = emptyB.burst = QString();
    const PCache far = printed(at(5)), zero = printed(at(0));
    // The rows fix the limits at level 1: beyond 10 s the threshold t lies above 0.4 and at most
    // at 0.6, and up to 10 s the wider limit of 1.3 t lies above 0.6 and at most at 0.7. In the
    // chain row a and c are 0.8 apart, too far to match, but b is 0.4 from both and brings them
    // into one set.
    const struct {
        const char* name;
        qint64 level;
        QList<PItem> items;
        PhotosStore::Cache cache;
        QStringList exact;  // one identical group of these
        QList<QStringList> groups;
    } table[] = {
        {"1.5 s apart, same size, prints apart", 1, {photo("a", 0), photo("b", 1.5)}, {{"a", zero}, {"b", far}}, {},
         {{"a", "b"}}},
        {"1.5 s apart, other size", 1, {photo("a", 0), photo("b", 1.5, 3000, 2000)}, {{"a", zero}, {"b", far}}, {}, {}},
        {"2.5 s apart, below near", 1, {photo("a", 0), photo("b", 2.5)}, {{"a", zero}, {"b", printed(at(0.6f))}}, {},
         {{"a", "b"}}},
        {"2.5 s apart, above near", 1, {photo("a", 0), photo("b", 2.5)}, {{"a", zero}, {"b", printed(at(0.7f))}}, {}, {}},
        {"11 s apart, below near only", 1, {photo("a", 0), photo("b", 11)}, {{"a", zero}, {"b", printed(at(0.6f))}}, {},
         {}},
        {"11 s apart, below the threshold", 1, {photo("a", 0), photo("b", 11)}, {{"a", zero}, {"b", printed(at(0.4f))}},
         {}, {{"a", "b"}}},
        {"level 5 counts as 2", 5, {photo("a", 0), photo("b", 11)}, {{"a", zero}, {"b", printed(at(0.6f))}}, {},
         {{"a", "b"}}},
        {"level -1 counts as 0", -1, {photo("a", 0), photo("b", 11)}, {{"a", zero}, {"b", printed(at(0.4f))}}, {}, {}},
        {"one burst, whatever else", 1, {burstA, burstB}, {{"a", zero}, {"b", far}}, {}, {{"a", "b"}}},
        {"empty burst identifiers are none", 1, {emptyA, emptyB}, {{"a", zero}, {"b", far}}, {}, {}},
        {"prints of other lengths never match", 1, {photo("a", 0), photo("b", 11)},
         {{"a", zero}, {"b", printed(pcache::pack({0, 0, 0}))}}, {}, {}},
        {"an identical copy stays out", 1, {photo("a", 0), photo("b", 1), photo("c", 20)},
         {{"a", zero}, {"b", zero}, {"c", zero}}, {"a", "x"}, {{"b", "c"}}},
        {"videos and photos without print stay out", 1, {photo("a", 0), video("v", 1), photo("n", 1)},
         {{"a", zero}, {"v", zero}, {"n", PCache{}}}, {}, {}},
        {"a chain makes one set, the sharpest first", 1, {photo("a", 0), photo("b", 20), photo("c", 40)},
         {{"a", printed(at(0))}, {"b", printed(at(0.4f), 50)}, {"c", printed(at(0.8f))}}, {}, {{"b", "a", "c"}}},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        Engine e;
        // The level has to be set before the build, which takes its threshold from it.
        e.env.lib().setSimilarity(c.level);
        e.publish(c.items, c.cache);
        // buildSimilar() leaves members of identical groups out, so these have to be in place
        // first. In that row a would otherwise join b, which is 1 s away.
        if (!c.exact.isEmpty()) {
            PGroup g;
            g.items = c.exact;
            e.s().setExactGroups({g});
        }
        e.s().buildSimilar();
        EXPECT_TRUE(e.s().didSimilar());
        const QList<PGroup>& groups = e.s().similarGroups();
        ASSERT_EQ(itemsOf(groups), c.groups);
        for (const PGroup& g : groups) {
            EXPECT_EQ(g.best, g.items.first());
            // The date comes from the best member, which need not be the oldest: in the chain row
            // it is b's.
            EXPECT_EQ(g.title, Grouping::dateTitle(e.s().item(g.items.first())->date));
            EXPECT_EQ(g.detail, QStringLiteral("%1 benzer kare").arg(g.items.size()));
        }
    }
}

// Photo 0 is near photos 300 and 301, which are apart from each other; every other print is far.
TEST(PhotosSimilar, AboveThreeThousandOnlyTheNext300)
{
    // With 3000 photos all pairs are compared and 0 meets 301. With 3001 photo 0 is compared up to
    // position 300, so 301 stays alone: its print is 0.6 from that of 300, too far at an hour's
    // distance.
    for (const int n : {3000, 3001}) {
        SCOPED_TRACE(n);
        QList<PItem> items;
        PhotosStore::Cache cache;
        for (int i = 0; i < n; ++i) {
            const QString id = QString::number(i);
            // An hour between neighbours and a different width each rule out a join by time, which
            // leaves the prints to decide.
            items << photo(id, i * 3600.0, 4000 + i, 3000);
            cache.insert(id, printed(i == 0 ? at(0) : i == 300 ? at(0.3f) : i == 301 ? at(-0.3f) : at(10.f * i, 10)));
        }
        Engine e;
        e.publish(items, cache);
        e.s().buildSimilar();
        ASSERT_EQ(e.s().similarGroups().size(), 1);
        QStringList members = e.s().similarGroups().first().items;
        // The test is about who belongs to the set, not who is best, so the order is evened out.
        members.sort();
        EXPECT_EQ(members, n == 3000 ? QStringList({"0", "300", "301"}) : QStringList({"0", "300"}));
    }
}

// The pair tests run on all cores; the sets must be those of one plain pass over the same rules.
TEST(PhotosSimilar, ParallelPartitionEqualsOnePass)
{
    // A fixed seed, so a failure can be repeated with the same input.
    std::mt19937 rng(39);
    std::uniform_real_distribution<float> coord(0.f, 40.f);
    // Gaps of 0 to 8 s put neighbours on either side of the 2 s and 10 s limits.
    std::uniform_int_distribution<int> gap(0, 8), pick(0, 19);
    // Above 3000, so the limit of 300 photos ahead applies.
    const int n = 5000;
    QList<PItem> items;
    PhotosStore::Cache cache;
    double secs = 0;
    for (int i = 0; i < n; ++i) {
        secs += gap(rng);
        const QString id = QStringLiteral("p%1").arg(i);
        PItem p = photo(id, secs, 4000 + pick(rng) % 3, 3000);
        // About one photo in twenty is in a burst. An identifier is shared within a block of 40
        // positions, so its members are less than 300 apart and are compared.
        if (pick(rng) == 0)
            p.burst = QStringLiteral("b%1").arg(i / 40);
        items << p;
        cache.insert(id, printed(at(coord(rng), coord(rng))));
    }
    Engine e;
    e.publish(items, cache);
    e.s().buildSimilar();

    // The level the engine itself used, so both sides work with the same limit.
    const float t = Library::similarThreshold(e.env.lib().similarity());
    std::vector<int> parent(n);
    for (int i = 0; i < n; ++i)
        parent[size_t(i)] = i;
    auto root = [&](int x) {
        // Each step points x at its grandparent, which shortens the path for later lookups.
        while (parent[size_t(x)] != x)
            x = parent[size_t(x)] = parent[size_t(parent[size_t(x)])];
        return x;
    };
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j <= std::min(i + 300, n - 1); ++j) {
            const PItem& a = items[i];
            const PItem& b = items[j];
            const double dt = std::abs(a.date.msecsTo(b.date)) / 1000.0;
            const QVector<float> pa = pcache::unpack(*cache[a.id].print), pb = pcache::unpack(*cache[b.id].print);
            const float d = std::sqrt((pa[0] - pb[0]) * (pa[0] - pb[0]) + (pa[1] - pb[1]) * (pa[1] - pb[1]));
            // Any one of three rules joins: the same burst; at most 2 s apart with equal width,
            // the height being 3000 throughout; or a print distance below 1.3 t up to 10 s and
            // below t beyond. Both comparisons with the limit are strict.
            const bool join = (a.burst && a.burst == b.burst) || (dt <= 2 && a.width == b.width) ||
                              d < (dt <= 10 ? t * 1.3f : t);
            // Roots are linked, not the photos themselves, so that whole sets merge.
            if (join && root(i) != root(j))
                parent[size_t(root(i))] = root(j);
        }
    QHash<int, QStringList> byRoot;
    for (int i = 0; i < n; ++i)
        byRoot[root(i)] << items[i].id;
    QList<QStringList> expected;
    // A photo on its own is no group.
    for (QStringList& s : byRoot)
        if (s.size() > 1)
            expected << (s.sort(), s);
    // The engine puts the best first and orders its groups its own way, so both sides are sorted
    // within the sets and then as lists.
    QList<QStringList> got = itemsOf(e.s().similarGroups());
    for (QStringList& s : got)
        s.sort();
    std::sort(expected.begin(), expected.end());
    std::sort(got.begin(), got.end());
    // Makes sure the random data gave plenty of sets; two empty lists would be equal as well.
    ASSERT_GT(expected.size(), 50);
    EXPECT_EQ(got, expected);
}

TEST(PhotosSimilar, BestOf)
{
    // A record saying shut eyes and no face quality, which is not the same as having no record: it
    // scores 0, a missing one 0.30. Ties go to the first member, so b can win the last row only
    // through that difference.
    PCache eyesShut;
    eyesShut.eyesOpen = 0;
    eyesShut.faceQ = 0;
    PCache sharp10 = printed(at(0), 10), sharp40 = printed(at(0), 40);
    const struct {
        const char* name;
        QList<PItem> members;
        PhotosStore::Cache cache;
        QString best;
    } table[] = {
        {"the sharper", {photo("a", 0), photo("b", 0)}, {{"a", sharp10}, {"b", sharp40}}, "b"},
        {"a favourite outweighs a little sharpness", {photo("a", 0, 4000, 3000, 1, {}, true), photo("b", 0)},
         {{"a", sharp10}, {"b", sharp40}}, "a"},
        {"no records: the larger", {photo("a", 0, 100, 100), photo("b", 0, 200, 100)}, {}, "b"},
        {"no records, equal: the first", {photo("a", 0), photo("b", 0)}, {}, "a"},
        // Without a record 0.25 + 0.05; shut eyes and no face quality give 0.
        {"a missing record scores eyes and faces", {photo("a", 0), photo("b", 0)}, {{"a", eyesShut}}, "b"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        Engine e;
        e.publish(c.members, c.cache);
        // bestOf() gets just the items and finds their records in the published cache by id.
        EXPECT_EQ(e.s().bestOf(c.members).id, c.best);
    }
}

TEST(PhotosVideos, JoinRulesAndBest)
{
    // Distances from f0 are 0.2, 0.6 and 0.9. Frames are compared pair by pair and averaged: f2
    // and f6 give 0.4 and match, f2 and f9 give 0.55 and do not.
    const QByteArray f0 = at(0), f2 = at(0.2f), f6 = at(0.6f), f9 = at(0.9f);
    // A record with frame prints and no print of its own, since videos are compared by their
    // frames.
    auto frames = [](QList<QByteArray> f) {
        PCache r;
        r.framePrints = f;
        return r;
    };
    PItem favorite = video("b", 30);
    favorite.favorite = true;
    // A video joins a group by comparison with its first member: f2 and f6 are 0.4 apart, but f6
    // is 0.6 from f0, so c stays out. With frame lists of unequal length the surplus is ignored:
    // one pair at 0.2 decides, where all three would average about 0.67. The length in the detail
    // drops its fraction, so 14.9 s shows as 14.
    const struct {
        const char* name;
        QList<PItem> items;
        PhotosStore::Cache cache;
        QList<QStringList> groups;
        QStringList details;
    } table[] = {
        {"100 s and 103 s", {video("a", 100), video("b", 103)}, {{"a", frames({f0})}, {"b", frames({f0})}},
         {{"a", "b"}}, {"2 video · 100 sn"}},
        // 29.5 s apart: within 3 % of the first's 1000 s, not of 970.5 s.
        {"the first's length sets the tolerance", {video("a", 1000), video("b", 970.5)},
         {{"a", frames({f0})}, {"b", frames({f0})}}, {{"a", "b"}}, {"2 video · 1000 sn"}},
        {"the shorter first", {video("a", 970.5), video("b", 1000)}, {{"a", frames({f0})}, {"b", frames({f0})}}, {}, {}},
        {"10 s and 10.7 s", {video("a", 10), video("b", 10.7)}, {{"a", frames({f0})}, {"b", frames({f0})}}, {}, {}},
        {"16:9 and 9:16", {video("a", 10), video("b", 10, 1080, 1920)}, {{"a", frames({f0})}, {"b", frames({f0})}},
         {}, {}},
        {"no frame prints", {video("a", 10), video("b", 10)}, {{"a", frames({})}, {"b", frames({f0})}}, {}, {}},
        {"mean below the threshold", {video("a", 10), video("b", 10)},
         {{"a", frames({f0, f0})}, {"b", frames({f2, f6})}}, {{"a", "b"}}, {"2 video · 10 sn"}},
        {"mean above the threshold", {video("a", 10), video("b", 10)},
         {{"a", frames({f0, f0})}, {"b", frames({f2, f9})}}, {}, {}},
        {"the shorter list of frames counts", {video("a", 10), video("b", 10)},
         {{"a", frames({f0})}, {"b", frames({f2, f9, f9})}}, {{"a", "b"}}, {"2 video · 10 sn"}},
        {"against the first member only", {video("a", 10), video("b", 10), video("c", 10)},
         {{"a", frames({f0})}, {"b", frames({f2})}, {"c", frames({f6})}}, {{"a", "b"}}, {"2 video · 10 sn"}},
        {"the favourite is best", {video("a", 30, 3840, 2160), favorite}, {{"a", frames({f0})}, {"b", frames({f0})}},
         {{"b", "a"}}, {"2 video · 30 sn"}},
        {"more pixels, then the larger file", {video("a", 14.9, 1280, 720), video("b", 14.9, 1920, 1080, 5), video("c", 14.9, 1920, 1080, 9)},
         {{"a", frames({f0})}, {"b", frames({f0})}, {"c", frames({f0})}}, {{"c", "a", "b"}}, {"3 video · 14 sn"}},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        Engine e;
        // The similarity level stays at its default here, and the means in the table are chosen to
        // fall on either side of its threshold.
        e.publish(c.items, c.cache);
        e.s().buildVideos();
        EXPECT_TRUE(e.s().didVideos());
        const QList<PGroup>& groups = e.s().videoGroups();
        // Groups compare with the best member first and the rest in items order, as in c, a, b.
        ASSERT_EQ(itemsOf(groups), c.groups);
        for (qsizetype g = 0; g < groups.size(); ++g) {
            EXPECT_EQ(groups[g].best, groups[g].items.first());
            EXPECT_EQ(groups[g].detail, c.details[g]);
            EXPECT_EQ(groups[g].title, Grouping::dateTitle(e.s().item(groups[g].items.first())->date));
        }
    }
}
