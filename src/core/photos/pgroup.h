#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

// A titled group of photo-library assets (identical, similar, videos, a person). Rebuilt
// wholesale: every build gives fresh ids, so two groups with the same members built apart are
// unequal. Equality and hashing cover all five fields.
struct PGroup {
    QUuid id = QUuid::createUuid();
    QString title;
    QStringList items;              // asset identifiers, the best first
    std::optional<QString> best;    // every builder sets it
    std::optional<QString> detail;  // the line under the heading; none for persons

    friend bool operator==(const PGroup&, const PGroup&) = default;
};

inline size_t qHash(const PGroup& g, size_t seed = 0)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, g.id);
    seed = combine(seed, g.title);
    seed = combine(seed, g.items.size());
    for (const QString& i : g.items)
        seed = combine(seed, i);
    seed = combine(seed, g.best ? 1 : 0);
    if (g.best)
        seed = combine(seed, *g.best);
    seed = combine(seed, g.detail ? 1 : 0);
    if (g.detail)
        seed = combine(seed, *g.detail);
    return seed;
}
