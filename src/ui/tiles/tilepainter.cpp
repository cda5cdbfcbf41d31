#include "ui/tiles/tilepainter.h"

#include "platform/l10n.h"
#include "ui/kit/spinner.h"
#include "ui/kit/symbols.h"
#include "ui/kit/theme.h"

#include <QCache>
#include <QFontMetricsF>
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
constexpr int kSquareCacheKB = 48 * 1024;

// Three box blurs of radius 1 over an alpha plane: close to a Gaussian of about 2 px.
void blur(std::vector<float>& a, int w, int h)
{
    std::vector<float> t(a.size());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float s = 0;
                for (int dx = -1; dx <= 1; ++dx) {
                    const int xx = x + dx;
                    if (xx >= 0 && xx < w)
                        s += a[size_t(y) * w + xx];
                }
                t[size_t(y) * w + x] = s / 3;
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float s = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    const int yy = y + dy;
                    if (yy >= 0 && yy < h)
                        s += t[size_t(yy) * w + x];
                }
                a[size_t(y) * w + x] = s / 3;
            }
    }
}

QCache<QString, QPixmap>& squares()
{
    static QCache<QString, QPixmap> cache(kSquareCacheKB);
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

Capsule capsule(const QString& text, const QFont& font, qreal maxWidth)
{
    const QFontMetricsF fm(font);
    const qreal room = std::max<qreal>(0, maxWidth - 2 * kCapsulePadX);
    const QString shown = fm.horizontalAdvance(text) > room ? fm.elidedText(text, Qt::ElideRight, room) : text;
    return {shown, font, QSizeF(std::ceil(fm.horizontalAdvance(shown)) + 2 * kCapsulePadX,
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
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, c.text);
}

void drawGlyph(QPainter& p, const QPointF& centre, const QString& name, const QColor& color, int size)
{
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QPixmap pm = glyph(name, color, size, dpr);
    const qreal half = size / 2.0 + kGlyphMargin;
    p.drawPixmap(QPointF(std::round(centre.x() - half), std::round(centre.y() - half)), pm);
}

// The picture (or the placeholder with its spinner or glyph) on the rounded square, and its frame.
void paintPicture(QPainter& p, const QRectF& square, const TileFace& face, const QPalette& palette,
                  Qt::LayoutDirection direction, int spinnerAngle, qreal dpr)
{
    const TileLook& look = face.look;
    const QPainterPath shape = rounded(square, kCornerRadius);
    if (face.picture == TileFace::Picture::image && !face.image.isNull()) {
        const QPixmap fill = filledSquare(face.image, qRound(square.width() * dpr));
        QBrush brush(fill);
        // The texture is in device pixels; the brush maps it onto the square's logical pixels.
        brush.setTransform(QTransform::fromTranslate(square.left(), square.top()).scale(1 / dpr, 1 / dpr));
        p.fillPath(shape, brush);
    } else {
        p.fillPath(shape, Theme::wash(palette, 0.06));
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
    const qreal w = look.frameWidth;
    p.strokePath(rounded(square.adjusted(w / 2, w / 2, -w / 2, -w / 2), kCornerRadius - w / 2),
                 QPen(tilelook::frameColor(look.frame, palette), w));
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

QPixmap filledSquare(const QImage& image, int edge)
{
    if (image.isNull() || edge <= 0)
        return {};
    const QString key = QStringLiteral("%1:%2").arg(image.cacheKey()).arg(edge);
    if (const QPixmap* hit = squares().object(key))
        return *hit;
    const qreal f = std::max(qreal(edge) / image.width(), qreal(edge) / image.height());
    const QSize scaled(std::max(edge, int(std::ceil(image.width() * f))), std::max(edge, int(std::ceil(image.height() * f))));
    const QImage big = image.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage square = big.copy((big.width() - edge) / 2, (big.height() - edge) / 2, edge, edge);
    auto* pm = new QPixmap(QPixmap::fromImage(square));
    squares().insert(key, pm, std::max(1, int(qint64(edge) * edge * 4 / 1024)));
    return *pm;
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
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // The picture layer. Dimmed, it is drawn whole and then at its opacity, so the picture does not
    // show through the frame.
    QImage layer;
    QPainter* lp = &p;
    std::optional<QPainter> layerPainter;
    QRectF sq = square;
    if (look.opacity < 1) {
        layer = QImage(QSize(qCeil(side * dpr), qCeil(side * dpr)), QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(dpr);
        layer.fill(Qt::transparent);
        layerPainter.emplace(&layer);
        lp = &*layerPainter;
        lp->setRenderHint(QPainter::Antialiasing);
        lp->setRenderHint(QPainter::SmoothPixmapTransform);
        sq = QRectF(0, 0, side, side);
    }
    paintPicture(*lp, sq, face, palette, direction, spinnerAngle, dpr);
    if (layerPainter) {
        layerPainter.reset();
        p.setOpacity(look.opacity);
        p.drawImage(square.topLeft(), layer);
        p.setOpacity(1);
    }

    if (look.playSign)
        drawGlyph(p, square.center(), QStringLiteral("play.circle.fill"), Qt::white, kGlyphSize);

    // The top row: items centred on one line as high as the highest of them.
    const qreal maxCapsule = side - 2 * kRowPadding - (look.indicator != TileLook::Indicator::none ? kGlyphSize + kRowSpacing : 0)
                             - (look.heart ? kHeartSize + kRowSpacing : 0);
    const Capsule best = capsule(l10n::t("EN İYİ"), Theme::font(9, QFont::ExtraBold), maxCapsule);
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
        const Capsule badge = capsule(face.badge, Theme::font(9.5, QFont::DemiBold), side - 2 * kBadgeInset);
        drawCapsule(p, badge, QPointF(leading(kBadgeInset, badge.size.width()), square.bottom() - kBadgeInset - badge.size.height()),
                    QColor(0, 0, 0, qRound(0.55 * 255)));
    }
    p.restore();
}

}  // namespace TilePainter
