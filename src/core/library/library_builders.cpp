#include "core/library/library.h"

#include "core/grouping/grouping.h"
#include "core/media/places.h"
#include "platform/l10n.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "platform/text.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace {

constexpr auto kBlurThreshold = "bulanikEsik";
constexpr auto kFaceThreshold = "yuzEsik";
constexpr auto kPersonNames = "kisiAdlari";

constexpr double kDefaultBlur = 30;
constexpr float kDefaultFaceDistance = 0.62f;

QString key(const char* k)
{
    return QString::fromLatin1(k);
}

// "kisiAdlari" as text → text; a value of any other shape reads as empty.
QHash<QString, QString> readNames(const settings::Store& store)
{
    QHash<QString, QString> out;
    const auto obj = store.map(key(kPersonNames));
    if (!obj)
        return out;
    for (auto it = obj->constBegin(); it != obj->constEnd(); ++it) {
        if (!it.value().isString())
            return {};
        out.insert(it.key(), it.value().toString());
    }
    return out;
}

void writeNames(settings::Store& store, const QHash<QString, QString>& names)
{
    QJsonObject obj;
    for (auto it = names.constBegin(); it != names.constEnd(); ++it)
        obj.insert(it.key(), it.value());
    store.setMap(key(kPersonNames), obj);
}

// The photo a person group starts in, as naming keys see it. Item ids are positions in the scan
// listing and shift when files come or go, and paths change with every organise or rename, so the
// photo is its byte size with its capture date, which survive a rescan, a move and a rename.
// Without a size or a date the path has to do. (Alone, this was the naming key of older versions.)
QString photoKey(const MediaItem& m)
{
    if (m.size > 0 && m.date.isValid())
        return QStringLiteral("foto:") + QString::number(m.size) + QLatin1Char('@') +
               QString::number(m.date.toMSecsSinceEpoch());
    return QStringLiteral("yol:") + m.url;
}

// The naming key of a person group: the photo and the face within it that starts the group, so
// each person starting in one group photo has a name of their own.
QString personKey(const MediaItem& m, qsizetype faceRank)
{
    return photoKey(m) + QLatin1Char('#') + QString::number(faceRank);
}

// The photo part of a person key.
QString photoKeyOf(const QString& personKey)
{
    const qsizetype hash = personKey.lastIndexOf(QLatin1Char('#'));
    return hash < 0 ? personKey : personKey.left(hash);
}

// The rank of each face of a photo, left to right and then top to bottom: the detector's order
// may change between versions, the faces' places do not.
QList<qsizetype> faceRanks(const QList<FaceInfo>& faces)
{
    QList<qsizetype> order(faces.size());
    std::iota(order.begin(), order.end(), 0);
    auto place = [&](qsizetype i) {
        const QRectF& b = faces[i].box;
        return std::make_pair(b.center().x(), -b.center().y());  // origin at the lower left
    };
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return place(a) < place(b); });
    QList<qsizetype> rank(faces.size());
    for (qsizetype r = 0; r < order.size(); ++r)
        rank[order[r]] = r;
    return rank;
}

// The key form of the first versions: the decimal id of the group's first item.
QString legacyPersonKey(qint64 id)
{
    return QString::number(id);
}

QString numberedPerson(qsizetype position)
{
    return l10n::t("Kişi %lld", {qint64(position + 1)});
}

// Stable sort by member count, most first.
void sortBySize(QList<MediaGroup>& groups)
{
    std::stable_sort(groups.begin(), groups.end(),
                     [](const MediaGroup& a, const MediaGroup& b) { return a.items.size() > b.items.size(); });
}

}  // namespace

const QSet<QString>& Library::screenSizes()
{
    static const QSet<QString> sizes{
        QStringLiteral("750x1334"),  QStringLiteral("1080x1920"), QStringLiteral("1125x2436"),
        QStringLiteral("1242x2208"), QStringLiteral("1242x2688"), QStringLiteral("828x1792"),
        QStringLiteral("1170x2532"), QStringLiteral("1179x2556"), QStringLiteral("1284x2778"),
        QStringLiteral("1290x2796"), QStringLiteral("1206x2622"), QStringLiteral("1320x2868"),
        QStringLiteral("1080x2340"), QStringLiteral("1080x2400"), QStringLiteral("1440x3200"),
        QStringLiteral("1440x3120"), QStringLiteral("1080x2160"), QStringLiteral("720x1600"),
        QStringLiteral("1280x800"),  QStringLiteral("1440x900"),  QStringLiteral("1680x1050"),
        QStringLiteral("1920x1080"), QStringLiteral("1920x1200"), QStringLiteral("2560x1440"),
        QStringLiteral("2560x1600"), QStringLiteral("2880x1800"), QStringLiteral("3024x1964"),
        QStringLiteral("3456x2234"), QStringLiteral("5120x2880"),
    };
    return sizes;
}

bool Library::isScreenshot(const MediaItem& item) const
{
    if (item.screenshotHint)
        return true;
    if (text::folded(paths::extension(item.url)) != QLatin1String("png"))
        return false;
    if (item.camera || item.dateSource == DateSource::exif)
        return false;
    const qint64 a = std::min(item.width, item.height);
    const qint64 b = std::max(item.width, item.height);
    const QString x = QStringLiteral("x");
    const QSet<QString>& sizes = screenSizes();
    return sizes.contains(QString::number(a) + x + QString::number(b)) ||
           sizes.contains(QString::number(b) + x + QString::number(a));
}

bool Library::readsAsDocument(double coverage, qint64 lines)
{
    return coverage > 0.1 || lines > 11;
}

bool Library::readsAsDocument(const Analysis& a)
{
    return readsAsDocument(a.textCoverage, a.textLines);
}

bool Library::looksDark(double brightness, double tail)
{
    return brightness < 0.13 && tail < 0.32;
}

double Library::blurThreshold() const
{
    const auto v = store_.doubleValue(key(kBlurThreshold));
    return v && std::isfinite(*v) ? *v : kDefaultBlur;
}

namespace {

// False for the stand-in a photo gets when no thumbnail could be made of it: no print, no quality
// pass and no grey measures. Its sharpness of 0 says nothing about the photo, so it is no blurry one.
bool measured(const Analysis& a)
{
    return a.didQuality || a.print || a.sharpness != 0;
}

}  // namespace

float Library::faceThreshold() const
{
    const auto v = store_.doubleValue(key(kFaceThreshold));
    return v && std::isfinite(*v) ? float(*v) : kDefaultFaceDistance;
}

void Library::buildQuality()
{
    QList<qint64> blurry, dark, screenshots, documents;
    for (const MediaItem& m : items_) {
        if (m.kind == MediaKind::video)
            continue;
        if (isScreenshot(m)) {
            screenshots << m.id;
            continue;
        }
        const auto it = analysis_.constFind(m.id);
        if (it == analysis_.constEnd())
            continue;
        const Analysis& a = *it;
        if (readsAsDocument(a))
            documents << m.id;
        else if (looksDark(a.brightness, a.darkTail))
            dark << m.id;
        else if (measured(a) && a.sharpness < blurThreshold())  // read afresh: the user may change it between photos
            blurry << m.id;
    }
    setBlurry(blurry);
    setDark(dark);
    setScreenshots(screenshots);
    setDocuments(documents);
    setDidQuality(true);
}

void Library::buildFaces()
{
    struct Entry {
        qint64 item;
        qsizetype index;  // of the item in items_
        qsizetype rank;   // of the face among the photo's faces (faceRanks)
        QRectF box;
    };
    QList<Entry> entries;
    QList<QVector<float>> prints;  // one per entry
    for (qsizetype i = 0; i < items_.size(); ++i) {
        const MediaItem& m = items_[i];
        if (m.kind == MediaKind::video)
            continue;
        const auto it = analysis_.constFind(m.id);
        if (it == analysis_.constEnd())
            continue;
        const QList<qsizetype> ranks = faceRanks(it->faces);
        // Only prints of the current descriptor: an older one waits for the next persons job.
        for (qsizetype k = 0; k < it->faces.size(); ++k)
            if (const FaceInfo& f = it->faces[k]; f.hasCurrentPrint()) {
                entries.append({m.id, i, ranks[k], f.box});
                prints << *f.print;
            }
    }

    const QList<QList<qsizetype>> clusters = Grouping::faceClusters(prints, faceThreshold());  // indexes into entries

    // Clusters that make a person, and how many persons start in each photo: a key of the older
    // forms names a photo, not a face, so it can only name the one person starting there.
    QList<const QList<qsizetype>*> persons;
    QList<QList<qint64>> personItems;
    QHash<qint64, int> startsIn;
    for (const QList<qsizetype>& cluster : clusters) {
        QList<qint64> ids;
        for (qsizetype e : cluster)
            if (!ids.contains(entries[e].item))
                ids << entries[e].item;
        if (ids.size() < 2)
            continue;  // several faces in one photo make no person
        persons << &cluster;
        personItems << ids;
        ++startsIn[entries[cluster.first()].item];
    }

    const QHash<QString, QString> names = readNames(store_);
    QHash<QUuid, FaceCover> covers;
    QList<MediaGroup> groups;
    for (qsizetype p = 0; p < persons.size(); ++p) {
        const Entry& first = entries[persons[p]->first()];
        const MediaItem& photo = items_[first.index];
        const QString k = personKey(photo, first.rank);
        MediaGroup g;
        covers.insert(g.id, FaceCover{first.item, first.box});
        if (names.contains(k))
            g.title = names.value(k);
        else if (startsIn.value(first.item) == 1)
            g.title = names.value(photoKey(photo), names.value(legacyPersonKey(first.item)));
        g.items = personItems[p];
        g.best = first.item;
        g.detail = k;
        groups << g;
    }
    sortBySize(groups);
    for (qsizetype p = 0; p < groups.size(); ++p)
        if (groups[p].title.isEmpty())
            groups[p].title = numberedPerson(p);

    setFaceCovers(covers);
    setFaceGroups(groups);
    setDidFaces(true);
}

void Library::renameFace(const MediaGroup& group, const QString& name)
{
    QHash<QString, QString> names = readNames(store_);
    const QString k = group.detail.value_or(QString());
    names.insert(k, name);
    // A name kept under an older key would pass to whichever person starts with that id after the
    // next rescan, or to another person of the same photo.
    if (group.best && legacyPersonKey(*group.best) != k)
        names.remove(legacyPersonKey(*group.best));
    if (photoKeyOf(k) != k)
        names.remove(photoKeyOf(k));
    writeNames(store_, names);

    QList<MediaGroup> groups = faceGroups_;
    for (qsizetype p = 0; p < groups.size(); ++p) {
        if (groups[p].id != group.id)
            continue;
        // An empty name means no name: the person gets the numbered title a rebuild would give.
        groups[p].title = name.isEmpty() ? numberedPerson(p) : name;
        setFaceGroups(groups);
        break;
    }
}

void Library::buildPlaces()
{
    QList<QString> order;
    QHash<QString, QList<qint64>> byName;
    for (const MediaItem& m : items_) {
        if (!m.lat || !m.lon)
            continue;
        const QString name = io_.placeName ? io_.placeName(*m.lat, *m.lon) : Places::name(*m.lat, *m.lon);
        auto it = byName.find(name);
        if (it == byName.end()) {
            order << name;
            it = byName.insert(name, {});
        }
        it->append(m.id);
    }
    QList<MediaGroup> groups;
    for (const QString& name : order) {
        MediaGroup g;
        g.title = name;
        g.items = byName.value(name);
        g.best = g.items.first();
        groups << g;
    }
    // Equal sizes keep the order in which their places first occur.
    sortBySize(groups);
    setPlaceGroups(groups);
    setDidPlaces(true);
}

QList<qint64> Library::ids(Section s) const
{
    switch (s) {
    case Section::blurry:
        return blurry_;
    case Section::dark:
        return dark_;
    case Section::screenshots:
        return screenshots_;
    case Section::documents:
        return documents_;
    default:
        return {};
    }
}
