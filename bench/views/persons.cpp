// The persons probe (bench/views/run persons).
//
//   fova-persons-bench [RUNS]
//
// 2,000 person cards (the view lab's synthetic persons over 4,000 items) in a 950 × 720 faces view,
// covers and tiles from an instant maker (one prepared picture), against a plain QListView of
// 2,000 text rows. Each run makes both views anew and times, for each, the first page (shown, its
// covers and tiles answered, painted) plus a scroll by one page (the same for the new page). Then
// the cards scroll back to the top. Prints the medians, the cover decodes of the first page and of
// the page scrolled against the cards bound (the rows in view and one either side), the decodes of
// the way back (goal: none), and the median of the per-pair ratios last. Exit status 1 when a goal is
// missed: ratio at most 4, decodes within the bound cards, none on the way back.
#include "probe.h"

#include "core/library/library.h"
#include "fova-viewlab/fixtures/labengines.h"
#include "fova-viewlab/fixtures/labfixtures.h"
#include "platform/work.h"
#include "ui/folder/facecrop.h"
#include "ui/folder/facesview.h"
#include "ui/folder/groupsgrid.h"
#include "ui/kit/recyclinglist.h"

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

constexpr int kCards = 2000;
constexpr QSize kWindow(950, 720);

// Lets the covers, the tiles' pictures and the layout arrive, then paints.
void settle(QWidget& paint, ThumbCache* thumbs)
{
    for (int i = 0; i < 3; ++i) {
        work::pool().waitForDone();
        while (thumbs && thumbs->stats().pending > 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    paint.repaint();
}

double listRun(const QStringList& rows)
{
    QListView view;
    view.setUniformItemSizes(true);
    viewprobe::show(view, kWindow);
    QElapsedTimer clock;
    clock.start();
    QStringListModel model(rows);
    view.setModel(&model);
    settle(*view.viewport(), nullptr);
    QScrollBar* bar = view.verticalScrollBar();
    bar->setValue(bar->value() + bar->pageStep());
    settle(*view.viewport(), nullptr);
    return viewprobe::ms(clock);
}

struct Figures {
    double time = 0;
    qint64 firstDecodes = 0, firstBound = 0;
    qint64 pageDecodes = 0, pageBound = 0;
    qint64 backDecodes = 0;
};

Figures personsRun(LabEngines& engines)
{
    Figures f;
    FaceCrop::clearCache();
    QWidget window;
    viewprobe::show(window, kWindow);
    const qint64 before = FaceCrop::decodes();
    QElapsedTimer clock;
    clock.start();
    auto* view = new FacesView(engines.library, engines.thumbs, &window);
    view->resize(kWindow);
    view->show();
    RecyclingList* list = view->grid()->list();
    settle(*list->viewport(), &engines.thumbs);
    f.firstDecodes = FaceCrop::decodes() - before;
    f.firstBound = list->liveWidgetCount();
    QScrollBar* bar = list->verticalScrollBar();
    const qint64 beforePage = FaceCrop::decodes();
    bar->setValue(bar->value() + bar->pageStep());
    settle(*list->viewport(), &engines.thumbs);
    f.time = viewprobe::ms(clock);
    f.pageDecodes = FaceCrop::decodes() - beforePage;
    f.pageBound = list->liveWidgetCount();
    const qint64 beforeBack = FaceCrop::decodes();
    bar->setValue(0);
    settle(*list->viewport(), &engines.thumbs);
    f.backDecodes = FaceCrop::decodes() - beforeBack;
    delete view;
    return f;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 11;

    QTemporaryDir root;
    LabEngines engines(root.path());
    QString message;
    if (LabFixtures::build(QStringLiteral("synthetic:4000,persons=%1").arg(kCards), engines, &message) !=
        LabFixtures::Outcome::built) {
        std::fprintf(stderr, "persons: %s\n", qPrintable(message));
        return 2;
    }
    QImage picture(600, 450, QImage::Format_RGB32);
    picture.fill(QColor(90, 140, 200));
    engines.thumbs.setMaker([picture](const QString&, MediaKind, int size) {
        return size >= picture.width() ? picture : picture.scaled(size, size * 3 / 4);
    });
    QStringList rows;
    for (int i = 0; i < kCards; ++i)
        rows << QStringLiteral("Kişi %1").arg(i + 1);

    // One of each first: fonts, the style's caches and the symbols are made once.
    listRun(rows);
    personsRun(engines);

    std::vector<double> cards, plain, ratios;
    Figures worst;
    bool decodesOk = true;
    for (int r = 0; r < runs; ++r) {
        double list = 0;
        Figures p;
        if (r % 2 == 0) {
            list = listRun(rows);
            p = personsRun(engines);
        } else {
            p = personsRun(engines);
            list = listRun(rows);
        }
        cards.push_back(p.time);
        plain.push_back(list);
        ratios.push_back(p.time / list);
        decodesOk = decodesOk && p.firstDecodes <= p.firstBound && p.pageDecodes <= p.pageBound && p.backDecodes == 0;
        if (r == 0 || p.firstDecodes + p.pageDecodes + p.backDecodes > worst.firstDecodes + worst.pageDecodes + worst.backDecodes)
            worst = p;
        std::printf("run %2d: person cards %7.2f ms, QListView %7.2f ms\n", r + 1, p.time, list);
    }
    const double ratio = viewprobe::median(ratios);
    std::printf("show and one page, median of %d: person cards (%d) %.2f ms, QListView (%d rows) %.2f ms\n", runs,
                kCards, viewprobe::median(cards), kCards, viewprobe::median(plain));
    std::printf("cover decodes: first page %lld for %lld cards bound; page scrolled %lld for %lld bound; back to the "
                "top %lld (goal 0)\n",
                worst.firstDecodes, worst.firstBound, worst.pageDecodes, worst.pageBound, worst.backDecodes);
    std::printf("ratio (person cards / QListView, median of the pairs): %.2f (goal: at most 4)\n", ratio);
    return ratio <= 4 && decodesOk ? 0 : 1;
}
