// fova-bench-exact: the exact-copy search as the folder scan runs it (listing, sizes, then
// Library::findExact with the real hashing), timed, for run.sh to compare with other tools.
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
    const QStringList files = Scanner::files({root});
    QList<MediaItem> items;
    items.reserve(files.size());
    for (qsizetype i = 0; i < files.size(); ++i) {
        MediaItem m;
        m.id = i;
        m.url = files.at(i);
        const QFileInfo fi(m.url);
        m.size = fi.size();
        m.fileCreated = fi.lastModified().toUTC();
        items << m;
    }
    const QList<MediaGroup> groups = Library::findExact(items, {}, [](const QString& p, std::optional<qint64> limit) {
        return Analyzer::sha256(p, limit);
    });
    const double seconds = double(t.nsecsElapsed()) / 1e9;
    qint64 copies = 0;
    for (const MediaGroup& g : groups)
        copies += g.items.size() - 1;
    std::printf("{\"files\":%lld,\"groups\":%lld,\"copies\":%lld,\"seconds\":%s}\n", (long long)files.size(),
                (long long)groups.size(), (long long)copies, QString::number(seconds, 'f', 4).toUtf8().constData());
    return files.isEmpty() ? 1 : 0;
}
