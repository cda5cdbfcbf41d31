#include "core/library/library.h"

#include "core/grouping/grouping.h"
#include "core/media/analyzer.h"
#include "platform/l10n.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr double kQuickJoinSeconds = 2.0;
constexpr double kNearSeconds = 10.0;
// The "same picture" band of the print: re-encodes and resized copies of one picture print closer
// than this (calibration maximum 0.128).
constexpr float kSamePicture = 0.15f;

}  // namespace

float Library::similarThreshold(qint64 level)
{
    static const float t[] = {0.38f, 0.5f, 0.62f};
    return t[level < 0 ? 0 : level > 2 ? 2 : level];
}

QList<QList<qsizetype>> Library::similarSets(const QList<MediaItem>& items, const QHash<qint64, Analysis>& analysis,
                                             const QList<MediaGroup>& exactGroups, qint64 level)
{
    struct Candidate {
        const MediaItem* item;
        const QVector<float>* print;
        qint64 ms;
        qsizetype index;
        bool capture;   // the date came from the picture (EXIF, video, name), not from the file
        bool document;  // its text pass ran and it reads as a document
    };
    std::vector<Candidate> c;
    c.reserve(size_t(items.size()));
    for (qsizetype k = 0; k < items.size(); ++k) {
        const MediaItem& m = items.at(k);
        if (m.kind == MediaKind::video)
            continue;
        const auto it = analysis.constFind(m.id);
        if (it != analysis.constEnd() && it->print)
            c.push_back({&m, &*it->print, m.date.toMSecsSinceEpoch(), k, m.dateSource != DateSource::file,
                         it->didQuality && readsAsDocument(*it)});
    }
    const qsizetype n = qsizetype(c.size());

    // Exact-copy membership per candidate; groups are disjoint, but a list keeps this safe if not.
    QHash<qint64, QList<int>> exactOf;
    for (int g = 0; g < exactGroups.size(); ++g)
        for (qint64 id : exactGroups.at(g).items)
            exactOf[id] << g;
    std::vector<const QList<int>*> exact(size_t(n), nullptr);
    for (qsizetype i = 0; i < n; ++i) {
        const auto it = exactOf.constFind(c[size_t(i)].item->id);
        if (it != exactOf.constEnd())
            exact[size_t(i)] = &*it;
    }
    auto sameExactGroup = [&](qsizetype i, qsizetype j) {
        const QList<int>* a = exact[size_t(i)];
        const QList<int>* b = exact[size_t(j)];
        if (!a || !b)
            return false;
        for (int g : *a)
            if (b->contains(g))
                return true;
        return false;
    };

    const float base = similarThreshold(level);
    const float near = base * 1.3f;

    // Whether the pair (i, j) joins; pure, so pairs can be tested on several threads.
    auto joins = [&](qsizetype i, qsizetype j) {
        const Candidate& a = c[size_t(i)];
        const Candidate& b = c[size_t(j)];
        if (sameExactGroup(i, j))
            return false;
        const double dt = double(std::abs(b.ms - a.ms)) / 1000.0;
        const bool bothCaptured = a.capture && b.capture;
        if (a.document || b.document) {
            // Pages photographed alike (one table, one light, one angle) print as close as a burst
            // of one page does: the print sees the page, not its text. So documents join only as
            // copies of one picture, and only when their capture dates make them one burst. One
            // document is enough: the text test misses some photos of a page that others of it pass.
            return bothCaptured && dt <= kQuickJoinSeconds && Analyzer::distance(*a.print, *b.print) < kSamePicture;
        }
        if (dt <= kQuickJoinSeconds && a.item->dateSource == DateSource::exif && b.item->dateSource == DateSource::exif &&
            a.item->camera == b.item->camera && a.item->width == b.item->width && a.item->height == b.item->height)
            return true;
        // Files copied together share their file dates: only capture dates tell that two shots
        // were taken moments apart.
        return Analyzer::distance(*a.print, *b.print) < (dt <= kNearSeconds && bothCaptured ? near : base);
    };

    QList<QList<qsizetype>> sets = Grouping::windowedSets(n, Grouping::windowFor(n, Grouping::kFolderSimilarWindow), joins);
    for (QList<qsizetype>& set : sets)
        for (qsizetype& k : set)
            k = c[size_t(k)].index;
    return sets;
}

void Library::buildSimilar()
{
    struct Built {
        MediaGroup group;
        qint64 ms = 0;
    };
    std::vector<Built> built;
    for (const QList<qsizetype>& members : similarSets(items_, analysis_, exactGroups_, similarity_)) {
        QList<MediaItem> ms;
        ms.reserve(members.size());
        for (qsizetype k : members)
            ms << items_.at(k);
        const MediaItem b = bestOf(ms);
        MediaGroup g;
        g.items << b.id;
        for (const MediaItem& m : ms)
            if (m.id != b.id)
                g.items << m.id;
        g.best = b.id;
        g.title = Grouping::dateTitle(b.date);
        g.detail = l10n::t("%lld benzer kare", {qint64(ms.size())});
        built.push_back({g, 0});
    }
    // Ordered by the date of each group's first item as the library holds it now.
    for (Built& x : built) {
        const auto m = item(x.group.items.first());
        x.ms = m ? m->date.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    }
    std::stable_sort(built.begin(), built.end(), [](const Built& a, const Built& b) { return a.ms < b.ms; });
    QList<MediaGroup> groups;
    groups.reserve(qsizetype(built.size()));
    for (Built& x : built)
        groups << std::move(x.group);
    setSimilarGroups(groups);
    setDidSimilar(true);
}

MediaItem Library::bestOf(const QList<MediaItem>& members) const
{
    if (members.isEmpty())
        return {};
    double maxSharp = 0;
    bool anyEntry = false;
    for (const MediaItem& m : members) {
        const auto it = analysis_.constFind(m.id);
        if (it == analysis_.constEnd())
            continue;
        maxSharp = anyEntry ? std::max(maxSharp, it->sharpness) : it->sharpness;
        anyEntry = true;
    }
    if (!anyEntry)
        maxSharp = 1.0;
    maxSharp = std::max(maxSharp, 1.0);
    double maxPix = 0;
    for (const MediaItem& m : members)
        maxPix = std::max(maxPix, double(m.width) * double(m.height));
    maxPix = std::max(maxPix, 1.0);

    auto score = [&](const MediaItem& m) {
        const auto it = analysis_.constFind(m.id);
        const double sharp = it == analysis_.constEnd() ? 0.0 : it->sharpness;
        double s = 0.55 * sharp / maxSharp + 0.1 * (double(m.width) * double(m.height)) / maxPix;
        if (it == analysis_.constEnd() || it->faces.isEmpty())
            return s + 0.3;
        qint64 known = 0, open = 0, withQuality = 0;
        float qualitySum = 0;
        for (const FaceInfo& f : it->faces) {
            if (f.eyesOpen) {
                ++known;
                open += *f.eyesOpen ? 1 : 0;
            }
            if (f.quality) {
                ++withQuality;
                qualitySum += *f.quality;
            }
        }
        if (known > 0)
            s += 0.25 * double(open) / double(known);
        if (withQuality > 0)
            s += 0.1 * double(qualitySum / float(withQuality));
        return s;
    };

    qsizetype best = 0;
    double bestScore = score(members.first());
    for (qsizetype i = 1; i < members.size(); ++i) {
        const double s = score(members.at(i));
        if (s > bestScore) {
            bestScore = s;
            best = i;
        }
    }
    return members.at(best);
}

QString Library::explainBest(qint64 id) const
{
    const auto it = analysis_.constFind(id);
    if (it == analysis_.constEnd())
        return {};
    QStringList parts{l10n::t("en keskin")};
    bool known = false, allOpen = true;
    for (const FaceInfo& f : it->faces) {
        if (!f.eyesOpen)
            continue;
        known = true;
        allOpen = allOpen && *f.eyesOpen;
    }
    if (known && allOpen)
        parts << l10n::t("gözler açık");
    return parts.join(QStringLiteral(" · "));
}
