// The start-up probe: one process start timed to the end of its window's first paint.
//   fova-startup-probe fova   the application as main builds it (FovaApp over the shared engines)
//   fova-startup-probe bare   a bare QMainWindow titled "Fova" at the same size
//   fova-startup-probe seed N writes N journal operations of 50 steps each into the journal folder
// FOVA_PROBE_SINCE holds a CLOCK_MONOTONIC stamp in nanoseconds taken just before the start; the
// probe prints the milliseconds from it to the first paint and exits at once.

#include "core/library/journal.h"
#include "ui/fovaapp.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <memory>
#include <unistd.h>

namespace {

qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Reports once the first paint of the window's widgets has been delivered (and flushed: the zero
// timer runs after the paint pass).
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* window, qint64 since) : window_(window), since_(since) {}

    bool eventFilter(QObject* obj, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && obj->isWidgetType() &&
            static_cast<QWidget*>(obj)->window() == window_) {
            seen_ = true;
            QTimer::singleShot(0, [since = since_] {
                std::printf("%.3f\n", double(monotonicNs() - since) / 1e6);
                std::fflush(stdout);
                ::_exit(0);
            });
        }
        return false;
    }

private:
    QWidget* window_;
    qint64 since_;
    bool seen_ = false;
};

int seed(int count)
{
    Journal journal{QString()};
    for (int n = 0; n < count; ++n) {
        Operation op;
        op.date = QDateTime::currentDateTimeUtc().addSecs(-n * 3600);
        op.title = QStringLiteral("Tarihe göre klasörlere taşı");
        for (int i = 0; i < 50; ++i) {
            Step s;
            s.action = Step::Action::move;
            s.from = QStringLiteral("/home/user/Resimler/IMG_%1_%2.JPG").arg(n).arg(i);
            s.to = QStringLiteral("/home/user/Arşiv/2024/05/IMG_%1_%2.JPG").arg(n).arg(i);
            op.steps << s;
        }
        if (!journal.save(op)) {
            std::fprintf(stderr, "seed: the journal could not be written in %s\n", qPrintable(journal.folder()));
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "seed" && argc > 2) {
        QCoreApplication app(argc, argv);
        return seed(QByteArray(argv[2]).toInt());
    }
    if (mode != "fova" && mode != "bare") {
        std::fprintf(stderr, "usage: fova-startup-probe fova|bare (FOVA_PROBE_SINCE=ns) | seed N\n");
        return 2;
    }
    const qint64 since = qEnvironmentVariableIsSet("FOVA_PROBE_SINCE") ? qgetenv("FOVA_PROBE_SINCE").toLongLong()
                                                                       : monotonicNs();
    QApplication app(argc, argv);
    std::unique_ptr<FovaApp> fova;
    std::unique_ptr<QMainWindow> bare;
    QWidget* window = nullptr;
    if (mode == "fova") {
        fova = std::make_unique<FovaApp>();
        window = &fova->mainWindow();
    } else {
        bare = std::make_unique<QMainWindow>();
        bare->setWindowTitle(QStringLiteral("Fova"));
        bare->resize(MainWindow::firstSize);
        window = bare.get();
    }
    FirstPaint probe(window, since);
    app.installEventFilter(&probe);
    if (fova)
        fova->start();
    else
        bare->show();
    return app.exec();
}
