// The plan sheet's probe: one process opens a table and scrolls it by one page.
//   fova-plansheet-bench sheet STEPS   the plan sheet over a pending plan of STEPS moves with notes
//   fova-plansheet-bench table ROWS    a plain QTableView over a model of ROWS two-column text rows
// Both are 780 × 560. The plan and the plain rows exist before the clock starts; the sheet's own
// model is part of opening it. The time runs from just before the sheet or view is made to the end
// of its first paint ("show"), then over one page step painted at once ("page"). Prints one line:
// "show MS page MS rel N", N being the short forms of paths the sheet worked out (0 for the table).
#include "fova-viewlab/fixtures/labengines.h"
#include "fova-viewlab/fixtures/planfixture.h"
#include "ui/folder/plansheet.h"
#include "ui/folder/planstepsmodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

void paintNow(QWidget& window)
{
    window.repaint();
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "sheet") != 0 && std::strcmp(argv[1], "table") != 0)) {
        std::fprintf(stderr, "usage: fova-plansheet-bench sheet|table COUNT\n");
        return 2;
    }
    const bool sheet = std::strcmp(argv[1], "sheet") == 0;
    const int count = std::atoi(argv[2]);
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));

    QTemporaryDir root;
    LabEngines engines(root.path());
    const Plan plan = planfixture::make({count, true, 0, false});
    QStandardItemModel rows(sheet ? 0 : count, 2);
    if (!sheet)
        for (int r = 0; r < count; ++r) {
            rows.setItem(r, 0, new QStandardItem(QStringLiteral("Telefon/IMG_%1.jpg").arg(r, 5, 10, QLatin1Char('0'))));
            rows.setItem(r, 1, new QStandardItem(QStringLiteral("Arşiv/2024/%1/IMG_%2.jpg")
                                                      .arg(r % 12 + 1, 2, 10, QLatin1Char('0'))
                                                      .arg(r, 5, 10, QLatin1Char('0'))));
        }

    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QWidget> window;
    QAbstractScrollArea* area = nullptr;
    if (sheet) {
        auto* s = new PlanSheet(engines.library, plan);
        window.reset(s);
        area = s->findChild<QTableView*>(QStringLiteral("planSheet.steps"));
    } else {
        auto* view = new QTableView;
        view->setModel(&rows);
        view->resize(PlanSheet::kSize);
        window.reset(view);
        area = view;
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get(), 10000)) {
        std::fprintf(stderr, "fova-plansheet-bench: the window was never shown\n");
        return 1;
    }
    paintNow(*window);
    const double shown = double(clock.nsecsElapsed()) / 1e6;

    QScrollBar* bar = area->verticalScrollBar();
    clock.restart();
    bar->setValue(bar->value() + bar->pageStep());
    paintNow(*window);
    const double page = double(clock.nsecsElapsed()) / 1e6;

    const qint64 rel = sheet ? static_cast<PlanSheet*>(window.get())->stepsModel()->relComputed() : 0;
    std::printf("show %.3f page %.3f rel %lld\n", shown, page, static_cast<long long>(rel));
    return 0;
}
