/*
 * Wraps SQLite for the catalogue: a Connection owns the database handle and a cache of prepared
 * statements, and a Query borrows one of them to bind, step and read columns. The Query's
 * destructor resets the statement for its next use, so a Query must not outlive its Connection.
 * Two live Query objects with the same SQL on one connection would share a single statement and
 * disturb each other.
 */
#include "platform/photolib/connection.h"

#include <QFile>

#include <sqlite3.h>

namespace photolib::detail {

namespace {

QString sqliteText(sqlite3* db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("sqlite");
}

}  // namespace

std::unique_ptr<Connection> Connection::open(const QString& file, bool writable, QString* error)
{
    sqlite3* db = nullptr;
    // NOMUTEX turns off SQLite's own locking of the connection, so callers must keep it to one
    // thread at a time.
    const int flags = (writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &db, flags, nullptr);
    // SQLite may hand back a handle even when opening fails; its message must be read before the
    // close, and the close is still needed.
    if (rc != SQLITE_OK) {
        if (error)
            *error = sqliteText(db);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 5000);
    std::unique_ptr<Connection> c(new Connection(db));
    if (writable && !(c->exec("PRAGMA foreign_keys = ON") && c->exec("PRAGMA synchronous = FULL") &&
                      c->exec("PRAGMA journal_mode = WAL"))) {
        if (error)
            *error = c->lastError();
        return nullptr;
    }
    return c;
}

Connection::~Connection()
{
    // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
    // ones.
    for (sqlite3_stmt* s : std::as_const(statements_))
        sqlite3_finalize(s);
    sqlite3_close(db_);
}

sqlite3_stmt* Connection::cached(const char* sql)
{
    // The lookup key only borrows the caller's text; the insert below makes a real copy, so the
    // cache doesn't depend on how long `sql` lives.
    const QByteArray key = QByteArray::fromRawData(sql, qstrlen(sql));
    auto it = statements_.constFind(key);
    if (it != statements_.constEnd())
        return it.value();
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return nullptr;
    }
    statements_.insert(QByteArray(sql), s);
    return s;
}

bool Connection::exec(const char* sql)
{
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

qint64 Connection::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(db_);
}

qint64 Connection::changes() const
{
    return sqlite3_changes64(db_);
}

QString Connection::lastError() const
{
    return sqliteText(db_);
}

Query::Query(Connection& c, const char* sql) : stmt_(c.cached(sql))
{
    failed_ = stmt_ == nullptr;
}

Query::~Query()
{
    if (stmt_) {
        // A reset keeps the bound values, so they are cleared separately; otherwise the next user
        // of the statement could inherit them.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
}

Query& Query::bind(int index, qint64 v)
{
    if (stmt_)
        sqlite3_bind_int64(stmt_, index, v);
    return *this;
}

Query& Query::bind(int index, double v)
{
    if (stmt_)
        sqlite3_bind_double(stmt_, index, v);
    return *this;
}

Query& Query::bind(int index, const QString& v)
{
    if (stmt_) {
        const QByteArray u = v.toUtf8();
        // TRANSIENT makes SQLite copy the bytes, as `u` dies at the end of this block. A null
        // QString binds as empty text; only nullopt or bindNull gives SQL NULL.
        sqlite3_bind_text(stmt_, index, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }
    return *this;
}

Query& Query::bindUtf8(int index, const QByteArray& v)
{
    if (stmt_)
        sqlite3_bind_text(stmt_, index, v.constData(), int(v.size()), SQLITE_STATIC);
    return *this;
}

Query& Query::bind(int index, const std::optional<double>& v)
{
    return v ? bind(index, *v) : bindNull(index);
}

Query& Query::bind(int index, const std::optional<qint64>& v)
{
    return v ? bind(index, *v) : bindNull(index);
}

Query& Query::bind(int index, const std::optional<QString>& v)
{
    return v ? bind(index, *v) : bindNull(index);
}

Query& Query::bindNull(int index)
{
    if (stmt_)
        sqlite3_bind_null(stmt_, index);
    return *this;
}

bool Query::step()
{
    if (!stmt_ || failed_)
        return false;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    // An error sticks, and later steps return false at once. A normal end doesn't: another step
    // would start the statement again, so stop at the first false.
    if (rc != SQLITE_DONE)
        failed_ = true;
    return false;
}

bool Query::run()
{
    while (step()) {
    }
    return !failed_;
}

bool Query::isNull(int col) const
{
    return sqlite3_column_type(stmt_, col) == SQLITE_NULL;
}

qint64 Query::int64(int col) const
{
    return sqlite3_column_int64(stmt_, col);
}

double Query::real(int col) const
{
    return sqlite3_column_double(stmt_, col);
}

QString Query::text(int col) const
{
    // The text is fetched before its length because this call may convert the value, and the byte
    // count must be that of the UTF-8 form. SQL NULL gives a null QString.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(stmt_, col)) : QString();
}

std::optional<double> Query::optReal(int col) const
{
    if (isNull(col))
        return std::nullopt;
    return real(col);
}

std::optional<qint64> Query::optInt64(int col) const
{
    if (isNull(col))
        return std::nullopt;
    return int64(col);
}

std::optional<QString> Query::optText(int col) const
{
    if (isNull(col))
        return std::nullopt;
    return text(col);
}

}  // namespace photolib::detail
