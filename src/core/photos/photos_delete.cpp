/*
 * Deletion runs in two steps: a plan is built from the identifiers the engine knows, then applied
 * as a change to the photo library. The library's answer is posted back to the UI thread, where
 * the deleted items leave the item list, its index, the marks and the cache together. The groups
 * are then rebuilt from what remains. On failure or cancellation that state stays as it was and a
 * message is shown.
 */
#include "core/photos/photosstore.h"

#include "core/library/library.h"
#include "platform/l10n.h"
#include "platform/photolib/changeblock.h"
#include "platform/photolib/photolibrary.h"
#include "platform/work.h"

#include <QCoreApplication>
#include <QPointer>

void PhotosStore::makeDeletePlan(const QStringList& ids, const QString& title)
{
    DeletePlan plan;
    plan.title = title;
    for (const QString& id : ids) {
        // Identifiers missing from byID_ are dropped, so the plan's byte total covers just the
        // items it lists.
        if (const auto it = byID_.constFind(id); it != byID_.cend()) {
            plan.items << id;
            plan.bytes += items_.at(it.value()).fileSize;
        }
    }
    // With no known identifier a plan set earlier stays in place.
    if (plan.items.isEmpty())
        return;
    setDeletePlan(plan);
}

void PhotosStore::applyDelete(const DeletePlan& plan)
{
    // The caller may hand in the pending plan itself, which the next line destroys.
    const QStringList gone = plan.items;
    setDeletePlan(std::nullopt);
    // In test mode the plan is already used up here, but neither the library nor the engine's
    // items change.
    if (testMode()) {
        library_.flash(l10n::t("Deneme modunda Fotoğraflar arşivine yazılmaz."));
        return;
    }
    const photolib::FetchResult<photolib::Asset> assets = photos_.fetchAssets(gone);
    // The completion runs on the library's writer thread and may outlive this engine: the result
    // goes to the application object and finds the engine through a guard read on the UI thread.
    QPointer<PhotosStore> self(this);
    photos_.performChanges([assets](photolib::ChangeBlock& b) { b.deleteAssets(assets); },
                           [self, gone](bool success, const std::optional<photolib::Error>& error) {
                               // A refusal without an error object is reported as a cancellation;
                               // with one, its description is shown.
                               const QString failure =
                                   success ? QString()
                                   : error ? l10n::t("Silinmedi: %@", {error->description})
                                           : l10n::t("Silme iptal edildi.");
                               work::post(QCoreApplication::instance(), [self, gone, success, failure] {
                                   if (!self)
                                       return;
                                   if (success)
                                       self->removeDeleted(gone);
                                   else
                                       self->library_.flash(failure);
                               });
                           });
}

void PhotosStore::removeDeleted(const QStringList& gone)
{
    const QSet<QString> goneSet(gone.cbegin(), gone.cend());
    deletedSinceScan_.unite(goneSet);
    QList<PItem> kept;
    kept.reserve(items_.size());
    QHash<QString, qint64> index;
    index.reserve(items_.size());
    for (const PItem& p : std::as_const(items_)) {
        if (goneSet.contains(p.id))
            continue;
        // The size of kept before the append is the item's new position: with A, B, C and B
        // deleted, A maps to 0 and C to 1. byID_ holds positions in items_, so both must be
        // replaced together.
        index.insert(p.id, kept.size());
        kept << p;
    }
    setItems(kept);
    setByID(index);
    QSet<QString> marks = marked_;
    marks.subtract(goneSet);
    setMarked(marks);
    Cache cache = cache_;
    for (const QString& id : gone)
        cache.remove(id);
    // Records are just removed here, so an equal size means nothing changed and the setter can be
    // skipped.
    if (cache.size() != cache_.size())
        setCache(cache);
    // The exact groups come first because buildSimilar leaves out their members: a photo whose
    // last copy was deleted can now join a similar group. The other kinds are rebuilt if they had
    // been built before.
    buildExact();
    if (didSimilar_)
        buildSimilar();
    if (didVideos_)
        buildVideos();
    if (didQuality_)
        buildQuality();
    library_.flash(l10n::t("%lld öğe Fotoğraflar arşivinde “Son Silinenler”e taşındı; 30 gün içinde Fova "
                           "Ayarları › Fotoğraflar Arşivi'nden geri alabilirsin.",
                           {qint64(gone.size())}));
}
