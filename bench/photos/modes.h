#pragma once

#include <QString>

namespace benchphotos {

// Encode and write, read and decode, a save's peak memory, the snapshot's cost on the calling
// thread and the throttled job's writes, over the records of FILE. One JSON line per measure.
int cache(const QString& file);

// The library scan on a generated 100,000-asset catalogue: see scan.cpp.
int scan();

}  // namespace benchphotos
