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

// Every member id except each group's best, in group order and member order; a group without a best
// gives all its ids. What "mark all but the best" marks.
QList<qint64> idsExceptBest(const QList<MediaGroup>& groups);
