#include "core/photos/photosstore.h"

#include "core/library/testhook.h"
#include "core/media/analysis.h"
#include "core/media/analyzer.h"
#include "platform/l10n.h"
#include "platform/parallel.h"
#include "platform/photolib/cachingimagemanager.h"
#include "platform/photolib/imagemanager.h"
#include "platform/photolib/photolibrary.h"
#include "platform/settings.h"
#include "platform/video/videoframe.h"
#include "platform/work.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <utility>

namespace {

const QString kLimitKey = QStringLiteral("fotoAnalizSiniri");
constexpr qsizetype kMaxFacePrints = 4;
constexpr double kFrameFractions[] = {0.2, 0.5, 0.8};
constexpr std::chrono::seconds kFrameBudget{8};
constexpr QSize kTargetSize{512, 512};
constexpr qsizetype kBatch = 200;
constexpr qint64 kProgressEvery = 10;
// The part of the bar a similar job's print pass fills; its face pass fills the rest.
constexpr double kPrintShare = 0.5;
// Groups at the loosest level contain those of every level, so a later change of the level finds
// the faces it needs already measured.
constexpr qint64 kLoosestLevel = 2;

QString busyText(PhotosStore::Job job)
{
    switch (job) {
    case PhotosStore::Job::similar:
        return l10n::t("Benzer fotoğraflar aranıyor…");
    case PhotosStore::Job::videos:
        return l10n::t("Videolar karşılaştırılıyor…");
    case PhotosStore::Job::quality:
        return l10n::t("Kötü kareler aranıyor…");
    case PhotosStore::Job::faces:
        return l10n::t("Yüzler bulunuyor…");
    }
    return {};
}

// A record no face pass has looked at. A pass that found nobody leaves the same face fields, so
// it also leaves an empty face-print list; records written before that was so measure once more.
bool facesUnmeasured(const PCache& r)
{
    return !r.facePrints && !r.facesDone && r.faces == 0 && r.eyesOpen == -1 && r.faceQ == -1;
}

using Analyse = PhotosStore::Options::Analyse;

bool lacksResult(PhotosStore::Job job, const PItem& item, const PCache* record)
{
    if ((job == PhotosStore::Job::videos) != item.isVideo)
        return false;
    if (!record)
        return true;
    switch (job) {
    case PhotosStore::Job::similar:
        return !record->print.has_value();
    case PhotosStore::Job::videos:
        return !record->framePrints.has_value();  // an empty list: ran and got none
    case PhotosStore::Job::quality:
        return !record->quality;
    case PhotosStore::Job::faces:
        return !record->facesDone;
    }
    return true;
}

}  // namespace

QList<PItem> PhotosStore::candidates(Job job) const
{
    QList<PItem> out;
    for (const PItem& item : std::as_const(items_)) {
        const auto it = cache_.constFind(item.id);
        if (lacksResult(job, item, it == cache_.constEnd() ? nullptr : &*it))
            out << item;
    }
    const qint64 limit = store_.intValue(kLimitKey).value_or(0);
    if (limit > 0 && out.size() > limit)
        out.remove(0, out.size() - qsizetype(limit));
    return out;
}

PCache PhotosStore::analyzedRecord(Job job, PCache record, const Analysis& analysis)
{
    if (analysis.print)
        record.print = pcache::pack(*analysis.print);
    if (analysis.sharpness > 0) {
        record.sharp = analysis.sharpness;
        record.bright = analysis.brightness;
        record.tail = analysis.darkTail;
    }
    if (job == Job::quality) {
        record.textCov = analysis.textCoverage;
        record.textLines = analysis.textLines;
        record.quality = true;
    }
    // A similar job's print pass skips faces; its face pass (on grouped photos) writes them.
    const bool facesLooked = job == Job::faces || (job == Job::similar && analysis.didFacePass);
    if (facesLooked || !analysis.faces.isEmpty()) {
        record.faces = analysis.faces.size();
        qint64 open = 0;
        qint64 known = 0;
        float qualitySum = 0;  // single precision, as the stored means were always summed
        qint64 qualities = 0;
        for (const FaceInfo& f : analysis.faces) {
            if (f.eyesOpen) {
                ++known;
                open += *f.eyesOpen ? 1 : 0;
            }
            if (f.quality) {
                qualitySum += *f.quality;
                ++qualities;
            }
        }
        record.eyesOpen = known > 0 ? double(open) / double(known) : -1;
        record.faceQ = qualities > 0 ? double(qualitySum) / double(qualities) : -1;
        if (facesLooked && !record.facePrints)
            record.facePrints = QList<QByteArray>{};
    }
    if (job == Job::faces) {
        QList<QByteArray> prints;
        for (qsizetype i = 0; i < std::min(kMaxFacePrints, analysis.faces.size()); ++i)
            if (const auto& p = analysis.faces.at(i).print)
                prints << pcache::pack(*p);
        record.facePrints = prints;
        record.facesDone = true;
    }
    return record;
}

PCache PhotosStore::withFramePrints(PCache record, const QList<QVector<float>>& prints)
{
    QList<QByteArray> packed;
    packed.reserve(prints.size());
    for (const QVector<float>& p : prints)
        packed << pcache::pack(p);
    if (!record.print && !packed.isEmpty())
        record.print = packed.first();
    record.framePrints = std::move(packed);
    return record;
}

QList<QVector<float>> PhotosStore::videoPrints(const photolib::Asset& asset, photolib::ImageManager& manager,
                                               QSize size)
{
    QList<QVector<float>> prints;
    std::optional<photolib::VideoFile> file;
    photolib::VideoRequestOptions videoOptions;
    videoOptions.deliveryMode = photolib::VideoDeliveryMode::FastFormat;
    // Answered on this thread before the call returns.
    manager.requestVideo(asset, videoOptions,
                         [&file](const std::optional<photolib::VideoFile>& f, const photolib::VideoResultInfo&) {
                             file = f;
                         });
    if (file && asset.duration > 0) {
        const int maxPixel = std::max(size.width(), size.height());
        for (double f : kFrameFractions) {
            const QImage frame = video::frameAt(file->path, asset.duration * f, maxPixel, kFrameBudget);
            if (const auto p = Analyzer::featurePrint(frame))
                prints << *p;
        }
    }
    if (prints.isEmpty()) {
        photolib::ImageRequestOptions options;
        options.synchronous = true;
        options.deliveryMode = photolib::DeliveryMode::HighQualityFormat;
        options.resizeMode = photolib::ResizeMode::Fast;
        QImage still;
        manager.requestImage(asset, size, photolib::ContentMode::AspectFit, options,
                             [&still](const QImage& image, const photolib::ImageResultInfo&) { still = image; });
        if (const auto p = Analyzer::featurePrint(still))
            prints << *p;
    }
    return prints;
}

bool PhotosStore::awaitOnUi(std::function<void()> f)
{
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> ready = done->get_future();
    work::post(this, [f = std::move(f), done] {
        f();
        done->set_value();
    });
    // The UI thread waiting in stopTasks() never runs the step; the task then gives up on it.
    while (ready.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        if (stopping_->isSet())
            return false;
    return true;
}

void PhotosStore::run(Job job)
{
    if (busy_ || !scanned_)
        return;
    const QList<PItem> list = candidates(job);
    setBusy(busyText(job));
    setProgress(0);
    setCancelled(false);

    const Cache snapshot = cache_;
    const QList<PItem> items = items_;
    const QSet<QString> exact = exactIds();
    const Analyse analyse = options_.analyze ? options_.analyze : Analyse([](const QImage& image, bool v, bool p,
                                                                             bool q, bool f) {
        return Analyzer::analyze(image, v, p, q, f);
    });
    auto throttle = std::make_shared<SaveThrottle>(options_.clock);
    const quint64 generation = cacheGeneration_;
    background([this, job, list, snapshot, items, exact, analyse, throttle, generation] {
        photolib::CachingImageManager manager(photos_);
        QHash<QString, photolib::Asset> assets;
        auto fetch = [&](const QList<PItem>& wanted) {
            QStringList ids;
            for (const PItem& m : wanted)
                if (!assets.contains(m.id))
                    ids << m.id;
            if (ids.isEmpty())
                return;
            photos_.fetchAssets(ids).enumerate([&](const photolib::Asset& a, qsizetype, bool&) {
                assets.insert(a.localIdentifier, a);
            });
        };
        fetch(list);

        std::mutex lock;
        Cache results;  // every record this job made so far; never emptied

        // Publishes the records of one batch in `cache`, for the assets the engine still knows
        // (one deleted meanwhile stays gone), and saves when the throttle says so. Once the cache
        // has been cleared, the records built on the snapshot before stay out.
        auto merge = [this, throttle, generation](const Cache& batch, bool completion) {
            if (generation != cacheGeneration_)
                return;
            Cache next = cache_;
            for (auto it = batch.cbegin(); it != batch.cend(); ++it)
                if (byID_.contains(it.key()))
                    next.insert(it.key(), *it);
            setCache(next);
            if (completion || throttle->batchMerged())
                saveCache();
        };

        // One pass over `work` in batches: each batch prefetched, analysed on every core, then
        // merged on the UI thread before the next starts. Progress goes from `from` to `to`.
        // False when the engine stops meanwhile.
        auto pass = [&](const QList<PItem>& work, double from, double to,
                        const std::function<std::optional<PCache>(const PItem&, const photolib::Asset&,
                                                                  const photolib::ImageRequestOptions&)>& worker) {
            const qsizetype n = work.size();
            qint64 counter = 0;
            for (qsizetype s = 0; s < n; s += kBatch) {
                if (cancelRequested())
                    break;
                const qsizetype end = std::min(s + kBatch, n);
                // A video's frames are read from its file; its still image is only the fallback, so
                // prefetching it would decode a picture per video for nothing.
                QList<photolib::Asset> batchAssets;
                for (qsizetype i = s; i < end && job != Job::videos; ++i)
                    if (const auto it = assets.constFind(work.at(i).id); it != assets.constEnd())
                        batchAssets << *it;
                photolib::ImageRequestOptions options;
                options.networkAccessAllowed = false;
                options.deliveryMode = photolib::DeliveryMode::HighQualityFormat;
                options.resizeMode = photolib::ResizeMode::Fast;
                options.synchronous = true;
                manager.startCachingImages(batchAssets, kTargetSize, photolib::ContentMode::AspectFit, options);

                Cache batch;
                std::atomic<qsizetype> next{s};
                const int threads = int(std::min<qsizetype>(end - s, work::analysisPool().maxThreadCount()));
                work::runOn(work::analysisPool(), threads, [&] {
                    for (qsizetype i = next++; i < end; i = next++) {
                        const PItem& m = work.at(i);
                        const auto a = assets.constFind(m.id);
                        if (a == assets.constEnd())
                            continue;  // gone from the library: no record
                        std::optional<PCache> r;
                        try {
                            r = worker(m, *a, options);
                        } catch (...) {
                            r.reset();  // a failed analysis leaves the old record
                        }
                        std::lock_guard<std::mutex> g(lock);
                        if (r) {
                            results.insert(m.id, *r);
                            batch.insert(m.id, *r);
                        }
                        const qint64 c = ++counter;
                        if (c % kProgressEvery == 0) {
                            const double p = from + (to - from) * double(c) / double(std::max<qsizetype>(n, 1));
                            work::post(this, [this, p] { setProgress(p); });
                        }
                    }
                });
                manager.stopCachingImages(batchAssets, kTargetSize, photolib::ContentMode::AspectFit, options);
                if (!awaitOnUi([merge, batch] { merge(batch, false); }))
                    return false;
            }
            return true;
        };

        auto recordOf = [&](const PItem& m) {
            {
                std::lock_guard<std::mutex> g(lock);
                if (const auto r = results.constFind(m.id); r != results.constEnd())
                    return *r;
            }
            PCache r = snapshot.value(m.id);
            r.mod = m.modified;
            return r;
        };
        auto analysed = [&](Job as, Analyzer::FacePass facePass, bool wantPrint, const PItem& m,
                            const photolib::Asset& asset, const photolib::ImageRequestOptions& options) {
            PCache r = recordOf(m);
            QImage image;
            manager.requestImage(asset, kTargetSize, photolib::ContentMode::AspectFit, options,
                                 [&image](const QImage& i, const photolib::ImageResultInfo&) { image = i; });
            if (image.isNull())
                return std::optional<PCache>(r);  // stays a candidate: only `mod` moved
            const Analyzer::ScopedFacePass scoped(facePass);
            const Analysis a = analyse(image, false, wantPrint, as == Job::quality, as == Job::faces);
            return std::optional<PCache>(analyzedRecord(as, r, a));
        };

        // A similar job measures only prints and grey levels first; faces serve only the choice of
        // the best photo, so they wait until the groups are known.
        const bool twoPhases = job == Job::similar;
        const double firstShare = twoPhases ? kPrintShare : 1.0;
        const bool going = pass(list, 0, firstShare, [&](const PItem& m, const photolib::Asset& asset,
                                                          const photolib::ImageRequestOptions& options) {
            if (job == Job::videos)
                return std::optional<PCache>(withFramePrints(recordOf(m), videoPrints(asset, manager, kTargetSize)));
            const bool wantPrint = job == Job::similar || !recordOf(m).print;
            const auto facePass = job == Job::faces ? Analyzer::FacePass::standard : Analyzer::FacePass::skip;
            return analysed(job, facePass, wantPrint, m, asset, options);
        });
        if (!going)
            return;

        if (twoPhases && !cancelRequested()) {
            // Every photo in a group at the loosest level whose faces no pass has measured: this
            // job's candidates and older photos that a new one joined.
            Cache after = snapshot;
            for (auto it = results.cbegin(); it != results.cend(); ++it)
                after.insert(it.key(), *it);
            QList<qsizetype> positions;
            for (const QList<qsizetype>& set : similarSets(items, after, exact, kLoosestLevel))
                for (qsizetype pos : set)
                    if (facesUnmeasured(after.value(items.at(pos).id)))
                        positions << pos;
            std::sort(positions.begin(), positions.end());
            QList<PItem> second;
            second.reserve(positions.size());
            for (qsizetype pos : positions)
                second << items.at(pos);
            fetch(second);
            if (!second.isEmpty())
                work::post(this, [this, p = firstShare] { setProgress(p); });
            const bool done = pass(second, firstShare, 1.0, [&](const PItem& m, const photolib::Asset& asset,
                                                                const photolib::ImageRequestOptions& options) {
                return analysed(Job::similar, Analyzer::FacePass::only, true, m, asset, options);
            });
            if (!done)
                return;
        }

        work::post(this, [this, job, merge] {
            merge({}, true);
            setAnalyzedCount(cache_.size());
            switch (job) {
            case Job::similar:
                buildSimilar();
                break;
            case Job::videos:
                buildVideos();
                break;
            case Job::quality:
                buildQuality();
                break;
            case Job::faces:
                buildFaces();
                break;
            }
            setBusy(std::nullopt);
            setProgress(0);
            TestHook::dump();
            Q_EMIT jobFinished();
        });
    });
}
