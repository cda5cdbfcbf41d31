/*
 * Lists the media files under the given folders, reads them on several threads and prints one JSON
 * line per item, or just their number with --count. The workers share the file list, an atomic
 * counter that deals out its indices, and a result vector with one slot per file. Printing starts
 * only after all workers are joined, so the output follows the order of the list whatever the
 * threads' timing. Wrong arguments give 2; a root that is not a folder gives 1, but the scan still
 * runs.
 */
#include "command.h"

#include "core/media/scanner.h"
#include "platform/paths.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <atomic>
#include <thread>
#include <vector>

namespace {

QJsonValue optional(const std::optional<double>& v)
{
    // Null keeps a missing coordinate apart from a real 0.
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

QJsonObject toJson(const MediaItem& m)
{
    return QJsonObject{
        {QStringLiteral("id"), double(m.id)},
        {QStringLiteral("path"), m.url},
        {QStringLiteral("kind"), mediakind::text(m.kind)},
        {QStringLiteral("date"), m.date.toUTC().toString(Qt::ISODate)},
        {QStringLiteral("dateSource"), datesource::text(m.dateSource)},
        {QStringLiteral("width"), double(m.width)},
        {QStringLiteral("height"), double(m.height)},
        {QStringLiteral("camera"), m.camera ? QJsonValue(*m.camera) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("lat"), optional(m.lat)},
        {QStringLiteral("lon"), optional(m.lon)},
        {QStringLiteral("screenshotHint"), m.screenshotHint},
    };
}

int scan(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QStringList roots;
    // hardware_concurrency() may return 0 when the number is unknown; the pool still needs one
    // thread.
    int threads = int(std::max(1u, std::thread::hardware_concurrency()));
    bool countOnly = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == u"--threads" && i + 1 < args.size()) {
            bool ok = false;
            threads = args[++i].toInt(&ok);
            if (!ok || threads < 1) {
                err << "scan: --threads needs a positive number\n";
                return 2;
            }
        } else if (args[i] == u"--count") {
            countOnly = true;
        } else {
            roots << QDir(args[i]).absolutePath();
        }
    }
    if (roots.isEmpty()) {
        err << "usage: fova-dev scan [--threads N] [--count] DIR…\n";
        return 2;
    }
    int rc = 0;
    for (const QString& r : roots)
        if (!paths::isDirectory(r)) {
            err << "scan: not a folder: " << r << "\n";
            rc = 1;
        }
    const QStringList files = Scanner::files(roots);
    // Sized once before the threads start and never resized, so each worker can write its own slot
    // without a lock.
    std::vector<std::optional<MediaItem>> items(size_t(files.size()));
    std::atomic<qsizetype> next{0};
    std::vector<std::thread> pool;
    // No more threads than files: 8 threads for 3 files start 3. An empty list starts one, which
    // ends at once.
    for (int t = 0; t < std::min<qsizetype>(threads, std::max<qsizetype>(files.size(), 1)); ++t)
        pool.emplace_back([&] {
            // next++ returns the old value atomically, so no index is dealt out twice.
            for (qsizetype i = next++; i < files.size(); i = next++)
                items[size_t(i)] = Scanner::read(files[i], qint64(i));
        });
    for (auto& t : pool)
        t.join();
    qsizetype read = 0;
    for (const auto& m : items) {
        // A file that gave no item leaves a gap in the ids: if the second of three fails, ids 0
        // and 2 are printed and the count is 2.
        if (!m)
            continue;
        ++read;
        if (!countOnly)
            out << QJsonDocument(toJson(*m)).toJson(QJsonDocument::Compact) << "\n";
    }
    if (countOnly)
        out << read << "\n";
    return rc;
}

}  // namespace

FOVA_DEV_COMMAND("scan", "scan [--threads N] [--count] DIR…   list and read the media files, one JSON line each", scan);
