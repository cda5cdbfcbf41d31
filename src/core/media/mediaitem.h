#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

enum class MediaKind { photo, raw, video };

namespace mediakind {
// The kind of a file extension (any case, without the dot): photo, then raw, then video set.
std::optional<MediaKind> fromExt(const QString& ext);
// The kind of a file path by its last extension ("a.jpg.mov" is a video).
std::optional<MediaKind> ofPath(const QString& path);
// Stored text: the case name. Decoding accepts only the exact case names.
QString text(MediaKind k);
std::optional<MediaKind> fromText(const QString& text);
// The fixed extension sets, lower case, in the program's listing order.
const QStringList& photoExts();
const QStringList& rawExts();
const QStringList& videoExts();
}  // namespace mediakind

// Where an item's capture date came from, in falling order of trust.
enum class DateSource { exif, video, filename, file };

namespace datesource {
constexpr std::array<DateSource, 4> all{DateSource::exif, DateSource::video, DateSource::filename, DateSource::file};
QString text(DateSource s);
std::optional<DateSource> fromText(const QString& text);
QString title(DateSource s);  // localised display text
}  // namespace datesource

inline size_t qHash(MediaKind k, size_t seed = 0) { return qHash(mediakind::text(k), seed); }
inline size_t qHash(DateSource s, size_t seed = 0) { return qHash(datesource::text(s), seed); }

// One scanned photo, raw or video file of folder mode. Built only by the folder reader; the folder
// engine changes `url` after a move or rename. Identity is `id` (the file's position in the scan
// listing); equality is id and url.
struct MediaItem {
    qint64 id = 0;
    QString url;                 // absolute path of the file now
    qint64 size = 0;             // bytes; 0 when unknown
    MediaKind kind = MediaKind::photo;
    QDateTime date;              // capture date (UTC)
    DateSource dateSource = DateSource::file;
    qint64 width = 0;            // as displayed (after orientation); 0 when unknown
    qint64 height = 0;
    std::optional<QString> camera;
    std::optional<double> lat;   // both present or both absent, never both 0
    std::optional<double> lon;
    bool screenshotHint = false;
    QDateTime fileCreated;       // earlier of the file's birth and modification dates
    std::optional<QDateTime> fileModified;  // as the scan read it with `size`: a plan checks both

    friend bool operator==(const MediaItem& a, const MediaItem& b) { return a.id == b.id && a.url == b.url; }
    friend bool operator!=(const MediaItem& a, const MediaItem& b) { return !(a == b); }
};

inline size_t qHash(const MediaItem& m, size_t seed = 0) { return qHash(m.id, seed); }
