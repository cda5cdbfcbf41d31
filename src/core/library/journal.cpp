#include "core/library/journal.h"

#include <QStandardPaths>

// Placeholder until the journal lands.
Journal& Journal::shared()
{
    static Journal j(dir());
    return j;
}

Journal::Journal(QString folder, QObject* parent) : QObject(parent), folder_(std::move(folder)) {}

QString Journal::dir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Fova/Gunluk");
}

QString Journal::folder() const { return folder_; }

void Journal::setOperations(const QList<Operation>& ops)
{
    const bool same = ops == operations_;
    operations_ = ops;
    if (!same)
        Q_EMIT operationsChanged();
}

void Journal::load() {}

bool Journal::save(const Operation& op)
{
    QList<Operation> ops = operations_;
    ops.prepend(op);
    setOperations(ops);
    return false;
}

void Journal::forget(const Operation&) {}
QByteArray Journal::encode(const Operation&) { return {}; }
std::optional<Operation> Journal::decode(const QByteArray&) { return std::nullopt; }
