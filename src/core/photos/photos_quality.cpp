/*
 * Sorts the scanned photos into quality lists and persons, using the analysis records in cache_
 * and leaving videos out. Both builders replace their results whole through the setters, so they
 * can run again whenever items_ or cache_ has changed. ids() then hands a stored list to the
 * section that shows it.
 */
#include "core/photos/photosstore.h"

#include "core/grouping/grouping.h"
#include "core/library/library.h"
#include "core/library/section.h"
#include "platform/l10n.h"

#include <algorithm>

namespace {

constexpr qsizetype kPersonPhotos = 3;

}  // namespace

void PhotosStore::buildQuality()
{
    const double b = library_.blurThreshold();
    QStringList blurry, dark, screenshots, documents;
    for (const PItem& m : items_) {
        if (m.isVideo)
            continue;
        // A screenshot is one whatever its record says.
        if (m.isScreenshot) {
            screenshots << m.id;
            continue;
        }
        const auto it = cache_.constFind(m.id);
        if (it == cache_.constEnd() || !it->quality)
            continue;
        const PCache& r = *it;
        // The first match wins: a photo that passes both the document and the dark test is listed
        // as a document only. With b = 100, a sharp of 80 lands in blurry and one of 100 does not.
        if (Library::readsAsDocument(r.textCov, r.textLines))
            documents << m.id;
        else if (Library::looksDark(r.bright, r.tail))
            dark << m.id;
        else if (r.sharp > 0 && r.sharp < b)  // 0: never measured
            blurry << m.id;
    }
    setBlurry(blurry);
    setDark(dark);
    setScreenshots(screenshots);
    setDocuments(documents);
    setDidQuality(true);
}

void PhotosStore::buildFaces()
{
    // Grows in step with prints: a cluster holds positions in prints, and the same position here
    // names the photo.
    QStringList owners;  // the photo of each face print
    QList<QVector<float>> prints;
    for (const PItem& m : items_) {
        if (m.isVideo)
            continue;
        const auto it = cache_.constFind(m.id);
        if (it == cache_.constEnd() || !it->facePrints)
            continue;
        for (const QByteArray& p : *it->facePrints) {
            owners << m.id;
            prints << pcache::unpack(p);
        }
    }

    QList<PGroup> groups;
    for (const QList<qsizetype>& cluster : Grouping::faceClusters(prints, library_.faceThreshold())) {
        // One photo may own several prints of a cluster: owners A, A, B, C give three photos and
        // pass, while A, A, B give two and are dropped.
        QStringList ids;
        for (qsizetype e : cluster)
            if (!ids.contains(owners[e]))
                ids << owners[e];
        if (ids.size() < kPersonPhotos)
            continue;  // a face seen on one or two photos makes no person
        PGroup g;
        g.items = ids;
        g.best = ids.first();
        groups << g;
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const PGroup& a, const PGroup& b) { return a.items.size() > b.items.size(); });
    // Numbered after the sort, so number 1 is the person on the most photos.
    for (qsizetype p = 0; p < groups.size(); ++p)
        groups[p].title = l10n::t("Kişi %lld", {qint64(p + 1)});
    setFaceGroups(groups);
}

QStringList PhotosStore::ids(Section section) const
{
    switch (section) {
    case Section::pBlurry:
        return blurry_;
    case Section::pDark:
        return dark_;
    case Section::pScreenshots:
        return screenshots_;
    case Section::pDocuments:
        return documents_;
    default:
        return {};
    }
}
