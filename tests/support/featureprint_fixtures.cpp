/*
 * Paints synthetic pictures from a seed and derives altered copies of existing images. The
 * painters take their random choices from generators seeded by their arguments, so a picture can
 * be made again in the same build by passing the same values. This makes the order of the draws
 * part of the result: adding, removing or moving one shifts the values that later draws receive.
 * The altering functions take an image by const reference and return a new one, so they can be
 * chained and the original stays usable for comparison.
 */
#include "support/featureprint_fixtures.h"

#include <QBuffer>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace fovatest::scenes {

namespace {

// bounded() leaves out its upper end, hence maxV + 1. The saturation starts at 40, which keeps the
// colour from being a plain grey.
QColor randomColour(QRandomGenerator& r, int minV = 20, int maxV = 255)
{
    return QColor::fromHsv(r.bounded(360), r.bounded(40, 256), r.bounded(minV, maxV + 1));
}

double uni(QRandomGenerator& r, double lo, double hi)
{
    return lo + (hi - lo) * r.generateDouble();
}

// Fine irregular detail (foliage, grain) so that blur and noise change something.
void speckle(QPainter& p, QRandomGenerator& r, const QRectF& area, int count, const QColor& base, double size)
{
    // Each stroke strays from the base colour by up to 40 in saturation and 70 in value, clamped
    // to the range setHsv() accepts. The size scales both the pen width and the length, so callers
    // pass a fraction of the picture width and the grain grows with the picture.
    for (int i = 0; i < count; ++i) {
        QColor c = base;
        c.setHsv(base.hue(), std::clamp(base.saturation() + r.bounded(-40, 41), 0, 255),
                 std::clamp(base.value() + r.bounded(-70, 71), 0, 255));
        p.setPen(QPen(c, uni(r, 0.5, 1.5) * size));
        const QPointF a(uni(r, area.left(), area.right()), uni(r, area.top(), area.bottom()));
        const double ang = uni(r, 0, 2 * M_PI);
        const double len = uni(r, 1, 4) * size;
        p.drawLine(a, a + QPointF(std::cos(ang) * len, std::sin(ang) * len));
    }
}

}  // namespace

// subjectX only places the figure and costs no random draw, so two scenes with the same seed and
// size differ in nothing but where the figure stands.
QImage scene(quint32 seed, QSize size, double subjectX)
{
    // Unsigned arithmetic wraps modulo 2^32, and multiplying by an odd number is one to one there,
    // so two different seeds do not end up with the same generator seed.
    QRandomGenerator r(seed * 2654435761u + 1);
    QImage img(size, QImage::Format_RGB32);
    const double W = size.width(), H = size.height();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double horizon = uni(r, 0.3, 0.65) * H;
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor::fromHsv(r.bounded(190, 240), r.bounded(80, 220), r.bounded(150, 256)));
    sky.setColorAt(1, QColor::fromHsv(r.bounded(20, 230), r.bounded(10, 120), r.bounded(180, 256)));
    // A new QImage has undefined pixels, so sky and ground together must cover all of it. The
    // extra pixel of sky lies under the soft upper edge of the ground when the horizon falls
    // between two rows.
    p.fillRect(QRectF(0, 0, W, horizon + 1), sky);
    if (r.bounded(2)) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromHsv(r.bounded(30, 60), 120, 255));
        const double s = uni(r, 0.04, 0.1) * W;
        p.drawEllipse(QPointF(uni(r, 0.1, 0.9) * W, uni(r, 0.05, 0.3) * horizon), s, s);
    }
    const QColor groundColour = QColor::fromHsv(r.bounded(20, 140), r.bounded(60, 200), r.bounded(60, 200));
    QLinearGradient ground(0, horizon, 0, H);
    ground.setColorAt(0, groundColour.lighter(120));
    ground.setColorAt(1, groundColour.darker(160));
    p.fillRect(QRectF(0, horizon, W, H - horizon), ground);
    // Hills on the horizon.
    for (int h = 0; h < 3; ++h) {
        QPainterPath path;
        path.moveTo(0, horizon);
        const int n = 6 + r.bounded(6);
        // The n + 1 points span the full width, and a ridge rises at most a quarter of the picture
        // height above the horizon.
        for (int i = 0; i <= n; ++i)
            path.lineTo(W * i / n, horizon - uni(r, 0.0, 0.25) * H);
        path.lineTo(W, horizon);
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(randomColour(r, 40, 180));
        p.drawPath(path);
    }
    // Objects large and small.
    const int objects = 12 + r.bounded(18);
    for (int i = 0; i < objects; ++i) {
        // Squaring the random number favours small objects: 0.5 gives 0.0725 W, and the sizes run
        // from 0.01 W to just below 0.26 W.
        const double s = std::pow(r.generateDouble(), 2.0) * 0.25 * W + 0.01 * W;
        // The centre may lie up to 5 percent beyond the left or right edge, so some objects are
        // cut off.
        const QPointF c(uni(r, -0.05, 1.05) * W, uni(r, 0.2, 1.0) * H);
        const QColor col = randomColour(r);
        p.setPen(QPen(col.darker(150), std::max(1.0, s * 0.03)));
        QLinearGradient shade(c - QPointF(s, s), c + QPointF(s, s));
        shade.setColorAt(0, col.lighter(130));
        shade.setColorAt(1, col.darker(140));
        p.setBrush(shade);
        switch (r.bounded(3)) {
        case 0:
            p.drawEllipse(c, s, s * uni(r, 0.5, 1.5));
            break;
        case 1:
            p.drawRect(QRectF(c.x() - s, c.y() - s, 2 * s * uni(r, 0.5, 1.5), 2 * s));
            break;
        default: {
            QPolygonF poly;
            const int k = 3 + r.bounded(5);
            for (int j = 0; j < k; ++j) {
                // The corners are spread evenly and then moved by up to 0.3 radians. Even with
                // seven of them the spacing of 0.90 is more than the 0.6 by which two neighbours
                // can approach, so they keep their order and the outline does not cross itself.
                const double a = 2 * M_PI * j / k + uni(r, -0.3, 0.3);
                poly << c + QPointF(std::cos(a), std::sin(a)) * s * uni(r, 0.6, 1.2);
            }
            p.drawPolygon(poly);
        }
        }
        // Only large objects get grain; at a width of 512 these are the ones with s above 25.6.
        if (s > 0.05 * W)
            speckle(p, r, QRectF(c.x() - s * 0.7, c.y() - s * 0.7, s * 1.4, s * 1.4), int(s * 2), col, W / 400);
    }
    speckle(p, r, QRectF(0, horizon, W, H - horizon), int(W * 3), groundColour, W / 300);
    // The subject: a figure drawn last, standing on the ground.
    const QColor coat = randomColour(r, 30, 230);
    const double fh = uni(r, 0.3, 0.5) * H;
    // The feet stand at 0.95 H and the other measures are shares of fh. The body takes the lowest
    // 0.8 and the head spans 0.78 to 1.02, so the two overlap slightly.
    const double fx = subjectX * W, fy = H * 0.95;
    p.setPen(QPen(coat.darker(200), 2));
    p.setBrush(coat);
    p.drawRoundedRect(QRectF(fx - fh * 0.15, fy - fh * 0.8, fh * 0.3, fh * 0.8), fh * 0.05, fh * 0.05);
    p.setBrush(QColor(230, 190, 160));
    p.drawEllipse(QPointF(fx, fy - fh * 0.9), fh * 0.1, fh * 0.12);
    p.end();
    return img;
}

QImage documentPage(quint32 document, int page, QSize size)
{
    // Two generators keep what a document shares apart from what a page has alone. Margin, line
    // height, paper and ink come from style, which knows only the document; headings and words
    // come from r, which also takes in the page. A draw moved from one to the other would make
    // pages of one document differ in look or alter their text.
    QRandomGenerator style(document * 7919u + 3);
    QRandomGenerator r(document * 104729u + quint32(page) * 15485863u + 11);
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor::fromHsv(40, style.bounded(0, 20), 255 - style.bounded(0, 12)));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double H = size.height(), W = size.width();
    const double margin = uni(style, 0.07, 0.12) * W;
    const double lineHeight = H / uni(style, 45, 60);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(std::max(4, int(lineHeight * 0.72)));
    QFont heading = font;
    heading.setBold(true);
    heading.setPixelSize(int(lineHeight * 1.2));
    const QColor ink = QColor::fromHsv(220, style.bounded(0, 60), style.bounded(0, 60));
    p.setPen(ink);
    const QFontMetricsF fm(font);
    double y = margin;
    auto word = [&r] {
        QString w;
        const int n = 1 + r.bounded(10);
        for (int i = 0; i < n; ++i)
            w += QChar(QLatin1Char(char('a' + r.bounded(26))));
        return w;
    };
    // The first page always has a heading, later ones about one time in three. On page 0 the
    // condition is settled without a draw from r.
    if (page == 0 || r.bounded(3) == 0) {
        p.setFont(heading);
        QString t;
        for (int i = 0, n = 2 + r.bounded(4); i < n; ++i)
            t += word() + QLatin1Char(' ');
        p.drawText(QPointF(margin, y + lineHeight), t);
        y += lineHeight * 2.5;
    }
    p.setFont(font);
    while (y < H - margin - lineHeight) {
        const int lines = 3 + r.bounded(10);
        for (int l = 0; l < lines && y < H - margin - lineHeight; ++l) {
            // The last line of a paragraph ends at a random place, the others run up to the right
            // margin. A paragraph cut off by the bottom of the page may therefore end in a full
            // line.
            const double right = l == lines - 1 ? uni(r, margin + W * 0.1, W - margin) : W - margin;
            double x = margin + (l == 0 ? lineHeight * 1.5 : 0);
            while (true) {
                const QString w = word();
                const double ww = fm.horizontalAdvance(w);
                // A word that does not fit is dropped and not carried over to the next line, which
                // starts with a new one.
                if (x + ww > right)
                    break;
                p.drawText(QPointF(x, y + lineHeight * 0.8), w);
                x += ww + fm.horizontalAdvance(QLatin1Char(' '));
            }
            y += lineHeight;
        }
        y += lineHeight * 0.6;
    }
    p.drawText(QPointF(W / 2, H - margin * 0.5), QString::number(page + 1));
    p.end();
    return img;
}

QImage texture(Texture kind, quint32 seed, QSize size)
{
    // The kind is part of the seed, so grass and gravel made with the same seed do not run through
    // the same random numbers.
    QRandomGenerator r(seed * 31337u + uint(kind) * 7u + 5);
    QImage img(size, QImage::Format_RGB32);
    const double W = size.width(), H = size.height();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case Texture::grass: {
        img.fill(QColor::fromHsv(100, 180, 70));
        // The count follows the area and the lengths follow the width, which keeps the density
        // similar across sizes: 512 by 512 gives 6553 blades. They grow upwards because y
        // increases downwards and the angle lies around minus 90 degrees. Roots may start up to 20
        // pixels below the picture so that its lowest rows are covered too.
        for (int i = 0, n = int(W * H / 40); i < n; ++i) {
            const QPointF a(uni(r, 0, W), uni(r, 0, H + 20));
            const double len = uni(r, 8, 30) * W / 512;
            const double ang = -M_PI / 2 + uni(r, -0.5, 0.5);
            p.setPen(QPen(QColor::fromHsv(r.bounded(70, 120), r.bounded(100, 230), r.bounded(60, 230)), uni(r, 0.8, 2.0) * W / 512));
            p.drawLine(a, a + QPointF(std::cos(ang), std::sin(ang)) * len);
        }
        break;
    }
    case Texture::gravel: {
        img.fill(QColor(95, 90, 85));
        for (int i = 0, n = int(W * H / 120); i < n; ++i) {
            const QPointF c(uni(r, 0, W), uni(r, 0, H));
            const double s = uni(r, 3, 12) * W / 512;
            const int v = r.bounded(70, 220);
            // The centre of the gradient is shifted to the upper left and the rim has half the
            // brightness, so each stone looks lit from that side.
            QRadialGradient g(c - QPointF(s * 0.3, s * 0.3), s * 1.2);
            g.setColorAt(0, QColor::fromHsv(r.bounded(20, 45), r.bounded(0, 60), v));
            g.setColorAt(1, QColor::fromHsv(30, 30, v / 2));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, s, s * uni(r, 0.6, 1.0));
        }
        break;
    }
    case Texture::brick: {
        img.fill(QColor(190, 185, 175));
        const double bh = H / uni(r, 10, 16), bw = bh * uni(r, 2.0, 2.6), mortar = bh * 0.12;
        for (int row = 0; row * bh < H; ++row) {
            // Every odd row starts half a brick further left, which gives the running bond. The
            // bricks are drawn smaller by the mortar width, and the fill colour shows through as
            // the joint.
            const double off = (row % 2) * bw / 2;
            for (double x = -off; x < W; x += bw) {
                const QColor c = QColor::fromHsv(r.bounded(5, 22), r.bounded(120, 200), r.bounded(90, 180));
                p.fillRect(QRectF(x + mortar / 2, row * bh + mortar / 2, bw - mortar, bh - mortar), c);
            }
        }
        speckle(p, r, QRectF(0, 0, W, H), int(W * H / 60), QColor(150, 90, 70), W / 512);
        break;
    }
    }
    p.end();
    return img;
}

QImage nightScene(quint32 seed, QSize size)
{
    QRandomGenerator r(seed * 48271u + 17);
    QImage img(size, QImage::Format_RGB32);
    const double W = size.width(), H = size.height();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, uni(r, -0.5, 0.5) * W, H);
    sky.setColorAt(0, QColor::fromHsv(r.bounded(200, 260), r.bounded(100, 255), r.bounded(5, 30)));
    sky.setColorAt(1, QColor::fromHsv(r.bounded(10, 60), r.bounded(50, 200), r.bounded(15, 60)));
    p.fillRect(img.rect(), sky);
    // The light fades from full colour through alpha 120 at a quarter of the radius to nothing at
    // the rim, so it blends with what is already painted. It leaves its own pen and brush set on
    // the painter, so a shape drawn after it needs to set them again.
    auto glow = [&](QPointF c, double s, const QColor& col) {
        QRadialGradient g(c, s);
        g.setColorAt(0, col);
        g.setColorAt(0.25, QColor(col.red(), col.green(), col.blue(), 120));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, s, s);
    };
    // The seed picks the kind of scene directly, so four consecutive seeds show all four.
    switch (seed % 4) {
    case 0: {  // skyline with lit windows
        const double base = uni(r, 0.7, 1.0) * H;
        for (double x = uni(r, -0.1, 0) * W; x < W;) {
            const double bw = uni(r, 0.05, 0.25) * W, bh = uni(r, 0.15, 0.7) * H;
            // The rectangle is a full H tall. The base is at least at 0.7 H and bh is at most 0.7
            // H, so the foot of a building reaches the lower edge whatever is drawn.
            p.fillRect(QRectF(x, base - bh, bw, H), QColor::fromHsv(220, 40, r.bounded(4, 20)));
            const double ws = std::max(2.0, W / uni(r, 80, 160));
            // The grid keeps one window size clear of the sides and the roof, and about a quarter
            // of its cells are lit.
            for (double wy = base - bh + ws; wy < H - ws; wy += ws * 2.2)
                for (double wx = x + ws; wx < x + bw - ws; wx += ws * 2)
                    if (r.bounded(100) < 25)
                        p.fillRect(QRectF(wx, wy, ws, ws * 1.3), QColor::fromHsv(r.bounded(30, 55), r.bounded(60, 200), r.bounded(150, 256)));
            x += bw + uni(r, 0, 0.08) * W;
        }
        break;
    }
    case 1: {  // a street of lamps running to a vanishing point
        const QPointF vp(uni(r, 0.2, 0.8) * W, uni(r, 0.3, 0.6) * H);
        p.setBrush(QColor(15, 14, 18));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(0, H), vp, QPointF(W, H)}));
        const QColor lamp = QColor::fromHsv(r.bounded(25, 60), r.bounded(80, 220), 255);
        for (int i = 1; i <= 8; ++i) {
            // t falls from 0.625 for the first pair to 0.17 for the eighth. Both the distance from
            // the vanishing point and the size of the glow are multiplied by it, so the lamps
            // shrink and crowd together as they recede.
            const double t = 1.0 / (1 + i * 0.6);
            for (double side : {-1.0, 1.0}) {
                const QPointF c = vp + (QPointF(side > 0 ? W * 1.1 : -W * 0.1, H * 0.1) - vp) * t;
                glow(c, W * 0.12 * t, lamp);
            }
        }
        break;
    }
    case 2: {  // moon over dark hills and a lake
        glow(QPointF(uni(r, 0.1, 0.9) * W, uni(r, 0.1, 0.4) * H), uni(r, 0.04, 0.09) * W, QColor(240, 240, 220));
        for (int i = 0; i < 80; ++i)
            p.fillRect(QRectF(uni(r, 0, W), uni(r, 0, H * 0.5), 1.5, 1.5), QColor(200, 200, 220));
        QPainterPath hills;
        hills.moveTo(0, H);
        for (int i = 0; i <= 8; ++i)
            hills.lineTo(W * i / 8, uni(r, 0.5, 0.8) * H);
        hills.lineTo(W, H);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(8, 10, 14));
        p.drawPath(hills);
        break;
    }
    default: {  // a fair: clusters of coloured lights
        for (int i = 0, n = 4 + r.bounded(5); i < n; ++i) {
            const QPointF c(uni(r, 0, W), uni(r, 0.2, 0.9) * H);
            const QColor col = QColor::fromHsv(r.bounded(360), 255, 255);
            const double rad = uni(r, 0.05, 0.2) * W;
            for (int k = 0; k < 24; ++k) {
                const double a = 2 * M_PI * k / 24;
                glow(c + QPointF(std::cos(a), std::sin(a)) * rad, W * 0.015, col);
            }
        }
        break;
    }
    }
    // Scattered lights.
    for (int i = 0, n = 2 + r.bounded(6); i < n; ++i)
        glow(QPointF(uni(r, 0, W), uni(r, 0.4, 0.95) * H), uni(r, 0.02, 0.08) * W,
             QColor::fromHsv(r.bounded(20, 60), 120, 255));
    p.end();
    return img;
}

QImage plainSky(quint32 seed, QSize size)
{
    QRandomGenerator r(seed * 69621u + 23);
    // One index selects the row in both colour tables, so their rows must stay in the same order;
    // seed 7 gives row 2, overcast.
    const int weather = int(seed % 5);
    QImage img(size, QImage::Format_RGB32);
    const double W = size.width(), H = size.height();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Clear, hazy, overcast, sunset, dusk.
    static const int top[5][3] = {{218, 220, 210}, {50, 45, 245}, {220, 8, 150}, {230, 150, 110}, {265, 170, 70}};
    static const int bottom[5][3] = {{205, 110, 255}, {40, 25, 255}, {210, 4, 205}, {25, 220, 250}, {320, 120, 180}};
    const double angle = uni(r, -0.6, 0.6);
    QLinearGradient g(W / 2 - std::sin(angle) * H / 2, 0, W / 2 + std::sin(angle) * H / 2, H);
    // The hue moves by up to 8 either way. The table entries for both ends of the gradient lie
    // between 25 and 320, so the sum stays within 0 to 359 and needs no wrapping; a new entry has
    // to leave the same room.
    g.setColorAt(0, QColor::fromHsv(top[weather][0] + r.bounded(-8, 9), top[weather][1], top[weather][2]));
    g.setColorAt(1, QColor::fromHsv(bottom[weather][0] + r.bounded(-8, 9), bottom[weather][1], bottom[weather][2]));
    p.fillRect(img.rect(), g);
    // Soft clouds.
    for (int i = 0, n = r.bounded(0, 7); i < n; ++i) {
        const QPointF c(uni(r, 0, W), uni(r, 0, H));
        const double s = uni(r, 0.08, 0.3) * W;
        QRadialGradient cloud(c, s);
        // Overcast skies get grey clouds, the other kinds white ones.
        const int v = weather == 2 ? 200 : 255;
        cloud.setColorAt(0, QColor(v, v, v, r.bounded(60, 180)));
        cloud.setColorAt(1, QColor(v, v, v, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(cloud);
        p.drawEllipse(c, s * uni(r, 1.2, 2.5), s);
    }
    p.end();
    return img;
}

QImage view(const QImage& world, const QRectF& window, QSize out)
{
    // The window is given in fractions of the world: 0.25, 0.5, 0.5, 0.25 on 1000 by 800 pixels
    // cuts out 500 by 200 pixels at 250, 400. What lies outside the world is filled with zero
    // pixels by copy(), and the cut is stretched to the output size whatever its proportions.
    const QRect px = QRectF(window.x() * world.width(), window.y() * world.height(), window.width() * world.width(),
                            window.height() * world.height())
                         .toRect();
    return world.copy(px).scaled(out, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage jpegRoundTrip(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    image.save(&buf, "JPEG", quality);
    // If encoding or decoding fails, this image stays null and is what the caller gets.
    QImage back;
    back.loadFromData(bytes, "JPEG");
    return back;
}

QImage pngRoundTrip(const QImage& image)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    image.save(&buf, "PNG");
    QImage back;
    back.loadFromData(bytes, "PNG");
    return back;
}

QImage resized(const QImage& image, double factor)
{
    // The conversion to int cuts off fractions, so a small image could reach 0 pixels; 3 pixels at
    // a factor of 0.1 still give 1.
    return image.scaled(std::max(1, int(image.width() * factor)), std::max(1, int(image.height() * factor)),
                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

namespace {
template <typename F>
QImage mapChannels(const QImage& image, F f)
{
    QImage img = image.convertToFormat(QImage::Format_RGB32);
    int lut[256];
    // The function is evaluated once for each of the 256 levels, not for each pixel. Results
    // outside 0 to 1 are clamped, so it may overshoot. All three channels use the same table.
    for (int i = 0; i < 256; ++i)
        lut[i] = std::clamp(int(std::lround(f(i / 255.0) * 255.0)), 0, 255);
    for (int y = 0; y < img.height(); ++y) {
        // When the image already is RGB32, img shares its pixels with the caller's image. The
        // non-const scanLine() detaches it first, so the original is not written to.
        QRgb* s = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            s[x] = qRgb(lut[qRed(s[x])], lut[qGreen(s[x])], lut[qBlue(s[x])]);
    }
    return img;
}
}  // namespace

QImage exposure(const QImage& image, double stops)
{
    const double k = std::pow(2.0, stops);
    return mapChannels(image, [k](double c) {
        // Stops are factors of light, so the sRGB value is made linear, multiplied and encoded
        // again. With one stop, 128 is 0.216 in linear light, doubles to 0.432 and comes back as
        // 176. The cap at 1 makes bright areas run into white.
        double l = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        l = std::min(1.0, l * k);
        return l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    });
}

QImage gamma(const QImage& image, double g)
{
    // Black and white keep their values and only the tones between move: an exponent of 2 takes
    // 128 to 64, and one below 1 brightens.
    return mapChannels(image, [g](double c) { return std::pow(c, g); });
}

QImage noise(const QImage& image, double sigma, quint32 seed)
{
    QRandomGenerator r(seed * 9973u + 29);
    QImage img = image.convertToFormat(QImage::Format_RGB32);
    auto gauss = [&r] {
        // The Box-Muller transform makes a normally distributed number from two uniform ones.
        // generateDouble() can return 0, whose logarithm is infinite, hence the lower bound on u1.
        const double u1 = std::max(1e-12, r.generateDouble()), u2 = r.generateDouble();
        return std::sqrt(-2 * std::log(u1)) * std::cos(2 * M_PI * u2);
    };
    for (int y = 0; y < img.height(); ++y) {
        QRgb* s = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Each channel gets its own draw, so the noise is coloured and not just lighter or
            // darker.
            auto ch = [&](int v) { return std::clamp(int(std::lround(v + gauss() * sigma)), 0, 255); };
            s[x] = qRgb(ch(qRed(s[x])), ch(qGreen(s[x])), ch(qBlue(s[x])));
        }
    }
    return img;
}

QImage blur(const QImage& image, double sigma)
{
    QImage img = image.convertToFormat(QImage::Format_RGB32);
    // The kernel divides by sigma squared, so zero has to leave here.
    if (sigma <= 0)
        return img;
    // The kernel reaches three sigma to each side: 1.5 gives a radius of 5 and 11 weights.
    const int radius = int(std::ceil(sigma * 3));
    std::vector<double> k(size_t(2 * radius + 1));
    double sum = 0;
    for (int i = -radius; i <= radius; ++i)
        sum += k[size_t(i + radius)] = std::exp(-i * i / (2 * sigma * sigma));
    // The weights must add up to 1, otherwise the blur would lighten or darken the picture.
    for (double& v : k)
        v /= sum;
    const int w = img.width(), h = img.height();
    // The blur runs along rows and then along columns, which for a Gaussian equals the full
    // two-dimensional sum at far less work. The first pass is kept in doubles so that rounding
    // happens only once, and in a separate buffer because the second pass overwrites img while it
    // still needs neighbouring rows.
    std::vector<double> tmp(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            double a[3] = {};
            for (int i = -radius; i <= radius; ++i) {
                // Beyond the border the edge pixel is repeated, so the margins do not darken.
                const QRgb c = s[std::clamp(x + i, 0, w - 1)];
                const double kv = k[size_t(i + radius)];
                a[0] += qRed(c) * kv;
                a[1] += qGreen(c) * kv;
                a[2] += qBlue(c) * kv;
            }
            for (int c = 0; c < 3; ++c)
                tmp[(size_t(y) * w + x) * 3 + c] = a[c];
        }
    }
    for (int y = 0; y < h; ++y) {
        QRgb* d = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            double a[3] = {};
            for (int i = -radius; i <= radius; ++i) {
                const size_t o = (size_t(std::clamp(y + i, 0, h - 1)) * w + x) * 3;
                const double kv = k[size_t(i + radius)];
                for (int c = 0; c < 3; ++c)
                    a[c] += tmp[o + c] * kv;
            }
            // No clamp is needed: a weighted mean of values from 0 to 255 stays in that range, and
            // rounding absorbs the tiny error of the sums.
            d[x] = qRgb(int(std::lround(a[0])), int(std::lround(a[1])), int(std::lround(a[2])));
        }
    }
    return img;
}

QImage rotated(const QImage& image, double degrees)
{
    // Pad by edge replication so the rotated corners are not black wedges.
    const int pad = int(std::ceil(std::max(image.width(), image.height()) * std::abs(std::sin(degrees * M_PI / 180)))) + 2;
    QImage src = image.convertToFormat(QImage::Format_RGB32);
    QImage padded(src.width() + 2 * pad, src.height() + 2 * pad, QImage::Format_RGB32);
    for (int y = 0; y < padded.height(); ++y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(std::clamp(y - pad, 0, src.height() - 1)));
        QRgb* d = reinterpret_cast<QRgb*>(padded.scanLine(y));
        for (int x = 0; x < padded.width(); ++x)
            d[x] = s[std::clamp(x - pad, 0, src.width() - 1)];
    }
    const QImage t = padded.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation);
    // transformed() enlarges the image to hold the turned corners, so a piece of the original size
    // is cut from the middle.
    const QRect r((t.width() - image.width()) / 2, (t.height() - image.height()) / 2, image.width(), image.height());
    return t.copy(r);
}

}  // namespace fovatest::scenes
