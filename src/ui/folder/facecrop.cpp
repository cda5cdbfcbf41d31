/*
 * Shows a cover in a small square widget and loads it off the UI thread when the shared cache does
 * not have it. On a miss, bind() clears to the placeholder and queues a decode; the result comes
 * back to the application object, goes into the cache and reaches the widget only if its binding
 * still stands. The generation counter decides that, and it is held by shared pointer so that a
 * worker can read it after the widget is gone. The decode count is atomic because workers raise
 * it, while the cache and the hit count belong to the UI thread.
 */
#include "ui/folder/facecrop.h"

#include "core/media/analyzer.h"
#include "core/media/thumbcache.h"
#include "platform/work.h"
#include "ui/kit/theme.h"

#include <QCache>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace {

std::atomic<qint64> decodeCount{0};
qint64 hitCount = 0;

QString cacheKey(const QString& path, const std::optional<QRectF>& box)
{
    if (!box)
        return path;
    // Seventeen significant digits tell any two different doubles apart, so nearly equal boxes
    // never share a cover. The path is joined on after arg() has run, so a percent sign in a file
    // name is left alone.
    return path + QStringLiteral("\n%1,%2,%3,%4").arg(box->x(), 0, 'g', 17).arg(box->y(), 0, 'g', 17)
                      .arg(box->width(), 0, 'g', 17).arg(box->height(), 0, 'g', 17);
}

QCache<QString, QImage>& covers()
{
    // Entries go in at the default cost of 1, so the limit counts pictures, not bytes.
    static QCache<QString, QImage> cache(FaceCrop::kCacheEntries);
    return cache;
}

}  // namespace

FaceCrop::FaceCrop(ThumbCache& thumbs, QWidget* parent)
    : QWidget(parent), thumbs_(thumbs), generation_(std::make_shared<std::atomic<quint64>>(0))
{
    setFixedSize(kSide, kSide);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

FaceCrop::~FaceCrop()
{
    // Decodes still queued for this widget are skipped.
    generation_->fetch_add(1);
}

void FaceCrop::bind(const QString& path, MediaKind kind, const std::optional<QRectF>& box)
{
    // Raised before the cache lookup, so that a hit also outdates a decode still running for the
    // former file.
    const quint64 generation = generation_->fetch_add(1) + 1;
    path_ = path;
    box_ = box;
    const QString key = cacheKey(path, box);
    if (const QImage* hit = covers().object(key)) {
        ++hitCount;
        show(*hit);
        return;
    }
    show(QImage());
    // The worker hands its cover to the application object; the widget is looked up through the
    // guard when it gets there, so a widget gone or bound anew meanwhile drops it.
    work::run([guard = QPointer<FaceCrop>(this), current = generation_, generation, path, kind, box, key,
               maker = thumbs_.maker()] {
        if (current->load() != generation)
            return;
        decodeCount.fetch_add(1);
        QImage image = cover(maker(path, kind, kMaxPixel), box);
        work::post(QCoreApplication::instance(), [guard, current, generation, key, image = std::move(image)] {
            if (image.isNull())
                return;
            // Stored before the binding is checked: a decode nobody waits for any more still
            // serves a later bind(). A null picture never gets here, so the next bind() of that
            // file tries again.
            covers().insert(key, new QImage(image));
            if (guard && current->load() == generation)
                guard->show(image);
        });
    });
}

QRect FaceCrop::coverRect(QSize thumbnail, const std::optional<QRectF>& box)
{
    const QRect whole(QPoint(0, 0), thumbnail);
    if (!box)
        return whole;
    return Analyzer::faceCropRect(thumbnail, *box, kMargin).value_or(whole);
}

QImage FaceCrop::cover(const QImage& thumbnail, const std::optional<QRectF>& box)
{
    if (thumbnail.isNull())
        return {};
    QImage cut = thumbnail.copy(coverRect(thumbnail.size(), box));
    if (cut.isNull())
        cut = thumbnail;
    // The limit is 3 * 44 = 132. A cut of 600 x 400 is scaled by 0.33 to 198 x 132; one already at
    // or below the limit is never enlarged.
    const int limit = 3 * kSide;
    const int shorter = std::min(cut.width(), cut.height());
    if (shorter > limit)
        cut = cut.scaled(cut.size() * (double(limit) / shorter), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return cut;
}

qint64 FaceCrop::decodes()
{
    return decodeCount.load();
}

qint64 FaceCrop::cacheHits()
{
    return hitCount;
}

void FaceCrop::clearCache()
{
    covers().clear();
}

void FaceCrop::show(QImage image)
{
    const bool arrived = !image.isNull();
    image_ = std::move(image);
    // The pixmap was made from the former picture; a null one makes paintEvent() build it again.
    scaled_ = QPixmap();
    update();
    if (arrived)
        Q_EMIT imageChanged();
}

void FaceCrop::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (image_.isNull()) {
        p.fillRect(rect(), Theme::wash(palette(), 0.08));
        return;
    }
    const qreal dpr = devicePixelRatioF();
    // Device pixels: 44 at a ratio of 1.5 gives 66. A widget moved to a screen with another ratio
    // no longer matches and is scaled anew.
    const QSize target = (QSizeF(size()) * dpr).toSize();
    if (scaled_.isNull() || scaled_.size() != target) {
        // Scaled to fill: the shorter side fits, the longer one is cut at both ends.
        const QImage filled = image_.scaled(target, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        // A picture of 198 x 132 fills a 66 pixel target as 99 x 66, and the cut then starts at x
        // = 16.
        const QRect middle((filled.width() - target.width()) / 2, (filled.height() - target.height()) / 2,
                           target.width(), target.height());
        scaled_ = QPixmap::fromImage(filled.copy(middle));
        scaled_.setDevicePixelRatio(dpr);
    }
    p.drawPixmap(0, 0, scaled_);
}
