// The library scan: every photo and video asset as a PItem, the analysis records that still match
// them, and the results those records rebuild without analysing again.
#include "core/photos/photosstore.h"

#include "core/library/testhook.h"
#include "core/media/dateparser.h"
#include "platform/clock.h"
#include "platform/l10n.h"
#include "platform/photolib/photolibrary.h"
#include "platform/text.h"
#include "platform/work.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

using photolib::AccessLevel;
using photolib::Asset;

constexpr qsizetype kCheckEvery = 200;

// A moment of the library as a date of Qt::UTC, which keeps the time inline.
QDateTime utcDate(double secs)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(secs * 1000.0)), Qt::UTC);
}

// \d takes any decimal digit (Arabic-Indic ones too), as names from other locales carry them.
const QRegularExpression& whatsappMark()
{
    static const QRegularExpression re(QStringLiteral("-wa\\d{3,}"), QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

const QRegularExpression& downloadedName()
{
    static const QRegularExpression re(QStringLiteral("^[0-9a-f]{8}-|^\\d{10,}"),
                                       QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

struct Guess {
    PSource source = PSource::other;
    bool screenshot = false;
};

Guess guessSource(const Asset& asset, const QString& filename)
{
    if ((asset.mediaSubtypes & photolib::MediaSubtype::photoScreenshot) || DateParser::looksLikeScreenshot(filename))
        return {PSource::screenshot, true};
    const QString name = text::folded(filename);
    if (name.contains(QLatin1String("whatsapp")) || whatsappMark().match(name).hasMatch())
        return {PSource::whatsapp};
    if (asset.sourceType & photolib::SourceType::userLibrary) {
        for (const char* prefix : {"img_", "dsc", "pxl_", "vid_", "mov_"})
            if (name.startsWith(QLatin1String(prefix)))
                return {PSource::camera};
        if (asset.burstIdentifier)
            return {PSource::camera};
    }
    if (name.startsWith(QLatin1String("download")) || name.contains(QLatin1String("indir")) ||
        name.startsWith(QLatin1String("image")) || downloadedName().match(name).hasMatch())
        return {PSource::download};
    return {};
}

// What the background part of a scan hands to the UI thread.
struct ScanResult {
    QList<PItem> items;
    QHash<QString, qint64> byID;
    PhotosStore::Cache cache;      // the loaded records that match an item
    PhotosStore::Cache unreached;  // after a cancel: the loaded records of assets not reached
    bool complete = true;
};

}  // namespace

PItem PhotosStore::makeItem(const photolib::Asset& asset)
{
    PItem p;
    p.id = asset.localIdentifier;
    if (const photolib::AssetResource* r = photolib::mainResource(asset.resources)) {
        p.filename = r->originalFilename;
        p.fileSize = r->fileSize.value_or(0);
    }
    const Guess g = guessSource(asset, p.filename);
    p.source = g.source;
    p.isScreenshot = g.screenshot;
    if (asset.creationDate)
        p.date = utcDate(*asset.creationDate);
    else if (asset.modificationDate)
        p.date = utcDate(*asset.modificationDate);
    else
        p.date = QDateTime::fromMSecsSinceEpoch(sysclock::now().toMSecsSinceEpoch(), Qt::UTC);
    p.modified = asset.modificationDate.value_or(0);
    p.isVideo = asset.mediaType == photolib::MediaType::video;
    p.width = asset.pixelWidth;
    p.height = asset.pixelHeight;
    p.duration = asset.duration;
    if (asset.location) {
        p.lat = asset.location->latitude;
        p.lon = asset.location->longitude;
    }
    p.burst = asset.burstIdentifier;
    p.favorite = asset.favorite;
    return p;
}

void PhotosStore::scan()
{
    Q_EMIT scanRequested();
    if (!photolib::grantsAccess(status_) || busy_)
        return;
    // Consent may have been withdrawn since `status` was read; the fetch would then come back
    // empty, and publishing it would drop every analysis record.
    const auto layerStatus = photos_.authorizationStatus(AccessLevel::readWrite);
    if (!photolib::grantsAccess(layerStatus)) {
        setStatus(layerStatus);
        return;
    }
    setBusy(l10n::t("Fotoğraflar arşivi okunuyor…"));
    setProgress(0);
    setCancelled(false);

    deletedSinceScan_.clear();
    const quint64 generation = cacheGeneration_;
    const QString cacheFile = options_.cacheFile.isEmpty() ? cacheURL() : options_.cacheFile;
    CacheSaver* pendingSaves = saver_.get();
    background([this, cacheFile, pendingSaves, generation] {
        photolib::FetchOptions options;
        options.sortDescriptors = {photolib::SortDescriptor{QStringLiteral("creationDate"), true}};
        options.includeHiddenAssets = false;
        const AssetResult fetched = photos_.fetchAssets(options);
        const qsizetype n = fetched.count();

        auto result = std::make_shared<ScanResult>();
        result->items.reserve(n);
        fetched.enumerate([&](const Asset& asset, qsizetype i, bool& stop) {
            if (asset.mediaType != photolib::MediaType::image && asset.mediaType != photolib::MediaType::video)
                return;
            result->items.append(makeItem(asset));
            if (i % kCheckEvery != 0)
                return;
            const double p = double(i) / double(std::max<qsizetype>(n, 1));
            work::post(this, [this, p] { setProgress(p); });
            if (cancelRequested()) {
                result->complete = false;
                stop = true;
            }
        });
        if (options_.scanRead)
            options_.scanRead();

        const auto layerStatus = photos_.authorizationStatus(AccessLevel::readWrite);
        if (!photolib::grantsAccess(layerStatus)) {
            work::post(this, [this, layerStatus] {
                setStatus(layerStatus);
                setBusy(std::nullopt);
                setProgress(0);
                Q_EMIT scanFinished();
            });
            return;
        }

        // A save asked for before this scan must land before the file is read, or its records
        // would be replaced by older ones.
        if (pendingSaves)
            pendingSaves->waitIdle();
        PhotosStore::Cache loaded = cachefile::load(cacheFile);

        // The first position of an identifier wins.
        result->byID.reserve(result->items.size());
        for (qsizetype i = 0; i < result->items.size(); ++i)
            result->byID.insert(result->items.at(i).id, i);
        for (auto it = loaded.cbegin(); it != loaded.cend(); ++it) {
            const auto pos = result->byID.constFind(it.key());
            if (pos != result->byID.cend()) {
                if (result->items.at(*pos).modified == it->mod)
                    result->cache.insert(it.key(), *it);
            } else if (!result->complete) {
                result->unreached.insert(it.key(), *it);
            }
        }
        loaded.clear();

        work::post(this, [this, result, generation] {
            // A deletion or a clearing of the cache since the library was read is not undone.
            if (!deletedSinceScan_.isEmpty()) {
                QList<PItem> kept;
                kept.reserve(result->items.size());
                QHash<QString, qint64> index;
                index.reserve(result->items.size());
                for (const PItem& p : std::as_const(result->items)) {
                    if (deletedSinceScan_.contains(p.id))
                        continue;
                    if (!index.contains(p.id))
                        index.insert(p.id, kept.size());
                    kept << p;
                }
                for (const QString& id : std::as_const(deletedSinceScan_)) {
                    result->cache.remove(id);
                    result->unreached.remove(id);
                }
                result->items = std::move(kept);
                result->byID = std::move(index);
            }
            if (generation != cacheGeneration_) {
                result->cache.clear();
                result->unreached.clear();
            }
            if (result->complete) {
                unreached_.clear();
            } else {
                // Records kept aside by an earlier cancel that the file may not hold yet.
                for (auto it = unreached_.cbegin(); it != unreached_.cend(); ++it)
                    if (!result->byID.contains(it.key()) && !result->unreached.contains(it.key()))
                        result->unreached.insert(it.key(), *it);
                unreached_ = std::move(result->unreached);
            }
            setItems(result->items);
            setByID(result->byID);
            setCache(result->cache);
            setAnalyzedCount(cache_.size());
            buildExact();
            setScanned(true);
            setBusy(std::nullopt);
            setProgress(0);
            const bool anyPrint = std::any_of(cache_.cbegin(), cache_.cend(), [](const PCache& c) { return c.print.has_value(); });
            if (anyPrint) {
                buildSimilar();
                buildVideos();
            }
            if (std::any_of(cache_.cbegin(), cache_.cend(), [](const PCache& c) { return c.quality; }))
                buildQuality();
            updateObserver();
            TestHook::dump();
            Q_EMIT scanFinished();
        });
    });
}
