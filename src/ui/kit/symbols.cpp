/*
 * Turns a symbol name into a tinted pixmap. Both paint() and icon() go through pixmap(), which
 * looks in QPixmapCache first and otherwise renders the SVG, or a fallback shape, into an image,
 * replaces its colour and mirrors it if needed. The table decides which names are known and which
 * of them flip. Parsed SVGs are kept apart from the finished pixmaps, in a map that is never
 * emptied, so a new size or colour does not read the file again.
 */
#include "ui/kit/symbols.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Symbols {

namespace {

struct Row {
    const char* name;
    // Has an effect only in right-to-left layouts; a round arrow such as arrow.clockwise keeps its
    // turn there.
    bool mirrors;
};

// One row per symbol; the file is ":/symbols/<name>.svg".
constexpr Row kTable[] = {
    // sections
    {"square.grid.2x2", false},
    {"calendar", false},
    {"character.cursor.ibeam", false},
    {"doc.on.doc", false},
    {"square.on.square", false},
    {"aqi.medium", false},
    {"moon", false},
    {"rectangle.dashed", false},
    {"doc.text.viewfinder", false},
    {"person.2.crop.square.stack", false},
    {"map", false},
    {"clock.arrow.circlepath", false},
    {"photo.stack", false},
    {"film.stack", false},
    {"rectangle.stack.badge.plus", false},
    // frame and views
    {"folder.badge.plus", false},
    {"arrow.clockwise", false},
    {"plus.circle", false},
    {"folder", false},
    {"externaldrive", false},
    {"internaldrive", false},
    {"xmark.circle.fill", false},
    {"tray.and.arrow.down", false},
    {"arrow.down.circle", false},
    {"trash", false},
    {"lock.shield", false},
    {"checkmark.shield", false},
    {"eye", false},
    {"wifi.slash", false},
    {"chevron.forward", true},
    {"photo", false},
    {"video", false},
    {"globe", false},
    {"gearshape", false},
    {"arrow.triangle.2.circlepath", false},
    {"arrow.uturn.backward", true},
    {"ellipsis.circle", false},
    // result views
    {"checkmark.circle", false},
    // tiles
    {"trash.circle.fill", false},
    {"circle", false},
    {"play.circle.fill", false},
    {"heart.fill", false},
    // form views
    {"arrow.forward", true},
};

// Names are compared exactly, case included. The pointer leads into the constant table, so it
// stays valid; null means the name is unknown.
const Row* find(const QString& name)
{
    for (const Row& r : kTable)
        if (name == QLatin1String(r.name))
            return &r;
    return nullptr;
}

// Below this many device pixels a grid unit is under a pixel and a 2-unit stroke turns faint.
constexpr int kHeavyBelow = 18;
// At 14 px a 2-unit stroke is 2 × 14 / 24 = 1.17 px wide, and 1.52 px with this factor.
constexpr double kHeavyFactor = 1.3;

// The drawing with every stroke width scaled, so small symbols keep the weight they have at 24 px.
QByteArray heavier(const QByteArray& svg, double factor)
{
    static const QRegularExpression width(QStringLiteral("stroke-width=\"([0-9.]+)\""));
    QString text = QString::fromUtf8(svg);
    QString out;
    qsizetype last = 0;
    for (auto it = width.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        out += QStringLiteral("stroke-width=\"%1\"").arg(QString::number(m.captured(1).toDouble() * factor));
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out.toUtf8();
}

// A name can have two entries, plain and "@heavy". A file that cannot be opened or parsed is
// stored as null, so it is not tried again and the caller draws the fallback. The map keeps
// ownership of the renderer it returns.
QSvgRenderer* renderer(const QString& name, bool heavy)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    const QString key = heavy ? name + QStringLiteral("@heavy") : name;
    auto it = cache.find(key);
    if (it == cache.end()) {
        std::shared_ptr<QSvgRenderer> r;
        QFile file(QStringLiteral(":/symbols/%1.svg").arg(name));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray svg = file.readAll();
            r = std::make_shared<QSvgRenderer>(heavy ? heavier(svg, kHeavyFactor) : svg);
        }
        it = cache.insert(key, r && r->isValid() ? r : nullptr);
    }
    return it->get();
}

// Also reached for a name that is in the table but whose file gave no valid drawing.
void logUnknownOnce(const QString& name)
{
    static QSet<QString> logged;
    if (!logged.contains(name)) {
        logged.insert(name);
        qWarning("Symbols: no symbol named \"%s\"", qPrintable(name));
    }
}

// A neutral rounded square, so a missing symbol shows a mark instead of a hole.
void drawFallback(QPainter& p, qreal edge)
{
    const qreal inset = edge * 3.0 / 24.0;
    // A 24 px edge gives a 2 px pen; at 10 px it would be 0.83 px and is held at 1. The black is
    // only coverage, which pixmap() tints afterwards.
    const qreal pen = std::max(1.0, edge * 2.0 / 24.0);
    p.setPen(QPen(Qt::black, pen));
    p.setBrush(Qt::NoBrush);
    const QRectF r(inset, inset, edge - 2 * inset, edge - 2 * inset);
    p.drawRoundedRect(r, edge * 4.0 / 24.0, edge * 4.0 / 24.0);
}

}  // namespace

QStringList names()
{
    QStringList out;
    for (const Row& r : kTable)
        out << QString::fromLatin1(r.name);
    return out;
}

bool has(const QString& name)
{
    return find(name) != nullptr;
}

bool mirrors(const QString& name)
{
    const Row* r = find(name);
    return r && r->mirrors;
}

QPixmap pixmap(const QString& name, const QColor& color, int size, qreal dpr, Qt::LayoutDirection direction)
{
    if (size <= 0)
        return {};
    if (dpr <= 0)
        dpr = 1;
    const bool mirror = direction == Qt::RightToLeft && mirrors(name);
    // Everything that changes the pixels has to be in the key. The colour includes its alpha, so
    // tones that differ in alpha alone stay apart. The mirror flag stands in for the direction, so
    // a symbol that does not flip shares one entry for both directions.
    const QString key = QStringLiteral("fova-symbol:%1:%2:%3:%4:%5")
                            .arg(name, color.name(QColor::HexArgb))
                            .arg(size)
                            .arg(dpr)
                            .arg(mirror ? 1 : 0);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;

    const int edge = qRound(size * dpr);
    QImage image(edge, edge, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is mirrored and converted.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The weight depends on device pixels, not on the logical size: 14 at ratio 1 is drawn
        // heavy, 14 at ratio 2 has an edge of 28 and is drawn plain.
        QSvgRenderer* svg = has(name) ? renderer(name, edge < kHeavyBelow) : nullptr;
        if (svg) {
            svg->render(&p, QRectF(0, 0, edge, edge));
        } else {
            logUnknownOnce(name);
            drawFallback(p, edge);
        }
        // Only the coverage of the drawing is kept; the colour is ours.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        // Each pixel takes the colour multiplied by the alpha already there: a half-covered edge
        // pixel under a colour of alpha 0.5 ends at 0.25.
        p.fillRect(image.rect(), color);
    }
    if (mirror)
        image = image.mirrored(true, false);
    QPixmap out = QPixmap::fromImage(std::move(image));
    // Set before the insert, so cached copies carry it too; without it a 28 px image made for 14
    // at ratio 2 would show at twice its size.
    out.setDevicePixelRatio(dpr);
    QPixmapCache::insert(key, out);
    return out;
}

void paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color,
           Qt::LayoutDirection direction)
{
    const int size = qRound(std::min(rect.width(), rect.height()));
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QPixmap pm = pixmap(name, color, size, dpr, direction);
    // A rectangle whose shorter edge rounds to zero or less draws nothing.
    if (pm.isNull())
        return;
    // Whole pixels, so thin strokes stay sharp.
    const QPointF topLeft(std::round(rect.center().x() - size / 2.0), std::round(rect.center().y() - size / 2.0));
    painter.drawPixmap(topLeft, pm);
}

QIcon icon(const QString& name, const QPalette& palette, int size, Qt::LayoutDirection direction)
{
    QIcon out;
    for (const qreal dpr : {1.0, 2.0}) {
        out.addPixmap(pixmap(name, palette.color(QPalette::Active, QPalette::ButtonText), size, dpr, direction),
                      QIcon::Normal);
        out.addPixmap(pixmap(name, palette.color(QPalette::Disabled, QPalette::ButtonText), size, dpr, direction),
                      QIcon::Disabled);
    }
    return out;
}

QIcon applicationIcon()
{
    return QIcon(QStringLiteral(":/io.nuv.Fova.svg"));
}

}  // namespace Symbols
