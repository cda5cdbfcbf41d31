#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// SQLite connections and their statements, for the catalogue. Layer-internal.
namespace photolib::detail {

// One SQLite connection and its prepared statements. Used by one thread at a time.
class Connection {
public:
    // A read-only connection never writes the catalogue (SQLite may make its shared-memory file
    // beside it); a writable one has foreign keys on and synchronous=FULL. Both wait up to 5 s for a
    // lock.
    static std::unique_ptr<Connection> open(const QString& file, bool writable, QString* error);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return db_; }
    // A statement prepared once per connection and kept; null when it does not compile.
    sqlite3_stmt* cached(const char* sql);
    bool exec(const char* sql);
    qint64 lastInsertRowId() const;
    // Rows the last INSERT, UPDATE or DELETE changed.
    qint64 changes() const;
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

}  // namespace photolib::detail
