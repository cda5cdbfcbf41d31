#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// A titled group of folder items (exact copies, similar shots, a person, a place). Rebuilt
// wholesale: every build gives fresh ids.
struct MediaGroup {
    QUuid id = QUuid::createUuid();
    QString title;
    QList<qint64> items;          // member item ids; a chosen best comes first
    std::optional<qint64> best;
    std::optional<QString> detail;

    friend bool operator==(const MediaGroup&, const MediaGroup&) = default;
};

size_t qHash(const MediaGroup& g, size_t seed = 0);
