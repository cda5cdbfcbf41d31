/*
 * Supplies the pictures and numbers that face and text tests work on: photos from dlib's installed
 * examples, altered copies of an image, a drawn page of words, a vector distance and a face crop.
 * The photo helpers build on one another: the group photo takes its tiles from johnPhoto, which
 * finds its folder through dlibExample and widens the chip with padded. A missing example travels
 * up that chain as an empty string, an empty list or a null image, which a test can check for.
 * Helpers that touch pixels directly convert to RGB32 first, so that a row can be read as an array
 * of QRgb.
 */
#include "support/vision_fixtures.h"

#include "platform/vision/providers.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace fovatest {

QString dlibExample(const QString& relative)
{
    const QString p = QStringLiteral("/usr/share/doc/libdlib19.1/examples/") + relative;
    return QFileInfo::exists(p) ? p : QString();
}

QStringList johnNames()
{
    const QString dir = dlibExample(QStringLiteral("johns"));
    // An empty path must not reach QDir, which would take it for the current directory and list
    // that.
    return dir.isEmpty() ? QStringList() : QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QImage johnPhoto(const QString& name, int index)
{
    const QString dir = dlibExample(QStringLiteral("johns/") + name);
    if (dir.isEmpty())
        return {};
    const QStringList files = QDir(dir).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    if (index < 0 || index >= files.size())
        return {};
    const QImage chip(dir + QLatin1Char('/') + files[index]);
    // Scaling ignores the aspect ratio, so each chip is exactly 150 × 150 and comes out at 150 + 2
    // · 50 = 250 px, the tile size johnsGroupPhoto counts on.
    return chip.isNull() ? QImage() : padded(chip.scaled(150, 150), 50);
}

QImage johnsGroupPhoto()
{
    const QStringList names = johnNames();
    if (names.size() < 5)
        return {};
    QImage group(750, 500, QImage::Format_RGB32);
    group.fill(QColor(120, 120, 120));
    QPainter p(&group);
    for (int i = 0; i < 5; ++i) {
        const QImage photo = johnPhoto(names[i], 0);
        if (photo.isNull())
            return {};
        // Tiles fill row by row: i = 4 lands at (250, 250), and the sixth place stays grey.
        p.drawImage(QPoint(250 * (i % 3), 250 * (i / 3)), photo);
    }
    return group;
}

QImage gaussianBlur(const QImage& src, double sigma)
{
    const QImage img = src.convertToFormat(QImage::Format_RGB32);
    // Three sigmas to each side hold nearly all of the bell curve: sigma 1.5 gives r = 5 and 11
    // weights.
    const int r = std::max(1, int(std::ceil(sigma * 3)));
    std::vector<double> k(2 * r + 1);
    double s = 0;
    for (int i = -r; i <= r; ++i)
        s += k[i + r] = std::exp(-(i * i) / (2 * sigma * sigma));
    // With weights that sum to 1, a flat area keeps its brightness.
    for (double& x : k)
        x /= s;
    // A Gaussian can be split into a horizontal and a vertical pass, which costs 2 · (2r + 1)
    // samples a pixel instead of (2r + 1)². Positions past the border are clamped to the edge
    // pixel, so the borders do not darken.
    auto pass = [&](const QImage& in, bool horizontal) {
        QImage o(in.size(), QImage::Format_RGB32);
        for (int y = 0; y < in.height(); ++y)
            for (int x = 0; x < in.width(); ++x) {
                double cr = 0, cg = 0, cb = 0;
                for (int i = -r; i <= r; ++i) {
                    const int xx = horizontal ? std::clamp(x + i, 0, in.width() - 1) : x;
                    const int yy = horizontal ? y : std::clamp(y + i, 0, in.height() - 1);
                    const QRgb p = reinterpret_cast<const QRgb*>(in.constScanLine(yy))[xx];
                    cr += k[i + r] * qRed(p);
                    cg += k[i + r] * qGreen(p);
                    cb += k[i + r] * qBlue(p);
                }
                reinterpret_cast<QRgb*>(o.scanLine(y))[x] = qRgb(int(cr + 0.5), int(cg + 0.5), int(cb + 0.5));
            }
        return o;
    };
    return pass(pass(img, true), false);
}

QImage scaledLight(const QImage& src, double f)
{
    QImage img = src.convertToFormat(QImage::Format_RGB32);
    auto c = [f](int v) { return std::clamp(int(v * f + 0.5), 0, 255); };
    for (int y = 0; y < img.height(); ++y) {
        // scanLine() detaches, so the caller's pixels stay as they were even when src was RGB32
        // already and the conversion merely shared them.
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            row[x] = qRgb(c(qRed(row[x])), c(qGreen(row[x])), c(qBlue(row[x])));
    }
    return img;
}

QImage jpegRoundTrip(const QImage& src, int quality)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    src.convertToFormat(QImage::Format_RGB32).save(&buf, "JPEG", quality);
    QImage o;
    o.loadFromData(bytes, "JPEG");
    return o;
}

QImage rotated(const QImage& src, double degrees)
{
    QTransform t;
    // A positive angle turns the picture clockwise, since y grows downwards.
    t.rotate(degrees);
    return src.convertToFormat(QImage::Format_RGB32).transformed(t, Qt::SmoothTransformation);
}

QImage scaledBy(const QImage& src, double f)
{
    return src.scaled(std::max(1, int(src.width() * f)), std::max(1, int(src.height() * f)), Qt::IgnoreAspectRatio,
                      Qt::SmoothTransformation);
}

QImage padded(const QImage& src, int margin)
{
    const QImage s = src.convertToFormat(QImage::Format_RGB32);
    QImage o(s.width() + 2 * margin, s.height() + 2 * margin, QImage::Format_RGB32);
    for (int y = 0; y < o.height(); ++y) {
        // With a margin of 50 and 150 source rows, rows 0 to 49 repeat row 0 and rows 200 to 249
        // repeat row 149; columns work the same way.
        const QRgb* in = reinterpret_cast<const QRgb*>(s.constScanLine(std::clamp(y - margin, 0, s.height() - 1)));
        QRgb* row = reinterpret_cast<QRgb*>(o.scanLine(y));
        for (int x = 0; x < o.width(); ++x)
            row[x] = in[std::clamp(x - margin, 0, s.width() - 1)];
    }
    return o;
}

double euclidean(const QVector<float>& a, const QVector<float>& b)
{
    // Infinity lies beyond any finite threshold, so vectors that cannot be compared do not pass
    // for a close pair.
    if (a.isEmpty() || a.size() != b.size())
        return INFINITY;
    double s = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        s += double(a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(s);
}

QRect faceCrop(const QRectF& box, QSize size)
{
    return vision::faceCropRect(size, box, 0.15).value_or(QRect());
}

QImage renderedPage(QSize size, int lines, int pointSize)
{
    static const char* words[] = {"invoice", "total", "the", "amount", "of", "payment", "due", "date",
                                  "customer", "number", "and", "street", "city", "tax", "item", "price"};
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    QFont f(QStringLiteral("DejaVu Sans"));
    // The size is set in pixels despite the parameter's name, so the text does not change with the
    // screen's resolution.
    f.setPixelSize(pointSize);
    p.setFont(f);
    p.setPen(Qt::black);
    const int step = pointSize * 2;
    int w = 0;
    for (int i = 0; i < lines; ++i) {
        QString line;
        // At 800 px and size 14 the limit is 800 / 8.68 ≈ 92.2, so words are added until the line
        // has at least 93 characters.
        while (line.size() < size.width() / (pointSize * 0.62)) {
            // 7 and 16 share no factor, so stepping by 7 passes through all sixteen words before
            // one repeats: the first line starts "invoice date item". The i term shifts the
            // sequence from line to line.
            line += QString::fromLatin1(words[(w * 7 + i * 3) % 16]) + QLatin1Char(' ');
            ++w;
        }
        // The y value is the baseline: 30 lines at size 14 end at 28 · 30 = 840, so the image must
        // be taller than that to show them all.
        p.drawText(QPoint(pointSize, step * (i + 1)), line.trimmed());
    }
    return img;
}

}  // namespace fovatest
