/*
 * Prepares the photo folders and reads back what the program leaves on disk: its settings file,
 * its state files and its pictures. The usual path runs from writeFivePhotos through
 * startOnFivePhotos to a snapshot, which idle and texts then take apart. Commands go out through
 * FovaProcess::send, and the answers are picked up as files.
 */
#include "e2e/support/e2efixtures.h"

#include "e2e/support/fovaprocess.h"
#include "support/scan_fixtures.h"
#include "support/waits.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace fovatest::e2e {

bool idle(const QJsonObject& state)
{
    return state.value(QStringLiteral("mesgul")).toString().isEmpty();
}

QStringList texts(const QJsonValue& array)
{
    QStringList out;
    for (const QJsonValue& e : array.toArray())
        out << e.toString();
    return out;
}

QJsonValue storedSetting(const FovaProcess& fova, const QString& key)
{
    QFile f(fova.root() + QStringLiteral("/config/Fova/ayarlar.json"));
    if (!f.open(QIODevice::ReadOnly))
        return QJsonValue(QJsonValue::Undefined);
    return QJsonDocument::fromJson(f.readAll()).object().value(key);
}

QImage picture(FovaProcess& fova, const QString& file)
{
    // A picture left from an earlier call would end the wait at once, so it goes first.
    QFile::remove(file);
    fova.send(QStringLiteral("cek:") + file);
    QImage image;
    // Loading is part of the condition: a file that exists but does not load as an image yet is
    // tried again.
    spinUntil([&] { return QFile::exists(file) && image.load(file); }, 10000);
    return image;
}

QStringList stateFiles(const QString& dir)
{
    return QDir(dir).entryList({QStringLiteral("fova-durum-*.json")}, QDir::Files, QDir::Name);
}

QString writeFivePhotos(const QString& dir)
{
    QDir().mkpath(dir);
    const auto exif = [](const char* date) { return imagemeta::Tags{{"Exif.Photo.DateTimeOriginal", date}}; };
    EXPECT_TRUE(writeJpeg(dir + QStringLiteral("/a.jpg"), {64, 48}, exif("2021:06:01 10:00:00")));
    EXPECT_TRUE(writeJpeg(dir + QStringLiteral("/b.jpg"), {80, 60}, exif("2022:07:02 11:00:00")));
    // QFile::copy does not overwrite, so a second call on the same folder fails this expectation.
    EXPECT_TRUE(QFile::copy(dir + QStringLiteral("/b.jpg"), dir + QStringLiteral("/b kopya.jpg")));
    EXPECT_TRUE(writeJpeg(dir + QStringLiteral("/IMG_20230803_120000.jpg"), {72, 54}));
    EXPECT_TRUE(writeJpeg(dir + QStringLiteral("/duz.jpg"), {90, 50}));
    return dir;
}

std::optional<QJsonObject> startOnFivePhotos(FovaProcess& fova)
{
    const QString photos = writeFivePhotos(fova.root() + QStringLiteral("/foto"));
    if (!fova.start() || !fova.waitArmed())
        return std::nullopt;
    fova.send(QStringLiteral("kaynak:") + photos);
    // idle alone can hold before the scan begins; the count of 5 ties the snapshot to its result.
    return fova.waitState([](const QJsonObject& s) { return idle(s) && s["dosya"].toInt() == 5; });
}

}  // namespace fovatest::e2e
