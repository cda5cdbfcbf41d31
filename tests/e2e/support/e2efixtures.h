#pragma once

#include <QImage>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

namespace fovatest {
class FovaProcess;
}

// Small helpers the end-to-end cases share: reading the state file's values, the program's
// pictures and the folders they scan.
namespace fovatest::e2e {

// No job runs: the folder engine's "mesgul" is "".
bool idle(const QJsonObject& state);
// A JSON array of texts as a list.
QStringList texts(const QJsonValue& array);
// The state files ("fova-durum-*.json") in a folder, sorted.
QStringList stateFiles(const QString& dir);

// The value the program's settings file holds under the key now; undefined while the file or the
// key is missing.
QJsonValue storedSetting(const FovaProcess& fova, const QString& key);

// "cek" into the file, then the picture once it is there (a null image after 10 s without it).
QImage picture(FovaProcess& fova, const QString& file);

// Five photos in `dir` (created): "a.jpg" and "b.jpg" with EXIF capture dates, "b kopya.jpg" a
// byte copy of "b.jpg", "IMG_20230803_120000.jpg" dated by its name and "duz.jpg" by the file
// alone. Scanned: 5 files, date sources exif 3, filename 1, file 1, one exact pair. Gives `dir`.
QString writeFivePhotos(const QString& dir);

// The five photos in <root>/foto, the program started and armed, "kaynak" given that folder and
// its scan awaited: the state then, or none when a step failed.
std::optional<QJsonObject> startOnFivePhotos(FovaProcess& fova);

}  // namespace fovatest::e2e
