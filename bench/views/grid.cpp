// The tile grid probe of fova-views-bench (bench/views/run grid).
//
//   fova-views-bench grid [RUNS]
//
// 100,000 folder items in a 950 × 720 TileGridView of 128-px tiles whose thumbnails come from
// an instant maker (one prepared 360-px picture), against a plain QListView of 100,000 text rows.
// Each run makes both views anew (shown, empty) and times, for each, the first page (model set,
// laid out, its pictures answered, painted) and a scroll by one page (the same to the new page).
// Prints the medians and the ratios last, with the requests of the first page against the tiles in
// view plus the prefetch and the grid's own memory per item (mallinfo2 growth over the first page,
// less the cached tile pictures). Exit status 1 when a goal is missed: first page and scroll within
// 3× the list's, requests within what is in view plus a row either side, under 64 bytes an item.
#include "probe.h"

#include "core/library/journal.h"
#include "core/library/library.h"
#include "core/media/thumbcache.h"
#include "platform/settings.h"
#include "ui/tiles/foldertilemodel.h"
#include "ui/tiles/tilegridview.h"
#include "ui/tiles/tilepainter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QWindow>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kItems = 100'000;
constexpr QSize kWindow(950, 720);
constexpr int kSide = 128;

using viewprobe::median;
using viewprobe::ms;
using viewprobe::settle;

qint64 heapInUse()
{
    return qint64(mallinfo2().uordblks);
}

void show(QWidget& w)
{
    viewprobe::show(w, kWindow);
}

struct Times {
    double first = 0;
    double scroll = 0;
};

Times listRun(const QStringList& rows)
{
    QListView view;
    view.setUniformItemSizes(true);
    show(view);
    Times t;
    QElapsedTimer clock;
    clock.start();
    QStringListModel model(rows);
    view.setModel(&model);
    settle(view, nullptr);
    t.first = ms(clock);
    clock.restart();
    QScrollBar* bar = view.verticalScrollBar();
    bar->setValue(bar->value() + bar->pageStep());
    settle(view, nullptr);
    t.scroll = ms(clock);
    return t;
}

struct GridFigures {
    Times times;
    qint64 requested = 0;
    int inView = 0;
    int prefetch = 0;
    double bytesPerItem = 0;
};

GridFigures gridRun(Library& lib, const QImage& picture)
{
    GridFigures f;
    ThumbCache cache;
    cache.setMaker([picture](const QString&, MediaKind, int) { return picture; });
    TileGridView grid(kSide);
    show(grid);
    const qint64 heapBefore = heapInUse();
    const qint64 squaresBefore = TilePainter::cachedBytes();
    QElapsedTimer clock;
    clock.start();
    auto model = std::make_unique<FolderTileModel>(lib, cache);
    model->setMarking(true);
    QList<qint64> ids;
    ids.reserve(lib.items().size());
    for (const MediaItem& m : lib.items())
        ids << m.id;
    model->setIds(ids);
    ids = {};
    grid.setTileModel(model.get());
    settle(grid, &cache);
    f.times.first = ms(clock);
    const qint64 squares = TilePainter::cachedBytes() - squaresBefore;
    f.bytesPerItem = double(heapInUse() - heapBefore - squares) / kItems;
    f.requested = cache.stats().requested;
    f.inView = grid.shownRows().count();
    f.prefetch = grid.wantedRows().count() - f.inView;
    clock.restart();
    QScrollBar* bar = grid.verticalScrollBar();
    bar->setValue(bar->value() + bar->pageStep());
    settle(grid, &cache);
    f.times.scroll = ms(clock);
    grid.setTileModel(nullptr);
    return f;
}

int grid(int runs)
{
    QTemporaryDir dir;
    settings::Store store(dir.path() + QStringLiteral("/ayarlar.json"));
    Journal journal(dir.path() + QStringLiteral("/Gunluk"));
    Library lib(store, nullptr, &journal);
    QList<MediaItem> items;
    QHash<qint64, qint64> byID;
    items.reserve(kItems);
    for (int i = 0; i < kItems; ++i) {
        MediaItem m;
        m.id = i;
        m.url = QStringLiteral("/bench/IMG_%1.jpg").arg(i, 6, 10, QLatin1Char('0'));
        m.size = 2'000'000;
        items << m;
        byID.insert(i, i);
    }
    lib.setItems(items);
    lib.setByID(byID);
    QStringList rows;
    rows.reserve(kItems);
    for (int i = 0; i < kItems; ++i)
        rows << QStringLiteral("Satır %1").arg(i);
    QImage picture(360, 360, QImage::Format_RGB32);
    picture.fill(QColor(90, 140, 200));

    // One of each first: fonts, the style's caches and the symbols are made once.
    listRun(rows);
    gridRun(lib, picture);

    std::vector<double> gridFirst, gridScroll, listFirst, listScroll, firstRatio, scrollRatio, perItem;
    GridFigures last;
    for (int r = 0; r < runs; ++r) {
        Times list;
        GridFigures g;
        if (r % 2 == 0) {
            list = listRun(rows);
            g = gridRun(lib, picture);
        } else {
            g = gridRun(lib, picture);
            list = listRun(rows);
        }
        gridFirst.push_back(g.times.first);
        gridScroll.push_back(g.times.scroll);
        listFirst.push_back(list.first);
        listScroll.push_back(list.scroll);
        firstRatio.push_back(g.times.first / list.first);
        scrollRatio.push_back(g.times.scroll / list.scroll);
        perItem.push_back(g.bytesPerItem);
        last = g;
        std::printf("run %2d: first page grid %7.2f ms, list %7.2f ms; page scroll grid %6.2f ms, list %6.2f ms; "
                    "%.1f B/item\n",
                    r + 1, g.times.first, list.first, g.times.scroll, list.scroll, g.bytesPerItem);
    }
    const double first = median(firstRatio), scroll = median(scrollRatio), bytes = median(perItem);
    const bool requestsOk = last.requested <= last.inView + last.prefetch;
    std::printf("first page, median of %d: grid %.2f ms, plain list %.2f ms\n", runs, median(gridFirst), median(listFirst));
    std::printf("page scroll, median of %d: grid %.2f ms, plain list %.2f ms\n", runs, median(gridScroll), median(listScroll));
    std::printf("requests of the first page: %lld for %d tiles in view and %d prefetched%s\n", last.requested,
                last.inView, last.prefetch, requestsOk ? "" : "  (too many)");
    std::printf("grid's own memory: %.1f bytes per item (goal < 64)\n", bytes);
    std::printf("ratio first page (grid / list, median of the pairs): %.2f (goal <= 3)\n", first);
    std::printf("ratio page scroll (grid / list, median of the pairs): %.2f (goal <= 3)\n", scroll);
    return first <= 3 && scroll <= 3 && requestsOk && bytes < 64 ? 0 : 1;
}

}  // namespace

int gridBench(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    const int runs = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 15;
    return grid(runs);
}
