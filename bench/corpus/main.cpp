// fova-corpus: writes a deterministic benchmark archive of generated photos (EXIF dates, cameras,
// positions, orientations), bursts, byte copies, short videos, HEIC and small DNG files, spread over
// nested folders, and prints one JSON summary line.
#include "platform/imagemeta.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimeZone>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

namespace {

// Turns a seed and a few counts into a folder tree of generated pictures and videos, then derives
// byte copies and late twins from them. main parses the options, and worker threads call one
// shared Writer, which draws a random scene per file, encodes and tags it, and writes it with a
// set modification time. Each file has a generator of its own, seeded from its kind and index, and
// puts its path in a slot of its own, so thread timing does not change the content. Copies and
// twins start only after the originals are complete, since they read those files back. Failures
// are counted rather than stopping the run, and they decide the exit code.
struct Options {
    QString out;
    int photos = 0;
    int width = 1600;
    int height = 1200;
    int quality = 85;
    // Percent of the originals that were written, 0 to 100, not of the number asked for.
    double copiesPct = 0;
    double lateTwinsPct = 0;
    int bursts = 0;
    int videos = 0;
    int heic = 0;
    int raw = 0;
    quint64 seed = 1;
    // hardware_concurrency may return 0 when the count is unknown; the lower bound keeps at least
    // one worker.
    int threads = int(std::max(1u, std::thread::hardware_concurrency()));
};

struct Camera {
    const char* make;
    const char* model;
};

// Make and model pairs as cameras write them (some repeat the make in the model, some do not).
constexpr Camera cameras[] = {
    {"Canon", "Canon EOS R5"},          {"NIKON CORPORATION", "NIKON D750"}, {"Apple", "iPhone 13 Pro"},
    {"samsung", "SM-G991B"},            {"FUJIFILM", "X-T3"},                {"SONY", "ILCE-7M3"},
    {"OLYMPUS IMAGING CORP.", "E-M10"}, {"Google", "Pixel 7"},
};

// Degrees, negative for south and west.
struct Place {
    double lat;
    double lon;
};
// Both hemispheres, so south and west references occur.
constexpr Place places[] = {
    {41.0082, 28.9784},   {39.9334, 32.8597},  {48.8566, 2.3522},   {40.7128, -74.0060},
    {-33.8688, 151.2093}, {-22.9068, -43.1729}, {35.6762, 139.6503}, {64.1466, -21.9426},
};

// A SplitMix64 step. It maps distinct inputs to distinct outputs and spreads neighbouring ones,
// such as seeds 1 and 2, over all 64 bits, so they start unrelated sequences.
quint64 mix(quint64 x)
{
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// One generator per file, so the output does not depend on the thread count.
std::mt19937_64 rngFor(quint64 seed, quint64 kind, quint64 index)
{
    // The shift binds tighter than the XOR: the kind sits above bit 48 and the index below it, so
    // photo 5 (kind 1) and burst 5 (kind 2) get different generators. Each kind of file needs a
    // number of its own; Writer uses 1 to 5.
    return std::mt19937_64(mix(seed ^ mix(kind << 48 ^ index)));
}

// Both ends are included, so uniform(r, 0, 9) < 7 holds in 7 of 10 cases. The standard leaves the
// distribution's algorithm to the library, so a seed repeats its output only with the same one.
int uniform(std::mt19937_64& r, int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(r);
}
double uniformReal(std::mt19937_64& r, double lo, double hi)
{
    return std::uniform_real_distribution<double>(lo, hi)(r);
}

// EXIF separates the date parts with colons too. burst() parses this same format back, so the two
// must change together.
QString exifDate(const QDateTime& local)
{
    return local.toString(QStringLiteral("yyyy:MM:dd HH:mm:ss"));
}

// EXIF stores such values as fractions: 29.52 with denominator 100 becomes "2952/100".
QString rational(double v, int denom)
{
    return QString::number(qint64(std::llround(v * denom))) + u'/' + QString::number(denom);
}

// Degrees, minutes and seconds as three fractions: 41.0082 gives "41/1 0/1 2952/100". The sign is
// dropped here, so the caller must write the N/S or E/W reference beside it.
QString dms(double deg)
{
    deg = std::abs(deg);
    const double d = std::floor(deg);
    const double m = std::floor((deg - d) * 60);
    const double s = ((deg - d) * 60 - m) * 60;
    return QString::number(qint64(d)) + QStringLiteral("/1 ") + QString::number(qint64(m)) + QStringLiteral("/1 ")
           + rational(s, 100);
}

// A capture moment between 2008 and the end of 2024, as local wall-clock time in a fixed zone.
QDateTime randomDate(std::mt19937_64& r)
{
    const qint64 start = QDateTime(QDate(2008, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    const qint64 end = QDateTime(QDate(2024, 12, 31), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    // Drawn as whole seconds, because EXIF dates hold no fraction in their main field.
    const qint64 t = std::uniform_int_distribution<qint64>(start, end)(r);
    return QDateTime::fromSecsSinceEpoch(t, Qt::UTC);
}

// A picture described apart from its pixel size, so that one scene can be rendered several times
// with small differences, as burst frames need.
struct Scene {
    QColor top, bottom;
    struct Shape {
        // 0 is an ellipse, 1 a rectangle, and anything else a line along the rectangle's diagonal.
        int type;
        // In fractions of the picture: x = 0.5 lands at pixel 800 when the width is 1600.
        QRectF rect;
        QColor color;
        // Degrees, around the centre of the shape's own rectangle.
        double angle;
    };
    std::vector<Shape> shapes;
};

// The draws come from the file's one generator, so adding, removing or moving one here changes the
// later values too, including the date and tags the callers draw afterwards.
Scene makeScene(std::mt19937_64& r)
{
    Scene s;
    s.top = QColor::fromHsv(uniform(r, 0, 359), uniform(r, 40, 200), uniform(r, 90, 255));
    s.bottom = QColor::fromHsv(uniform(r, 0, 359), uniform(r, 40, 255), uniform(r, 20, 200));
    const int n = uniform(r, 12, 40);
    for (int i = 0; i < n; ++i) {
        Scene::Shape sh;
        sh.type = uniform(r, 0, 2);
        const double w = uniformReal(r, 0.03, 0.4), h = uniformReal(r, 0.03, 0.4);
        // Starts from -0.1 up to 1.0 let shapes hang over the edges or be cut off by them.
        sh.rect = QRectF(uniformReal(r, -0.1, 1.0), uniformReal(r, -0.1, 1.0), w, h);
        sh.color = QColor::fromHsv(uniform(r, 0, 359), uniform(r, 30, 255), uniform(r, 30, 255), uniform(r, 120, 255));
        sh.angle = uniformReal(r, -40, 40);
        s.shapes.push_back(sh);
    }
    return s;
}

// Draws the scene; `shift` moves it a little (burst frames), `noiseSeed` varies the sensor noise.
QImage render(const Scene& s, int w, int h, QPointF shift, quint64 noiseSeed)
{
    QImage img(w, h, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the noise loop writes to the pixels directly; an
        // image should not be changed that way while a painter is active on it.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, h);
        g.setColorAt(0, s.top);
        g.setColorAt(1, s.bottom);
        p.fillRect(img.rect(), g);
        // In pixels, and set after the background is filled, so the shapes move while the gradient
        // stays.
        p.translate(shift);
        for (const auto& sh : s.shapes) {
            const QRectF rc(sh.rect.x() * w, sh.rect.y() * h, sh.rect.width() * w, sh.rect.height() * h);
            p.save();
            // Moves the origin to the shape's centre, turns, and moves back; without this the
            // shape would swing around the picture's corner.
            p.translate(rc.center());
            p.rotate(sh.angle);
            p.translate(-rc.center());
            p.setPen(Qt::NoPen);
            p.setBrush(sh.color);
            if (sh.type == 0)
                p.drawEllipse(rc);
            else if (sh.type == 1)
                p.drawRect(rc);
            else {
                // A line has no area to fill, so it needs a pen: a tenth of the rectangle's
                // height, but at least 2 pixels, so flat shapes stay visible.
                p.setPen(QPen(sh.color, std::max(2.0, rc.height() / 10)));
                p.drawLine(rc.topLeft(), rc.bottomRight());
            }
            p.restore();
        }
    }
    // Mild noise, so the JPEGs have photo-like sizes and no two frames are byte-alike.
    quint64 x = mix(noiseSeed) | 1;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int i = 0; i < w; ++i) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            // The low four bits give -8 to 7. One value goes to all three channels, so the noise
            // changes brightness rather than hue, and the clamp keeps it from wrapping at 0 and
            // 255.
            const int d = int(x & 15) - 8;
            const QRgb c = line[i];
            line[i] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                           std::clamp(qBlue(c) + d, 0, 255));
        }
    }
    return img;
}

// Encodes in memory, since the tags are added to the bytes before they reach the disk. Empty when
// the image writer fails, for instance when Qt has no plugin for the format.
std::optional<QByteArray> encode(const QImage& img, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, format);
    w.setQuality(quality);
    if (!w.write(img))
        return std::nullopt;
    return bytes;
}

// Builds the EXIF entries for one picture from its UTC moment. `turned` sets only the orientation
// tag; the pixels are not rotated to match.
imagemeta::Tags photoTags(std::mt19937_64& r, const QDateTime& utc, bool withGps, bool turned)
{
    const Camera& cam = cameras[uniform(r, 0, int(std::size(cameras)) - 1)];
    // Cameras write local wall-clock time; some add the offset.
    const int offsetHours = uniform(r, -5, 9);
    // The offset is applied to the written clock time: 00:30 UTC at -5 becomes 19:30 on the day
    // before.
    const QDateTime local = utc.addSecs(offsetHours * 3600);
    // The order matters: burst() takes the date from the fourth entry (index 3), so new entries
    // belong after it.
    imagemeta::Tags t{
        {QStringLiteral("Exif.Image.Make"), QString::fromLatin1(cam.make)},
        {QStringLiteral("Exif.Image.Model"), QString::fromLatin1(cam.model)},
        {QStringLiteral("Exif.Image.Orientation"), turned ? QStringLiteral("6") : QStringLiteral("1")},
        {QStringLiteral("Exif.Image.DateTime"), exifDate(local)},
        {QStringLiteral("Exif.Photo.DateTimeOriginal"), exifDate(local)},
        {QStringLiteral("Exif.Photo.DateTimeDigitized"), exifDate(local)},
    };
    // One picture in three names its offset; in the others the local time stands without a zone.
    // An offset of -5 is written as "-05:00".
    if (uniform(r, 0, 2) == 0) {
        const int a = std::abs(offsetHours);
        t.append({QStringLiteral("Exif.Photo.OffsetTimeOriginal"),
                  QString::asprintf("%c%02d:00", offsetHours < 0 ? '-' : '+', a)});
    }
    if (withGps) {
        const Place& pl = places[uniform(r, 0, int(std::size(places)) - 1)];
        // Up to 0.05 degrees of scatter keeps pictures of one place from sharing a single
        // position. It is too small to carry a place in the table over the equator or the zero
        // meridian.
        const double lat = pl.lat + uniformReal(r, -0.05, 0.05);
        const double lon = pl.lon + uniformReal(r, -0.05, 0.05);
        t.append({QStringLiteral("Exif.GPSInfo.GPSVersionID"), QStringLiteral("2 2 0 0")});
        t.append({QStringLiteral("Exif.GPSInfo.GPSLatitudeRef"), lat < 0 ? QStringLiteral("S") : QStringLiteral("N")});
        t.append({QStringLiteral("Exif.GPSInfo.GPSLatitude"), dms(lat)});
        t.append({QStringLiteral("Exif.GPSInfo.GPSLongitudeRef"), lon < 0 ? QStringLiteral("W") : QStringLiteral("E")});
        t.append({QStringLiteral("Exif.GPSInfo.GPSLongitude"), dms(lon)});
    }
    return t;
}

// Makes the files of every kind. Many threads call one instance at once, so the methods keep their
// state in locals and share only the atomic counters and the options, which they just read.
class Writer {
public:
    explicit Writer(const Options& o) : o_(o) {}

    std::atomic<qint64> bytes{0};
    std::atomic<int> failed{0};
    QStringList originals;  // filled per index, in order; empty entries for failures

    // Creates the folder, writes the data and sets the modification time. A failure is counted
    // here, so callers must not count it again; the byte total grows only when the whole content
    // was accepted.
    bool writeFile(const QString& path, const QByteArray& data, const QDateTime& mtime)
    {
        QDir().mkpath(path.section(u'/', 0, -2));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size()) {
            failed++;
            return false;
        }
        f.setFileTime(mtime, QFileDevice::FileModificationTime);
        bytes += data.size();
        return true;
    }

    // Spreads files over folders of perFolder each, eight rolls to an album: index 1234 with 100
    // per folder is folder 12, so album_01/roll_4. Returns a folder without a trailing slash.
    QString leaf(const QString& top, int index, int perFolder = 100) const
    {
        const int folder = index / perFolder;
        return o_.out + u'/' + top + QString::asprintf("/album_%02d/roll_%d", folder / 8, folder % 8);
    }

    std::optional<QByteArray> taggedJpeg(const QImage& img, const imagemeta::Tags& tags)
    {
        auto jpeg = encode(img, "jpeg", o_.quality);
        if (!jpeg)
            return std::nullopt;
        return imagemeta::withTags(*jpeg, tags);
    }

    // The index alone fixes the name, folder and content of a photo. Returns its path, or an empty
    // string on failure, which main filters out later.
    QString photo(int i)
    {
        auto r = rngFor(o_.seed, 1, quint64(i));
        const Scene scene = makeScene(r);
        const QDateTime date = randomDate(r);
        // Seven photos in ten carry a position and one in ten is marked as turned.
        const bool gps = uniform(r, 0, 9) < 7;
        const bool turned = uniform(r, 0, 9) == 0;
        const auto tags = photoTags(r, date, gps, turned);
        auto data = taggedJpeg(render(scene, o_.width, o_.height, {}, mix(o_.seed + quint64(i))), tags);
        const QString path = leaf(QStringLiteral("photos"), i) + QString::asprintf("/IMG_%05d.jpg", i);
        if (!data) {
            failed++;
            return {};
        }
        // The file time is two seconds after the capture moment, as if saving took a little while.
        return writeFile(path, *data, date.addSecs(2)) ? path : QString();
    }

    // Three to six frames of one scene with the same camera and position. Frames differ in a shift
    // of a few pixels, their noise and their time, so they look alike without being equal. Returns
    // only the frames that were written.
    QStringList burst(int b)
    {
        auto r = rngFor(o_.seed, 2, quint64(b));
        const Scene scene = makeScene(r);
        const QDateTime date = randomDate(r);
        const int frames = uniform(r, 3, 6);
        const auto base = photoTags(r, date, uniform(r, 0, 1) == 0, false);
        QStringList out;
        for (int f = 0; f < frames; ++f) {
            imagemeta::Tags tags = base;
            // One second apart.
            const QString later = QDateTime::fromString(base[3].second, QStringLiteral("yyyy:MM:dd HH:mm:ss"))
                                      .addSecs(f)
                                      .toString(QStringLiteral("yyyy:MM:dd HH:mm:ss"));
            // Matches the three date entries; the key OffsetTimeOriginal does not contain
            // "DateTime", so the offset stays as it is.
            for (auto& [k, v] : tags)
                if (k.contains(u"DateTime"))
                    v = later;
            const QPointF shift(uniformReal(r, -4, 4), uniformReal(r, -3, 3));
            // The burst number sits above bit 20 and the frame below it, so frames of different
            // bursts do not share a noise seed.
            auto data = taggedJpeg(render(scene, o_.width, o_.height, shift, mix(o_.seed ^ (quint64(b) << 20) ^ f)), tags);
            const QString path = o_.out + QString::asprintf("/bursts/burst_%03d/IMG_B%03d_%02d.jpg", b, b, f);
            if (data && writeFile(path, *data, date.addSecs(f + 2)))
                out << path;
            else if (!data)
                failed++;
        }
        return out;
    }

    // Runs a tool and blocks the calling worker until it ends: up to 10 seconds to start and 2
    // minutes to finish. The tool's error output is passed on while its normal output is dropped,
    // which keeps stdout to the JSON summary. After a timeout the QProcess destructor kills the
    // process.
    bool run(const QString& program, const QStringList& args)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(program, args);
        if (!p.waitForStarted(10000) || !p.waitForFinished(120000))
            return false;
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // Has ffmpeg generate a one-second clip from its cellular automaton source, so no input file
    // is needed. Half are MOV and half MP4, and one in five takes a second pass for rotation.
    // Width, height and quality from the options do not apply.
    QString video(int i)
    {
        auto r = rngFor(o_.seed, 3, quint64(i));
        const QDateTime date = randomDate(r);
        const bool mov = uniform(r, 0, 1) == 0;
        const bool rotated = uniform(r, 0, 4) == 0;
        const QString path = leaf(QStringLiteral("videos"), i, 50)
                             + QString::asprintf(mov ? "/IMG_V%05d.mov" : "/VID_%05d.mp4", i);
        // The folder has to exist before ffmpeg starts, as it does not create one for its output.
        QDir().mkpath(path.section(u'/', 0, -2));
        const QColor live = QColor::fromHsv(uniform(r, 0, 359), 200, 230);
        QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                         QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                         QStringLiteral("life=s=640x360:rate=15:mold=10:seed=%1:life_color=%2:death_color=#202020")
                             .arg(uniform(r, 1, 1 << 30))
                             .arg(live.name()),
                         QStringLiteral("-t"), QStringLiteral("1"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
                         QStringLiteral("-preset"), QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"),
                         QStringLiteral("yuv420p"), QStringLiteral("-metadata"),
                         QStringLiteral("creation_time=") + date.toString(Qt::ISODate)};
        if (mov) {
            // The third entry of the table, to go with the Apple metadata keys below; reordering
            // the cameras would break that pairing.
            const Camera& cam = cameras[2];
            // The three hours match the "+0300" written after the time, so both name the same
            // moment as creation_time.
            const QDateTime local = date.addSecs(3 * 3600);
            args << QStringLiteral("-movflags") << QStringLiteral("use_metadata_tags") << QStringLiteral("-metadata")
                 << QStringLiteral("com.apple.quicktime.creationdate=")
                        + local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QStringLiteral("+0300")
                 << QStringLiteral("-metadata")
                 << QStringLiteral("com.apple.quicktime.model=") + QString::fromLatin1(cam.model);
        }
        if (uniform(r, 0, 1) == 0) {
            const Place& pl = places[uniform(r, 0, int(std::size(places)) - 1)];
            args << QStringLiteral("-metadata")
                 << QStringLiteral("location=%1%2%3%4/")
                        .arg(pl.lat < 0 ? "-" : "+")
                        .arg(QString::number(std::abs(pl.lat), 'f', 4))
                        .arg(pl.lon < 0 ? "-" : "+")
                        .arg(QString::number(std::abs(pl.lon), 'f', 4));
        }
        // The intermediate name ends in the real extension again, as in VID_00003.mp4.part.mp4,
        // because ffmpeg chooses the container by it.
        const QString target = rotated ? path + QStringLiteral(".part.") + path.section(u'.', -1) : path;
        args << target;
        bool ok = run(QStringLiteral("ffmpeg"), args);
        if (ok && rotated) {
            // The encoder drops the rotation; a stream copy writes it as the display matrix.
            ok = run(QStringLiteral("ffmpeg"),
                     {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                      QStringLiteral("-y"), QStringLiteral("-i"), target, QStringLiteral("-c"), QStringLiteral("copy"),
                      QStringLiteral("-movflags"), QStringLiteral("use_metadata_tags"),
                      QStringLiteral("-metadata:s:v:0"), QStringLiteral("rotate=90"), path});
            // The intermediate goes whether or not the second pass worked.
            QFile::remove(target);
        }
        return finishTool(ok, path, date.addSecs(5));
    }

    // The file a tool wrote: dated and counted, or removed and counted as failed.
    QString finishTool(bool ok, const QString& path, const QDateTime& mtime)
    {
        if (!ok) {
            failed++;
            QFile::remove(path);
            return {};
        }
        // ReadWrite opens the file without emptying it, while WriteOnly alone would truncate what
        // the tool wrote. The file has to be open for its time to be set.
        QFile f(path);
        if (f.open(QIODevice::ReadWrite)) {
            f.setFileTime(mtime, QFileDevice::FileModificationTime);
            bytes += f.size();
        }
        return path;
    }

    // Goes through a tagged JPEG on disk, which heif-enc reads and which is removed afterwards.
    // Writing that file also creates the folder for the result.
    QString heic(int i)
    {
        auto r = rngFor(o_.seed, 4, quint64(i));
        const Scene scene = makeScene(r);
        const QDateTime date = randomDate(r);
        const auto tags = photoTags(r, date, uniform(r, 0, 1) == 0, false);
        auto data = taggedJpeg(render(scene, o_.width, o_.height, {}, mix(o_.seed ^ 0x4e1c ^ quint64(i))), tags);
        const QString path = leaf(QStringLiteral("heic"), i, 50) + QString::asprintf("/IMG_H%05d.heic", i);
        const QString tmp = path + QStringLiteral(".src.jpg");
        if (!data || !writeFile(tmp, *data, date)) {
            failed++;
            return {};
        }
        // writeFile added the temporary JPEG to the total; it is taken out again, and finishTool
        // adds the size of the HEIC file.
        bytes -= data->size();
        const bool ok = run(QStringLiteral("heif-enc"), {QStringLiteral("-q"), QStringLiteral("50"), tmp,
                                                           QStringLiteral("-o"), path});
        QFile::remove(tmp);
        return finishTool(ok, path, date.addSecs(2));
    }

    // A small TIFF-based DNG: an RGB TIFF from Qt with the DNG version and camera entries added.
    QString raw(int i)
    {
        auto r = rngFor(o_.seed, 5, quint64(i));
        const Scene scene = makeScene(r);
        const QDateTime date = randomDate(r);
        auto tags = photoTags(r, date, uniform(r, 0, 1) == 0, false);
        tags.append({QStringLiteral("Exif.Image.DNGVersion"), QStringLiteral("1 4 0 0")});
        // Fixed at 640 by 480, whatever size the options ask for, to keep these files small.
        auto tiff = encode(render(scene, 640, 480, {}, mix(o_.seed ^ 0xd9 ^ quint64(i))), "tiff", 100);
        std::optional<QByteArray> data = tiff ? imagemeta::withTags(*tiff, tags) : std::nullopt;
        const QString path = o_.out + QString::asprintf("/raw/DSC_%05d.dng", i);
        if (!data) {
            failed++;
            return {};
        }
        return writeFile(path, *data, date.addSecs(2)) ? path : QString();
    }

private:
    // A reference, so the options must outlive the writer and stay unchanged while workers run.
    const Options& o_;
};

// Calls f once for each index from 0 to n - 1 and returns when all are done. Threads fetch the
// next index from a shared counter, so slow items do not hold up the rest. Calls overlap and come
// in no fixed order, so f may write only to its own slot or to atomics. Three items with eight
// threads start three; zero items start one, which finds nothing to do.
template <class F>
void parallel(int n, int threads, F&& f)
{
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < std::min(threads, std::max(n, 1)); ++t)
        pool.emplace_back([&] {
            for (int i = next++; i < n; i = next++)
                f(i);
        });
    for (auto& t : pool)
        t.join();
}

// Fills the options from the arguments. False with an empty error means help was asked for, false
// with a text means bad input; main turns these into exit codes 0 and 2. On false the options may
// be partly filled.
bool parseArgs(const QStringList& args, Options& o, QString& error)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == u"-h" || a == u"--help") {
            error.clear();
            return false;
        }
        if (!a.startsWith(u"--")) {
            if (!o.out.isEmpty()) {
                error = QStringLiteral("more than one output folder");
                return false;
            }
            o.out = QDir(a).absolutePath();
            continue;
        }
        if (i + 1 >= args.size()) {
            error = a + QStringLiteral(" needs a value");
            return false;
        }
        // Takes the next argument whatever it looks like, so "--photos --heic" ends as a bad value
        // for --photos.
        const QString v = args[++i];
        bool ok = true;
        // Reports through `ok`, covering both text that is no number and a number below the limit.
        // The value is stored either way, but the check after the chain then rejects the whole
        // command line.
        auto num = [&](int lo) {
            const int n = v.toInt(&ok);
            ok = ok && n >= lo;
            return n;
        };
        if (a == u"--photos")
            o.photos = num(0);
        else if (a == u"--bursts")
            o.bursts = num(0);
        else if (a == u"--videos")
            o.videos = num(0);
        else if (a == u"--heic")
            o.heic = num(0);
        else if (a == u"--raw")
            o.raw = num(0);
        else if (a == u"--threads")
            o.threads = num(1);
        else if (a == u"--quality") {
            o.quality = num(1);
            ok = ok && o.quality <= 100;
        } else if (a == u"--seed")
            o.seed = v.toULongLong(&ok);
        else if (a == u"--copies") {
            o.copiesPct = v.toDouble(&ok);
            ok = ok && o.copiesPct >= 0 && o.copiesPct <= 100;
        } else if (a == u"--late-twins") {
            o.lateTwinsPct = v.toDouble(&ok);
            ok = ok && o.lateTwinsPct >= 0 && o.lateTwinsPct <= 100;
        } else if (a == u"--size") {
            const auto parts = v.toLower().split(u'x');
            ok = parts.size() == 2;
            if (ok) {
                bool a1 = false, a2 = false;
                o.width = parts[0].toInt(&a1);
                o.height = parts[1].toInt(&a2);
                ok = a1 && a2 && o.width >= 16 && o.height >= 16 && o.width <= 16384 && o.height <= 16384;
            }
        } else {
            error = QStringLiteral("unknown option ") + a;
            return false;
        }
        if (!ok) {
            error = QStringLiteral("bad value for ") + a + QStringLiteral(": ") + v;
            return false;
        }
    }
    if (o.out.isEmpty()) {
        error = QStringLiteral("no output folder");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Lets the program run without a display, unless the user chose a platform. Qt reads the
    // variable while the application object is built, so this has to come first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    Options o;
    QString error;
    if (!parseArgs(app.arguments().mid(1), o, error)) {
        if (!error.isEmpty())
            err << "fova-corpus: " << error << "\n";
        err << "usage: fova-corpus OUT --photos N [--size WxH] [--quality Q] [--copies PCT] [--late-twins PCT]\n"
               "                   [--bursts N] [--videos N] [--heic N] [--raw N] [--seed S] [--threads T]\n"
               "  --late-twins: files of an original's size that differ from it only after its first 64 KiB\n";
        return error.isEmpty() ? 0 : 2;
    }
    if (!QDir().mkpath(o.out)) {
        err << "fova-corpus: cannot create " << o.out << "\n";
        return 1;
    }
    // Checked before any file is written, and only for the kinds asked for, so a photo archive
    // needs neither tool.
    if ((o.videos > 0 && QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        || (o.heic > 0 && QStandardPaths::findExecutable(QStringLiteral("heif-enc")).isEmpty())) {
        err << "fova-corpus: ffmpeg and heif-enc are needed for videos and HEIC files\n";
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    Writer w(o);
    // Sized up front, so each worker assigns to its own element without a lock and the lists come
    // out in index order, whichever thread finishes first.
    std::vector<QString> photos(size_t(o.photos)), videos(size_t(o.videos)), heics(size_t(o.heic)), raws(size_t(o.raw));
    std::vector<QStringList> bursts(size_t(o.bursts));
    parallel(o.photos, o.threads, [&](int i) { photos[size_t(i)] = w.photo(i); });
    parallel(o.bursts, o.threads, [&](int i) { bursts[size_t(i)] = w.burst(i); });
    parallel(o.videos, o.threads, [&](int i) { videos[size_t(i)] = w.video(i); });
    parallel(o.heic, o.threads, [&](int i) { heics[size_t(i)] = w.heic(i); });
    parallel(o.raw, o.threads, [&](int i) { raws[size_t(i)] = w.raw(i); });

    QStringList originals;
    int burstFrames = 0;
    for (const auto& p : photos)
        originals << p;
    for (const auto& b : bursts) {
        originals << b;
        burstFrames += int(b.size());
    }
    for (const auto* list : {&videos, &heics, &raws})
        for (const auto& p : *list)
            originals << p;
    // Drops the empty paths left by failures, so that percentages and picks count only files that
    // exist.
    originals.removeAll(QString());

    // Byte copies of a seeded choice of originals, under "NAME copy.EXT" in folders of their own.
    const int copies = int(std::llround(originals.size() * o.copiesPct / 100.0));
    std::vector<int> order(size_t(originals.size()));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::mt19937_64 pick(mix(o.seed ^ 0xc0c0));
    // One shuffled list serves both steps: the first `copies` entries are copied and the next ones
    // get twins, so no original is used for both. It runs on this thread alone, so the choice does
    // not depend on the thread count.
    std::shuffle(order.begin(), order.end(), pick);
    std::atomic<int> copied{0};
    parallel(copies, o.threads, [&](int k) {
        const QString& src = originals[order[size_t(k)]];
        const QString name = src.section(u'/', -1);
        // IMG_00012.jpg becomes "IMG_00012 copy.jpg", with 200 copies to a folder.
        const QString dest = o.out + QString::asprintf("/copies/set_%02d/", k / 200) + name.section(u'.', 0, -2)
                             + QStringLiteral(" copy.") + name.section(u'.', -1);
        QDir().mkpath(dest.section(u'/', 0, -2));
        // QFile::copy refuses to overwrite, so a copy left by an earlier run in the same folder
        // must go first.
        QFile::remove(dest);
        QFile in(src);
        if (!QFile::copy(src, dest)) {
            w.failed++;
            return;
        }
        QFile f(dest);
        if (f.open(QIODevice::ReadWrite) && in.open(QIODevice::ReadOnly)) {
            // Gives the copy the time of its original, so the two differ in name and folder only.
            f.setFileTime(in.fileTime(QFileDevice::FileModificationTime), QFileDevice::FileModificationTime);
            w.bytes += f.size();
        }
        copied++;
    });

    // Late twins of other originals (after those copied): the same bytes but one near the end, so
    // that only a whole read tells them apart. Originals of 64 KiB or less have none.
    const int twins = std::min(int(std::llround(originals.size() * o.lateTwinsPct / 100.0)),
                               int(originals.size()) - copies);
    std::atomic<int> twinned{0};
    parallel(std::max(twins, 0), o.threads, [&](int k) {
        const QString& src = originals[order[size_t(copies + k)]];
        QFile in(src);
        if (!in.open(QIODevice::ReadOnly)) {
            w.failed++;
            return;
        }
        QByteArray data = in.readAll();
        // A byte of the entropy-coded data that changes no marker: neither 0xFF nor stuffing after one.
        qsizetype at = data.size() - 3;
        // 0xFE is passed over as well, since flipping its lowest bit would make it 0xFF, the start
        // of a marker.
        while (at > 65536 && (uchar(data[at]) >= 0xFE || uchar(data[at - 1]) == 0xFF))
            --at;
        // No suitable byte was found past the first 64 KiB. This counts neither as a twin nor as a
        // failure, so the summary may show fewer twins than the percentage suggests.
        if (at <= 65536)
            return;
        // Flipping one bit keeps the length, so size and opening bytes still match the original.
        data[at] = char(uchar(data[at]) ^ 1);
        const QString name = src.section(u'/', -1);
        const QString dest = o.out + QString::asprintf("/twins/set_%02d/", k / 200) + name.section(u'.', 0, -2)
                             + QStringLiteral(" twin.") + name.section(u'.', -1);
        if (w.writeFile(dest, data, in.fileTime(QFileDevice::FileModificationTime)))
            twinned++;
    });

    auto count = [](const std::vector<QString>& v) {
        return int(std::count_if(v.begin(), v.end(), [](const QString& s) { return !s.isEmpty(); }));
    };
    QJsonObject summary;
    summary.insert(QStringLiteral("out"), o.out);
    // As text, because a JSON number is a double here and would round large 64-bit seeds.
    summary.insert(QStringLiteral("seed"), QString::number(o.seed));
    summary.insert(QStringLiteral("size"), QString::number(o.width) + u'x' + QString::number(o.height));
    summary.insert(QStringLiteral("photos"), count(photos));
    // The number of bursts asked for, while burstFrames counts the frames really written.
    summary.insert(QStringLiteral("bursts"), o.bursts);
    summary.insert(QStringLiteral("burstFrames"), burstFrames);
    summary.insert(QStringLiteral("videos"), count(videos));
    summary.insert(QStringLiteral("heic"), count(heics));
    summary.insert(QStringLiteral("raw"), count(raws));
    summary.insert(QStringLiteral("copies"), copied.load());
    summary.insert(QStringLiteral("lateTwins"), twinned.load());
    summary.insert(QStringLiteral("files"), int(originals.size()) + copied.load() + twinned.load());
    summary.insert(QStringLiteral("bytes"), double(w.bytes.load()));
    summary.insert(QStringLiteral("failed"), w.failed.load());
    summary.insert(QStringLiteral("seconds"), double(timer.elapsed()) / 1000.0);
    QTextStream(stdout) << QJsonDocument(summary).toJson(QJsonDocument::Compact) << "\n";
    // Any failed file makes the exit code 1, though the summary is printed and the other files
    // stay.
    return w.failed.load() > 0 ? 1 : 0;
}
