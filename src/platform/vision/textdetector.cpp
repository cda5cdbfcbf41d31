#include "platform/vision/textdetector.h"

#include <QPainter>

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/pageiterator.h>
#include <tesseract/publictypes.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>
#include <memory>
#include <mutex>

namespace vision {

namespace {

tesseract::TessBaseAPI* threadApi()
{
    thread_local std::unique_ptr<tesseract::TessBaseAPI> api;
    thread_local bool failed = false;
    if (!api && !failed) {
        try {
            // Leptonica reports clipped boxes on stderr; a failed line is simply not counted.
            static std::once_flag quiet;
            std::call_once(quiet, [] { setMsgSeverity(L_SEVERITY_NONE); });
            auto a = std::make_unique<tesseract::TessBaseAPI>();
            a->InitForAnalysePage();
            // Sparse text: lines anywhere in a photo, not only in the columns of a page.
            a->SetPageSegMode(tesseract::PSM_SPARSE_TEXT);
            a->SetVariable("debug_file", "/dev/null");
            api = std::move(a);
        } catch (...) {
            failed = true;
        }
    }
    return api.get();
}

bool textBlock(tesseract::PolyBlockType t)
{
    switch (t) {
    case tesseract::PT_FLOWING_TEXT:
    case tesseract::PT_HEADING_TEXT:
    case tesseract::PT_PULLOUT_TEXT:
    case tesseract::PT_CAPTION_TEXT:
    case tesseract::PT_TABLE:
        return true;
    default:
        return false;
    }
}

}  // namespace

QString TextDetector::name() const
{
    return QStringLiteral("tesseract-layout");
}

bool TextDetector::available() const
{
    return threadApi() != nullptr;
}

bool TextDetector::looksLikeText(const QImage& line)
{
    const QImage g = line.convertToFormat(QImage::Format_Grayscale8);
    const int w = g.width();
    const int h = g.height();
    if (h < 6 || w * 2 < h * 3)
        return false;
    std::array<int, 256> hist{};
    for (int y = 0; y < h; ++y) {
        const uchar* row = g.constScanLine(y);
        for (int x = 0; x < w; ++x)
            ++hist[row[x]];
    }
    const double n = double(w) * h;
    double total = 0;
    for (int i = 0; i < 256; ++i)
        total += double(i) * hist[i];
    const double mu = total / n;
    double var = 0;
    for (int i = 0; i < 256; ++i)
        var += hist[i] * (i - mu) * (i - mu);
    var /= n;
    if (var < 1)
        return false;
    // Otsu's threshold and how much of the spread it explains: near 1 for two-tone print, about
    // 0.64 for a single smooth (textured) distribution.
    double w0 = 0, s0 = 0, best = -1;
    int t = 0;
    for (int i = 0; i < 255; ++i) {
        w0 += hist[i];
        s0 += double(i) * hist[i];
        if (w0 == 0 || w0 == n)
            continue;
        const double m0 = s0 / w0;
        const double m1 = (total - s0) / (n - w0);
        const double between = (w0 / n) * (1 - w0 / n) * (m1 - m0) * (m1 - m0);
        if (between > best) {
            best = between;
            t = i;
        }
    }
    const double explained = best / var;
    double dark = 0, darkSum = 0;
    for (int i = 0; i <= t; ++i) {
        dark += hist[i];
        darkSum += double(i) * hist[i];
    }
    const double m0 = dark > 0 ? darkSum / dark : 0;
    const double m1 = n - dark > 0 ? (total - darkSum) / (n - dark) : 255;
    const bool darkInk = dark <= n / 2;
    const double inkFraction = darkInk ? dark / n : 1 - dark / n;
    // Letters leave gaps: some columns carry no ink at all. Print puts its ink in the band between
    // base line and x-height; a texture spreads it evenly over the rows.
    int emptyColumns = 0;
    std::vector<int> rowInk(h, 0);
    for (int y = 0; y < h; ++y) {
        const uchar* row = g.constScanLine(y);
        for (int x = 0; x < w; ++x)
            rowInk[y] += (row[x] <= t) == darkInk;
    }
    for (int x = 0; x < w; ++x) {
        int ink = 0;
        for (int y = 0; y < h; ++y)
            ink += (g.constScanLine(y)[x] <= t) == darkInk;
        emptyColumns += ink == 0;
    }
    double inner = 0, outer = 0;
    int innerRows = 0, outerRows = 0;
    for (int y = 0; y < h; ++y) {
        if (y >= h / 4 && y < h - h / 4) {
            inner += rowInk[y];
            ++innerRows;
        } else {
            outer += rowInk[y];
            ++outerRows;
        }
    }
    const double peak = (inner / std::max(1, innerRows) + 1) / (outer / std::max(1, outerRows) + 1);
    // Thresholds from the layout lines of printed pages, slides and screenshots against those of
    // grass, gravel, brick, foliage, fur and star fields (tools/vision-calibrate text).
    if (explained < 0.75 || m1 - m0 < 40 || inkFraction < 0.04 || inkFraction > 0.40)
        return false;
    // Mostly empty columns: dots (stars, gravel) in a row rather than letters.
    if (emptyColumns > w * 2 / 5)
        return false;
    return peak >= 1.5 || emptyColumns >= std::max(1, w / 25);
}

QList<QRectF> TextDetector::textLines(const QImage& image)
{
    QList<QRectF> out;
    if (image.isNull() || image.width() < 16 || image.height() < 16)
        return out;
    tesseract::TessBaseAPI* api = threadApi();
    if (!api)
        return out;
    try {
        const int side = std::max(image.width(), image.height());
        double k = 1.0;
        if (side > kScanSide)
            k = double(kScanSide) / side;
        QImage grey;
        if (image.hasAlphaChannel()) {
            // Screenshots and exported slides may be transparent: read them as shown, on white.
            QImage flat(image.size(), QImage::Format_RGB32);
            flat.fill(Qt::white);
            QPainter(&flat).drawImage(0, 0, image);
            grey = flat.convertToFormat(QImage::Format_Grayscale8);
        } else {
            grey = image.convertToFormat(QImage::Format_Grayscale8);
        }
        const int sw = std::max(1, int(std::lround(image.width() * k)));
        const int sh = std::max(1, int(std::lround(image.height() * k)));
        if (sw != grey.width() || sh != grey.height())
            grey = grey.scaled(sw, sh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (grey.isNull())
            return out;
        api->SetImage(grey.constBits(), grey.width(), grey.height(), 1, int(grey.bytesPerLine()));
        std::unique_ptr<tesseract::PageIterator> it(api->AnalyseLayout());
        if (it) {
            const double W = grey.width();
            const double H = grey.height();
            it->Begin();
            do {
                if (!textBlock(it->BlockType()))
                    continue;
                int l = 0, t = 0, r = 0, b = 0;
                if (!it->BoundingBox(tesseract::RIL_TEXTLINE, &l, &t, &r, &b))
                    continue;
                const QRect px = QRect(QPoint(l, t), QPoint(r - 1, b - 1)).intersected(grey.rect());
                if (px.isEmpty() || (confirm_ && !looksLikeText(grey.copy(px))))
                    continue;
                out.append(QRectF(px.x() / W, 1.0 - (px.y() + px.height()) / H, px.width() / W, px.height() / H));
            } while (it->Next(tesseract::RIL_TEXTLINE));
        }
        api->Clear();
    } catch (...) {
        api->Clear();
        return {};
    }
    return out;
}

}  // namespace vision
