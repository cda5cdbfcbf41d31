/*
 * Sorts the scanned items into groups of identical copies, similar photos and matching videos,
 * picks a best member for each group and publishes the lists. Identical copies are matched on
 * metadata alone; the other two kinds need prints that an analysis job has put in the cache. Exact
 * groups have to be built before similar ones, which leave out their members. The search for
 * similar sets works on its arguments, so a job can also run it on copies away from the UI thread.
 */
#include "core/photos/photosstore.h"

#include "core/grouping/grouping.h"
#include "core/library/library.h"
#include "core/media/analyzer.h"
#include "platform/l10n.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr double kQuickJoinSeconds = 2.0;
constexpr double kNearSeconds = 10.0;
// Widens the print threshold for photos taken within kNearSeconds of each other.
constexpr float kNearFactor = 1.3f;

QString titleOf(const PItem& m)
{
    return m.filename.isEmpty() ? Grouping::dateTitle(m.date) : m.filename;
}

// The best's identifier first, then the other members in their order.
QStringList bestFirst(const QList<PItem>& members, const PItem& best)
{
    QStringList ids{best.id};
    for (const PItem& m : members)
        if (m.id != best.id)
            ids << m.id;
    return ids;
}

// The best leads items, so sortByFirstDate in effect orders groups by the date of their best
// member.
PGroup makeGroup(const QList<PItem>& members, const PItem& best, const QString& title, const QString& detail)
{
    PGroup g;
    g.title = title;
    g.items = bestFirst(members, best);
    g.best = best.id;
    g.detail = detail;
    return g;
}

// Oldest first by the date of each group's first item; an identifier without an item counts as
// the distant past, and equal dates keep the order of building.
void sortByFirstDate(const PhotosStore& s, QList<PGroup>& groups)
{
    std::vector<std::pair<qint64, qsizetype>> keys;
    keys.reserve(size_t(groups.size()));
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const auto m = groups[g].items.isEmpty() ? std::nullopt : s.item(groups[g].items.first());
        keys.emplace_back(m ? m->date.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min(), g);
    }
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<PGroup> sorted;
    sorted.reserve(groups.size());
    // An index occurs once in keys, so no group is moved from twice.
    for (const auto& k : keys)
        sorted << std::move(groups[k.second]);
    groups = std::move(sorted);
}

}  // namespace

void PhotosStore::buildExact()
{
    // The identity of a copy: shape, size, the whole creation second and the kind. Compared as
    // numbers; a text key cost a tenth of a second of the UI thread at 100,000 items.
    struct Key {
        qint64 width, height, fileSize, second;
        bool video;
        bool operator==(const Key&) const = default;
    };
    // Hashes the same five fields that operator== compares, so equal keys get equal hashes.
    struct KeyHash {
        size_t operator()(const Key& k) const
        {
            return qHashMulti(0, k.width, k.height, k.fileSize, k.second, k.video);
        }
    };
    std::unordered_map<Key, qsizetype, KeyHash> slot;
    slot.reserve(size_t(items_.size()));
    QList<QList<qsizetype>> byKey;  // positions in items_: no item is copied until it is in a group
    for (qsizetype pos = 0; pos < items_.size(); ++pos) {
        const PItem& m = items_.at(pos);
        // Items without a known size stay out; otherwise unrelated ones of the same shape and
        // second would pass as copies.
        if (m.fileSize <= 0)
            continue;
        // Integer division drops the fraction toward zero, dates before 1970 included.
        const Key key{m.width, m.height, m.fileSize, m.date.toMSecsSinceEpoch() / 1000, m.isVideo};
        // The value offered is the index the next list in byKey will get. If the key is new, the
        // append below makes that index valid; if not, the existing index is used.
        auto [it, added] = slot.try_emplace(key, byKey.size());
        if (added)
            byKey.emplace_back();
        byKey[it->second] << pos;
    }
    QList<PGroup> groups;
    for (const QList<qsizetype>& positions : byKey) {
        if (positions.size() < 2)
            continue;
        QList<PItem> members;
        members.reserve(positions.size());
        for (const qsizetype pos : positions)
            members << items_.at(pos);
        qsizetype best = 0;
        for (qsizetype i = 1; i < members.size(); ++i) {
            const PItem& b = members[best];
            const PItem& m = members[i];
            // A favorite wins; between equals the shorter name does, so "IMG_1.jpg" (9 characters)
            // beats "IMG_1 (2).jpg" (13). A full tie keeps the earlier item.
            if (m.favorite != b.favorite ? m.favorite : m.filename.size() < b.filename.size())
                best = i;
        }
        // The size is part of the key, so the first member's size holds for the whole group.
        groups << makeGroup(members, members[best], titleOf(members[best]), text::byteCount(members.first().fileSize));
    }
    sortByFirstDate(*this, groups);
    setExactGroups(groups);
}

QSet<QString> PhotosStore::exactIds() const
{
    QSet<QString> exact;
    for (const PGroup& g : exactGroups_)
        for (const QString& id : g.items)
            exact.insert(id);
    return exact;
}

// Returns sets of positions in items. The level sets the print threshold; a job passes its loosest
// level here to find which photos need a face pass.
QList<QList<qsizetype>> PhotosStore::similarSets(const QList<PItem>& items, const Cache& cache,
                                                 const QSet<QString>& exact, qint64 level)
{
    struct Candidate {
        // Points into items, which must not change while the candidates are in use.
        const PItem* item;
        QVector<float> print;
        qint64 ms;
        qsizetype pos;
        bool exact;  // a member of an identical group
    };
    std::vector<Candidate> c;
    for (qsizetype pos = 0; pos < items.size(); ++pos) {
        const PItem& m = items.at(pos);
        if (m.isVideo)
            continue;
        const auto it = cache.constFind(m.id);
        // Members of exact groups are kept as candidates and refused later in joins, so they still
        // count towards n and the window.
        if (it != cache.constEnd() && it->print)
            c.push_back({&m, pcache::unpack(*it->print), m.date.toMSecsSinceEpoch(), pos, exact.contains(m.id)});
    }
    const qsizetype n = qsizetype(c.size());
    const float t = Library::similarThreshold(level);
    // With a threshold of 0.5 this is 0.65: a distance of 0.6 joins two photos taken 8 seconds
    // apart, but not 12.
    const float near = t * kNearFactor;

    // Pure, so the pairs can be tested on several threads.
    auto joins = [&](qsizetype i, qsizetype j) {
        const Candidate& a = c[size_t(i)];
        const Candidate& b = c[size_t(j)];
        if (a.exact || b.exact)
            return false;
        const PItem& p = *a.item;
        const PItem& q = *b.item;
        // An empty burst identifier must not match another empty one, or unrelated photos would
        // join.
        if (p.burst && q.burst && !p.burst->isEmpty() && *p.burst == *q.burst)
            return true;
        const double dt = double(std::abs(b.ms - a.ms)) / 1000.0;
        // Same dimensions within two seconds, limit included, is enough without comparing prints.
        if (dt <= kQuickJoinSeconds && p.width == q.width && p.height == q.height)
            return true;
        return Analyzer::distance(a.print, b.print) < (dt <= kNearSeconds ? near : t);
    };

    QList<QList<qsizetype>> sets = Grouping::windowedSets(n, Grouping::windowFor(n, Grouping::kPhotosSimilarWindow), joins);
    // The sets hold candidate indexes, which differ from positions once something was skipped: for
    // a video followed by two photos with prints, candidate 0 is position 1.
    for (QList<qsizetype>& set : sets)
        for (qsizetype& k : set)
            k = c[size_t(k)].pos;
    return sets;
}

void PhotosStore::buildSimilar()
{
    QList<PGroup> groups;
    for (const QList<qsizetype>& set : similarSets(items_, cache_, exactIds(), library_.similarity())) {
        QList<PItem> members;
        members.reserve(set.size());
        for (qsizetype pos : set)
            members << items_.at(pos);
        const PItem best = bestOf(members);
        groups << makeGroup(members, best, Grouping::dateTitle(best.date),
                            l10n::t("%lld benzer kare", {qint64(members.size())}));
    }
    sortByFirstDate(*this, groups);
    setSimilarGroups(groups);
    // Set even when no group was found, so that a later deletion builds the groups again.
    setDidSimilar(true);
}

// Scores sharpness and pixel count relative to the largest in the group, then adds fixed bonuses,
// so a score has meaning only among these members. No members gives a default item.
PItem PhotosStore::bestOf(const QList<PItem>& members) const
{
    if (members.isEmpty())
        return {};
    double maxSharp = 0;
    bool anyRecord = false;
    double maxPix = 0;
    for (const PItem& m : members) {
        if (const auto it = cache_.constFind(m.id); it != cache_.constEnd()) {
            maxSharp = anyRecord ? std::max(maxSharp, it->sharp) : it->sharp;
            anyRecord = true;
        }
        maxPix = std::max(maxPix, double(m.width) * double(m.height));
    }
    // A floor of 1 avoids dividing by zero and keeps weak values weak: if the sharpest member has
    // 0.4, its sharpness term is 0.55 * 0.4 = 0.22, not 0.55.
    maxSharp = std::max(anyRecord ? maxSharp : 1.0, 1.0);
    maxPix = std::max(maxPix, 1.0);

    auto score = [&](const PItem& m) {
        const auto it = cache_.constFind(m.id);
        const PCache* r = it == cache_.constEnd() ? nullptr : &*it;
        // For two photos of equal size without face data, sharpness 100 scores 0.1 + 0.55 + 0.25 +
        // 0.05 = 0.95 and sharpness 50 scores 0.675. Marking the second as favorite lifts it to
        // 1.175, and it wins.
        double s = 0.1 * (double(m.width) * double(m.height)) / maxPix + 0.55 * (r ? r->sharp : 0.0) / maxSharp;
        s += m.favorite ? 0.5 : 0.0;
        // A negative value means not known. It earns the full 0.25, as if all eyes were open, so a
        // photo without faces is not marked down; unknown face quality earns half its share.
        s += r && r->eyesOpen >= 0 ? 0.25 * r->eyesOpen : 0.25;
        s += r && r->faceQ >= 0 ? 0.1 * r->faceQ : 0.05;
        return s;
    };
    qsizetype best = 0;
    double bestScore = score(members.first());
    // The strict comparison keeps the earlier member on equal scores.
    for (qsizetype i = 1; i < members.size(); ++i)
        if (const double s = score(members[i]); s > bestScore) {
            bestScore = s;
            best = i;
        }
    return members[best];
}

void PhotosStore::buildVideos()
{
    struct Candidate {
        const PItem* item;
        QList<QVector<float>> frames;
    };
    std::vector<Candidate> v;
    for (const PItem& m : items_) {
        if (!m.isVideo)
            continue;
        const auto it = cache_.constFind(m.id);
        // An empty list means the job ran but got no print, which leaves nothing to compare.
        if (it == cache_.constEnd() || !it->framePrints || it->framePrints->isEmpty())
            continue;
        Candidate x{&m, {}};
        x.frames.reserve(it->framePrints->size());
        for (const QByteArray& f : *it->framePrints)
            x.frames << pcache::unpack(f);
        v.push_back(std::move(x));
    }
    const float t = Library::similarThreshold(library_.similarity());
    // Width over height; a height of zero counts as 1 to avoid dividing by zero.
    auto shape = [](const PItem& m) { return double(m.width) / double(std::max<qint64>(m.height, 1)); };

    // A video marked here belongs to a finished group and can neither start nor join another.
    std::vector<bool> used(v.size(), false);
    QList<PGroup> groups;
    for (size_t i = 0; i < v.size(); ++i) {
        if (used[i])
            continue;
        const PItem& a = *v[i].item;
        std::vector<size_t> group{i};
        // Members join only by likeness to the first; they are never compared with each other.
        for (size_t j = i + 1; j < v.size(); ++j) {
            if (used[j])
                continue;
            const PItem& b = *v[j].item;
            // The allowed difference in length is 3 percent of the first video's, but at least 0.6
            // seconds: 0.6 for a 10-second video, 1.8 for a 60-second one. Shape lets scaled
            // copies through, as 1920x1080 and 1280x720 have the same ratio.
            if (std::abs(a.duration - b.duration) > std::max(0.6, 0.03 * a.duration) ||
                !(std::abs(shape(a) - shape(b)) < 0.05))
                continue;
            // Prints are paired by index up to the shorter list, so three against one compares a
            // single pair.
            const qsizetype k = std::min(v[i].frames.size(), v[j].frames.size());
            if (k == 0)
                continue;
            float sum = 0;
            for (qsizetype f = 0; f < k; ++f)
                sum += Analyzer::distance(v[i].frames[f], v[j].frames[f]);
            // The mean decides, not the single frames: distances of 0.2, 0.3 and 0.7 average 0.4
            // and pass a threshold of 0.5.
            if (sum / float(k) < t)
                group.push_back(j);
        }
        if (group.size() < 2)
            continue;
        QList<PItem> members;
        for (size_t g : group) {
            used[g] = true;
            members << *v[g].item;
        }
        qsizetype best = 0;
        for (qsizetype m = 1; m < members.size(); ++m) {
            const PItem& b = members[best];
            const PItem& x = members[m];
            const double px = double(x.width) * double(x.height), pb = double(b.width) * double(b.height);
            // Favorite first, then more pixels, then the larger file; a full tie keeps the earlier
            // video.
            if (x.favorite != b.favorite ? x.favorite : px > pb || (px == pb && x.fileSize > b.fileSize))
                best = m;
        }
        const PItem& b = members[best];
        groups << makeGroup(members, b, titleOf(b),
                            l10n::t("%lld video · %lld sn", {qint64(members.size()), qint64(b.duration)}));
    }
    // The groups stay in the order in which their first members appear in items_.
    setVideoGroups(groups);
    setDidVideos(true);
}
