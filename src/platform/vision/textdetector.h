#pragma once

#include "platform/vision/providers.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

// Text lines from Tesseract's layout analysis in sparse-text mode (no recognition, so no OpenMP
// region runs). Layout analysis also finds "lines" in grass, gravel, brick and foliage, so each
// candidate is confirmed by the shape of its ink: two-tone, a modest share of ink, and either an
// ink band between base line and x-height or gaps between letters. One Tesseract object per
// thread; safe to call from any thread.
namespace vision {

class TextDetector : public TextProvider {
public:
    // Larger images are reduced to this side first; thumbnails are scanned as they are
    // (enlarging them finds more texture "lines", not more text).
    static constexpr int kScanSide = 2048;

    // confirmLines false: every layout line counts (to measure what the shape check removes).
    explicit TextDetector(bool confirmLines = true) : confirm_(confirmLines) {}

    QString name() const override;
    bool available() const override;
    QList<QRectF> textLines(const QImage& image) override;

    // The shape check of one candidate line, on its grey pixels (public for tests).
    static bool looksLikeText(const QImage& greyLine);

private:
    bool confirm_;
};

}  // namespace vision
