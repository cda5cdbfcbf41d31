/*
 * Keeps typed settings as one JSON object in memory and writes that object whole to a file. The
 * typed readers fetch through value(), where a command-line override hides the stored value, and
 * then check the JSON type. Every setter ends in setRaw(), which, like remove(), edits the object
 * under the mutex, has changed() save it now or start a timer, and tells the notifier after
 * unlocking. load() decides whether save() may write at all.
 */
#include "platform/settings.h"

#include "platform/paths.h"
#include "platform/storedfile.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace settings {

namespace {

// A store copies this object when it is built, so setCommandLine() must run before the first
// shared() call to have an effect there.
QJsonObject& commandLine()
{
    static QJsonObject overrides;
    return overrides;
}

constexpr auto kDateKey = "$date";
// Far above any real settings file; a larger one is no settings file of ours.
constexpr qint64 kMaxBytes = 16 << 20;

// The marker must be the only member: {"$date": "x", "a": 1} is an ordinary map.
bool isDateObject(const QJsonValue& v)
{
    return v.isObject() && v.toObject().size() == 1 && v.toObject().value(QLatin1String(kDateKey)).isString();
}

constexpr auto kDataKey = "$data";

bool isDataObject(const QJsonValue& v)
{
    return v.isObject() && v.toObject().size() == 1 && v.toObject().value(QLatin1String(kDataKey)).isString();
}

// Leading white space, then an optional sign and zeros, then Y, y, T, t or 1-9.
bool readsTrue(const QString& t)
{
    // " -007" skips the space, the sign and two zeros and stops at 7: true. "0x1" stops at x:
    // false.
    qsizetype i = 0;
    while (i < t.size() && t.at(i).isSpace())
        ++i;
    if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-'))
        ++i;
    while (i < t.size() && t.at(i) == u'0')
        ++i;
    // Nothing is left of an empty text or of "+00"; without this test the read below would run
    // past the end.
    if (i == t.size())
        return false;
    const char16_t c = t.at(i).unicode();
    return c == u'Y' || c == u'y' || c == u'T' || c == u't' || (c >= u'1' && c <= u'9');
}

}  // namespace

Store::Store(QString filePath)
    : path_(std::move(filePath)), overrides_(commandLine()), notifier_(std::make_unique<Notifier>())
{
    // The notifier was just made in this thread, the only one that may move it away.
    if (const QCoreApplication* app = QCoreApplication::instance())
        notifier_->moveToThread(app->thread());
    load();
}

Store::~Store()
{
    if (timer_) {
        // Nothing of this store may run once it is gone.
        QObject::disconnect(timer_.get(), nullptr, nullptr, nullptr);
        // Here the application is the sender, so the disconnect above, which cuts only the timer's
        // own signals, does not cover its quit signal.
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::disconnect(app, nullptr, timer_.get(), nullptr);
    }
    flush();
    // A timer may not be destroyed from another thread, so its own event loop is left to delete
    // it.
    if (timer_ && timer_->thread() != QThread::currentThread())
        timer_.release()->deleteLater();
}

// The two statics are initialised once and in this order: the folder is ready before the store
// loads from it.
Store& Store::shared()
{
    // The folder holds source paths and person names: ours alone.
    static const int folder = storedfile::privateFolder(paths::parent(defaultPath()));
    Q_UNUSED(folder);
    static Store store(defaultPath());
    return store;
}

QString Store::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Fova/ayarlar.json");
}

// For "-a 5 -b x" this stores the number 5 under a and the text x under b. A key in last place has
// no value and is ignored.
void Store::setCommandLine(const QStringList& args)
{
    QJsonObject& o = commandLine();
    for (int i = 0; i + 1 < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a.size() < 2 || !a.startsWith(QLatin1Char('-')) || a.startsWith(QLatin1String("--")))
            continue;
        const QString key = a.mid(1);
        const QString v = args.at(i + 1);
        QJsonParseError err{};
        // The brackets let a bare value such as 5 or true parse as a document. "1,2" then gives
        // two elements and an empty value none, so both stay text.
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray("[") + v.toUtf8() + "]", &err);
        if (err.error == QJsonParseError::NoError && doc.isArray() && doc.array().size() == 1)
            o.insert(key, doc.array().at(0));
        else
            o.insert(key, v);
        // Steps over the value, so that in "-a -5" the -5 is not taken for a key.
        ++i;
    }
}

void Store::load()
{
    QMutexLocker lock(&mutex_);
    values_ = {};
    // Each load starts afresh, so a reload lifts an earlier ban on saving if the file can be used
    // by then.
    writable_ = true;
    const storedfile::ReadResult r = storedfile::read(path_, kMaxBytes);
    if (r.refusal == storedfile::Refusal::missing)
        return;
    QString why;
    if (r.ok()) {
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(r.bytes, &err);
        if (err.error == QJsonParseError::NoError && doc.isObject()) {
            values_ = doc.object();
            return;
        }
        why = QStringLiteral("not a settings file (%1)").arg(err.error == QJsonParseError::NoError ? QStringLiteral("no JSON object") : err.errorString());
    } else {
        why = r.why();
    }
    // Never written over: the user's sources and names may still be read out of it by hand.
    why += QStringLiteral(", going on with the defaults");
    // The unusable file is still in place, and save() refuses to replace it from here on.
    if (storedfile::moveAside(path_, why).isEmpty())
        writable_ = false;
}

// The flush comes first because load() replaces the values in memory, and an unsaved change would
// be lost. Overrides stay as they are.
void Store::reload()
{
    flush();
    load();
}

void Store::flush()
{
    QMutexLocker lock(&mutex_);
    // A timer can be stopped only in its own thread. Left running, it fires later, finds dirty_
    // false and does nothing.
    if (timer_ && timer_->thread() == QThread::currentThread())
        timer_->stop();
    if (!dirty_)
        return;
    dirty_ = false;
    save();
}

void Store::changed(Save when)
{
    // Called with the mutex held.
    QCoreApplication* app = QCoreApplication::instance();
    if (when == Save::now || !app) {
        // Everything in memory, a change waiting behind included.
        dirty_ = false;
        save();
        return;
    }
    dirty_ = true;
    if (!timer_) {
        timer_ = std::make_unique<QTimer>();
        timer_->setSingleShot(true);
        timer_->setInterval(kSaveDelayMs);
        if (timer_->thread() != app->thread())
            timer_->moveToThread(app->thread());
        // With the timer as context, the flush runs in the timer's thread and the connection ends
        // with the timer.
        QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { flush(); });
        QObject::connect(app, &QCoreApplication::aboutToQuit, timer_.get(), [this] { flush(); });
    }
    // Started once per burst: the first unsaved change waits kSaveDelayMs at most.
    QTimer* timer = timer_.get();
    // Changes at 0, 100 and 200 ms start the timer once, at 0, and share the save at about 250 ms.
    if (timer->thread() == QThread::currentThread()) {
        if (!timer->isActive())
            timer->start();
    } else {
        QMetaObject::invokeMethod(
            timer,
            [timer] {
                // Tested when the call runs, not when it is queued: several writes may have queued
                // a start, and starting again would put the save off.
                if (!timer->isActive())
                    timer->start();
            },
            Qt::QueuedConnection);
    }
}

void Store::save()
{
    // Called with the mutex held.
    if (!writable_) {
        std::fprintf(stderr, "fova: %s: not saved, the unreadable file there is kept\n", qPrintable(path_));
        return;
    }
    // The whole object goes out each time, so the next save also carries what a failed one could
    // not write.
    const int e = storedfile::save(path_, QJsonDocument(values_).toJson(QJsonDocument::Indented), 0600);
    if (e != 0)
        std::fprintf(stderr, "fova: %s: not saved (%s); the file keeps its earlier values\n", qPrintable(path_),
                     std::strerror(e));
}

// An override counts even when it is JSON null: "-key null" hides the stored value.
QJsonValue Store::value(const QString& key) const
{
    QMutexLocker lock(&mutex_);
    if (overrides_.contains(key))
        return overrides_.value(key);
    return values_.value(key);
}

QJsonValue Store::raw(const QString& key) const
{
    return value(key);
}

// Only a missing key is undefined; a stored null counts as present.
bool Store::contains(const QString& key) const
{
    return !value(key).isUndefined();
}

std::optional<bool> Store::boolValue(const QString& key) const
{
    const QJsonValue v = value(key);
    if (!v.isBool())
        return std::nullopt;
    return v.toBool();
}

std::optional<qint64> Store::intValue(const QString& key) const
{
    const QJsonValue v = value(key);
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // 5.0 passes and 5.5 does not. Above this bound, 2^53, a double can no longer tell
    // neighbouring whole numbers apart.
    if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 9.007199254740992e15)
        return std::nullopt;
    return v.toInteger(static_cast<qint64>(d));
}

std::optional<double> Store::doubleValue(const QString& key) const
{
    const QJsonValue v = value(key);
    if (!v.isDouble())
        return std::nullopt;
    return v.toDouble();
}

std::optional<QString> Store::text(const QString& key) const
{
    const QJsonValue v = value(key);
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}

std::optional<QDateTime> Store::date(const QString& key) const
{
    const QJsonValue v = value(key);
    if (!isDateObject(v))
        return std::nullopt;
    QDateTime d = QDateTime::fromString(v.toObject().value(QLatin1String(kDateKey)).toString(), Qt::ISODateWithMs);
    if (!d.isValid())
        return std::nullopt;
    return d.toUTC();
}

std::optional<QJsonArray> Store::array(const QString& key) const
{
    const QJsonValue v = value(key);
    if (!v.isArray())
        return std::nullopt;
    return v.toArray();
}

// One element of another type makes the whole list absent, while an empty array gives an empty
// list.
std::optional<QStringList> Store::textArray(const QString& key) const
{
    const auto a = array(key);
    if (!a)
        return std::nullopt;
    QStringList out;
    for (const QJsonValue& e : *a) {
        if (!e.isString())
            return std::nullopt;
        out << e.toString();
    }
    return out;
}

std::optional<QJsonObject> Store::map(const QString& key) const
{
    const QJsonValue v = value(key);
    // Dates and bytes are JSON objects too, and without these tests they would read as maps.
    if (!v.isObject() || isDateObject(v) || isDataObject(v))
        return std::nullopt;
    return v.toObject();
}

bool Store::boolReading(const QString& key) const
{
    const QJsonValue v = value(key);
    if (v.isBool())
        return v.toBool();
    if (v.isDouble())
        return v.toDouble() != 0;
    if (v.isString())
        return readsTrue(v.toString());
    return false;
}

std::optional<QByteArray> Store::data(const QString& key) const
{
    const QJsonValue v = value(key);
    if (!isDataObject(v))
        return std::nullopt;
    // Without the abort option, decoding skips illegal characters, and a damaged text would give
    // wrong bytes instead of none.
    const auto decoded = QByteArray::fromBase64Encoding(v.toObject().value(QLatin1String(kDataKey)).toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

void Store::setData(const QString& key, const QByteArray& v)
{
    setRaw(key, QJsonObject{{QLatin1String(kDataKey), QString::fromLatin1(v.toBase64())}});
}

void Store::setRaw(const QString& key, const QJsonValue& v, Save when)
{
    QMutexLocker lock(&mutex_);
    overrides_.remove(key);  // a write made in this run wins over the command line
    values_.insert(key, v);
    changed(when);
    // The mutex is not recursive: a receiver called directly by notify() would deadlock on its
    // first read if it were still held.
    lock.unlock();
    notify(key);
}

void Store::setBool(const QString& key, bool v) { setRaw(key, v); }
void Store::setInt(const QString& key, qint64 v) { setRaw(key, v); }
void Store::setDouble(const QString& key, double v) { setRaw(key, v); }
void Store::setText(const QString& key, const QString& v, Save when) { setRaw(key, v, when); }
void Store::setArray(const QString& key, const QJsonArray& v) { setRaw(key, v); }
void Store::setMap(const QString& key, const QJsonObject& v) { setRaw(key, v); }

void Store::setTextArray(const QString& key, const QStringList& v)
{
    setRaw(key, QJsonArray::fromStringList(v));
}

// 14:00 at UTC+3 is kept as 11:00 UTC. date() returns UTC as well, so the original offset is not
// restored.
void Store::setDate(const QString& key, const QDateTime& v)
{
    setRaw(key, QJsonObject{{QLatin1String(kDateKey), v.toUTC().toString(Qt::ISODateWithMs)}});
}

void Store::remove(const QString& key)
{
    QMutexLocker lock(&mutex_);
    // Otherwise a command-line value would still answer for the removed key.
    overrides_.remove(key);
    values_.remove(key);
    changed(Save::now);
    lock.unlock();
    notify(key);
}

// In another thread the call is queued with its own copy of the key, and is dropped if the
// notifier is destroyed first.
void Store::notify(const QString& key)
{
    // Outside the lock: a receiver reads the store.
    Notifier* n = notifier_.get();
    if (n->thread() == QThread::currentThread())
        Q_EMIT n->changed(key);
    else
        QMetaObject::invokeMethod(n, [n, key] { Q_EMIT n->changed(key); }, Qt::QueuedConnection);
}

}  // namespace settings
