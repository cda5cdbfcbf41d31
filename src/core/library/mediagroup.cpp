#include "core/library/mediagroup.h"

size_t qHash(const MediaGroup& g, size_t seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, g.id);
    seed = combine(seed, g.title);
    seed = combine(seed, g.items.size());
    for (qint64 i : g.items)
        seed = combine(seed, i);
    seed = combine(seed, g.best ? 1 : 0);
    if (g.best)
        seed = combine(seed, *g.best);
    seed = combine(seed, g.detail ? 1 : 0);
    if (g.detail)
        seed = combine(seed, *g.detail);
    return seed;
}
