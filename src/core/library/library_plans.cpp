#include "core/library/library.h"

// Placeholder until the plans land.
QString Library::folderPath(const MediaItem&) const { return {}; }
QString Library::sourceRoot(const QString& path) const { return path; }
void Library::makeOrganizePlan() {}
void Library::makeTrashPlan(const QList<qint64>&, const QString&) {}
void Library::makeMovePlanInto(const QList<qint64>&, const QString&, bool, const QString&) {}
void Library::makeMovePlanTo(const QList<qint64>&, const QString&, bool, const QString&) {}
