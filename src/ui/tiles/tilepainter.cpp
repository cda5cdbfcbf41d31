#include "ui/tiles/tilepainter.h"

#include "platform/l10n.h"
#include "ui/kit/spinner.h"
#include "ui/kit/symbols.h"
#include "ui/kit/theme.h"

#include <QCache>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <QtMath>

#include <algorithm>
#include <optional>
#include <cmath>
#include <vector>

namespace TilePainter {

namespace {

constexpr qreal kRowPadding = 6;
constexpr qreal kRowSpacing = 4;
constexpr qreal kBadgeInset = 5;
constexpr qreal kCapsulePadX = 5;
constexpr qreal kCapsulePadY = 2;
constexpr qreal kShadowAlpha = 0.33;
constexpr int kLayerCacheKB = 48 * 1024;

// One box blur of radius 1 along x (step 1) or y (step w) of a w × h plane, from `in` into `out`.
void boxPass(const std::vector<float>& in, std::vector<float>& out, int w, int h, bool alongX)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            for (int d = -1; d <= 1; ++d) {
                const int xx = alongX ? x + d : x, yy = alongX ? y : y + d;
                if (xx >= 0 && xx < w && yy >= 0 && yy < h)
                    sum += in[size_t(yy) * w + xx];
            }
            out[size_t(y) * w + x] = sum / 3;
        }
}

// Three box blurs of radius 1 each way over an alpha plane: close to a Gaussian of about 2 px.
void blur(std::vector<float>& a, int w, int h)
{
    std::vector<float> t(a.size());
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(a, t, w, h, true);
        boxPass(t, a, w, h, false);
    }
}

QCache<QString, QPixmap>& layers()
{
    static QCache<QString, QPixmap> cache(kLayerCacheKB);
    return cache;
}

QPainterPath rounded(const QRectF& r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// A capsule with its text, white, at (x, y) of the given height.
struct Capsule {
    QString text;
    QFont font;
    QSizeF size;
};

// The fonts of the "EN İYİ" tag and of the badge, with their metrics, made again only when the
// application's font changes: a font and its metrics cost more than the rest of a tile.
struct CapsuleFont {
    QFont font;
    QFontMetricsF metrics{QFont()};
    QString appFontKey;
};

const CapsuleFont& capsuleFont(bool badge)
{
    static CapsuleFont fonts[2];
    CapsuleFont& f = fonts[badge ? 1 : 0];
    const QString key = QGuiApplication::font().key();
    if (f.appFontKey != key) {
        f.font = badge ? Theme::font(9.5, QFont::DemiBold) : Theme::font(9, QFont::ExtraBold);
        f.metrics = QFontMetricsF(f.font);
        f.appFontKey = key;
    }
    return f;
}

Capsule capsule(const QString& text, const CapsuleFont& f, qreal maxWidth)
{
    const QFontMetricsF& fm = f.metrics;
    const qreal room = std::max<qreal>(0, maxWidth - 2 * kCapsulePadX);
    const qreal advance = fm.horizontalAdvance(text);
    const QString shown = advance > room ? fm.elidedText(text, Qt::ElideRight, room) : text;
    return {shown, f.font, QSizeF(std::ceil(shown == text ? advance : fm.horizontalAdvance(shown)) + 2 * kCapsulePadX,
                                  std::ceil(fm.ascent() + fm.descent()) + 2 * kCapsulePadY)};
}

void drawCapsule(QPainter& p, const Capsule& c, const QPointF& topLeft, const QColor& fill)
{
    const QRectF r(topLeft, c.size);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p.setPen(Qt::white);
    p.setFont(c.font);
    // The text reads in its own direction, whichever way the tile is laid out.
    p.setLayoutDirection(Qt::LayoutDirectionAuto);
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, c.text);
}

void drawGlyph(QPainter& p, const QPointF& centre, const QString& name, const QColor& color, int size)
{
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QPixmap pm = glyph(name, color, size, dpr);
    const qreal half = size / 2.0 + kGlyphMargin;
    p.drawPixmap(QPointF(std::round(centre.x() - half), std::round(centre.y() - half)), pm);
}

// The picture layer of a square of `side` logical pixels: the image scaled to fill (or the wash of
// a placeholder) as a brush on the rounded path, and the frame; in device pixels.
QImage drawLayer(const QImage& image, const QColor& wash, qreal side, qreal dpr, const QColor& frame, qreal width)
{
    const int edge = qRound(side * dpr);
    QImage layer(edge, edge, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(dpr, dpr);
    const QRectF square(0, 0, side, side);
    const QPainterPath shape = rounded(square, kCornerRadius);
    if (!image.isNull()) {
        QBrush brush(filledSquare(image, edge));
        // The texture is in device pixels; the brush maps it onto the square's logical pixels.
        brush.setTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
        p.fillPath(shape, brush);
    } else {
        p.fillPath(shape, wash);
    }
    p.strokePath(rounded(square.adjusted(width / 2, width / 2, -width / 2, -width / 2), kCornerRadius - width / 2),
                 QPen(frame, width));
    return layer;
}

}  // namespace

QPixmap glyph(const QString& name, const QColor& color, int size, qreal dpr)
{
    if (dpr <= 0)
        dpr = 1;
    const QString key = QStringLiteral("fova-tile-glyph:%1:%2:%3:%4").arg(name, color.name(QColor::HexArgb)).arg(size).arg(dpr);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;

    const int margin = qRound(kGlyphMargin * dpr);
    const QPixmap symbol = Symbols::pixmap(name, Qt::black, size, dpr);
    const QImage coverage = symbol.toImage().convertToFormat(QImage::Format_ARGB32);
    const int w = coverage.width() + 2 * margin, h = coverage.height() + 2 * margin;
    std::vector<float> alpha(size_t(w) * h, 0.f);
    for (int y = 0; y < coverage.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        for (int x = 0; x < coverage.width(); ++x)
            alpha[size_t(y + margin) * w + x + margin] = qAlpha(line[x]) / 255.f;
    }
    blur(alpha, w, h);
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qPremultiply(qRgba(0, 0, 0, qRound(std::min(1.f, alpha[size_t(y) * w + x]) * kShadowAlpha * 255)));
    }
    {
        QPainter p(&out);
        QPixmap tinted = Symbols::pixmap(name, color, size, dpr);
        tinted.setDevicePixelRatio(1);
        p.drawPixmap(margin, margin, tinted);
    }
    QPixmap pm = QPixmap::fromImage(std::move(out));
    pm.setDevicePixelRatio(dpr);
    QPixmapCache::insert(key, pm);
    return pm;
}

QImage filledSquare(const QImage& image, int edge)
{
    if (image.isNull() || edge <= 0)
        return {};
    const qreal f = std::max(qreal(edge) / image.width(), qreal(edge) / image.height());
    const QSize scaled(std::max(edge, int(std::ceil(image.width() * f))), std::max(edge, int(std::ceil(image.height() * f))));
    const QImage big = image.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return big.copy((big.width() - edge) / 2, (big.height() - edge) / 2, edge, edge);
}

QPixmap layer(const TileFace& face, const QPalette& palette, qreal side, qreal dpr)
{
    const bool picture = face.picture == TileFace::Picture::image && !face.image.isNull();
    const QColor wash = Theme::wash(palette, 0.06);
    const QColor frame = tilelook::frameColor(face.look.frame, palette);
    const qreal width = face.look.frameWidth;
    const QString key = QStringLiteral("%1:%2:%3:%4:%5:%6")
                            .arg(picture ? face.image.cacheKey() : 0)
                            .arg(picture ? QString() : wash.name(QColor::HexArgb), frame.name(QColor::HexArgb))
                            .arg(width)
                            .arg(side)
                            .arg(dpr);
    if (const QPixmap* hit = layers().object(key))
        return *hit;
    QPixmap pm = QPixmap::fromImage(drawLayer(picture ? face.image : QImage(), wash, side, dpr, frame, width));
    pm.setDevicePixelRatio(dpr);
    layers().insert(key, new QPixmap(pm), std::max(1, int(qint64(pm.width()) * pm.height() * 4 / 1024)));
    return pm;
}

qint64 cachedBytes()
{
    return qint64(layers().totalCost()) * 1024;
}

void paint(QPainter& p, const QRectF& square, const TileFace& face, const QPalette& palette,
           Qt::LayoutDirection direction, int spinnerAngle)
{
    const TileLook& look = face.look;
    const qreal side = square.width();
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const bool rtl = direction == Qt::RightToLeft;
    // The x of something `width` wide standing `inset` from the leading (or trailing) edge.
    auto leading = [&](qreal inset, qreal width) { return rtl ? square.right() - inset - width : square.left() + inset; };
    auto trailing = [&](qreal inset, qreal width) { return rtl ? square.left() + inset : square.right() - inset - width; };

    p.save();
    // The picture layer, made once per picture, frame and size and then blitted on whole pixels
    // without smoothing: a smoothed or antialiased draw as tall as a tile goes through the raster
    // engine's span fills, which it hands to its thread pool and waits for, costing more than the
    // fill. Dimmed as a whole, so the picture does not show through the frame.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setOpacity(look.opacity);
    p.drawPixmap(QPointF(std::round(square.left()), std::round(square.top())), layer(face, palette, side, dpr));
    p.setRenderHint(QPainter::Antialiasing);
    if (face.picture != TileFace::Picture::image || face.image.isNull()) {
        const QPointF c = square.center();
        if (face.picture == TileFace::Picture::loading) {
            const QRectF edge(c.x() - kSpinnerEdge / 2.0, c.y() - kSpinnerEdge / 2.0, kSpinnerEdge, kSpinnerEdge);
            Spinner::paintArc(p, edge, Theme::secondary(palette), spinnerAngle);
        } else {
            const QRectF r(c.x() - kPlaceholderGlyph / 2.0, c.y() - kPlaceholderGlyph / 2.0, kPlaceholderGlyph,
                           kPlaceholderGlyph);
            Symbols::paint(p, r, QStringLiteral("photo"), Theme::tertiary(palette), direction);
        }
    }
    p.setOpacity(1);

    if (look.playSign)
        drawGlyph(p, square.center(), QStringLiteral("play.circle.fill"), Qt::white, kGlyphSize);

    // The top row: items centred on one line as high as the highest of them.
    Capsule best;
    if (look.bestTag) {
        const qreal room = side - 2 * kRowPadding
                           - (look.indicator != TileLook::Indicator::none ? kGlyphSize + kRowSpacing : 0)
                           - (look.heart ? kHeartSize + kRowSpacing : 0);
        best = capsule(l10n::t("EN İYİ"), capsuleFont(false), room);
    }
    qreal rowHeight = 0;
    if (look.indicator != TileLook::Indicator::none)
        rowHeight = std::max<qreal>(rowHeight, kGlyphSize);
    if (look.bestTag)
        rowHeight = std::max(rowHeight, best.size.height());
    if (look.heart)
        rowHeight = std::max<qreal>(rowHeight, kHeartSize);
    const qreal rowMid = square.top() + kRowPadding + rowHeight / 2;
    if (look.indicator != TileLook::Indicator::none)
        drawGlyph(p, QPointF(leading(kRowPadding, kGlyphSize) + kGlyphSize / 2.0, rowMid),
                  tilelook::indicatorSymbol(look.indicator), tilelook::indicatorColor(look.indicator), kGlyphSize);
    qreal fromTrailing = kRowPadding;
    if (look.heart) {
        drawGlyph(p, QPointF(trailing(fromTrailing, kHeartSize) + kHeartSize / 2.0, rowMid), QStringLiteral("heart.fill"),
                  Qt::white, kHeartSize);
        fromTrailing += kHeartSize + kRowSpacing;
    }
    if (look.bestTag)
        drawCapsule(p, best, QPointF(trailing(fromTrailing, best.size.width()), std::round(rowMid - best.size.height() / 2)),
                    Theme::color(PaletteColor::green));

    if (!face.badge.isEmpty()) {
        const Capsule badge = capsule(face.badge, capsuleFont(true), side - 2 * kBadgeInset);
        drawCapsule(p, badge, QPointF(leading(kBadgeInset, badge.size.width()), square.bottom() - kBadgeInset - badge.size.height()),
                    QColor(0, 0, 0, qRound(0.55 * 255)));
    }
    p.restore();
}

}  // namespace TilePainter
