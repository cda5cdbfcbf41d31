// fova-bench-photolib: the photo library layer against plain SQLite in the same process, for
// run.sh.
//   fova-bench-photolib --make DIR    a 100,000-asset catalogue (a tenth with two resources), no files
//   fova-bench-photolib --fetch DIR   the creation-date fetch and a 40,000-id fetch, each enumerated
//                                     with every asset's resources, against a prepared SELECT of the
//                                     same columns; the peak memory of ours above the opened library;
//                                     authorizationStatus against a plain read of the consent record
//                                     and one prepared SELECT of the library id
// Each figure is the best of seven runs, ours and the reference in turn; one JSON line per measure.
#include "platform/photolib/consent.h"
#include "platform/photolib/fixture.h"
#include "platform/photolib/photolibrary.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

namespace {

constexpr int kAssets = 100000;
constexpr int kIds = 40000;

// The columns our fetch reads, in one statement.
constexpr const char* kColumns =
    "a.pk, a.local_id, a.media_type, a.media_subtypes, a.source_type, a.creation_date, a.modification_date,"
    " a.pixel_width, a.pixel_height, a.duration, a.latitude, a.longitude, a.burst_id, a.favorite, a.hidden,"
    " a.added_date, a.trashed_date, r.ordinal, r.type, r.original_filename, r.file_size, r.file_ext";

qint64 statusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

bool resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

double seconds(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e9;
}

// Ours and the reference in turn, so both meet the same moments of a shared machine; the best of
// each.
std::pair<double, double> bestPair(int runs, const std::function<void()>& ours, const std::function<void()>& reference)
{
    double a = 1e30, b = 1e30;
    for (int i = 0; i < runs; ++i) {
        a = std::min(a, seconds(ours));
        b = std::min(b, seconds(reference));
    }
    return {a, b};
}

void report(const char* measure, double ours, double reference, qint64 rows)
{
    std::printf("{\"measure\":\"%s\",\"rows\":%lld,\"ours\":%s,\"reference\":%s,\"ratio\":%s}\n", measure,
                (long long)rows, QByteArray::number(ours, 'f', 5).constData(),
                QByteArray::number(reference, 'f', 5).constData(), QByteArray::number(ours / reference, 'f', 3).constData());
}

// Steps the statement, reading every column the way our loader does.
qint64 stepAll(sqlite3_stmt* s)
{
    qint64 sum = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const int n = sqlite3_column_count(s);
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(s, c)) {
            case SQLITE_INTEGER:
                sum += sqlite3_column_int64(s, c);
                break;
            case SQLITE_FLOAT:
                sum += qint64(sqlite3_column_double(s, c));
                break;
            case SQLITE_TEXT:
                sum += sqlite3_column_bytes(s, c) + (sqlite3_column_text(s, c) ? 1 : 0);
                break;
            default:
                break;
            }
        }
    }
    sqlite3_reset(s);
    return sum;
}

qint64 enumerate(const photolib::PhotoLibrary& lib, const photolib::FetchResult<photolib::Asset>& r)
{
    qint64 sum = 0;
    r.enumerate([&](const photolib::Asset& a, qsizetype, bool&) {
        sum += a.pixelWidth + a.localIdentifier.size() + (a.creationDate ? 1 : 0);
        for (const photolib::AssetResource& res : lib.resources(a))
            sum += res.fileSize.value_or(0) + res.originalFilename.size();
    });
    return sum;
}

int make(const QString& dir)
{
    std::mt19937_64 rng(20240601);
    QJsonArray assets;
    for (int i = 0; i < kAssets; ++i) {
        QJsonObject a{{QStringLiteral("name"), QStringLiteral("IMG_%1.JPG").arg(i, 6, 10, QLatin1Char('0'))},
                      {QStringLiteral("content"), QStringLiteral("none")},
                      {QStringLiteral("size"), qint64(1000000 + rng() % 4000000)}};
        // A date for nearly every asset, spread over ten years; many share a second.
        if (rng() % 50 != 0)
            a.insert(QStringLiteral("created"),
                     QDateTime::fromSecsSinceEpoch(1400000000 + qint64(rng() % 315360000) / 7 * 7, Qt::UTC)
                         .toString(Qt::ISODate));
        a.insert(QStringLiteral("modified"), a.value(QStringLiteral("created")));
        if (rng() % 7 == 0)
            a.insert(QStringLiteral("lat"), 41.0), a.insert(QStringLiteral("lon"), 29.0);
        if (i % 10 == 0)
            a.insert(QStringLiteral("resources"),
                     QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("photo")}},
                                QJsonObject{{QStringLiteral("type"), QStringLiteral("fullSizePhoto")},
                                            {QStringLiteral("name"), QStringLiteral("FullSizeRender.jpg")}}});
        assets.append(a);
    }
    const photolib::fixture::Result r = photolib::fixture::build(dir, QJsonObject{{QStringLiteral("assets"), assets}});
    if (!r.ok()) {
        std::fprintf(stderr, "%s\n", r.error.toUtf8().constData());
        return 1;
    }
    return 0;
}

int fetch(const QString& dir)
{
    const qint64 rssBeforeOpen = statusKb("VmRSS:");
    photolib::PhotoLibrary lib({dir});
    if (lib.openError()) {
        std::fprintf(stderr, "%s\n", lib.openError()->description.toUtf8().constData());
        return 1;
    }
    const qint64 rssOpen = statusKb("VmRSS:");
    const bool peakReset = resetPeak();
    const qint64 peakBefore = statusKb("VmHWM:");

    photolib::FetchOptions byDate;
    byDate.sortDescriptors = {{QStringLiteral("creationDate"), true}};
    qint64 count = 0;
    // Peak memory first, before anything else has grown the heap.
    qint64 check = 0;
    {
        const auto r = lib.fetchAssets(byDate);
        count = r.count();
        check = enumerate(lib, r);
    }
    const qint64 peakAfter = statusKb("VmHWM:");

    QStringList ids = lib.fetchAssets().localIdentifiers();
    std::shuffle(ids.begin(), ids.end(), std::mt19937(11));
    ids = ids.mid(0, kIds);
    {
        const auto r = lib.fetchAssets(ids);
        check += enumerate(lib, r);
    }
    const qint64 peakIds = statusKb("VmHWM:");

    sqlite3* db = nullptr;
    const QByteArray file = QFile::encodeName(dir + QStringLiteral("/katalog.sqlite"));
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return 1;
    const QByteArray allSql = QByteArray("SELECT ") + kColumns +
                              " FROM asset a LEFT JOIN resource r ON r.asset_pk = a.pk"
                              " WHERE a.trashed_date IS NULL AND a.hidden = 0"
                              " ORDER BY a.creation_date, a.pk";
    const QByteArray idsSql = QByteArray("SELECT ") + kColumns +
                              " FROM asset a LEFT JOIN resource r ON r.asset_pk = a.pk"
                              " WHERE a.local_id IN (SELECT value FROM json_each(?1))";
    sqlite3_stmt* all = nullptr;
    sqlite3_stmt* byIds = nullptr;
    if (sqlite3_prepare_v2(db, allSql.constData(), -1, &all, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, idsSql.constData(), -1, &byIds, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        return 1;
    }
    QByteArray json = "[";
    for (const QString& id : std::as_const(ids))
        json += (json.size() > 1 ? ",\"" : "\"") + id.toUtf8() + '"';
    json += ']';
    sqlite3_bind_text(byIds, 1, json.constData(), int(json.size()), SQLITE_STATIC);

    // The consent record of a gated client that was granted access.
    QTemporaryDir config;
    const QString recordFile = config.filePath(QStringLiteral("fotoarsivi.json"));
    if (photolib::Consent(recordFile).decide(dir, {photolib::AccessLevel::readWrite, photolib::AccessLevel::addOnly}, 3))
        return 1;
    photolib::PhotoLibrary gated({dir, recordFile});
    if (gated.authorizationStatus(photolib::AccessLevel::readWrite) != photolib::AuthorizationStatus::authorized)
        return 1;
    sqlite3_stmt* libraryId = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT library_id FROM meta", -1, &libraryId, nullptr) != SQLITE_OK)
        return 1;
    constexpr int kStatusCalls = 2000;

    const int runs = 7;
    qint64 sink = 0;
    stepAll(all);  // warm
    const auto [oursAll, refAll] =
        bestPair(runs, [&] { sink += enumerate(lib, lib.fetchAssets(byDate)); }, [&] { sink += stepAll(all); });
    const auto [oursIds, refIds] =
        bestPair(runs, [&] { sink += enumerate(lib, lib.fetchAssets(ids)); }, [&] { sink += stepAll(byIds); });
    const auto [oursStatus, refStatus] = bestPair(runs, [&] {
        for (int i = 0; i < kStatusCalls; ++i)
            sink += int(gated.authorizationStatus(photolib::AccessLevel::readWrite));
    }, [&] {
        for (int i = 0; i < kStatusCalls; ++i) {
            QFile f(recordFile);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
            sink += o.value(QStringLiteral("okumaYazma")).toInt();
            if (sqlite3_step(libraryId) == SQLITE_ROW)
                sink += sqlite3_column_bytes(libraryId, 0) + (o.value(QStringLiteral("arsivKimligi")).toString() ==
                                                              QLatin1String(reinterpret_cast<const char*>(sqlite3_column_text(libraryId, 0))));
            sqlite3_reset(libraryId);
        }
    });
    sqlite3_finalize(libraryId);
    sqlite3_finalize(all);
    sqlite3_finalize(byIds);
    sqlite3_close(db);

    report("creationDateFetch", oursAll, refAll, count);
    report("idsFetch", oursIds, refIds, ids.size());
    report("authorizationStatus", oursStatus, refStatus, kStatusCalls);
    std::printf("{\"measure\":\"peakRss\",\"rssBeforeOpenKb\":%lld,\"rssOpenKb\":%lld,\"peakReset\":%s,"
                "\"peakBeforeKb\":%lld,\"peakAfterFetchKb\":%lld,\"peakAfterIdsKb\":%lld,\"aboveOpenMb\":%s,"
                "\"check\":%lld}\n",
                (long long)rssBeforeOpen, (long long)rssOpen, peakReset ? "true" : "false", (long long)peakBefore,
                (long long)peakAfter, (long long)peakIds,
                QByteArray::number(double(std::max(peakAfter, peakIds) - rssOpen) / 1024.0, 'f', 1).constData(),
                (long long)(check + (sink & 1)));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: fova-bench-photolib --make|--fetch DIR\n");
        return 2;
    }
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString dir = QString::fromLocal8Bit(argv[2]);
    if (mode == QLatin1String("--make"))
        return make(dir);
    if (mode == QLatin1String("--fetch"))
        return fetch(dir);
    std::fprintf(stderr, "usage: fova-bench-photolib --make|--fetch DIR\n");
    return 2;
}
