/*
 * Creates a photo library on disk from a JSON description of assets and albums, drawing pictures
 * or copying files for their contents. The description is parsed whole into plain specs, and album
 * members are matched to asset names, before anything is created. The contents are then written to
 * a staging folder, the rows are inserted in one transaction, the files are moved into place and
 * the transaction is committed last. A failure at any step returns with the error text set.
 */
#include "platform/photolib/fixture.h"

#include "platform/fileops.h"
#include "platform/l10n.h"
#include "platform/paths.h"
#include "platform/photolib/catalog.h"
#include "platform/photolib/photolibrary.h"
#include "platform/photolib/staging.h"
#include "platform/photolib/writetransaction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include <QTimeZone>

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace photolib::fixture {

namespace {

// Where the bytes of a resource come from: a picture drawn from `seed`, no file at all, or a copy
// of `path`. seedGiven tells a seed of 0 written in the description from one that was left out and
// still has to be derived.
struct Content {
    enum Kind { generated, none, copy } kind = none;
    quint64 seed = 0;
    QString path;
    bool seedGiven = false;
};

// `size` counts only with sizeGiven. Given but empty means that an unknown size is recorded; not
// given means that the size of the written file is taken.
struct ResourceSpec {
    ResourceType type = ResourceType::photo;
    QString name;
    bool sizeGiven = false;
    std::optional<qint64> size;
    Content content;
};

// `name` is what albums refer to and the key of the asset in the result. The identifier and added
// date in `row` stay unset until build() fills them in.
struct AssetSpec {
    QString name;
    Asset row;
    QList<ResourceSpec> resources;
};

// `path` lists folder titles from the outermost inwards; an empty one puts the album at the top
// level.
struct AlbumSpec {
    QStringList path;
    std::optional<QString> title;
    QStringList assets;
};

// A small generator of its own, so pictures do not change with the standard library.
struct SplitMix {
    quint64 state;
    // Relies on unsigned arithmetic wrapping at 64 bits. A changed constant or shift changes the
    // pictures of all seeds.
    quint64 next()
    {
        quint64 z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits, as many as a double holds exactly. The largest value is (2^53 - 1) /
    // 2^53, so the result is at least 0 and stays below 1.
    double unit() { return double(next() >> 11) / double(1ull << 53); }
};

bool isPhotoType(ResourceType t)
{
    return t == ResourceType::photo || t == ResourceType::fullSizePhoto || t == ResourceType::alternatePhoto;
}

// Turns the JSON into specs and stops at the first fault, leaving its place in `error`, such as
// “assets[2].kind”. The lists are appended to and not cleared, so a parser serves one description,
// and after a failure they hold just the entries before the bad one.
class Parser {
public:
    explicit Parser(QString baseDir) : baseDir_(std::move(baseDir)) {}

    QString error;
    QList<AssetSpec> assets;
    QList<AlbumSpec> albums;

    bool parse(const QJsonObject& spec)
    {
        // Unknown keys are refused at each level, so a misspelt key is an error and not a silently
        // used default.
        if (!keys(spec, {"assets", "albums"}, QStringLiteral("")))
            return false;
        const QJsonValue a = spec.value(QLatin1String("assets"));
        if (!a.isUndefined() && !a.isArray())
            return invalid(QStringLiteral("assets"));
        const QJsonArray list = a.toArray();
        for (qsizetype i = 0; i < list.size(); ++i)
            if (!asset(list.at(i), i))
                return false;
        const QJsonValue b = spec.value(QLatin1String("albums"));
        if (!b.isUndefined() && !b.isArray())
            return invalid(QStringLiteral("albums"));
        const QJsonArray al = b.toArray();
        for (qsizetype i = 0; i < al.size(); ++i)
            if (!album(al.at(i), i))
                return false;
        return true;
    }

private:
    // Returns false so that a reader can record the fault and leave in one statement.
    bool invalid(const QString& where)
    {
        error = l10n::t("Tarifte “%@” geçersiz.", {where});
        return false;
    }

    bool keys(const QJsonObject& o, std::initializer_list<const char*> allowed, const QString& where)
    {
        for (auto it = o.begin(); it != o.end(); ++it) {
            bool known = false;
            for (const char* k : allowed)
                known = known || it.key() == QLatin1String(k);
            if (!known) {
                // At the top level `where` is empty and the bare key is named; in the first asset
                // an unknown key "foo" is reported as “assets[0].foo”.
                error = l10n::t("Tarifte “%@” bilinmiyor.", {where.isEmpty() ? it.key() : where + QLatin1Char('.') + it.key()});
                return false;
            }
        }
        return true;
    }

    // Each reader leaves `out` alone when the key is absent and fails on a value of another type.
    bool integer(const QJsonObject& o, const char* key, const QString& where, qint64* out)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        // The limit of 9e15 lies just under 2^53, so whole numbers within it are exact in a double
        // and fit a qint64. A null is not taken as absent here and fails.
        const double d = v.toDouble(std::nan(""));
        if (!v.isDouble() || std::floor(d) != d || std::fabs(d) > 9e15)
            return invalid(where + QLatin1Char('.') + QLatin1String(key));
        *out = qint64(d);
        return true;
    }

    bool real(const QJsonObject& o, const char* key, const QString& where, std::optional<double>* out)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        // Null counts as absent here, unlike in integer() and boolean().
        if (v.isUndefined() || v.isNull())
            return true;
        if (!v.isDouble() || !std::isfinite(v.toDouble()))
            return invalid(where + QLatin1Char('.') + QLatin1String(key));
        *out = v.toDouble();
        return true;
    }

    bool boolean(const QJsonObject& o, const char* key, const QString& where, bool* out)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        if (!v.isBool())
            return invalid(where + QLatin1Char('.') + QLatin1String(key));
        *out = v.toBool();
        return true;
    }

    // Takes the value itself and not a key. An absent or null date clears `out`, where the readers
    // above leave it alone.
    bool date(const QJsonValue& v, const QString& where, std::optional<double>* out)
    {
        if (v.isUndefined() || v.isNull()) {
            *out = std::nullopt;
            return true;
        }
        static const QRegularExpression zone(QStringLiteral("(Z|[+-]\\d\\d(:?\\d\\d)?)$"));
        const QString text = v.toString();
        QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (!v.isString() || !dt.isValid())
            return invalid(where);
        // A date and time without a zone is parsed as local time. Setting the zone keeps the clock
        // reading and makes it UTC, so the result does not depend on the machine:
        // "2024-01-01T00:00:00" gives 1704067200.
        if (!zone.match(text).hasMatch())
            dt.setTimeZone(QTimeZone::utc());
        *out = double(dt.toMSecsSinceEpoch()) / 1000.0;
        return true;
    }

    bool content(const QJsonValue& v, const QString& where, Content* out)
    {
        if (v.isString() && v.toString() == QLatin1String("none")) {
            *out = Content{Content::none, 0, {}};
            return true;
        }
        const QJsonObject o = v.toObject();
        // Exactly one key is allowed, so an object cannot ask for a generated picture and a copy
        // at once.
        if (!v.isObject() || o.size() != 1)
            return invalid(where);
        if (o.contains(QLatin1String("generated"))) {
            // A negative seed is refused before the cast, as converting it to an unsigned integer
            // is undefined. The upper limit keeps the number exact in a double.
            const double d = o.value(QLatin1String("generated")).toDouble(std::nan(""));
            if (!o.value(QLatin1String("generated")).isDouble() || std::floor(d) != d || d < 0 || d > 9e15)
                return invalid(where + QStringLiteral(".generated"));
            *out = Content{Content::generated, quint64(d), {}, true};
            return true;
        }
        if (o.contains(QLatin1String("copy")) && o.value(QLatin1String("copy")).isString()) {
            QString path = o.value(QLatin1String("copy")).toString();
            // A relative path starts from the folder given to the parser, or from the current
            // directory when that is empty.
            if (QFileInfo(path).isRelative())
                path = QDir(baseDir_.isEmpty() ? QDir::currentPath() : baseDir_).filePath(path);
            *out = Content{Content::copy, 0, QDir::cleanPath(path)};
            return true;
        }
        return invalid(where);
    }

    bool resourceType(const QJsonValue& v, const QString& where, ResourceType* out)
    {
        static const QHash<QString, ResourceType> names{
            {QStringLiteral("photo"), ResourceType::photo},
            {QStringLiteral("video"), ResourceType::video},
            {QStringLiteral("audio"), ResourceType::audio},
            {QStringLiteral("alternatePhoto"), ResourceType::alternatePhoto},
            {QStringLiteral("fullSizePhoto"), ResourceType::fullSizePhoto},
            {QStringLiteral("fullSizeVideo"), ResourceType::fullSizeVideo},
        };
        if (v.isString() && names.contains(v.toString())) {
            *out = names.value(v.toString());
            return true;
        }
        // A whole number from 1 to 1000 is taken as it is, without a check against the named
        // types, so a description can use types that have no name here.
        const double d = v.toDouble(std::nan(""));
        if (v.isDouble() && std::floor(d) == d && d >= 1 && d <= 1000) {
            *out = ResourceType(int(d));
            return true;
        }
        return invalid(where);
    }

    // Reads the asset's own fields first, then makes a base resource from them, lets the
    // "resources" entries override it, and derives the missing seeds last, when the kind of every
    // content is settled. The spec is appended only once all of it is valid.
    bool asset(const QJsonValue& v, qsizetype index)
    {
        const QString where = QStringLiteral("assets[%1]").arg(index);
        if (!v.isObject())
            return invalid(where);
        const QJsonObject o = v.toObject();
        if (!keys(o, {"name", "kind", "created", "modified", "width", "height", "duration", "lat", "lon", "burst",
                      "favorite", "hidden", "trashed", "subtypes", "sourceType", "size", "resources", "content"},
                  where))
            return false;
        AssetSpec s;
        const QString kind = o.value(QLatin1String("kind")).toString(QStringLiteral("photo"));
        ResourceType mainType = ResourceType::photo;
        QString defaultName;
        // Counts from 1 and pads to four digits: the asset at index 0 is named IMG_0001.jpg if it
        // is a photo.
        const QString number = QStringLiteral("%1").arg(index + 1, 4, 10, QLatin1Char('0'));
        if (kind == QLatin1String("photo")) {
            s.row.mediaType = MediaType::image;
            defaultName = QStringLiteral("IMG_") + number + QStringLiteral(".jpg");
        } else if (kind == QLatin1String("video")) {
            s.row.mediaType = MediaType::video;
            mainType = ResourceType::video;
            defaultName = QStringLiteral("VID_") + number + QStringLiteral(".mov");
        } else if (kind == QLatin1String("audio")) {
            s.row.mediaType = MediaType::audio;
            mainType = ResourceType::audio;
            defaultName = QStringLiteral("AUD_") + number + QStringLiteral(".m4a");
        } else {
            return invalid(where + QStringLiteral(".kind"));
        }
        const QJsonValue name = o.value(QLatin1String("name"));
        if (!name.isUndefined() && !name.isString())
            return invalid(where + QStringLiteral(".name"));
        s.name = name.toString(defaultName);
        if (!date(o.value(QLatin1String("created")), where + QStringLiteral(".created"), &s.row.creationDate) ||
            !date(o.value(QLatin1String("modified")), where + QStringLiteral(".modified"), &s.row.modificationDate))
            return false;
        const bool photo = s.row.mediaType == MediaType::image;
        // Only photos get a default size; a video or audio asset without "width" and "height" is
        // recorded as 0 by 0.
        qint64 width = photo ? 1600 : 0, height = photo ? 1200 : 0, subtypes = 0, sourceType = SourceType::userLibrary;
        std::optional<double> duration, lat, lon;
        if (!integer(o, "width", where, &width) || !integer(o, "height", where, &height) ||
            !integer(o, "subtypes", where, &subtypes) || !integer(o, "sourceType", where, &sourceType) ||
            !real(o, "duration", where, &duration) || !real(o, "lat", where, &lat) || !real(o, "lon", where, &lon) ||
            !boolean(o, "favorite", where, &s.row.favorite) || !boolean(o, "hidden", where, &s.row.hidden))
            return false;
        // The bound also keeps the casts to int in build() exact.
        if (width < 0 || height < 0 || width > 30000 || height > 30000)
            return invalid(where + QStringLiteral(".width"));
        // A location needs both coordinates. The error names the absent one, so "lat" alone is
        // reported as “.lon”.
        if (lat.has_value() != lon.has_value())
            return invalid(where + (lat ? QStringLiteral(".lon") : QStringLiteral(".lat")));
        s.row.pixelWidth = width;
        s.row.pixelHeight = height;
        s.row.mediaSubtypes = int(subtypes);
        s.row.sourceType = int(sourceType);
        s.row.duration = duration.value_or(0);
        if (lat)
            s.row.location = Coordinate{*lat, *lon};
        const QJsonValue burst = o.value(QLatin1String("burst"));
        if (burst.isString())
            s.row.burstIdentifier = burst.toString();
        else if (!burst.isUndefined() && !burst.isNull())
            return invalid(where + QStringLiteral(".burst"));
        const QJsonValue trashed = o.value(QLatin1String("trashed"));
        // True means trashed now and false means not trashed; otherwise the value is read as a
        // date.
        if (trashed.isBool()) {
            if (trashed.toBool())
                s.row.trashedDate = detail::nowSeconds();
        } else if (!date(trashed, where + QStringLiteral(".trashed"), &s.row.trashedDate)) {
            return false;
        }

        // The asset's own keys are the defaults of its resources.
        ResourceSpec base;
        base.type = mainType;
        base.name = s.name;
        // Photo types get a drawn picture by default. Video and audio get no file, since nothing
        // here can generate one.
        base.content = Content{isPhotoType(mainType) ? Content::generated : Content::none, 0, {}};
        if (o.contains(QLatin1String("size"))) {
            base.sizeGiven = true;
            const QJsonValue size = o.value(QLatin1String("size"));
            // A null size is a statement of its own: sizeGiven stays true with no number, and the
            // size is recorded as unknown.
            if (!size.isNull()) {
                qint64 n = 0;
                if (!integer(o, "size", where, &n) || n < 0)
                    return invalid(where + QStringLiteral(".size"));
                base.size = n;
            }
        }
        if (o.contains(QLatin1String("content")) &&
            !content(o.value(QLatin1String("content")), where + QStringLiteral(".content"), &base.content))
            return false;
        const bool contentGiven = o.contains(QLatin1String("content"));
        const QJsonValue resources = o.value(QLatin1String("resources"));
        // Without "resources" the asset has one resource made from its own keys. An empty array is
        // different and gives an asset with none.
        if (resources.isUndefined()) {
            s.resources << base;
        } else if (!resources.isArray()) {
            return invalid(where + QStringLiteral(".resources"));
        } else {
            const QJsonArray list = resources.toArray();
            for (qsizetype k = 0; k < list.size(); ++k) {
                const QString rw = where + QStringLiteral(".resources[%1]").arg(k);
                if (!list.at(k).isObject())
                    return invalid(rw);
                const QJsonObject r = list.at(k).toObject();
                if (!keys(r, {"type", "name", "size", "content"}, rw))
                    return false;
                // Starts from a copy of the base, so a resource that names just its type inherits
                // the name and any given size.
                ResourceSpec rs = base;
                if (r.contains(QLatin1String("type")) && !resourceType(r.value(QLatin1String("type")), rw + QStringLiteral(".type"), &rs.type))
                    return false;
                if (r.contains(QLatin1String("name"))) {
                    if (!r.value(QLatin1String("name")).isString())
                        return invalid(rw + QStringLiteral(".name"));
                    rs.name = r.value(QLatin1String("name")).toString();
                }
                if (r.contains(QLatin1String("size"))) {
                    rs.sizeGiven = true;
                    // The size inherited from the asset has to go first, or a null here would
                    // leave it standing.
                    rs.size.reset();
                    if (!r.value(QLatin1String("size")).isNull()) {
                        qint64 n = 0;
                        if (!integer(r, "size", rw, &n) || n < 0)
                            return invalid(rw + QStringLiteral(".size"));
                        rs.size = n;
                    }
                }
                if (r.contains(QLatin1String("content"))) {
                    if (!content(r.value(QLatin1String("content")), rw + QStringLiteral(".content"), &rs.content))
                        return false;
                } else if (!contentGiven) {
                    // The type may differ from the asset's, so the default content is chosen
                    // again: a photo resource of a video asset gets a picture although the base
                    // has none. Content given on the asset is inherited instead.
                    rs.content = Content{isPhotoType(rs.type) ? Content::generated : Content::none, 0, {}};
                }
                s.resources << rs;
            }
        }
        // Default seeds come from a space of their own, so they never meet a seed the description gives.
        for (qsizetype k = 0; k < s.resources.size(); ++k) {
            Content& c = s.resources[k].content;
            // The seed is derived from the positions of asset and resource alone, so the names and
            // sizes in a description do not affect it. Inserting an asset ahead of others changes
            // the default seeds of those after it.
            if (c.kind == Content::generated && !c.seedGiven)
                c.seed = SplitMix{0xF0FAull << 48 ^ (quint64(index) << 8) ^ quint64(k)}.next();
        }
        assets << s;
        return true;
    }

    bool album(const QJsonValue& v, qsizetype index)
    {
        const QString where = QStringLiteral("albums[%1]").arg(index);
        if (!v.isObject())
            return invalid(where);
        const QJsonObject o = v.toObject();
        if (!keys(o, {"path", "title", "assets"}, where))
            return false;
        AlbumSpec a;
        const QJsonValue path = o.value(QLatin1String("path"));
        if (path.isString()) {
            // Empty parts are dropped, so "Trips//2024/" means the folders Trips and 2024. A title
            // that contains a slash needs the array form, whose strings are taken whole.
            a.path = path.toString().split(QLatin1Char('/'), Qt::SkipEmptyParts);
        } else if (path.isArray()) {
            for (const QJsonValue& p : path.toArray()) {
                if (!p.isString())
                    return invalid(where + QStringLiteral(".path"));
                a.path << p.toString();
            }
        } else if (!path.isUndefined() && !path.isNull()) {
            return invalid(where + QStringLiteral(".path"));
        }
        const QJsonValue title = o.value(QLatin1String("title"));
        if (title.isString())
            a.title = title.toString();
        else if (!title.isUndefined() && !title.isNull())
            return invalid(where + QStringLiteral(".title"));
        const QJsonValue members = o.value(QLatin1String("assets"));
        if (!members.isUndefined() && !members.isArray())
            return invalid(where + QStringLiteral(".assets"));
        for (const QJsonValue& m : members.toArray()) {
            if (!m.isString())
                return invalid(where + QStringLiteral(".assets"));
            // Names are not looked up here; build() does that once all assets are known.
            a.assets << m.toString();
        }
        albums << a;
        return true;
    }

    QString baseDir_;
};

// Returns 0 or an errno value, so build() can treat it like fileops::copy(). Sides of 0 are raised
// to 1, because an image without area is null and cannot be painted: a generated resource of an
// audio asset without a given size becomes 1 by 1.
int writeImage(const QString& path, const QString& ext, quint64 seed, int width, int height)
{
    QImageWriter w(path, ext.toLatin1());
    if (!w.write(pattern(seed, std::max(width, 1), std::max(height, 1))))
        return EIO;
    return 0;
}

}  // namespace

// Paints a two-colour gradient and 24 translucent shapes over it, with all variation drawn from
// the one generator. Each draw moves the generator on, so adding, removing or moving one changes
// what is painted after it.
QImage pattern(quint64 seed, int width, int height)
{
    SplitMix r{seed};
    auto color = [&r] { return QColor(int(r.next() % 256), int(r.next() % 256), int(r.next() % 256)); };
    QImage img(width, height, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, width * r.unit(), height);
    g.setColorAt(0, color());
    g.setColorAt(1, color());
    p.fillRect(img.rect(), g);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 24; ++i) {
        QColor c = color();
        // Gives an alpha from 160 to 255, so shapes below can show through.
        c.setAlpha(160 + int(r.next() % 96));
        p.setBrush(c);
        // The left edge falls between -10% and 100% of the width and the shape is 5% to 45% wide,
        // likewise in height, so shapes may be cut off at the borders.
        const QRectF rect(r.unit() * width * 1.1 - width * 0.1, r.unit() * height * 1.1 - height * 0.1,
                          (0.05 + r.unit() * 0.4) * width, (0.05 + r.unit() * 0.4) * height);
        if (r.next() & 1)
            p.drawEllipse(rect);
        else
            p.drawRect(rect);
    }
    return img;
}

Result build(const QString& folder, const QJsonObject& spec, const QString& baseDir)
{
    Result out;
    Parser parser(baseDir);
    if (!parser.parse(spec)) {
        out.error = parser.error;
        return out;
    }
    // Names may repeat. The first asset with a name is the one albums get, and the result map
    // below follows the same rule.
    QHash<QString, qsizetype> byName;
    for (qsizetype i = 0; i < parser.assets.size(); ++i)
        if (!byName.contains(parser.assets.at(i).name))
            byName.insert(parser.assets.at(i).name, i);
    // Checked before the library is created, so a wrong member name leaves nothing on disk.
    for (const AlbumSpec& a : std::as_const(parser.albums))
        for (const QString& n : a.assets)
            if (!byName.contains(n)) {
                out.error = l10n::t("Tarifteki “%@” öğesi bulunamadı.", {n});
                return out;
            }

    if (const auto e = PhotoLibrary::create(folder)) {
        out.error = e->description;
        return out;
    }
    Error openError;
    const std::shared_ptr<detail::Catalog> catalog = detail::Catalog::open(folder, &openError);
    if (!catalog) {
        out.error = openError.description;
        return out;
    }
    const QString root = catalog->folder();
    const QStringList writable = [] {
        QStringList f;
        for (const QByteArray& b : QImageWriter::supportedImageFormats())
            f << QString::fromLatin1(b).toLower();
        return f;
    }();

    // The files first, under their final names in the staging folder, so the transaction below
    // only renames.
    QList<detail::StagedFile> staged;
    // Runs parallel to the specs: sizes[i][k] belongs to resource k of asset i. A resource without
    // a file must add its entry too, or the later ones would shift.
    QList<QList<std::optional<qint64>>> sizes;
    const double added = detail::nowSeconds();
    for (AssetSpec& s : parser.assets) {
        // Chosen before the files are written, because the staged names are built from it. The row
        // inserted later carries the same identifier.
        s.row.localIdentifier = detail::newIdentifier();
        s.row.addedDate = added;
        QList<std::optional<qint64>> assetSizes;
        for (qsizetype k = 0; k < s.resources.size(); ++k) {
            const ResourceSpec& r = s.resources.at(k);
            std::optional<qint64> size;
            // A resource without content gets a row but no file, and its size stays unknown unless
            // the description gives one.
            if (r.content.kind != Content::none) {
                const QString ext = detail::fileExtensionFor(r.name);
                const detail::StagedFile f = detail::stagedFileFor(root, s.row.localIdentifier, int(k), ext);
                int e = 0;
                if (r.content.kind == Content::generated) {
                    if (!writable.contains(ext)) {
                        detail::discardStaged(staged);
                        out.error = l10n::t("“%@” için bu biçimde resim yazılamıyor.", {r.name});
                        return out;
                    }
                    e = writeImage(f.staged, ext, r.content.seed, int(s.row.pixelWidth), int(s.row.pixelHeight));
                } else {
                    const QFileInfo src(r.content.path);
                    // The canonical path makes a link stand for the file it points to. A folder or
                    // an absent source is reported as ENOENT.
                    e = src.isFile() ? fileops::copy(src.canonicalFilePath(), f.staged) : ENOENT;
                }
                if (e != 0) {
                    detail::discardStaged(staged);
                    out.error = l10n::t("“%@” kopyalanamadı: %@",
                                        {r.content.kind == Content::copy ? r.content.path : r.name, fileops::reason(e)});
                    return out;
                }
                staged << f;
                size = QFileInfo(f.staged).size();
            }
            // A given size wins over the real one, even when it differs or is null.
            assetSizes << (r.sizeGiven ? r.size : size);
        }
        sizes << assetSizes;
    }

    // Begun after the file work, so the transaction is not open while pictures are drawn and files
    // copied.
    detail::WriteTransaction tx(*catalog);
    // Filled in the order of the specs, so rows[i] belongs to asset i and the indexes in byName
    // fit both lists.
    QList<detail::NewRow> rows;
    for (qsizetype i = 0; i < parser.assets.size() && tx.ok(); ++i) {
        const AssetSpec& s = parser.assets.at(i);
        const auto row = tx.insertAsset(s.row);
        if (!row)
            break;
        rows << *row;
        for (qsizetype k = 0; k < s.resources.size(); ++k)
            tx.insertResource(*row, int(k), {s.resources.at(k).type, s.resources.at(k).name, sizes.at(i).at(k)});
        if (!out.assets.contains(s.name))
            out.assets.insert(s.name, row->localIdentifier);
    }
    QHash<QPair<qint64, QString>, qint64> folders;  // (parent, title) → folder made here
    for (const AlbumSpec& a : std::as_const(parser.albums)) {
        // After a failed insertion `rows` can be shorter than the asset list. This test has to
        // stop the loop before rows.at() is reached with a missing index.
        if (!tx.ok())
            break;
        std::optional<qint64> parent;
        // Walks down the path and reuses folders made earlier: for A/B and then A/C, A is inserted
        // once and B and C go under it. Parent 0 in the map key stands for the top level, so no
        // folder may have the row key 0.
        for (const QString& name : a.path) {
            const QPair<qint64, QString> key(parent.value_or(0), name);
            if (!folders.contains(key)) {
                const auto f = tx.insertCollection(CollectionKind::folder, name, parent);
                if (!f)
                    break;
                folders.insert(key, f->pk);
            }
            parent = folders.value(key);
        }
        const auto album = tx.insertCollection(CollectionKind::album, a.title, parent);
        if (!album)
            break;
        // Albums without a title are created but not reported. Of several with the same title, the
        // first one is.
        if (a.title && !out.albums.contains(*a.title))
            out.albums.insert(*a.title, album->localIdentifier);
        // Each name is known to be in byName from the check at the start; value() would otherwise
        // quietly give index 0.
        for (const QString& n : a.assets)
            tx.addToAlbum(album->pk, rows.at(byName.value(n)).pk);
    }
    // The files move before the commit, so committed rows do not refer to files still in staging.
    // When an insertion has failed nothing is moved, and the commit below has to report the
    // failure.
    const detail::Placement placed = tx.ok() ? detail::placeStaged(staged) : detail::Placement{};
    const int moveError = placed.error;
    // A move error skips the commit. `placed` goes along to discardStaged() because some files may
    // already have left the staging folder.
    if (moveError || !tx.commit()) {
        detail::discardStaged(staged, placed);
        out.error = l10n::t("Fotoğraflar arşivi açılamadı: %@", {moveError ? fileops::reason(moveError) : tx.error()});
        // The identifiers were gathered while inserting, and without a commit they belong to no
        // stored row.
        out.assets.clear();
        out.albums.clear();
    }
    return out;
}

Result buildFromFile(const QString& specFile, const QString& folder)
{
    Result out;
    QFile f(specFile);
    // Tested before opening, so a folder or a pipe is refused and not read.
    if (!QFileInfo(specFile).isFile() || !f.open(QIODevice::ReadOnly)) {
        out.error = l10n::t("Tarif okunamadı: %@", {specFile});
        return out;
    }
    QJsonParseError err{};
    // Reads at most 64 MiB, that is 67108864 bytes. A longer description is cut there and, when
    // cut inside its object, fails to parse.
    const QJsonDocument doc = QJsonDocument::fromJson(f.read(64 << 20), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        // A syntax error shows the parser's message; valid JSON that is not an object, such as an
        // array, shows the file name.
        out.error = l10n::t("Tarif okunamadı: %@", {err.error != QJsonParseError::NoError ? err.errorString() : specFile});
        return out;
    }
    // Relative "copy" paths thus start from the folder of the description, wherever the program
    // was started.
    return build(folder, doc.object(), QFileInfo(specFile).absolutePath());
}

}  // namespace photolib::fixture
