#pragma once

#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QString>

// Builds a library from a JSON description, for tests, benchmarks and the owner's tool. Writes
// through the same catalogue transaction as the library's changes. Blocking; any thread.
//
//   {"assets": [{"name", "kind" (photo|video|audio), "created", "modified" (ISO text or null),
//                "width", "height", "duration", "lat", "lon", "burst", "favorite", "hidden",
//                "trashed" (true or ISO text), "subtypes", "sourceType", "size", "resources",
//                "content"}],
//    "albums": [{"path" (folder names, or one text split at "/"), "title", "assets" (names)}]}
//
// Every key is optional; an absent date is no date. "kind" gives the media type and the type of
// the one resource an asset has unless "resources" lists them ([{"type", "name", "size",
// "content"}], each key defaulting to the asset's). "size" overrides the recorded file size (null
// records none). "content" is {"generated": SEED} (the default for photos: a picture of the
// asset's width and height, 1600×1200 unless given, drawn from the seed and saved in the format
// the name's extension names), "none" (no file) or {"copy": PATH} (relative to the description's folder).
// Text without a zone is UTC. Unknown keys are refused.
namespace photolib::fixture {

struct Result {
    QString error;                   // Turkish; empty when the library was built
    QHash<QString, QString> assets;  // name → identifier (the first asset of that name)
    QHash<QString, QString> albums;  // title → identifier (the first album of that title)
    bool ok() const { return error.isEmpty(); }
};

// Creates the library at `folder` (as PhotoLibrary::create does) and fills it in one transaction;
// on a failure no row and no file of the description is left in it.
Result build(const QString& folder, const QJsonObject& spec, const QString& baseDir = {});
Result buildFromFile(const QString& specFile, const QString& folder);

// A picture drawn from the seed: equal seeds give equal pictures, different seeds unrelated ones.
QImage pattern(quint64 seed, int width, int height);

}  // namespace photolib::fixture
