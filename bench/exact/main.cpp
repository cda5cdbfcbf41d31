// fova-bench-exact: the exact-copy search as the folder scan runs it (listing, sizes, then
// Library::findExact with the real hashing), timed, for run.sh to compare with other tools.
//   fova-bench-exact DIR
#include "core/library/library.h"
#include "core/media/analyzer.h"
#include "core/media/scanner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cstdio>

#include <sys/stat.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: fova-bench-exact DIR\n");
        return 2;
    }
    const QString root = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    QElapsedTimer t;
    t.start();
    const QStringList files = Scanner::files({root});
    const double listed = double(t.nsecsElapsed()) / 1e9;
    QList<MediaItem> items;
    items.reserve(files.size());
    for (qsizetype i = 0; i < files.size(); ++i) {
        MediaItem m;
        m.id = i;
        m.url = files.at(i);
        struct stat st {};
        if (::stat(QFile::encodeName(m.url).constData(), &st) == 0) {
            m.size = qint64(st.st_size);
            m.fileCreated = QDateTime::fromSecsSinceEpoch(qint64(st.st_mtim.tv_sec), Qt::UTC);
        }
        items << m;
    }
    const double sized = double(t.nsecsElapsed()) / 1e9;
    std::atomic<qint64> heads{0}, wholes{0}, hashNs{0};  // summed over the hashing threads
    const QList<MediaGroup> groups = Library::findExact(items, {}, [&](const QString& p, std::optional<qint64> limit) {
        QElapsedTimer h;
        h.start();
        (limit ? heads : wholes) += 1;
        auto r = Analyzer::sha256(p, limit);
        hashNs += h.nsecsElapsed();
        return r;
    });
    const double seconds = double(t.nsecsElapsed()) / 1e9;
    qint64 copies = 0;
    for (const MediaGroup& g : groups)
        copies += g.items.size() - 1;
    std::fprintf(stderr, "listing %.3f s, sizes %.3f s, search %.3f s (%lld head and %lld whole hashes, %.3f s)\n",
                 listed, sized - listed, seconds - sized, (long long)heads.load(), (long long)wholes.load(), double(hashNs.load()) / 1e9);
    std::printf("{\"files\":%lld,\"groups\":%lld,\"copies\":%lld,\"seconds\":%s}\n", (long long)files.size(),
                (long long)groups.size(), (long long)copies, QString::number(seconds, 'f', 4).toUtf8().constData());
    return files.isEmpty() ? 1 : 0;
}
