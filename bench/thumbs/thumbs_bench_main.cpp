// Makes the thumbnails of many files with a fixed number of worker threads and writes them as
// JPEG files, as the reference tool does, so the bench script can time both the same way.
#include "core/media/analyzer.h"
#include "core/media/mediaitem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageWriter>
#include <QTextStream>

#include <atomic>
#include <thread>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    if (args.size() < 4) {
        err << "usage: fova-thumbs-bench SIZE THREADS OUTDIR FILE…\n";
        return 2;
    }
    const int size = args.takeFirst().toInt();
    const int threads = std::max(1, args.takeFirst().toInt());
    const QString outDir = args.takeFirst();
    const QStringList files = args;

    std::atomic<int> next{0};
    std::atomic<int> failed{0};
    QElapsedTimer t;
    t.start();
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i)
        pool.emplace_back([&] {
            for (int k = next++; k < files.size(); k = next++) {
                const QString& f = files[k];
                const QImage img =
                    Analyzer::thumbnail(f, mediakind::ofPath(f).value_or(MediaKind::photo), size);
                QImageWriter w(outDir + QLatin1Char('/') + QFileInfo(f).completeBaseName() + QStringLiteral(".jpg"),
                               "jpeg");
                w.setQuality(75);
                if (img.isNull() || !w.write(img))
                    ++failed;
            }
        });
    for (auto& th : pool)
        th.join();
    QTextStream(stdout) << files.size() << " files, " << failed.load() << " failed, " << t.elapsed() << " ms\n";
    return failed.load() == 0 ? 0 : 1;
}
