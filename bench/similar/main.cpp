// fova-bench-similar: the similar-shot builder over N synthetic prints against the same number of
// windowed distances in a plain loop, and the memory the items and their analyses take.
//   fova-bench-similar [N]      (default 100000)
#include "../support/nearprints.h"
#include "core/library/journal.h"
#include "core/library/library.h"
#include "core/media/analyzer.h"
#include "platform/settings.h"
#include "platform/vision/featureprint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Resident memory in bytes, from /proc/self/statm.
qint64 residentBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    // The second field of statm is the resident size in pages, taken here as 4096 bytes each:
    // 25000 pages give 102,400,000 bytes. A short read gives 0, like a file that cannot be opened.
    return parts.size() > 1 ? parts.at(1).toLongLong() * 4096 : 0;
}

void print(const char* key, double value)
{
    std::printf("%s: %s\n", key, QString::number(value, 'f', 3).toUtf8().constData());
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin while it is
    // constructed. With offscreen no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const qint64 n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 100000;
    const int dim = vision::featurePrintLength() > 0 ? vision::featurePrintLength() : 128;
    QTemporaryDir tmp;
    settings::Store store(tmp.filePath(QStringLiteral("ayarlar.json")));
    Journal journal(tmp.filePath(QStringLiteral("Gunluk")));
    Library lib(store, nullptr, &journal);

    // Photos 30 s apart in runs of 5 near copies, otherwise random unit prints; a fifth carry EXIF
    // dates so that some pairs take the quick join.
    benchsupport::NearPrints prints(dim);
    const QDateTime base(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
    // Read after the store, journal and library exist, so their fixed cost stays out of the bytes
    // per item.
    const qint64 before = residentBytes();
    QList<MediaItem> items;
    QHash<qint64, Analysis> analysis;
    // Reserving up front avoids regrowth, whose spare capacity and abandoned blocks would blur the
    // memory figure.
    items.reserve(n);
    analysis.reserve(n);
    for (qint64 i = 0; i < n; ++i) {
        MediaItem m;
        m.id = i;
        // The folders follow the index, not the date below: photo 45000 gets
        // /archive/2022/1/IMG_045000.jpg although its date is still in January 2020.
        m.url = QStringLiteral("/archive/%1/%2/IMG_%3.jpg").arg(2020 + i / 20000).arg(i % 12 + 1).arg(i, 6, 10, QLatin1Char('0'));
        m.size = 3000000 + i;
        m.date = base.addSecs(i * 30);
        // The generator starts a new scene at the same multiples of five, so the EXIF date falls
        // on the first photo of each run.
        m.dateSource = i % 5 == 0 ? DateSource::exif : DateSource::filename;
        m.camera = QStringLiteral("Canon EOS R5");
        m.width = 4000;
        m.height = 3000;
        m.fileCreated = m.date;
        items << m;
        Analysis a;
        a.print = prints.next(i);
        a.sharpness = 10 + double(i % 97);
        analysis.insert(i, a);
    }
    QHash<qint64, qint64> byID;
    for (qint64 i = 0; i < n; ++i)
        byID.insert(i, i);
    lib.setItems(items);
    lib.setByID(byID);
    lib.setAnalysis(analysis);
    // The local containers are let go before the second reading, so that it reflects what the
    // library keeps and not this function's own references.
    items.clear();
    analysis.clear();
    byID.clear();
    const qint64 after = residentBytes();

    QElapsedTimer t;
    t.start();
    lib.buildSimilar();
    const double ours = double(t.nsecsElapsed()) / 1e9;

    // The same pairs as plain distances over one flat array.
    std::vector<float> flat(size_t(n) * size_t(dim));
    // Flattened before the clock restarts, so the copying is not charged to the plain loop. Photo
    // i starts at float i * dim.
    for (qint64 i = 0; i < n; ++i) {
        const QVector<float>& p = *lib.analysis().constFind(i)->print;
        std::copy(p.begin(), p.end(), flat.begin() + i * dim);
    }
    // Up to 3000 photos every pair is measured; above that each photo meets its next 200. For
    // 100000 photos this makes 19,979,900 pairs, as the last 200 photos have fewer followers.
    const qint64 w = n > 3000 ? 200 : n;
    t.restart();
    double sink = 0;
    qint64 pairs = 0;
    for (qint64 i = 0; i < n; ++i) {
        const float* a = flat.data() + i * dim;
        const qint64 end = std::min(i + 1 + w, n);
        for (qint64 j = i + 1; j < end; ++j) {
            const float* b = flat.data() + j * dim;
            float s = 0;
            for (int k = 0; k < dim; ++k) {
                const float d = a[k] - b[k];
                s += d * d;
            }
            // Counting the close pairs and printing the count gives the distances a visible use,
            // so the optimiser cannot drop the loop being timed.
            sink += std::sqrt(s) < 0.5f ? 1 : 0;
            ++pairs;
        }
    }
    const double plain = double(t.nsecsElapsed()) / 1e9;

    std::printf("items: %lld, print length: %d, pairs: %lld, groups: %lld (%g close pairs)\n", (long long)n, dim,
                (long long)pairs, (long long)lib.similarGroups().size(), sink);
    print("buildSimilar seconds", ours);
    print("plain windowed distances seconds", plain);
    // The difference was taken before buildSimilar ran, so neither the groups nor the flat array
    // is part of it.
    print("bytes per item with analysis", double(after - before) / double(n));
    print("ratio buildSimilar / plain loop (goal < 20)", ours / plain);
    return 0;
}
