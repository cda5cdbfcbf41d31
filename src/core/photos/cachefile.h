#pragma once

#include "core/photos/pcache.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <functional>

// Asset identifier → analysis record: what the analysis cache holds in memory.
using PCacheMap = QHash<QString, PCache>;

// The analysis cache file: a binary property list whose top object is a dictionary of asset
// identifier → record dictionary, keyed by the record's field names ("mod", "print", …). The
// codec knows only this layout; it is no general property-list library. Thread-safe; blocking.
namespace cachefile {

// "FotograflarOnbellek.plist" in "Fova" under the XDG data folder. Makes the folder (0700) when it
// is missing; a failure to make it is left to the save to meet. Any thread.
QString cacheURL();

// Writes the map to `path` atomically (a QSaveFile: the old file stays until the new one is
// whole), making missing folders (0700) on the way. The bytes are streamed: beyond the map, the writer holds only the offset table and a
// write buffer. `stop` is asked between records; when it says true the write is abandoned and the
// old file kept. True when the new file is in place; every failure keeps the old file.
bool save(const QString& path, const PCacheMap& map, const std::function<bool()>& stop = {});
// The bytes `save` would write.
QByteArray encode(const PCacheMap& map);

// Reads the file at `path`. A missing, unreadable or oversized file, or a fault anywhere in it,
// gives an empty map.
PCacheMap load(const QString& path);
// Any valid binary property list of the layout above, whatever its integer widths, string forms,
// real sizes or sharing of objects. Every offset, reference and length is checked before it is
// used, and any fault (a missing or mistyped field, a cut, a reference out of range) gives an
// empty map. Keys a record does not know are ignored.
PCacheMap decode(QByteArrayView bytes);

}  // namespace cachefile
