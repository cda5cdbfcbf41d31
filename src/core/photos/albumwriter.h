#pragma once

#include "core/photos/photoplans.h"
#include "platform/photolib/collection.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace photolib {
class PhotoLibrary;
}

// Files assets into folders and albums under the top folder "Fova", finding each by title and
// creating what is missing; adds only what an album does not hold yet, so a second run adds nothing.
// Blocking, in the library's blocking changes: never on the UI thread.
namespace AlbumWriter {

struct Result {
    qint64 albums = 0;             // entries whose album was found or made and processed
    qint64 added = 0;              // identifiers submitted, summed over those entries
    std::optional<QString> error;  // what stopped the run
};

// Holds the writer lock for the whole run (every writer of this process, and other processes
// through an advisory lock on "albumler.kilit" in the library folder), so that two writers never
// both make "Fova" or an album: the second waits, then finds what the first made. Without the
// lock nothing is written and error says why. progress gets (i + 1) / n after each processed
// entry, on the calling thread. done gets the result on the calling thread at the end, still
// under the lock and before the observers see the run's change.
Result apply(const photolib::PhotoLibrary& lib, const QList<AlbumPlan::Entry>& entries,
             const std::function<void(double)>& progress = {},
             const std::function<void(const Result&)>& done = {});

// The first folder titled exactly so among the top-level collections (no parent) or the parent's
// children, in creation order; else a new one, put into the parent. None when the new one cannot
// be fetched; a failed change sets error.
std::optional<photolib::CollectionList> folder(const QString& title, const std::optional<photolib::CollectionList>& in,
                                               const photolib::PhotoLibrary& lib, std::optional<QString>& error);
// The same for an album inside a folder.
std::optional<photolib::AssetCollection> album(const QString& title, const photolib::CollectionList& in,
                                               const photolib::PhotoLibrary& lib, std::optional<QString>& error);

}  // namespace AlbumWriter
