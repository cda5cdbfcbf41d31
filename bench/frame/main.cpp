// fova-bench-frame: the main window (sidebar and overview) under a large scan result and under a
// storm of progress, on the offscreen platform.
//   refresh: the time from publishing a scan result through the engine's setters until the window
//            has repainted with it, at 100,000 items over the same at 100 items;
//   storm:   the slowest event-loop turn while 2,500 progress posts and 40 busy texts arrive from a
//            worker thread within one second, over one full repaint of the same window.
// Prints the medians and the two ratios last: "refresh ratio N" and "storm ratio N".
//   fova-bench-frame WORKDIR     (XDG folders and the settings file go there)
#include "core/library/journal.h"
#include "core/library/library.h"
#include "core/media/thumbcache.h"
#include "platform/prompts.h"
#include "platform/settings.h"
#include "ui/detailhost.h"
#include "ui/engines.h"
#include "ui/framehooks.h"
#include "ui/kit/fitlabel.h"
#include "ui/kit/stat.h"
#include "ui/mainwindow.h"
#include "ui/overviewview.h"
#include "ui/photosport.h"
#include "ui/sidebar.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QStyleFactory>
#include <QTimeZone>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

namespace {

double threadSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// A scan result of n items: four date sources in turn, one exact group per 20 items (pairs), one
// place group per 33 items (five members each), the shapes of a real archive's result.
struct Result {
    QList<MediaItem> items;
    QHash<qint64, qint64> byID;
    QList<MediaGroup> exact;
    QList<MediaGroup> places;
};

Result result(qint64 n)
{
    Result r;
    r.items.reserve(n);
    // In UTC, as the scanner keeps every date.
    const QDateTime base(QDate(2015, 3, 1), QTime(9, 0), Qt::UTC);
    for (qint64 i = 0; i < n; ++i) {
        MediaItem m;
        m.id = i;
        m.url = QStringLiteral("/arsiv/%1/IMG_%2.JPG").arg(2015 + i % 10).arg(i, 6, 10, QLatin1Char('0'));
        m.size = 1'500'000 + (i * 7919) % 4'000'000;
        m.kind = i % 13 == 0 ? MediaKind::video : MediaKind::photo;
        m.date = base.addSecs(i * 2531);
        m.dateSource = datesource::all[size_t(i % 4)];
        m.width = 4032;
        m.height = 3024;
        m.fileCreated = m.date;
        r.byID.insert(i, i);
        r.items << m;
    }
    for (qint64 g = 0; g < n / 20; ++g)
        r.exact << MediaGroup{QUuid::createUuid(), QString(), {g * 20, g * 20 + 1}, g * 20, std::nullopt};
    for (qint64 g = 0; g < std::max<qint64>(1, n * 3 / 100); ++g) {
        MediaGroup place{QUuid::createUuid(), QStringLiteral("Şehir %1").arg(g), {}, std::nullopt, std::nullopt};
        for (qint64 k = 0; k < 5; ++k)
            place.items << (g * 33 + k) % n;
        r.places << place;
    }
    return r;
}

class Bench {
public:
    Bench(Library& lib, MainWindow& window) : lib_(lib), window_(window) { qApp->installEventFilter(&paints_); }

    void waitForOverview()
    {
        spin([&] { return overview() && overview()->isVisible(); });
    }

    // Publishes the result and runs the loop until the window has repainted with it: the UI thread's
    // processor time, in seconds (the clock would count the waits for a processor of a shared machine).
    double refresh(const Result& r)
    {
        clear();
        const QString photos = QString::number(r.items.size() - std::count_if(r.items.begin(), r.items.end(), [](const MediaItem& m) {
                                                   return m.kind == MediaKind::video;
                                               }));
        const qint64 n = r.items.size();
        paints_.done = [this, photos, n] {
            return overview()->stat(0)->valueLabel()->text() == photos && sidebar()->shownCount(Section::overview) == n;
        };
        paints_.seen = false;
        const double start = threadSeconds();
        lib_.setItems(r.items);
        lib_.setByID(r.byID);
        lib_.setExactGroups(r.exact);
        lib_.setPlaceGroups(r.places);
        while (!paints_.seen)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double s = threadSeconds() - start;
        paints_.done = nullptr;
        return s;
    }

    // One full repaint of the window: every widget of it painted once, synchronously, into a pixmap
    // (QWidget::grab); the UI thread's processor time, in seconds.
    double fullRepaint()
    {
        const double start = threadSeconds();
        (void)window_.grab();
        return threadSeconds() - start;
    }

    // The slowest turn while the storm lasts: the most processor time the UI thread spent between
    // two beats of a 1 ms timer, in seconds. Processor time, not the clock: on a shared machine the
    // clock also counts the time the thread waited for a processor. `wall` gets the longest gap on
    // the clock.
    double storm(double* wall)
    {
        QTimer beat;
        beat.setTimerType(Qt::PreciseTimer);
        QElapsedTimer clock;
        qint64 lastWall = 0, worstWall = 0;
        double lastCpu = threadSeconds(), worstCpu = 0;
        QObject::connect(&beat, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            const double cpu = threadSeconds();
            worstWall = std::max(worstWall, now - lastWall);
            worstCpu = std::max(worstCpu, cpu - lastCpu);
            lastWall = now;
            lastCpu = cpu;
        });
        bool over = false;
        std::thread worker([this, &over] {
            using namespace std::chrono;
            const auto start = steady_clock::now();
            int texts = 0;
            for (int i = 0; i < 2500; ++i) {
                std::this_thread::sleep_until(start + microseconds(400) * i);
                const double p = double(i + 1) / 2500;
                QMetaObject::invokeMethod(&lib_, [this, p] { lib_.setProgress(p); }, Qt::QueuedConnection);
                if (i % 63 == 0 && texts < 40) {
                    const QString text = QStringLiteral("Fotoğraflar inceleniyor… %1/40").arg(++texts);
                    QMetaObject::invokeMethod(&lib_, [this, text] { lib_.setBusy(text); }, Qt::QueuedConnection);
                }
            }
            QMetaObject::invokeMethod(&lib_, [this, &over] {
                lib_.setBusy(std::nullopt);
                over = true;
            }, Qt::QueuedConnection);
        });
        clock.start();
        lastCpu = threadSeconds();
        beat.start(1);
        while (!over)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        worker.join();
        beat.stop();
        *wall = double(worstWall) / 1e9;
        return worstCpu;
    }

private:
    // Watches the window's paints; `seen` once a paint came while `done` held.
    struct Paints : QObject {
        std::function<bool()> done;
        bool seen = false;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (done && !seen && e->type() == QEvent::Paint && o->isWidgetType() && done())
                seen = true;
            return false;
        }
    };

    OverviewView* overview() const { return qobject_cast<OverviewView*>(window_.detail().view()); }
    Sidebar* sidebar() const { return window_.findChild<Sidebar*>(); }
    void clear()
    {
        lib_.setItems({});
        lib_.setByID({});
        lib_.setExactGroups({});
        lib_.setPlaceGroups({});
        spin([&] { return overview()->stat(0)->valueLabel()->text() == QLatin1String("0"); });
        // The empty state painted too, so that no paint of it falls into the next measurement.
        QEventLoop loop;
        QTimer::singleShot(40, &loop, &QEventLoop::quit);
        loop.exec();
    }
    static void spin(const std::function<bool()>& done)
    {
        while (!done())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    Library& lib_;
    MainWindow& window_;
    Paints paints_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: fova-bench-frame WORKDIR\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString work = QString::fromLocal8Bit(argv[1]);
    settings::Store store(work + QStringLiteral("/ayarlar.json"));
    prompts::FakePrompts prompts;
    Journal journal(work + QStringLiteral("/Gunluk"));
    Library::Io io = Library::Io::standard();
    io.listFiles = [](const QStringList&) { return QStringList(); };
    Library lib(store, &prompts, &journal, io);
    NullPhotosPort photos;
    MainWindow window(lib, photos, [&] { return Engines{lib, journal, photos, store, ThumbCache::shared()}; }, FrameHooks{});
    QDir().mkpath(work + QStringLiteral("/Fotoğraflar"));
    QDir().mkpath(work + QStringLiteral("/Tatil"));
    lib.setSources({work + QStringLiteral("/Fotoğraflar"), work + QStringLiteral("/Tatil")});
    window.show();
    Bench bench(lib, window);
    bench.waitForOverview();

    const Result small = result(100);
    const Result large = result(100'000);
    constexpr int kRuns = 7;
    bench.refresh(small);  // warms fonts, symbols and caches
    std::vector<double> smallRuns, largeRuns, repaints;
    for (int i = 0; i < kRuns; ++i) {
        smallRuns.push_back(bench.refresh(small));
        largeRuns.push_back(bench.refresh(large));
    }
    for (int i = 0; i < kRuns; ++i)
        repaints.push_back(bench.fullRepaint());
    std::vector<double> storms, walls;
    for (int i = 0; i < 3; ++i) {
        double wall = 0;
        storms.push_back(bench.storm(&wall));
        walls.push_back(wall);
    }

    const double s = median(smallRuns), l = median(largeRuns), r = median(repaints), st = median(storms);
    std::printf("refresh (processor time), median of %d: 100 items %.2f ms, 100,000 items %.2f ms\n", kRuns, s * 1e3,
                l * 1e3);
    std::printf("full repaint at 100,000 items (processor time), median of %d: %.2f ms\n", kRuns, r * 1e3);
    std::printf("storm, slowest turn (processor time), median of 3: %.2f ms; longest gap on the clock %.2f ms\n",
                st * 1e3, median(walls) * 1e3);
    std::printf("refresh ratio %.2f\n", l / s);
    std::printf("storm ratio %.2f\n", st / r);
    return 0;
}
