#include "platform/imagemeta.h"

#include "platform/fs.h"
#include "platform/imageformat.h"
#include "platform/storedfile.h"

#include <QDateTime>
#include <QFile>

// exiv2 0.27 hands images and streams over in std::auto_ptr; its API leaves no other way.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#include <libheif/heif.h>
#include <libraw/libraw.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <mutex>

namespace imagemeta {

namespace {

std::mutex xmpMutex;

void xmpLock(void* data, bool lock)
{
    auto* m = static_cast<std::mutex*>(data);
    if (lock)
        m->lock();
    else
        m->unlock();
}

void initOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        try {
            Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
            Exiv2::LogMsg::setHandler(nullptr);
            // The XMP toolkit is not thread-safe: exiv2 serialises it through this lock.
            Exiv2::XmpParser::initialize(xmpLock, &xmpMutex);
            Exiv2::enableBMFF(true);
        } catch (...) {
        }
    });
}

QString trimmed(const std::string& s)
{
    QString t = QString::fromUtf8(s.data(), qsizetype(s.size()));
    auto junk = [](QChar c) { return c == u' ' || c == u'\t' || c == QChar(0); };
    qsizetype b = 0, e = t.size();
    while (b < e && junk(t.at(b)))
        ++b;
    while (e > b && junk(t.at(e - 1)))
        --e;
    return t.mid(b, e - b);
}

const Exiv2::Exifdatum* find(const Exiv2::ExifData& exif, const char* key)
{
    auto it = exif.findKey(Exiv2::ExifKey(key));
    if (it == exif.end())
        return nullptr;
    return &*it;
}

std::optional<QString> text(const Exiv2::ExifData& exif, const char* key)
{
    const auto* d = find(exif, key);
    if (!d || d->typeId() != Exiv2::asciiString || d->count() == 0)
        return std::nullopt;
    return QString::fromUtf8(d->toString().c_str());
}

bool isInteger(Exiv2::TypeId t)
{
    switch (t) {
    case Exiv2::unsignedByte:
    case Exiv2::unsignedShort:
    case Exiv2::unsignedLong:
    case Exiv2::signedByte:
    case Exiv2::signedShort:
    case Exiv2::signedLong:
        return true;
    default:
        return false;
    }
}

bool isNumber(Exiv2::TypeId t)
{
    return isInteger(t) || t == Exiv2::unsignedRational || t == Exiv2::signedRational || t == Exiv2::tiffFloat
           || t == Exiv2::tiffDouble;
}

// Degrees, minutes and seconds as one number; none when the entry is missing or not numeric.
std::optional<double> degrees(const Exiv2::ExifData& exif, const char* key)
{
    const auto* d = find(exif, key);
    if (!d || !isNumber(d->typeId()) || d->count() == 0)
        return std::nullopt;
    double v = 0;
    double scale = 1;
    const bool rational = d->typeId() == Exiv2::unsignedRational || d->typeId() == Exiv2::signedRational;
    for (long i = 0; i < d->count() && i < 3; ++i) {
        if (rational) {
            // A zero denominator is no number (exiv2 would read it as 0).
            const Exiv2::Rational r = d->toRational(i);
            if (r.second == 0)
                return std::nullopt;
            v += double(r.first) / double(r.second) / scale;
        } else {
            v += double(d->toFloat(i)) / scale;
        }
        scale *= 60;
    }
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

void fromExif(const Exiv2::ExifData& exif, Properties& p)
{
    if (const auto* d = find(exif, "Exif.Image.Orientation"); d && isInteger(d->typeId()) && d->count() > 0)
        p.orientation = d->toLong(0);
    p.dateTimeOriginal = text(exif, "Exif.Photo.DateTimeOriginal");
    p.dateTimeDigitized = text(exif, "Exif.Photo.DateTimeDigitized");
    p.offsetTimeOriginal = text(exif, "Exif.Photo.OffsetTimeOriginal");
    if (const auto* d = find(exif, "Exif.Photo.UserComment")) {
        if (const auto* c = dynamic_cast<const Exiv2::CommentValue*>(&d->value()))
            p.userComment = trimmed(c->comment());
        else if (d->typeId() == Exiv2::asciiString)
            p.userComment = trimmed(d->toString());
    }
    p.hasMake = find(exif, "Exif.Image.Make") != nullptr;
    if (auto m = text(exif, "Exif.Image.Make"))
        p.make = trimmed(m->toStdString());
    if (auto m = text(exif, "Exif.Image.Model"))
        p.model = trimmed(m->toStdString());
    p.dateTime = text(exif, "Exif.Image.DateTime");
    p.latitude = degrees(exif, "Exif.GPSInfo.GPSLatitude");
    p.longitude = degrees(exif, "Exif.GPSInfo.GPSLongitude");
    p.latitudeRef = text(exif, "Exif.GPSInfo.GPSLatitudeRef");
    p.longitudeRef = text(exif, "Exif.GPSInfo.GPSLongitudeRef");
}

// exiv2 gives up on the first box or directory it refuses, but what it read before stays: a raw
// file's dates and offsets sit in its first ones, so a later broken part must not cost them.
bool readImage(Exiv2::Image& image, Properties& p)
{
    bool complete = true;
    try {
        image.readMetadata();
    } catch (...) {
        complete = false;
    }
    if (!complete && image.exifData().empty())
        return false;
    p.opened = true;
    p.pixelWidth = std::max(0, image.pixelWidth());
    p.pixelHeight = std::max(0, image.pixelHeight());
    fromExif(image.exifData(), p);
    return true;
}

bool readExiv2(const QString& path, Properties& p)
{
    try {
        // Through FileIo: exiv2 treats names that look like URLs as remote resources.
        Exiv2::BasicIo::AutoPtr io(new Exiv2::FileIo(QFile::encodeName(path).toStdString()));
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(io);
        return image.get() && readImage(*image, p);
    } catch (...) {
        p = Properties{};
        return false;
    }
}

// libheif applies the rotation and mirroring properties itself, so its size is the displayed one.
bool heifSize(const QString& path, qint64& w, qint64& h)
{
    heif_context* ctx = heif_context_alloc();
    if (!ctx)
        return false;
    bool ok = false;
    heif_error err = heif_context_read_from_file(ctx, QFile::encodeName(path).constData(), nullptr);
    if (err.code == heif_error_Ok) {
        heif_image_handle* handle = nullptr;
        err = heif_context_get_primary_image_handle(ctx, &handle);
        if (err.code == heif_error_Ok && handle) {
            w = std::max(0, heif_image_handle_get_width(handle));
            h = std::max(0, heif_image_handle_get_height(handle));
            ok = w > 0 && h > 0;
            heif_image_handle_release(handle);
        }
    }
    heif_context_free(ctx);
    return ok;
}

// A CIFF (CRW) file keeps its capture time as the camera's wall clock counted in seconds from 1970
// as if it were UTC, with the camera's zone beside it when the camera knew one (the top bit of the
// third word). exiv2 and LibRaw both read the count as a moment, which puts it hours off: read it
// here as the wall-clock text it stands for.
struct CiffTime {
    QString wallClock;  // "yyyy:MM:dd HH:mm:ss"
    std::optional<QString> offset;
};

std::optional<CiffTime> ciffCaptureTime(const QString& path)
{
    // Only the headers are wanted, but the directories sit at the end of each heap: read the file
    // once, CRW files are a few megabytes.
    const QByteArray file = storedfile::read(path, 256 * 1024 * 1024).bytes;
    if (file.size() < 26)
        return std::nullopt;
    const bool little = file.startsWith("II");
    const auto* b = reinterpret_cast<const uchar*>(file.constData());
    auto u16 = [&](qint64 at) -> quint32 {
        return little ? quint32(b[at] | b[at + 1] << 8) : quint32(b[at] << 8 | b[at + 1]);
    };
    auto u32 = [&](qint64 at) -> quint32 {
        return little ? quint32(b[at]) | quint32(b[at + 1]) << 8 | quint32(b[at + 2]) << 16 | quint32(b[at + 3]) << 24
                      : quint32(b[at]) << 24 | quint32(b[at + 1]) << 16 | quint32(b[at + 2]) << 8 | quint32(b[at + 3]);
    };
    // Finds a record of a heap [start, end): its data's position and length.
    auto find = [&](qint64 start, qint64 end, quint32 id, qint64& at, qint64& length) {
        if (end - start < 4)
            return false;
        const qint64 dir = start + u32(end - 4);
        if (dir < start || dir + 2 > end)
            return false;
        const qint64 count = u16(dir);
        if (dir + 2 + count * 10 > end)
            return false;
        for (qint64 i = 0; i < count; ++i) {
            const qint64 e = dir + 2 + i * 10;
            const quint32 tag = u16(e);
            if ((tag & 0x3fff) != id)
                continue;
            if ((tag & 0xc000) == 0x4000) {  // stored in the record itself
                at = e + 2;
                length = 8;
                return true;
            }
            at = start + u32(e + 6);
            length = u32(e + 2);
            return at >= start && length >= 0 && at + length <= end - 4;
        }
        return false;
    };
    const qint64 heap = u32(2);
    qint64 props = 0, propsLength = 0, at = 0, length = 0;
    if (heap < 14 || heap >= file.size() || !find(heap, file.size(), 0x300a, props, propsLength)
        || !find(props, props + propsLength, 0x180e, at, length) || length < 12)
        return std::nullopt;
    const quint32 seconds = u32(at);
    const qint64 zone = qint32(u32(at + 4));
    const quint32 zoneInfo = u32(at + 8);
    CiffTime t;
    t.wallClock = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyy:MM:dd HH:mm:ss"));
    if ((zoneInfo & 0x80000000u) && std::abs(zone) <= 14 * 3600) {
        const int minutes = int(std::abs(zone) / 60);
        t.offset = QStringLiteral("%1%2:%3")
                       .arg(QLatin1Char(zone < 0 ? '-' : '+'))
                       .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                       .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    return t;
}

// Camera raw files exiv2 cannot parse (or whose size it cannot find): LibRaw parses the headers
// without unpacking the sensor data.
bool readLibRaw(const QString& path, Properties& p)
{
    auto raw = std::make_unique<LibRaw>(LIBRAW_OPTIONS_NONE);
    if (raw->open_file(QFile::encodeName(path).constData()) != LIBRAW_SUCCESS)
        return false;
    const auto& d = raw->imgdata;
    p.opened = true;
    // The unturned frame; the turn goes on as an orientation value, as EXIF would give it.
    p.pixelWidth = std::max(0, int(d.sizes.width));
    p.pixelHeight = std::max(0, int(d.sizes.height));
    const int flip = d.sizes.flip;
    p.orientation = flip == 3 ? 3 : flip == 5 ? 8 : flip == 6 ? 6 : 1;
    const QString make = trimmed(d.idata.make);
    const QString model = trimmed(d.idata.model);
    if (!make.isEmpty()) {
        p.hasMake = true;
        p.make = make;
    }
    if (!model.isEmpty())
        p.model = model;
    if (d.other.timestamp > 0) {
        // LibRaw made the time stamp with mktime, so local wall-clock time gives back the text.
        std::tm tm{};
        const std::time_t t = d.other.timestamp;
        if (localtime_r(&t, &tm)) {
            char buf[32];
            if (std::strftime(buf, sizeof buf, "%Y:%m:%d %H:%M:%S", &tm) > 0)
                p.dateTimeOriginal = QString::fromLatin1(buf);
        }
    }
    const auto& g = d.other.parsed_gps;
    if (g.gpsparsed) {
        const double lat = g.latitude[0] + g.latitude[1] / 60.0 + g.latitude[2] / 3600.0;
        const double lon = g.longitude[0] + g.longitude[1] / 60.0 + g.longitude[2] / 3600.0;
        if (std::isfinite(lat) && std::isfinite(lon)) {
            p.latitude = lat;
            p.longitude = lon;
            if (g.latref)
                p.latitudeRef = QString(QChar::fromLatin1(g.latref));
            if (g.longref)
                p.longitudeRef = QString(QChar::fromLatin1(g.longref));
        }
    }
    return true;
}

}  // namespace

void initialize()
{
    initOnce();
}

Properties read(const QString& path, bool rawHint)
{
    initOnce();
    Properties p;
    if (!fs::isRegularFile(path))  // a FIFO or a device would block the readers
        return p;
    const bool exivOk = readExiv2(path, p);
    try {
        const imageformat::Format format = imageformat::ofFile(path);
        if (format == imageformat::Format::heif) {
            // Decided by content, as the decoder decides: a JPEG named .heic is a JPEG.
            qint64 w = 0, h = 0;
            if (heifSize(path, w, h)) {
                p.opened = true;
                p.pixelWidth = w;
                p.pixelHeight = h;
                p.upright = true;
            }
        } else if (rawHint && !exivOk) {
            Properties r;
            if (readLibRaw(path, r))
                p = r;
        } else if (rawHint && (p.pixelWidth == 0 || p.pixelHeight == 0)) {
            Properties r;
            if (readLibRaw(path, r)) {
                p.pixelWidth = r.pixelWidth;
                p.pixelHeight = r.pixelHeight;
                if (!p.orientation)
                    p.orientation = r.orientation;
            }
        }
        if (format == imageformat::Format::ciff) {
            if (const auto t = ciffCaptureTime(path)) {
                p.opened = true;
                p.dateTimeOriginal = t->wallClock;
                p.dateTimeDigitized.reset();
                p.offsetTimeOriginal = t->offset;
            }
        }
    } catch (...) {
        // A reader that threw leaves what the others found.
    }
    return p;
}

Properties readBuffer(const QByteArray& data)
{
    initOnce();
    Properties p;
    if (data.isEmpty())
        return p;
    try {
        Exiv2::Image::AutoPtr image
            = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(data.constData()), long(data.size()));
        if (image.get())
            readImage(*image, p);
    } catch (...) {
        p = Properties{};
    }
    return p;
}

int orientation(const QString& path)
{
    initOnce();
    Properties p;
    if (!fs::isRegularFile(path))  // a FIFO or a device would block the readers
        return 1;
    readExiv2(path, p);
    return p.orientation && *p.orientation >= 1 && *p.orientation <= 8 ? int(*p.orientation) : 1;
}

namespace {

bool applyTags(Exiv2::Image& image, const Tags& tags)
{
    image.readMetadata();
    Exiv2::ExifData exif = image.exifData();
    for (const auto& [key, value] : tags) {
        Exiv2::Exifdatum& d = exif[key.toStdString()];
        if (d.setValue(value.toStdString()) != 0)
            return false;
    }
    image.setExifData(exif);
    image.writeMetadata();
    return true;
}

}  // namespace

std::optional<QByteArray> withTags(const QByteArray& bytes, const Tags& tags)
{
    initOnce();
    try {
        Exiv2::Image::AutoPtr image
            = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(bytes.constData()), long(bytes.size()));
        if (!image.get() || !applyTags(*image, tags))
            return std::nullopt;
        Exiv2::BasicIo& io = image->io();
        if (io.open() != 0)
            return std::nullopt;
        const long n = long(io.size());
        Exiv2::DataBuf buf = io.read(n);
        io.close();
        if (buf.size_ != n)
            return std::nullopt;
        return QByteArray(reinterpret_cast<const char*>(buf.pData_), buf.size_);
    } catch (...) {
        return std::nullopt;
    }
}

bool writeTags(const QString& path, const Tags& tags)
{
    initOnce();
    try {
        Exiv2::BasicIo::AutoPtr io(new Exiv2::FileIo(QFile::encodeName(path).toStdString()));
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(io);
        return image.get() && applyTags(*image, tags);
    } catch (...) {
        return false;
    }
}

}  // namespace imagemeta
