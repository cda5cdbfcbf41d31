#include "core/library/library.h"

#include "core/media/analyzer.h"
#include "support/featureprint_fixtures.h"
#include "support/libscan_fixtures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cmath>

// Pages of one manual photographed alike (one wooden table, one lamp, one camera angle) print as
// close as a burst of one page: the similar job must still keep every page apart, at every level,
// and group each page's burst.
namespace {

namespace scenes = fovatest::scenes;

constexpr QSize kThumb(768, 576);

QImage table()
{
    QImage img(kThumb, QImage::Format_RGB32);
    img.fill(QColor(120, 82, 50));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator r(99);
    for (int i = 0; i < kThumb.height() * 2; ++i) {
        const double y = r.generateDouble() * kThumb.height();
        p.setPen(QPen(QColor::fromHsv(25 + r.bounded(10), 120 + r.bounded(80), 60 + r.bounded(90)),
                      0.5 + r.generateDouble() * 2));
        QPainterPath grain(QPointF(0, y));
        for (int x = 0; x <= kThumb.width(); x += 40)
            grain.lineTo(x, y + 6 * std::sin(x / 90.0 + y));
        p.drawPath(grain);
    }
    return img;
}

// Page `page` lying at one place on the table; shots after the first of a burst move by up to a
// pixel at each corner and change the exposure by up to a tenth of a stop, with their own noise.
QImage pagePhoto(int page, int shot)
{
    static const QImage wood = table();
    QImage img = wood.copy();
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator jitter(quint32(page * 131 + shot * 7 + 1));
    auto j = [&] { return shot == 0 ? 0.0 : (jitter.generateDouble() - 0.5) * 2; };
    const double W = kThumb.width(), H = kThumb.height();
    const QSize pageSize(850, 1100);
    QPolygonF from, to;
    from << QPointF(0, 0) << QPointF(pageSize.width(), 0) << QPointF(pageSize.width(), pageSize.height())
         << QPointF(0, pageSize.height());
    to << QPointF(0.30 * W + j(), 0.08 * H + j()) << QPointF(0.72 * W + j(), 0.12 * H + j())
       << QPointF(0.76 * W + j(), 0.93 * H + j()) << QPointF(0.24 * W + j(), 0.90 * H + j());
    QTransform onTable;
    QTransform::quadToQuad(from, to, onTable);
    p.setTransform(onTable);
    p.drawImage(0, 0, scenes::documentPage(3, page, pageSize));
    p.resetTransform();
    QRadialGradient lamp(QPointF(0.2 * W, 0.1 * H), W * 1.1);
    lamp.setColorAt(0, QColor(255, 250, 235, 0));
    lamp.setColorAt(1, QColor(0, 0, 20, 140));
    p.fillRect(img.rect(), lamp);
    p.end();
    const double stops = shot == 0 ? 0 : (jitter.generateDouble() - 0.5) * 0.2;
    return scenes::jpegRoundTrip(scenes::noise(scenes::exposure(img, stops), 3, quint32(page * 17 + shot)), 85);
}

}  // namespace

TEST(LibrarySimilarDocuments, PagesPhotographedAlikeNeverJoin)
{
    constexpr int kPages = 5, kShots = 3;
    const QDateTime start(QDate(2024, 3, 9), QTime(14, 0), Qt::UTC);
    QHash<QString, QImage> photos;
    QList<MediaItem> items;
    QList<QSet<qint64>> bursts;
    for (int page = 0; page < kPages; ++page) {
        bursts << QSet<qint64>();
        // A page turned every 8 s; the shots of a burst 0.7 s apart.
        for (int shot = 0; shot < kShots; ++shot) {
            MediaItem m;
            m.id = items.size();
            m.url = QStringLiteral("/belge/IMG_%1.JPG").arg(m.id);
            m.size = 200000 + m.id;
            m.date = start.addMSecs(page * 8000 + shot * 700);
            m.dateSource = DateSource::exif;
            m.camera = QStringLiteral("Telefon");
            m.width = 4032;
            m.height = 3024;
            photos.insert(m.url, pagePhoto(page, shot));
            bursts.last() << m.id;
            items << m;
        }
    }
    // A smaller copy of the first page's first shot (as a messenger sends it): one picture.
    MediaItem copy = items.first();
    copy.id = items.size();
    copy.url = QStringLiteral("/belge/IMG_0_kucuk.jpg");
    copy.size = 40000;
    copy.width = 1600;
    copy.height = 1200;
    photos.insert(copy.url, scenes::jpegRoundTrip(scenes::resized(photos.value(items.first().url), 0.75), 70));
    bursts.first() << copy.id;
    items << copy;

    Library::Io io = fovatest::emptyIo();
    io.thumbnail = [&photos](const QString& path, MediaKind, int) { return photos.value(path); };
    // The real print and text passes; nobody is in these pictures, so the face pass finds no one
    // without being run.
    io.analyze = [](const QImage& img, bool isVideo, bool p, bool q, bool f) {
        if (Analyzer::currentFacePass() == Analyzer::FacePass::only) {
            Analysis none;
            none.didFacePass = true;
            return none;
        }
        return Analyzer::analyze(img, isVideo, p, q, f);
    };
    fovatest::LibraryEnv e(io);
    Library& lib = *e.lib;
    fovatest::setItems(lib, items);
    lib.run(Library::Job::similar);
    ASSERT_TRUE(fovatest::waitFor(lib, &Library::jobFinished, 60000));

    // The corpus is what it claims: every shot of a page reads as a document (the small copy's
    // letters are too small for the text test), and other pages print as close as the shots of
    // one burst.
    float nearestOtherPage = 9;
    for (const MediaItem& a : items) {
        const Analysis x = lib.analysis().value(a.id);
        ASSERT_TRUE(x.print.has_value());
        ASSERT_TRUE(x.didQuality) << "no text pass for " << a.url.toStdString();
        if (a.id == copy.id)
            continue;
        EXPECT_TRUE(Library::readsAsDocument(x)) << a.url.toStdString() << ": " << x.textLines << " lines";
        for (const MediaItem& b : items)
            if (b.id != copy.id && a.id / kShots != b.id / kShots)
                nearestOtherPage = std::min(nearestOtherPage, Analyzer::distance(*x.print, *lib.analysis().value(b.id).print));
    }
    EXPECT_LT(nearestOtherPage, Library::similarThreshold(0)) << "the pages are told apart by their prints alone";

    for (qint64 level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        lib.setSimilarity(level);
        QList<QSet<qint64>> groups;
        for (const MediaGroup& g : lib.similarGroups())
            groups << QSet<qint64>(g.items.begin(), g.items.end());
        EXPECT_EQ(groups.size(), kPages);
        for (const QSet<qint64>& b : bursts)
            EXPECT_TRUE(groups.contains(b));
    }
}
