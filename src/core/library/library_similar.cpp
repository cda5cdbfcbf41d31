#include "core/library/library.h"

// Placeholder until similar shots land.
void Library::buildSimilar() {}

MediaItem Library::bestOf(const QList<MediaItem>& members) const
{
    return members.value(0);
}

QString Library::explainBest(qint64) const
{
    return {};
}

float Library::similarThreshold(qint64 level)
{
    static const float t[] = {0.38f, 0.5f, 0.62f};
    return t[level < 0 ? 0 : level > 2 ? 2 : level];
}
