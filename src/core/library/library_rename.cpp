#include "core/library/library.h"

// Placeholder until the rename plan lands.
QString Library::renamed(const MediaItem&, const QString&, qint64) { return {}; }
void Library::makeRenamePlan() {}
