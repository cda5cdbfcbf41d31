// fova-bench-exact: the exact-copy search as the folder scan runs it (the listing, then
// Library::findExact with the scan's hasher), timed, for run.sh to compare with other tools. The
// scan takes sizes and dates from its reads; here they come from the listing's own look at each file.
//   fova-bench-exact DIR
#include "core/library/library.h"
#include "core/media/analyzer.h"
#include "core/media/scanner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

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
    const QList<Scanner::ListedFile> files = Scanner::listing({root});
    const double listed = double(t.nsecsElapsed()) / 1e9;
    QList<MediaItem> items;
    items.reserve(files.size());
    for (qsizetype i = 0; i < files.size(); ++i) {
        const Scanner::ListedFile& f = files.at(i);
        MediaItem m;
        m.id = i;
        m.url = f.path;
        m.size = f.info.size;
        // As the scan's read dates a file: the earlier of its birth and its modification.
        m.fileCreated = f.info.birth && (!f.info.modified || *f.info.birth < *f.info.modified)
                            ? *f.info.birth
                            : f.info.modified.value_or(QDateTime());
        items << m;
    }
    const double sized = double(t.nsecsElapsed()) / 1e9;
    Library::ExactStats stats;
    const QList<MediaGroup> groups = Library::findExact(items, {}, Analyzer::sha256, &stats);
    const double seconds = double(t.nsecsElapsed()) / 1e9;
    qint64 copies = 0;
    for (const MediaGroup& g : groups)
        copies += g.items.size() - 1;
    std::fprintf(stderr,
                 "listing %.3f s, sizes %.3f s, search %.3f s; thread time: %lld first looks %.3f s, %lld heads %.3f s, "
                 "%lld wholes %.3f s\n",
                 listed, sized - listed, seconds - sized, (long long)stats.looks, double(stats.lookNs) / 1e9,
                 (long long)stats.heads, double(stats.headNs) / 1e9, (long long)stats.wholes, double(stats.wholeNs) / 1e9);
    std::printf("{\"files\":%lld,\"groups\":%lld,\"copies\":%lld,\"seconds\":%s}\n", (long long)files.size(),
                (long long)groups.size(), (long long)copies, QString::number(seconds, 'f', 4).toUtf8().constData());
    return files.isEmpty() ? 1 : 0;
}
