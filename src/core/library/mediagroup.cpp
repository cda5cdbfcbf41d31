/*
 * Hashes a group over the same fields its equality compares, so equal groups hash alike, and
 * collects the members other than each group's best.
 */
#include "core/library/mediagroup.h"

size_t qHash(const MediaGroup& g, size_t seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, g.id);
    seed = combine(seed, g.title);
    seed = combine(seed, g.items.size());
    for (qint64 i : g.items)
        seed = combine(seed, i);
    // The flag keeps a missing best apart from a best with id 0.
    seed = combine(seed, g.best ? 1 : 0);
    if (g.best)
        seed = combine(seed, *g.best);
    seed = combine(seed, g.detail ? 1 : 0);
    if (g.detail)
        seed = combine(seed, *g.detail);
    return seed;
}

QList<qint64> idsExceptBest(const QList<MediaGroup>& groups)
{
    QList<qint64> out;
    for (const MediaGroup& g : groups)
        for (qint64 id : g.items)
            if (!g.best || id != *g.best)
                out << id;
    return out;
}
