/*
 * Serves one face detector and one text detector to the whole process and computes face crops and
 * eye openness. Each getter loads an atomic override pointer and, when that is null, falls back to
 * a default built on its first use. The geometry helpers share no state with them.
 */
#include "platform/vision/providers.h"

#include "platform/vision/facedetector.h"
#include "platform/vision/textdetector.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace vision {

namespace {
std::atomic<FaceProvider*> faceOverride{nullptr};
std::atomic<TextProvider*> textOverride{nullptr};

FaceProvider& defaultFaceProvider()
{
    static FaceDetector p;
    return p;
}

TextProvider& defaultTextProvider()
{
    static TextDetector p;
    return p;
}
}  // namespace

std::optional<QRect> faceCropRect(QSize imageSize, const QRectF& box, double margin)
{
    const double W = imageSize.width(), H = imageSize.height();
    // Flips y from the lower-left to the top-left origin: in an image 100 high, a box with y 0.2
    // and height 0.3 spans rows 50 to 80.
    QRectF r(box.left() * W, (1.0 - (box.top() + box.height())) * H, box.width() * W, box.height() * H);
    r.adjust(-margin * r.width(), -margin * r.height(), margin * r.width(), margin * r.height());
    r = r.intersected(QRectF(0, 0, W, H));
    if (r.isEmpty())
        return std::nullopt;
    // Outward to whole pixels; an edge that is whole but for rounding noise (1 − 0.9 is 0.0999…) stays.
    constexpr double noise = 1e-6;
    const int x0 = int(std::floor(r.left() + noise)), y0 = int(std::floor(r.top() + noise));
    const int x1 = int(std::ceil(r.right() - noise)), y1 = int(std::ceil(r.bottom() - noise));
    if (x1 <= x0 || y1 <= y0)
        return std::nullopt;
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

double eyeRatio(const QList<QPointF>& points)
{
    if (points.isEmpty())
        return 0;
    double minX = points.first().x(), maxX = minX, minY = points.first().y(), maxY = minY;
    for (const QPointF& pt : points) {
        minX = std::min(minX, pt.x());
        maxX = std::max(maxX, pt.x());
        minY = std::min(minY, pt.y());
        maxY = std::max(maxY, pt.y());
    }
    const double dx = maxX - minX;
    // Negated so that a NaN width also gives 0.
    if (!(dx > 0))
        return 0;
    return (maxY - minY) / dx;
}

FaceProvider& faceProvider()
{
    FaceProvider* p = faceOverride.load();
    return p ? *p : defaultFaceProvider();
}

TextProvider& textProvider()
{
    TextProvider* p = textOverride.load();
    return p ? *p : defaultTextProvider();
}

void setFaceProvider(FaceProvider* p)
{
    // The getters hand out references to this object, so it must outlive every use of them, not
    // just the next store.
    faceOverride.store(p);
}

void setTextProvider(TextProvider* p)
{
    textOverride.store(p);
}

}  // namespace vision
