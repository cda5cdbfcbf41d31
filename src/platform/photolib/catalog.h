#pragma once

#include "platform/photolib/error.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>

#include <memory>
#include <optional>
#include <thread>
#include <unordered_map>

class QThreadPool;
struct stat;
struct sqlite3;
struct sqlite3_stmt;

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

// One SQLite connection and its prepared statements. Used by one thread at a time.
class Connection {
public:
    // A read-only connection never creates or changes the catalogue; a writable one has foreign keys
    // on and synchronous=FULL. Both wait up to 5 s for a lock.
    static std::unique_ptr<Connection> open(const QString& file, bool writable, QString* error);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return db_; }
    // A statement prepared once per connection and kept; null when it does not compile.
    sqlite3_stmt* cached(const char* sql);
    bool exec(const char* sql);
    qint64 lastInsertRowId() const;
    QString lastError() const;

private:
    explicit Connection(sqlite3* db) : db_(db) {}
    sqlite3* db_ = nullptr;
    QHash<QByteArray, sqlite3_stmt*> statements_;
};

// A cached statement for one use: bound, stepped, reset when it goes out of scope.
class Query {
public:
    Query(Connection& c, const char* sql);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    bool valid() const { return stmt_ != nullptr; }
    Query& bind(int index, qint64 v);
    Query& bind(int index, int v) { return bind(index, qint64(v)); }
    Query& bind(int index, bool v) { return bind(index, qint64(v ? 1 : 0)); }
    Query& bind(int index, double v);
    Query& bind(int index, const QString& v);
    Query& bindUtf8(int index, const QByteArray& v);  // the bytes must outlive the query
    Query& bind(int index, const std::optional<double>& v);
    Query& bind(int index, const std::optional<qint64>& v);
    Query& bind(int index, const std::optional<QString>& v);
    Query& bindNull(int index);

    // True for each row; false when done or on an error (then failed() is true).
    bool step();
    // Steps a statement that gives no rows; false on an error.
    bool run();
    bool failed() const { return failed_; }

    bool isNull(int col) const;
    qint64 int64(int col) const;
    double real(int col) const;
    QString text(int col) const;
    std::optional<double> optReal(int col) const;
    std::optional<qint64> optInt64(int col) const;
    std::optional<QString> optText(int col) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool failed_ = false;
};

// Why a folder's catalogue cannot be used; `ok` when it can.
enum class Probe { ok, noFolder, noCatalogue, unreadable, notOurs, newer };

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
    static std::shared_ptr<Catalog> open(const QString& folder, Probe* why, Error* error);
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
