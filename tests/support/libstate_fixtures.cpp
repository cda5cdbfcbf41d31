#include "support/libstate_fixtures.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>

namespace fovatest::libstate {

Env::Env() : store(env.settingsFile()), journal(env.root() + QStringLiteral("/Gunluk"))
{
    // The lambda records into this object's own list, so the engine must not list folders after
    // Env is gone.
    io.listFiles = [this](const QStringList& roots) {
        listed << roots;
        return QStringList();
    };
    io.read = [](const QString&, qint64) { return std::optional<MediaItem>(); };
    io.sha256 = [](const QString&, std::optional<qint64>) { return std::optional<QString>(); };
    io.thumbnail = [](const QString&, MediaKind, int) { return QImage(); };
    io.analyze = [](const QImage&, bool, bool, bool, bool) { return Analysis(); };
    io.isInsidePhotosLibrary = [](const QString& path) {
        for (const QString& c : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            if (c.endsWith(QLatin1String(".photoslibrary")))
                return true;
        return false;
    };
    // Rounds to whole degrees, so 41.4 and 28.9 give "41,29" and nearby points share a name.
    io.placeName = [](double lat, double lon) {
        return QString::number(qRound(lat)) + QLatin1Char(',') + QString::number(qRound(lon));
    };
}

Env::~Env() = default;

Library& Env::make()
{
    // Dropped first, because make_unique would otherwise build the new engine while the old one
    // still used the same store and journal.
    lib_.reset();
    store.reload();
    lib_ = std::make_unique<Library>(store, &prompts, &journal, io);
    return *lib_;
}

std::unique_ptr<settings::Store> Env::reopenedStore()
{
    // As after a quit: what the engine set is saved.
    store.flush();
    return std::make_unique<settings::Store>(store.path());
}

QString Env::dir(const QString& rel)
{
    const QString p = env.root() + QLatin1Char('/') + rel;
    QDir().mkpath(p);
    return p;
}

QString Env::file(const QString& rel)
{
    const QString p = env.path(rel);
    QFile f(p);
    if (f.open(QIODevice::WriteOnly))
        f.write("x");
    return p;
}

QString Env::link(const QString& rel, const QString& target)
{
    const QString p = env.path(rel);
    QFile::link(target, p);
    return p;
}

MediaItem makeItem(qint64 id, const QString& url, qint64 size, MediaKind kind, QDateTime date, DateSource source)
{
    MediaItem m;
    m.id = id;
    m.url = url;
    m.size = size;
    m.kind = kind;
    // Without a valid date, the id becomes seconds after noon UTC: id 5 gives 12:00:05, so items
    // with rising ids have rising dates.
    m.date = date.isValid() ? date : QDateTime(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC).addSecs(id);
    m.dateSource = source;
    m.fileCreated = m.date;
    return m;
}

void publishItems(Library& lib, const QList<MediaItem>& items)
{
    QHash<qint64, qint64> byID;
    // Maps id to position; with a repeated id the last position wins.
    for (qsizetype i = 0; i < items.size(); ++i)
        byID.insert(items[i].id, i);
    lib.setItems(items);
    lib.setByID(byID);
}

}  // namespace fovatest::libstate
