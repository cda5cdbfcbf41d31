// The views' list probe: one process shows a list of N rows and scrolls it page by page.
//   fova-views-bench recycling N PAGES   a RecyclingList of HistoryRow widgets over N journal operations
//   fova-views-bench listview N PAGES    a plain QListView over N text rows
//   fova-views-bench grid [RUNS]         the tile grid against a plain QListView (grid.cpp)
// Both are shown in a 950 × 720 window; the time runs from just before the list is made to the end
// of its first paint ("show"), then over PAGES page steps, each painted at once ("page", the mean of
// one). Prints one line: "show MS page MS live L visible V", where L is the row widgets alive at the
// end (0 for the QListView) and V the rows in view.
#include "core/library/journal.h"
#include "ui/folder/historymodel.h"
#include "ui/folder/historyrow.h"
#include "ui/kit/recyclinglist.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

QList<Operation> operations(int n)
{
    QList<Operation> out;
    out.reserve(n);
    const QDateTime start(QDate(2026, 3, 14), QTime(16, 40), QTimeZone::utc());
    for (int i = 0; i < n; ++i) {
        Operation op;
        op.date = start.addSecs(-qint64(i) * 3600);
        op.title = QStringLiteral("Tarihe göre klasörlere taşı %1").arg(i);
        op.undone = i % 3 == 1;
        Step s;
        s.from = QStringLiteral("/foto/IMG_%1.JPG").arg(i);
        s.to = QStringLiteral("/foto/2026/03/IMG_%1.JPG").arg(i);
        op.steps = {s, s, s};
        out << op;
    }
    return out;
}

// Paints the window now and lets the platform flush it.
void paintNow(QWidget& window)
{
    window.repaint();
    QCoreApplication::processEvents();
}

}  // namespace

int gridBench(int argc, char** argv);

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "grid") == 0)
        return gridBench(argc, argv);
    if (argc != 4 || (std::strcmp(argv[1], "recycling") != 0 && std::strcmp(argv[1], "listview") != 0)) {
        std::fprintf(stderr, "usage: fova-views-bench recycling|listview ROWS PAGES | grid [RUNS]\n");
        return 2;
    }
    const bool recycling = std::strcmp(argv[1], "recycling") == 0;
    const int rows = std::atoi(argv[2]);
    const int pages = std::atoi(argv[3]);
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));

    // The data exist before the clock starts: the list is measured, not the making of its rows.
    QTemporaryDir folder;
    Journal journal(folder.path());
    journal.setOperations(operations(rows));
    HistoryModel history(journal);
    QStringList titles;
    titles.reserve(rows);
    for (int i = 0; i < rows; ++i)
        titles << QStringLiteral("Tarihe göre klasörlere taşı %1").arg(i);
    QStringListModel plain(titles);

    QWidget window;
    window.resize(950, 720);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);

    QElapsedTimer clock;
    clock.start();
    QAbstractScrollArea* area = nullptr;
    RecyclingList* list = nullptr;
    if (recycling) {
        list = new RecyclingList(
            46, [](QWidget* parent) { return new HistoryRow(parent); },
            [&history](QWidget* w, const QModelIndex& index) {
                static_cast<HistoryRow*>(w)->bind(history.operation(index.row()), index.row(), false);
            });
        list->setModel(&history);
        area = list;
    } else {
        auto* view = new QListView;
        view->setUniformItemSizes(true);
        view->setModel(&plain);
        area = view;
    }
    layout->addWidget(area);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 10000)) {
        std::fprintf(stderr, "fova-views-bench: the window was never shown\n");
        return 1;
    }
    paintNow(window);
    const double shown = double(clock.nsecsElapsed()) / 1e6;

    QScrollBar* bar = area->verticalScrollBar();
    clock.restart();
    for (int p = 0; p < pages; ++p) {
        bar->setValue(bar->value() + bar->pageStep());
        paintNow(window);
    }
    const double perPage = pages > 0 ? double(clock.nsecsElapsed()) / 1e6 / pages : 0;

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int live = list ? int(list->viewport()->findChildren<HistoryRow*>(Qt::FindDirectChildrenOnly).size()) : 0;
    const int bound = list ? list->liveWidgetCount() : 0;
    const int visible = list ? list->visibleRowCount()
                             : area->viewport()->height() / std::max(1, static_cast<QListView*>(area)->sizeHintForRow(0));
    std::printf("show %.3f page %.3f live %d bound %d visible %d\n", shown, perPage, live, bound, visible);
    return 0;
}
