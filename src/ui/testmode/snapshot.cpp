/*
 * Engine and window state is flattened into one JSON object, which is then encoded and saved. The
 * top-level function reads the library, the journal, the window numbers and the photos side in
 * turn, and leaves the nested parts to helpers, some of which turn identifiers into file names.
 * Identifiers without an item are dropped from the name lists, so these can be shorter than the
 * lists behind them. Optional texts become empty strings; the library's plan is the one top-level
 * key that may be absent.
 */
#include "ui/testmode/snapshot.h"

#include "core/library/journal.h"
#include "core/library/library.h"
#include "platform/paths.h"
#include "platform/storedfile.h"
#include "ui/photosport.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <limits>

namespace testmode {

namespace {

QString key(const char* k)
{
    return QString::fromLatin1(k);
}

// An empty result alone cannot tell a missing item from an item whose name is empty, so callers
// that must skip missing items read `known`.
QString fileName(const Library& lib, qint64 id, bool* known = nullptr)
{
    const std::optional<MediaItem> item = lib.item(id);
    if (known)
        *known = bool(item);
    return item ? paths::lastComponent(item->url) : QString();
}

// The file names of the ids that have an item, in order.
QJsonArray names(const Library& lib, const QList<qint64>& ids)
{
    QJsonArray out;
    for (const qint64 id : ids) {
        bool known = false;
        const QString name = fileName(lib, id, &known);
        if (known)
            out.append(name);
    }
    return out;
}

// A group whose identifiers have no items still adds an empty array, so the outer length stays the
// number of groups.
QJsonArray groupNames(const Library& lib, const QList<MediaGroup>& groups)
{
    QJsonArray out;
    for (const MediaGroup& g : groups)
        out.append(names(lib, g.items));
    return out;
}

// "title:count" per group.
QJsonArray titledCounts(const QList<MediaGroup>& groups)
{
    QJsonArray out;
    for (const MediaGroup& g : groups)
        out.append(g.title + QLatin1Char(':') + QString::number(g.items.size()));
    return out;
}

// The integer part of a double toward zero; -1 for NaN and infinities, the ends of the range for
// values past them (a plain cast of those would be undefined).
qint64 truncated(double v)
{
    if (!std::isfinite(v))
        return -1;
    constexpr double top = 9223372036854775808.0;  // 2^63
    // The test is >= because 2^63 itself is already one past the largest qint64, and that maximum,
    // 2^63 - 1, has no exact double.
    if (v >= top)
        return std::numeric_limits<qint64>::max();
    if (v <= -top)
        return std::numeric_limits<qint64>::min();
    // Rounds toward zero: 12.9 gives 12 and -0.5 gives 0.
    return qint64(std::trunc(v));
}

QJsonObject photosState(const PhotosPort& p)
{
    QJsonObject o;
    o.insert(key("izin"), qint64(p.access()));
    o.insert(key("oge"), p.itemCount());
    o.insert(key("video"), p.videoCount());
    o.insert(key("cozumlenen"), p.analyzedCount());
    const QList<PhotosPort::Group> exact = p.exactGroups();
    const QList<PhotosPort::Group> similar = p.similarGroups();
    o.insert(key("kopya"), qint64(exact.size()));
    o.insert(key("benzer"), qint64(similar.size()));
    // Sums the group sizes: groups of 3 and 2 items give "benzer" 2 and "benzerOge" 5.
    qint64 similarItems = 0;
    for (const PhotosPort::Group& g : similar)
        similarItems += g.items.size();
    o.insert(key("benzerOge"), similarItems);
    o.insert(key("videoGrup"), p.videoGroupCount());
    o.insert(key("bulanik"), p.blurryCount());
    o.insert(key("karanlik"), p.darkCount());
    o.insert(key("ekran"), p.screenshotCount());
    o.insert(key("belge"), p.documentCount());
    o.insert(key("kisi"), p.faceGroupCount());
    o.insert(key("mesgul"), p.busy().value_or(QString()));
    QJsonObject sources;
    const QMap<QString, qint64> counts = p.sourceCounts();
    // Sources with a count of zero are left out, so a reader takes a missing key as none.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > 0)
            sources.insert(it.key(), it.value());
    o.insert(key("kaynaklar"), sources);
    QJsonArray album;
    // The path and the album are joined into one line: path "2024", "May" with album "Trip" and 12
    // items reads "2024 › May › Trip (12)". No plan and an empty plan both give an empty array.
    if (const auto plan = p.albumPlan()) {
        for (qsizetype i = 0; i < plan->size() && i < kAlbumPlanLines; ++i) {
            const PhotosPort::AlbumLine& e = plan->at(i);
            QStringList parts = e.path;
            parts << e.album;
            album.append(parts.join(QStringLiteral(" › ")) + QStringLiteral(" (") + QString::number(e.items) +
                         QLatin1Char(')'));
        }
    }
    o.insert(key("albumPlan"), album);
    // 0 stands both for no delete plan and for one of size zero.
    o.insert(key("silPlan"), p.deletePlanSize().value_or(0));
    return o;
}

QJsonObject planState(const Plan& plan)
{
    QJsonObject o;
    o.insert(key("baslik"), plan.title);
    // The full count, while the sample below is cut: a plan of 100 steps reads 100 here with 40
    // sample lines.
    o.insert(key("adim"), qint64(plan.steps.size()));
    o.insert(key("atlanan"), qint64(plan.skipped.size()));
    QJsonArray sample;
    for (qsizetype i = 0; i < plan.steps.size() && i < kPlanSteps; ++i) {
        const Step& s = plan.steps.at(i);
        // Only the source is shortened to its last component; a step without a destination reads
        // "a.jpg -> çöp".
        sample.append(paths::lastComponent(s.from) + QStringLiteral(" -> ") + s.to.value_or(QStringLiteral("çöp")));
    }
    o.insert(key("ornek"), sample);
    return o;
}

}  // namespace

// Sharpness is cut to an integer while brightness is rounded to two decimals: 152.8 and 0.456,
// with 3 text lines and 2 faces, end the line in "|s=152|b=0.46|t=3|f=2". Scripts split on these
// fields, so their order is part of the format.
QString measurement(const MediaItem& item, const Analysis* a)
{
    QString line = paths::lastComponent(item.url);
    line += QLatin1Char('|') + datesource::text(item.dateSource);
    line += QLatin1Char('|') + item.date.toUTC().toString(Qt::ISODate);
    line += QStringLiteral("|s=") + QString::number(a ? truncated(a->sharpness) : -1);
    line += QStringLiteral("|b=") + QString::number(a ? a->brightness : -1.0, 'f', 2);
    line += QStringLiteral("|t=") + QString::number(a ? a->textLines : -1);
    line += QStringLiteral("|f=") + QString::number(a ? qint64(a->faces.size()) : -1);
    return line;
}

QJsonObject snapshot(const Engines& e, const WindowIds& windows)
{
    const Library& lib = e.library;
    QJsonObject o;
    o.insert(key("mesgul"), lib.busy().value_or(QString()));
    o.insert(key("bolum"), section::rawValue(lib.section()));
    o.insert(key("kaynaklar"), QJsonArray::fromStringList(lib.sources()));
    o.insert(key("dosya"), qint64(lib.items().size()));
    o.insert(key("video"), lib.videoCount());
    QJsonObject dates;
    // Zero counts are kept here, unlike in the photos sources.
    for (const DateSource s : datesource::all)
        dates.insert(datesource::text(s), lib.count(s));
    o.insert(key("tarihKaynagi"), dates);
    o.insert(key("kopyaGrup"), groupNames(lib, lib.exactGroups()));
    o.insert(key("benzerGrup"), groupNames(lib, lib.similarGroups()));
    QJsonArray best;
    // Groups with no best, or whose best has no item, add nothing, so positions here need not
    // match "benzerGrup": three groups, the second without a best, give two names.
    for (const MediaGroup& g : lib.similarGroups()) {
        bool known = false;
        const QString name = g.best ? fileName(lib, *g.best, &known) : QString();
        if (known)
            best.append(name);
    }
    o.insert(key("benzerEnIyi"), best);
    o.insert(key("bulanik"), names(lib, lib.blurry()));
    o.insert(key("karanlik"), names(lib, lib.dark()));
    o.insert(key("ekran"), names(lib, lib.screenshots()));
    o.insert(key("belge"), names(lib, lib.documents()));
    o.insert(key("kisiler"), titledCounts(lib.faceGroups()));
    o.insert(key("yerler"), titledCounts(lib.placeGroups()));
    o.insert(key("isaretli"), qint64(lib.marked().size()));
    o.insert(key("mesaj"), lib.message().value_or(QString()));
    QJsonArray journal;
    const QList<Operation>& ops = e.journal.operations();
    // The journal lists newest first, so the cut keeps the latest operations.
    for (qsizetype i = 0; i < ops.size() && i < kJournalLines; ++i) {
        const Operation& op = ops.at(i);
        journal.append(op.title + QLatin1Char('|') + QString::number(op.steps.size()) + QLatin1Char('|') +
                       (op.undone ? QStringLiteral("true") : QStringLiteral("false")));
    }
    o.insert(key("gunluk"), journal);
    o.insert(key("anaPencere"), windows.main);
    o.insert(key("onPencere"), windows.front);
    o.insert(key("foto"), photosState(e.photos));
    QJsonArray lines;
    const QList<MediaItem>& items = lib.items();
    const QHash<qint64, Analysis>& analysis = lib.analysis();
    for (qsizetype i = 0; i < items.size() && i < kMeasurementLines; ++i) {
        const MediaItem& m = items.at(i);
        const auto it = analysis.constFind(m.id);
        lines.append(measurement(m, it == analysis.constEnd() ? nullptr : &*it));
    }
    o.insert(key("olcum"), lines);
    // The key exists only while there is a plan, so a reader can tell no plan from a plan without
    // steps.
    if (const std::optional<Plan>& plan = lib.plan())
        o.insert(key("plan"), planState(*plan));
    return o;
}

QByteArray encode(const QJsonObject& state)
{
    // QJsonObject keeps its keys sorted, so the text lists them in order at every level.
    return QJsonDocument(state).toJson(QJsonDocument::Indented);
}

int write(const QString& path, const QJsonObject& state)
{
    return storedfile::save(path, encode(state), 0600);
}

}  // namespace testmode
