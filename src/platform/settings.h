#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QTimer;

namespace settings {

// Tells of the store's writes: changed(key) follows every set and remove, on the thread of the
// application object (the UI thread) whichever thread wrote: at once when that thread wrote, else
// queued. The store owns it.
class Notifier : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void changed(const QString& key);
};

// The typed user-defaults store: one JSON file (XDG config folder, "Fova/ayarlar.json", mode 0600 in a 0700
// folder), saved through storedfile after every change: a failed save leaves the file as it was (and says
// so on stderr). A change made with Save::soon is in memory at once and reaches the file within
// kSaveDelayMs, in one save with whatever follows it (a template typed key by key), on the thread of the
// application object; flush(), the next change saved at once, the application's quit and the destructor
// save it earlier. Without an application object it is saved at once. A file that cannot be used (no JSON
// object, no regular file, over 16 MB, unreadable) is moved aside as "ayarlar.json.bozuk-<UTC date>" and
// the store starts empty; where it cannot be moved, nothing is saved over it in this run. Values keep their
// type: Booleans are JSON booleans, integers and doubles JSON numbers (an integer reading accepts only
// whole numbers), texts JSON strings, dates {"$date": "<ISO 8601 UTC>"}, bytes {"$data": "<base64>"},
// arrays and maps JSON arrays and objects. A value of another type reads as absent, so "7" stored as
// text is no integer. Command-line overrides ("-key value") shadow the file for one run and are never
// written. Thread-safe; notifier() tells of every write.
class Store {
public:
    explicit Store(QString filePath);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // When a change reaches the file: at once, or within kSaveDelayMs.
    enum class Save { now, soon };
    static constexpr int kSaveDelayMs = 250;

    // The application's store, created on first use from the XDG config folder and the overrides
    // installed by setCommandLine().
    static Store& shared();
    static QString defaultPath();
    // "-key value" pairs; the value is read as JSON when it parses (true, 5, 0.5, [..]) else as text.
    static void setCommandLine(const QStringList& args);

    QString path() const { return path_; }
    Notifier* notifier() const { return notifier_.get(); }

    bool contains(const QString& key) const;
    std::optional<bool> boolValue(const QString& key) const;
    std::optional<qint64> intValue(const QString& key) const;
    std::optional<double> doubleValue(const QString& key) const;
    std::optional<QString> text(const QString& key) const;
    std::optional<QDateTime> date(const QString& key) const;
    std::optional<QJsonArray> array(const QString& key) const;
    std::optional<QStringList> textArray(const QString& key) const;  // absent unless every element is text
    std::optional<QJsonObject> map(const QString& key) const;
    QJsonValue raw(const QString& key) const;  // undefined when absent

    // The lenient Boolean reading of a key, for settings that other tools may have written as text
    // or numbers: a Boolean as it is; a number is true unless it is 0; a text is true when, after
    // leading white space, an optional sign and any zeros, it starts with Y, y, T, t or 1-9;
    // anything else, and an absent key, is false.
    bool boolReading(const QString& key) const;
    // Bytes stored by setData; any other value reads as absent.
    std::optional<QByteArray> data(const QString& key) const;
    void setData(const QString& key, const QByteArray& v);

    void setBool(const QString& key, bool v);
    void setInt(const QString& key, qint64 v);
    void setDouble(const QString& key, double v);
    void setText(const QString& key, const QString& v, Save when = Save::now);
    void setDate(const QString& key, const QDateTime& v);
    void setArray(const QString& key, const QJsonArray& v);
    void setTextArray(const QString& key, const QStringList& v);
    void setMap(const QString& key, const QJsonObject& v);
    void setRaw(const QString& key, const QJsonValue& v, Save when = Save::now);
    void remove(const QString& key);

    // Saves a change still waiting for its save, drops what is in memory and reads the file again
    // (tests that write the file themselves).
    void reload();
    // Saves a change still waiting for its save now; nothing when none waits.
    void flush();

private:
    QJsonValue value(const QString& key) const;
    void load();
    void save();
    // Saves the values, or sees that they are saved soon (the mutex held).
    void changed(Save when);
    void notify(const QString& key);

    QString path_;
    mutable QMutex mutex_;
    QJsonObject values_;
    QJsonObject overrides_;
    bool writable_ = true;
    bool dirty_ = false;
    // The timer of the saves behind, in the application object's thread; made on the first change.
    std::unique_ptr<QTimer> timer_;
    std::unique_ptr<Notifier> notifier_;
};

}  // namespace settings
