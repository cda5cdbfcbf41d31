/*
 * Collects what the photo library wants to know about a file by running it through the media
 * scanner, and calls the metadata readers directly when the scanner returns nothing. configure
 * hooks read into the library's configuration.
 */
#include "core/photos/assetfacts.h"

#include "core/media/scanner.h"
#include "platform/video/videometa.h"

namespace AssetFacts {

namespace {

// Keeps the milliseconds as a fraction: 1500 ms since the epoch gives 1.5.
double seconds(const QDateTime& t)
{
    return double(t.toMSecsSinceEpoch()) / 1000.0;
}

}  // namespace

photolib::AssetFacts read(const QString& path, photolib::MediaType type)
{
    photolib::AssetFacts f;
    std::optional<MediaItem> item = Scanner::read(path, 0);
    if (item) {
        f.creationDate = seconds(item->date);
    } else {
        // A name outside the media extensions (the content decided the type): the metadata still
        // counts; no file date stands in for a capture date.
        MediaItem m;
        m.url = path;
        m.kind = type == photolib::MediaType::video ? MediaKind::video : MediaKind::photo;
        // The starting value doubles as a marker: if it is still there after the reader has run,
        // the creation date stays unset.
        m.dateSource = DateSource::file;
        if (m.kind == MediaKind::video)
            Scanner::readVideoMeta(m);
        else
            Scanner::readImageMeta(m);
        if (m.dateSource != DateSource::file && m.date.isValid())
            f.creationDate = seconds(m.date);
        item = m;
    }
    f.pixelWidth = item->width;
    f.pixelHeight = item->height;
    // A position needs both halves; one alone is dropped.
    if (item->lat && item->lon)
        f.location = photolib::Coordinate{*item->lat, *item->lon};
    f.screenshot = item->screenshotHint;
    if (type == photolib::MediaType::video)
        f.duration = videometa::read(path).duration;
    return f;
}

void configure(photolib::PhotoLibrary::Config& config)
{
    config.readFacts = read;
    config.rawExtensions = mediakind::rawExts();
}

}  // namespace AssetFacts
