#pragma once

#include "core/library/plan.h"

#include <QList>
#include <QObject>
#include <QString>

// The persistent list of applied operations: one JSON file per operation in the journal folder
// ("Fova/Gunluk" under the application-support folder, mode 0700; files 0600, written through
// storedfile, so a failed write keeps the old file). A running apply writes its record ahead
// (WriteAhead); load() first settles what a killed run left. UI thread only.
class Journal : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<Operation> operations READ operations WRITE setOperations NOTIFY operationsChanged)
public:
    static Journal& shared();
    // A journal over `folder` (tests, tools), or over dir() worked out anew for every load, save and
    // forget when `folder` is empty; loads at once.
    explicit Journal(QString folder, QObject* parent = nullptr);

    // One record is read only up to this size; a larger file is no record of ours.
    static constexpr qint64 kMaxRecordBytes = qint64(64) << 20;

    // The default folder, created with its parents when missing (a failure is ignored).
    static QString dir();
    QString folder() const;  // this journal's folder, created when missing
    // The file of an operation: "<UPPER-CASE-UUID>.json" in folder().
    QString fileOf(const Operation& op) const;
    static QString recordName(const QUuid& id);

    const QList<Operation>& operations() const { return operations_; }
    void setOperations(const QList<Operation>& ops);  // equal list: stored, no signal

    // Settles the intents of killed runs (writeahead::settle), then reads every record. A ".json"
    // file that cannot be used (no record, no regular file, over kMaxRecordBytes, unreadable) is
    // moved aside once as "<name>.bozuk-<UTC date>" and left out; the record of a run still going
    // (in this or another process) is left out until it has finished.
    void load();
    // Writes the operation's file and puts it into the list (replacing an element with its id in
    // place, else first). Returns false when the file could not be written; the list changes anyway.
    bool save(const Operation& op);
    // Puts an operation whose file is already written (by its run's WriteAhead) into the list, as
    // save() does, without writing.
    void put(const Operation& op);
    void forget(const Operation& op);

    // The file text of an operation (pretty-printed, sorted keys, escaped slashes, file URLs, UTC
    // dates in whole seconds) and its reading; none for a text that breaks the format (bad JSON, a
    // missing key or a value of the wrong type, an unknown action, a date of another form).
    static QByteArray encode(const Operation& op);
    static std::optional<Operation> decode(const QByteArray& data);

Q_SIGNALS:
    void operationsChanged();

private:
    QString folder_;
    QList<Operation> operations_;
};
