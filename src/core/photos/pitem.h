#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include <array>
#include <optional>

// The guessed origin of a photo-library asset.
enum class PSource { camera, whatsapp, screenshot, download, other };

namespace psource {
constexpr std::array<PSource, 5> all{PSource::camera, PSource::whatsapp, PSource::screenshot, PSource::download,
                                     PSource::other};
// Stored text: the case name. Decoding accepts only the exact case names ("Camera" is none).
QString text(PSource s);
std::optional<PSource> fromText(const QString& text);
QString title(PSource s);  // localised display text
}  // namespace psource

inline size_t qHash(PSource s, size_t seed = 0) { return qHash(psource::text(s), seed); }

// One asset of the photo library as the Photos engine sees it. Built only by the library scan and
// never changed afterwards; identity is `id`, equality and hashing cover every field. Not stored.
struct PItem {
    QString id;                    // the asset's local identifier
    // Creation date, else modification date, else when the item was made; in UTC of Qt::UTC, which
    // keeps the time inline (a QTimeZone-made date holds it on the heap).
    QDateTime date;
    double modified = 0;           // modification date in seconds since 1970 UTC; 0 when absent
    bool isVideo = false;
    qint64 width = 0;
    qint64 height = 0;
    double duration = 0;           // seconds; 0 for photos
    std::optional<double> lat;     // both present or both absent
    std::optional<double> lon;
    std::optional<QString> burst;
    bool favorite = false;
    QString filename;              // the chosen resource's original name; empty without one
    qint64 fileSize = 0;           // the chosen resource's size; 0 when unknown
    PSource source = PSource::other;
    bool isScreenshot = false;     // the source guess ended in a screenshot rule

    friend bool operator==(const PItem&, const PItem&) = default;
};

size_t qHash(const PItem& item, size_t seed = 0);
