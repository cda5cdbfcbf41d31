#include "core/photos/photosstore.h"

#include "core/media/analysis.h"
#include "core/media/analyzer.h"
#include "platform/photolib/imagemanager.h"
#include "platform/settings.h"
#include "platform/video/videoframe.h"

#include <algorithm>
#include <chrono>

#include <utility>

namespace {

const QString kLimitKey = QStringLiteral("fotoAnalizSiniri");
constexpr qsizetype kMaxFacePrints = 4;
constexpr double kFrameFractions[] = {0.2, 0.5, 0.8};
constexpr std::chrono::seconds kFrameBudget{8};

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
