#pragma once

#include "platform/photolib/catalog.h"

#include <QString>
#include <QStringList>

// Files the catalogue does not know of, in the folders the layer writes. Layer-internal; blocking.
namespace photolib::detail {

// The files in "ozgunler/<2>/" and "gelen/" named like the layer's own ("<UUID>_<n>[.<ext>]", or a
// partial copy of one) that no resource row names at that place, and whose last change (of data or
// status) lies at least the given seconds before `now`; paths relative to the library folder, in
// name order. Nothing else is ever listed. `c` is a connection of the calling thread.
QStringList orphanFiles(const Catalog& catalog, Connection& c, double now, double minAgeOriginals,
                        double minAgeStaging);

// Unlinks the files (paths relative to the library folder); the ones unlinked.
QStringList unlinkAll(const Catalog& catalog, const QStringList& relativePaths);

}  // namespace photolib::detail
