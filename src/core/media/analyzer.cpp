#include "core/media/analyzer.h"

#include "platform/vision/featureprint.h"
#include "platform/vision/providers.h"

#include <cmath>
#include <limits>

// Placeholder until the analysis lands: measures at their defaults.
namespace Analyzer {

Analysis analyze(const QImage& image, bool, bool wantPrint, bool wantQuality, bool wantFaces)
{
    Analysis a;
    if (wantPrint)
        a.print = featurePrint(image);
    a.didQuality = wantQuality;
    a.didFaces = wantFaces;
    return a;
}

std::optional<QVector<float>> featurePrint(const QImage& image)
{
    QVector<float> v = vision::featurePrint(image);
    if (v.isEmpty())
        return std::nullopt;
    return v;
}

float distance(const QVector<float>& a, const QVector<float>& b)
{
    if (a.isEmpty() || a.size() != b.size())
        return std::numeric_limits<float>::infinity();
    float s = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const float d = a[i] - b[i];
        s += d * d;
    }
    return std::sqrt(s);
}

std::optional<QVector<float>> facePrint(const QImage&, const QRectF&, const vision::Face*)
{
    return std::nullopt;
}

GreyMeasures sharpnessAndBrightness(const QImage&)
{
    return {};
}

std::optional<QVector<float>> floats(const QByteArray&, bool)
{
    return std::nullopt;
}

double eyeRatio(const QList<QPointF>&)
{
    return 0;
}

std::optional<bool> eyesOpen(const std::optional<QList<QPointF>>&, const std::optional<QList<QPointF>>&)
{
    return std::nullopt;
}

}  // namespace Analyzer
