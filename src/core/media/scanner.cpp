/*
 * Turns one media file into a MediaItem in steps. read() starts from the file system's size and
 * dates, lets readImageMeta() or readVideoMeta() replace them with embedded data, and tries the
 * file name while the date still counts as a file date. item.dateSource carries that state between
 * the steps, so it has to change together with item.date. A reader that cannot open the file
 * leaves the item as it was.
 */
#include "core/media/scanner.h"

#include "core/media/dateparser.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/imagemeta.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/video/videometa.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>

namespace Scanner {

namespace {

// The rule every position obeys, from images and videos alike.
bool plausiblePosition(double lat, double lon)
{
    // Only the pair (0, 0) is refused, so a point on the equator such as 0, 32.5 passes.
    return std::isfinite(lat) && std::isfinite(lon) && std::abs(lat) <= 90 && std::abs(lon) <= 180
           && !(lat == 0 && lon == 0);
}

// Does no checking: callers ask plausiblePosition() first. Both coordinates are set together, so
// no item gets half a position here.
void setPosition(MediaItem& item, double lat, double lon)
{
    item.lat = lat;
    item.lon = lon;
}

// How a date text without a zone is read: not at all, as UTC (MP4's creation_time), or as the
// user's wall clock (a camera's own clock, as AVI keeps it).
enum class Bare { refused, utc, local };

// ISO 8601 date and time with a zone: 2023-07-14T18:22:05+03:00, ...+0300, ...Z, fractions allowed.
std::optional<QDateTime> parseIso8601(const QString& s, Bare bare = Bare::refused)
{
    // Capture 7 is the fraction and 8 the zone, which may read Z, +03, +0300 or +03:00. The
    // anchors refuse text with anything but blanks around the date.
    static const QRegularExpression re(QStringLiteral(
        R"(^\s*(\d{4})-(\d{2})-(\d{2})[T ](\d{2}):(\d{2}):(\d{2})(?:[.,](\d+))?\s*(Z|[+-]\d{2}(?::?\d{2})?)?\s*$)"));
    const auto m = re.match(s);
    if (!m.hasMatch())
        return std::nullopt;
    // The pattern checks digit counts only; 2023-02-30 gets this far and is refused as an invalid
    // QDate.
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const int h = m.captured(4).toInt(), mi = m.captured(5).toInt(), sec = m.captured(6).toInt();
    if (!date.isValid() || h > 23 || mi > 59 || sec > 60)
        return std::nullopt;
    int ms = 0;
    // Rounding down keeps .9996 at 999 ms; 1000 would make the QTime below invalid.
    if (m.hasCaptured(7) && !m.captured(7).isEmpty())
        ms = int(std::floor(("0." + m.captured(7)).toDouble() * 1000));
    qint64 offset = 0;
    const QString zone = m.captured(8);
    // With Bare::utc neither branch returns, so the offset stays 0 and the text is read as if it
    // ended in Z.
    if (zone.isEmpty()) {
        if (bare == Bare::refused)
            return std::nullopt;
        if (bare == Bare::local) {
            const auto t = DateParser::localMoment(date.year(), date.month(), date.day(), h, mi, std::min(sec, 59));
            return t ? std::optional(t->addMSecs(ms).addSecs(sec == 60 ? 1 : 0)) : std::nullopt;
        }
    } else if (zone != u"Z") {
        const QString digits = QString(zone).remove(u':');
        const int zh = digits.mid(1, 2).toInt();
        const int zm = digits.size() >= 5 ? digits.mid(3, 2).toInt() : 0;
        if (zh > 23 || zm > 59)
            return std::nullopt;
        // 18:22:05+03:00 gives 10800 here, and subtracting it below yields 15:22:05 UTC.
        offset = (zh * 3600 + zm * 60) * (digits.startsWith(u'-') ? -1 : 1);
    }
    // QTime has no second 60, so a leap second is built as 59 and moved on by one: 23:59:60
    // becomes 00:00:00 of the next day.
    QDateTime t(date, QTime(h, mi, std::min(sec, 59), ms), Qt::UTC);
    if (sec == 60)
        t = t.addSecs(1);
    return t.addSecs(-offset);
}

// Compared exactly, case included, unlike the location and model keys, which are lower-cased
// first.
bool isCreationDateKey(const QString& key)
{
    // The QuickTime creation date and the common one (©day, which FFmpeg names "date").
    return key == u"com.apple.quicktime.creationdate" || key == u"date";
}

}  // namespace

std::optional<MediaItem> read(const QString& path, qint64 id)
{
    const auto kind = mediakind::ofPath(path);
    if (!kind)
        return std::nullopt;
    MediaItem item;
    item.id = id;
    item.url = path;
    item.kind = *kind;
    const auto info = fs::stat(path);
    std::optional<QDateTime> earliest;
    if (info) {
        item.size = info->size;
        item.fileModified = info->modified;
        // The earlier of birth and modification wins: a file copied today keeps last year's
        // modification date. With neither, the current time stands in, so fileCreated is set in
        // any case.
        earliest = info->birth;
        if (info->modified && (!earliest || *info->modified < *earliest))
            earliest = info->modified;
    }
    item.fileCreated = earliest ? *earliest : sysclock::now();
    // Must come before the readers: they replace this default only when they find a better date,
    // and readVideoMeta() compares against fileCreated.
    item.date = item.fileCreated;
    item.dateSource = DateSource::file;
    if (item.kind == MediaKind::video)
        readVideoMeta(item);
    else
        readImageMeta(item);
    const QString name = paths::lastComponent(path);
    // Still DateSource::file means that no embedded date was accepted. An embedded date is never
    // replaced by one from the name.
    if (item.dateSource == DateSource::file) {
        if (auto d = DateParser::fromFilename(name)) {
            item.date = *d;
            item.dateSource = DateSource::filename;
        }
    }
    if (DateParser::looksLikeScreenshot(name))
        item.screenshotHint = true;
    return item;
}

void readImageMeta(MediaItem& item)
{
    const imagemeta::Properties p = imagemeta::read(item.url, item.kind == MediaKind::raw);
    if (!p.opened)
        return;
    item.width = p.pixelWidth;
    item.height = p.pixelHeight;
    // Values outside 1…8 mean nothing and count as upright.
    const long orientation = p.orientation && *p.orientation >= 1 && *p.orientation <= 8 ? *p.orientation : 1;
    // Orientations 5 to 8 include a quarter turn, so stored 4000 x 3000 is shown as 3000 x 4000.
    // Sizes that are already upright must not be swapped again.
    if (orientation >= 5 && !p.upright)
        std::swap(item.width, item.height);

    bool dated = false;
    // The digitized date is used only when the original is absent; an original that fails to parse
    // leads on to the plain DateTime below.
    const std::optional<QString>& exifText = p.dateTimeOriginal ? p.dateTimeOriginal : p.dateTimeDigitized;
    if (exifText) {
        if (auto d = DateParser::exif(*exifText, p.offsetTimeOriginal)) {
            item.date = *d;
            item.dateSource = DateSource::exif;
            dated = true;
        }
    }
    // EXIF's DateTime is the time of the last change, so it counts as a capture date only for raw
    // files or when a camera make is present.
    if (!dated && p.dateTime && (item.kind == MediaKind::raw || p.hasMake)) {
        if (auto d = DateParser::exif(*p.dateTime)) {
            item.date = *d;
            item.dateSource = DateSource::exif;
        }
    }

    const QString make = p.make ? text::trimmedBlanksAndNuls(*p.make) : QString();
    const QString model = p.model ? text::trimmedBlanksAndNuls(*p.model) : QString();
    if (!model.isEmpty()) {
        // Avoids naming the make twice: "Acme" with "ACME X1" gives "ACME X1", with "X1" it gives
        // "Acme X1". A make without a model sets nothing.
        if (make.isEmpty() || model.toLower().startsWith(make.toLower()))
            item.camera = model;
        else
            item.camera = make + u' ' + model;
    }

    if (p.userComment && p.userComment->toLower().contains(u"screenshot"))
        item.screenshotHint = true;

    if (p.latitude && p.longitude) {
        double lat = *p.latitude, lon = *p.longitude;
        // EXIF stores magnitudes and keeps the hemisphere apart: 33.9 with S becomes -33.9.
        if (p.latitudeRef && *p.latitudeRef == u"S")
            lat = -lat;
        if (p.longitudeRef && *p.longitudeRef == u"W")
            lon = -lon;
        if (plausiblePosition(lat, lon))
            setPosition(item, lat, lon);
    }
}

// Dates are tried in the order creation-date metadata, file name, container creation time; the
// first one accepted wins.
void readVideoMeta(MediaItem& item)
{
    const videometa::Properties p = videometa::read(item.url);
    if (!p.opened) {
        // Nothing loads: only the file name can still give a date (the caller tries it).
        return;
    }
    // A camera's wall clock is local time, as a JPEG's EXIF date is; MP4 and MOV keep UTC.
    const Bare bare = p.localTimes ? Bare::local : Bare::refused;
    std::optional<QDateTime> metaDate;
    for (const auto& [key, value] : p.metadata) {
        if (!isCreationDateKey(key))
            continue;
        // An entry that does not parse or is implausible is passed over, so a later one can still
        // supply the date.
        if (auto d = parseIso8601(value, bare); d && DateParser::isPlausible(*d)) {
            metaDate = d;
            break;
        }
    }
    if (metaDate) {
        item.date = *metaDate;
        item.dateSource = DateSource::video;
    } else if (auto d = DateParser::fromFilename(paths::lastComponent(item.url))) {
        item.date = *d;
        item.dateSource = DateSource::filename;
    } else if (p.creationTime) {
        // Unlike the metadata above, a creation time without a zone is accepted as UTC. Within 120
        // seconds of fileCreated it is ignored, and the item keeps its file date and
        // DateSource::file.
        if (auto c = parseIso8601(*p.creationTime, p.localTimes ? Bare::local : Bare::utc);
            c && DateParser::isPlausible(*c) && std::abs(c->secsTo(item.fileCreated)) > 120) {
            item.date = *c;
            item.dateSource = DateSource::video;
        }
    }

    if (p.width > 0 && p.height > 0) {
        item.width = p.width;
        item.height = p.height;
    }

    // Takes the first two signed numbers: "+41.0082+028.9784+035.000/" gives 41.0082 and 28.9784,
    // and the altitude is left out.
    static const QRegularExpression iso6709(QStringLiteral(R"(([+-]\d+(?:\.\d+)?)([+-]\d+(?:\.\d+)?))"));
    // Among several location entries the last plausible one stays, while for the camera the first
    // model entry does.
    for (const auto& [key, value] : p.metadata) {
        const QString id = key.toLower();
        if (id.contains(u"iso6709") || id.contains(u"location")) {
            const auto m = iso6709.match(value);
            if (m.hasMatch()) {
                bool ok1 = false, ok2 = false;
                const double lat = m.captured(1).toDouble(&ok1);
                const double lon = m.captured(2).toDouble(&ok2);
                if (ok1 && ok2 && plausiblePosition(lat, lon))
                    setPosition(item, lat, lon);
            }
        }
        if (id.contains(u"model") && !item.camera)
            item.camera = value;
    }
}

}  // namespace Scanner
