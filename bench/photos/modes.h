#pragma once

#include <QString>

namespace benchphotos {

// Encode and write, read and decode, a save's peak memory, the snapshot's cost on the calling
// thread and the throttled job's writes, over the records of FILE. One JSON line per measure.
int cache(const QString& file);
// The similar groups of both engines over N photos with the same prints and dates: the time per
// pair tested of each and their ratio. One JSON line.
int similar(qint64 n);

// The library scan on a generated 100,000-asset catalogue: see scan.cpp.
int scan();

// The album planner and writer on a generated 100,000-asset library, and their peak memory: see
// albums.cpp.
int albums();

// One analysis job ("similar" or "quality") over the configured library, from nothing analysed:
// see jobs.cpp.
int job(const QString& name);

// Automatic filing of 1,000 imported photos in a 100,000-asset library: see auto.cpp.
int autoFiling();

}  // namespace benchphotos
