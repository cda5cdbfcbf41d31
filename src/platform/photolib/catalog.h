#pragma once

#include "platform/photolib/connection.h"
#include "platform/photolib/error.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

class QThreadPool;
struct stat;

// The catalogue file of one library and its connections. Layer-internal: the public types are in
// photolibrary.h and the headers beside it.
namespace photolib::detail {

// "Fova" in the file header, so another program's database is never taken for ours.
inline constexpr int kApplicationId = ('F' << 24) | ('o' << 16) | ('v' << 8) | 'a';
inline constexpr int kUserVersion = 1;

inline constexpr auto kCatalogueName = "katalog.sqlite";
inline constexpr auto kOriginalsFolder = "ozgunler";
inline constexpr auto kStagingFolder = "gelen";
inline constexpr auto kLibrarySuffix = ".photoslibrary";

// Why a folder's catalogue cannot be used; `ok` when it can.
enum class Probe { ok, noCatalogue, unreadable, notOurs, newer };

struct CatalogueFacts {
    QString libraryId;
    double created = 0;
};

// Reads the catalogue file's header by hand (no SQLite, nothing written beside it): our
// application id and a version we know, or why not. With `writable`, a file this process may not
// write is unreadable too. `st` receives the file's status.
Probe checkHeader(const QString& file, bool writable = false, struct stat* st = nullptr);

// The Turkish reason shown for a refused catalogue.
QString reasonFor(Probe p, const QString& sqliteError);

// Reads the header and the meta row through the given read-only connection.
Probe check(Connection& c, CatalogueFacts* facts);

// A JSON array text of integers or of strings, for binding through json_each.
QByteArray jsonArray(const std::vector<qint64>& keys, size_t from, size_t to);
QByteArray jsonArray(const QStringList& texts);

// The library folder, opened and checked. Shared by the library object and every fetch result made
// from it, so results stay readable after the library object is gone. Thread-safe.
class Catalog {
public:
    // Opens the catalogue of the folder (read-only, to check it). Nothing is written to a folder
    // whose catalogue is missing, foreign or newer.
    static std::shared_ptr<Catalog> open(const QString& folder, Error* error);
    ~Catalog();

    QString folder() const { return folder_; }  // canonical
    QString catalogueFile() const { return folder_ + QLatin1Char('/') + QLatin1String(kCatalogueName); }
    const CatalogueFacts& facts() const { return facts_; }

    // This thread's read-only connection; null when it cannot be opened.
    Connection* reader() const;
    // The one writable connection, with the lock every writer holds while it uses it.
    Connection* writer(QString* error);
    QMutex& writerLock() { return writerLock_; }

private:
    Catalog() = default;
    QString folder_;
    CatalogueFacts facts_;
    mutable QMutex readersLock_;
    mutable std::unordered_map<std::thread::id, std::unique_ptr<Connection>> readers_;
    QMutex writerLock_;
    std::unique_ptr<Connection> writer_;
};

// Creates the catalogue file with its tables in an existing empty library folder.
std::optional<Error> createCatalogue(const QString& folder, double now);

// True when the folder's name ends in ".photoslibrary" (any case) after a name of its own.
bool hasLibrarySuffix(const QString& path);

// A new identifier: an upper-case random UUID without braces.
QString newIdentifier();

// The layer's own threads, for handlers the layer calls back.
QThreadPool* layerPool();

// Seconds since 1970 UTC of the layer's clock.
double nowSeconds();

}  // namespace photolib::detail
