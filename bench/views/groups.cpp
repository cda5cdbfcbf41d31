// The group list and quality probe (bench/views/run groups).
//
//   fova-groups-bench [RUNS]
//
// 10,000 groups of 10 folder items in a 950 × 720 group list (cards of 128-px tile strips, thumbnails
// from an instant maker) against a plain QListView of 10,000 text rows: each run makes both anew and
// times showing them (groups set, laid out, pictures answered, painted) plus one page scrolled and
// painted. Then the thumbnail requests of the first page against the tiles in view in the cards in
// view plus the strips' prefetch. Then "Tümünü İşaretle" of a quality section of 100,000 photos in
// its view, with the repaint, against setMarked of that set alone (made from the section's ids, with
// no view watching: a set handed over ready made is shared, not copied, and takes no time). Prints the medians and the ratios
// last; exit status 1 when a goal is missed (list at most 4×, marking at most 3×, no request beyond
// what is in view plus the prefetch).
#include "probe.h"

#include "core/library/journal.h"
#include "core/library/library.h"
#include "core/media/thumbcache.h"
#include "platform/settings.h"
#include "ui/folder/groupcard.h"
#include "ui/folder/grouplistview.h"
#include "ui/folder/qualityview.h"
#include "ui/tiles/tilestripview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kGroups = 10'000;
constexpr int kPerGroup = 10;
constexpr int kQuality = 100'000;
constexpr QSize kWindow(950, 720);

using viewprobe::median;
using viewprobe::ms;
using viewprobe::settle;

void show(QWidget& w)
{
    viewprobe::show(w, kWindow);
}

double listRun(const QStringList& rows)
{
    QListView view;
    view.setUniformItemSizes(true);
    show(view);
    QElapsedTimer clock;
    clock.start();
    QStringListModel model(rows);
    view.setModel(&model);
    settle(view, nullptr);
    QScrollBar* bar = view.verticalScrollBar();
    bar->setValue(bar->value() + bar->pageStep());
    settle(view, nullptr);
    return ms(clock);
}

struct GroupFigures {
    double time = 0;
    qint64 requested = 0;
    int allowed = 0;  // the tiles in view in the cards in view, plus the strips' prefetch
};

GroupFigures groupRun(Library& lib, const QList<MediaGroup>& groups, const QImage& picture)
{
    GroupFigures f;
    ThumbCache cache;
    cache.setMaker([picture](const QString&, MediaKind, int) { return picture; });
    GroupListView list(lib, cache, {}, true);
    show(list);
    QElapsedTimer clock;
    clock.start();
    list.setGroups(groups);
    settle(list, &cache);
    f.requested = cache.stats().requested;
    for (int row = list.firstVisibleRow(), n = 0; row >= 0 && n < list.visibleRowCount(); ++row, ++n)
        if (GroupCard* card = list.card(row))
            f.allowed += card->strip()->wantedRows().count();
    QScrollBar* bar = list.verticalScrollBar();
    bar->setValue(bar->value() + bar->pageStep());
    settle(list, &cache);
    f.time = ms(clock);
    return f;
}

struct MarkFigures {
    double view = 0;
    double alone = 0;
};

MarkFigures markRun(Library& lib, ThumbCache& cache, const QList<qint64>& ids)
{
    MarkFigures f;
    lib.setMarked({});
    {
        QualityView view(Section::blurry, lib, cache);
        show(view);
        settle(view, &cache);
        QElapsedTimer clock;
        clock.start();
        view.markAll();
        // What the marks set off, to the end of the repaint they ask for (the tiles, the bar).
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        f.view = ms(clock);
    }
    lib.setMarked({});
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    lib.setMarked(QSet<qint64>(ids.cbegin(), ids.cend()));
    f.alone = ms(clock);
    return f;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 11;

    QTemporaryDir dir;
    settings::Store store(dir.path() + QStringLiteral("/ayarlar.json"));
    Journal journal(dir.path() + QStringLiteral("/Gunluk"));
    Library lib(store, nullptr, &journal);
    QList<MediaItem> items;
    QHash<qint64, qint64> byID;
    items.reserve(kQuality);
    for (int i = 0; i < kQuality; ++i) {
        MediaItem m;
        m.id = i;
        m.url = QStringLiteral("/bench/IMG_%1.jpg").arg(i, 6, 10, QLatin1Char('0'));
        m.size = 2'000'000;
        items << m;
        byID.insert(i, i);
    }
    lib.setItems(items);
    lib.setByID(byID);
    QList<MediaGroup> groups;
    groups.reserve(kGroups);
    for (int g = 0; g < kGroups; ++g) {
        MediaGroup group;
        group.title = QStringLiteral("IMG_%1.jpg").arg(g * kPerGroup, 6, 10, QLatin1Char('0'));
        for (int k = 0; k < kPerGroup; ++k)
            group.items << qint64(g * kPerGroup + k);
        group.best = group.items.first();
        group.detail = QStringLiteral("%1 benzer kare").arg(kPerGroup);
        groups << group;
    }
    QList<qint64> quality;
    quality.reserve(kQuality);
    for (int i = 0; i < kQuality; ++i)
        quality << i;
    lib.setBlurry(quality);
    lib.setDidQuality(true);
    QStringList rows;
    rows.reserve(kGroups);
    for (int i = 0; i < kGroups; ++i)
        rows << QStringLiteral("Satır %1").arg(i);
    QImage picture(360, 360, QImage::Format_RGB32);
    picture.fill(QColor(90, 140, 200));
    ThumbCache cache;
    cache.setMaker([picture](const QString&, MediaKind, int) { return picture; });

    // One of each first: fonts, the style's caches and the symbols are made once.
    listRun(rows);
    groupRun(lib, groups, picture);
    markRun(lib, cache, quality);

    std::vector<double> groupTimes, listTimes, listRatio, markView, markAlone, markRatio;
    GroupFigures last;
    for (int r = 0; r < runs; ++r) {
        double list = 0;
        GroupFigures g;
        if (r % 2 == 0) {
            list = listRun(rows);
            g = groupRun(lib, groups, picture);
        } else {
            g = groupRun(lib, groups, picture);
            list = listRun(rows);
        }
        const MarkFigures m = markRun(lib, cache, quality);
        groupTimes.push_back(g.time);
        listTimes.push_back(list);
        listRatio.push_back(g.time / list);
        markView.push_back(m.view);
        markAlone.push_back(m.alone);
        markRatio.push_back(m.view / m.alone);
        last = g;
        std::printf("run %2d: group list %7.2f ms, plain list %7.2f ms; mark all %7.2f ms, setMarked %7.2f ms\n",
                    r + 1, g.time, list, m.view, m.alone);
    }
    const double listR = median(listRatio), markR = median(markRatio);
    const bool requestsOk = last.requested <= last.allowed;
    std::printf("show and one page, median of %d: group list (%d groups of %d) %.2f ms, plain list %.2f ms\n", runs,
                kGroups, kPerGroup, median(groupTimes), median(listTimes));
    std::printf("mark all of %d, median of %d: with the view %.2f ms, setMarked alone %.2f ms\n", kQuality, runs,
                median(markView), median(markAlone));
    std::printf("requests of the first page: %lld for %d tiles in view in the cards in view, with prefetch%s\n",
                last.requested, last.allowed, requestsOk ? "" : "  (too many)");
    std::printf("ratio group list (group list / plain list, median of the pairs): %.2f (goal <= 4)\n", listR);
    std::printf("ratio mark all (with the view / setMarked alone, median of the pairs): %.2f (goal <= 3)\n", markR);
    return listR <= 4 && markR <= 3 && requestsOk ? 0 : 1;
}
