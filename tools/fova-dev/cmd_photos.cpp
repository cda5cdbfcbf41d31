// fova-dev photos: the Photos engine of the configured photo library, headless. --state prints its
// access right, album rule settings and observer registration as one JSON line. --scan scans,
// printing each busy text as it comes, then the scan's counts, groups and classes as one line.
// --albums prints the album plan of the scanned items, one {"path", "album", "count"} line per
// entry; --apply then files it and prints the outcome message. --delete ID,… scans, then deletes
// those assets, and prints the message: --yes answers the library's question with "Sil", without
// it the question is closed unanswered.
// --watch S [--debounce MS] scans, turns automatic mode on, prints {"watching": true} and waits:
// the first report of automatic filing is printed as {"lastAuto": …} (exit 0); none within S seconds
// exits 1, as does an engine that could not register for the library's changes. MS (at most
// INT_MAX) replaces the engine's wait after the last change; S is at most INT_MAX / 1000.
// --import FILE… copies the files into the library, and prints the message: --yes answers the
// import question with "Ekle", without it the question is closed and nothing is said (access is
// not granted here: the owner's tool does that).
// --scan followed by --similar, --videos, --quality or --faces runs those analysis jobs in the order
// given, printing {"job", "candidates"} before each, then the summary once all have ended.
#include "command.h"

#include "core/library/library.h"
#include "core/photos/photosbridge.h"
#include "core/photos/photosstore.h"
#include "platform/photolib/photolibrary.h"
#include "platform/prompts.h"
#include "platform/settings.h"

#include <QDir>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>

namespace {

QString compact(const QJsonObject& o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

QJsonObject member(const PhotosStore& s, const QString& id)
{
    QJsonObject o{{QStringLiteral("id"), id}};
    if (const auto m = s.item(id))
        o.insert(QStringLiteral("filename"), m->filename);
    return o;
}

QJsonArray membersJson(const PhotosStore& s, const QStringList& ids)
{
    QJsonArray out;
    for (const QString& id : ids)
        out << member(s, id);
    return out;
}

QJsonArray groupsJson(const PhotosStore& s, const QList<PGroup>& groups)
{
    QJsonArray out;
    for (const PGroup& g : groups) {
        QJsonObject o{{QStringLiteral("title"), g.title}, {QStringLiteral("items"), membersJson(s, g.items)}};
        o.insert(QStringLiteral("best"), g.best ? QJsonValue(member(s, *g.best)) : QJsonValue(QJsonValue::Null));
        o.insert(QStringLiteral("detail"), g.detail ? QJsonValue(*g.detail) : QJsonValue(QJsonValue::Null));
        out << o;
    }
    return out;
}

QJsonObject scanSummary(const PhotosStore& s)
{
    QJsonObject sources;
    for (PSource c : psource::all)
        sources.insert(psource::text(c), 0);
    for (const PItem& m : s.items())
        sources.insert(psource::text(m.source), sources.value(psource::text(m.source)).toInteger() + 1);
    return QJsonObject{
        {QStringLiteral("status"), static_cast<int>(s.status())},
        {QStringLiteral("items"), qint64(s.items().size())},
        {QStringLiteral("photos"), s.photoCount()},
        {QStringLiteral("videos"), s.videoCount()},
        {QStringLiteral("analyzed"), s.analyzedCount()},
        {QStringLiteral("sources"), sources},
        {QStringLiteral("exactGroups"), groupsJson(s, s.exactGroups())},
        {QStringLiteral("similarGroups"), groupsJson(s, s.similarGroups())},
        {QStringLiteral("videoGroups"), groupsJson(s, s.videoGroups())},
        {QStringLiteral("blurry"), membersJson(s, s.blurry())},
        {QStringLiteral("dark"), membersJson(s, s.dark())},
        {QStringLiteral("screenshots"), membersJson(s, s.screenshots())},
        {QStringLiteral("documents"), membersJson(s, s.documents())},
        {QStringLiteral("faceGroups"), groupsJson(s, s.faceGroups())},
    };
}

QJsonObject state(const PhotosStore& s)
{
    return QJsonObject{
        {QStringLiteral("status"), static_cast<int>(s.status())},
        {QStringLiteral("ruleDate"), s.ruleDate()},
        {QStringLiteral("ruleSource"), s.ruleSource()},
        {QStringLiteral("rulePlace"), s.rulePlace()},
        {QStringLiteral("rulePeople"), s.rulePeople()},
        {QStringLiteral("ruleTypes"), s.ruleTypes()},
        {QStringLiteral("rules"), albumrule::toJson(s.rules())},
        {QStringLiteral("autoMode"), s.autoMode()},
        {QStringLiteral("autoOnBattery"), s.autoOnBattery()},
        {QStringLiteral("registered"), s.registered()},
    };
}

// Scans and waits for the end; false, said on err, without access.
bool scanned(PhotosStore& store, QTextStream& err)
{
    QEventLoop loop;
    QObject::connect(&store, &PhotosStore::scanFinished, &loop, &QEventLoop::quit);
    store.scan();
    if (store.busy())
        loop.exec();
    if (!photolib::grantsAccess(store.status())) {
        err << "no access to the photo library (status " << static_cast<int>(store.status()) << ")\n";
        return false;
    }
    return true;
}

// Scans and registers for changes (the engine of its own, with the given wait), then waits for the
// first report of automatic filing.
int watch(int seconds, std::optional<std::chrono::milliseconds> delay, QTextStream& out, QTextStream& err)
{
    PhotosStore::Options options;
    if (delay)
        options.autoDelay = *delay;
    PhotosStore store(settings::Store::shared(), Library::shared(), photolib::PhotoLibrary::shared(), options);
    if (!scanned(store, err))
        return 1;
    store.setAutoMode(true);
    out << compact({{QStringLiteral("watching"), store.registered()}}) << "\n";
    out.flush();
    if (!store.registered()) {
        err << "the engine did not register for the photo library's changes\n";
        return 1;
    }
    QEventLoop wait;
    int code = 1;
    QObject::connect(&store, &PhotosStore::lastAutoChanged, &wait, [&] {
        if (!store.lastAuto())
            return;
        out << compact({{QStringLiteral("lastAuto"), *store.lastAuto()}}) << "\n";
        out.flush();
        code = 0;
        wait.quit();
    });
    QTimer::singleShot(std::chrono::seconds(seconds), &wait, &QEventLoop::quit);
    wait.exec();
    if (code != 0)
        err << "no automatic filing within " << seconds << " s\n";
    return code;
}

// Runs `act`, which asks one question: its first button with --yes, else the question is closed.
// Prints the folder engine's message after it, waited for when `awaitMessage`; empty when none came.
void answered(Library& lib, bool yes, bool awaitMessage, const std::function<void()>& act, QTextStream& out)
{
    prompts::FakePrompts answers;
    if (yes)
        answers.askAnswers = {0};
    prompts::install(&answers);
    lib.setMessage(std::nullopt);
    QEventLoop wait;
    QObject::connect(&lib, &Library::messageChanged, &wait, [&] {
        if (lib.message())
            wait.quit();
    });
    act();
    if (awaitMessage && !lib.message())
        wait.exec();
    prompts::install(nullptr);
    out << compact({{QStringLiteral("message"), lib.message().value_or(QString())}}) << "\n";
    out.flush();
}

// The import of the files through the bridge, as "Fotoğraflar'a Aktar…" does; its one message, or
// an empty one when the question was not answered with "Ekle" (then the import says nothing).
int importFiles(const QStringList& files, bool yes, QTextStream& out)
{
    QStringList paths;
    for (const QString& f : files)
        paths << QDir::current().absoluteFilePath(f);
    answered(Library::shared(), yes, yes, [&] { PhotosBridge::add(paths); }, out);
    return 0;
}

const std::pair<const char*, PhotosStore::Job> kJobs[] = {
    {"similar", PhotosStore::Job::similar},
    {"videos", PhotosStore::Job::videos},
    {"quality", PhotosStore::Job::quality},
    {"faces", PhotosStore::Job::faces},
};

// The jobs of "--scan --JOB…", each named once; none when the arguments are of another form.
std::optional<QList<std::pair<QString, PhotosStore::Job>>> jobsOf(const QStringList& args)
{
    if (args.size() < 2 || args.first() != QStringLiteral("--scan"))
        return std::nullopt;
    QList<std::pair<QString, PhotosStore::Job>> jobs;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const auto it = std::find_if(std::begin(kJobs), std::end(kJobs), [&](const auto& j) {
            return args.at(i) == QStringLiteral("--") + QLatin1String(j.first);
        });
        if (it == std::end(kJobs) || args.indexOf(args.at(i)) != i)
            return std::nullopt;
        jobs.append({QLatin1String(it->first), it->second});
    }
    return jobs;
}

constexpr char kUsage[] = "photos --state | --scan [--albums [--apply] | [--similar] [--videos] [--quality] [--faces]] | "
                         "--delete ID,… [--yes] | --import FILE… [--yes] | --watch S [--debounce MS]";

}  // namespace

FOVA_DEV_COMMAND("photos", kUsage, [](const QStringList& given, QTextStream& out, QTextStream& err) {
    QStringList args = given;
    if (!args.isEmpty() && args.at(0) == QStringLiteral("--import")) {
        QStringList files = args.mid(1);
        const bool yes = files.removeAll(QStringLiteral("--yes")) > 0;
        if (files.isEmpty()) {
            err << "usage: fova-dev photos --import FILE... [--yes]\n";
            return 2;
        }
        return importFiles(files, yes, out);
    }
    if (!args.isEmpty() && args.at(0) == QStringLiteral("--watch")) {
        // The timers count milliseconds in an int.
        constexpr qint64 kMaxMs = std::numeric_limits<int>::max();
        bool okSeconds = false, okDelay = true;
        const qint64 seconds = args.value(1).toLongLong(&okSeconds);
        std::optional<std::chrono::milliseconds> delay;
        if (args.size() == 4 && args.at(2) == QStringLiteral("--debounce"))
            delay = std::chrono::milliseconds(args.at(3).toLongLong(&okDelay));
        if (!okSeconds || seconds < 1 || seconds > kMaxMs / 1000 || !okDelay ||
            (delay && (delay->count() < 0 || delay->count() > kMaxMs)) || (args.size() != 2 && args.size() != 4) ||
            (args.size() == 4 && args.at(2) != QStringLiteral("--debounce"))) {
            err << "usage: fova-dev photos --watch S [--debounce MS]\n";
            return 2;
        }
        return watch(int(seconds), delay, out, err);
    }
    // --delete ID,… [--yes] scans as --scan does, then deletes.
    std::optional<QStringList> toDelete;
    bool yes = false;
    if (args.size() >= 2 && args.at(0) == QStringLiteral("--delete") &&
        (args.size() == 2 || (args.size() == 3 && args.at(2) == QStringLiteral("--yes")))) {
        toDelete = args.at(1).split(u',', Qt::SkipEmptyParts);
        yes = args.size() == 3;
        args = {QStringLiteral("--scan")};
    }
    const QStringList scanForms[] = {
        {QStringLiteral("--scan")},
        {QStringLiteral("--scan"), QStringLiteral("--albums")},
        {QStringLiteral("--scan"), QStringLiteral("--albums"), QStringLiteral("--apply")},
    };
    const auto jobs = jobsOf(args);
    const bool doScan = jobs || std::find(std::begin(scanForms), std::end(scanForms), args) != std::end(scanForms);
    const bool doAlbums = args.contains(QStringLiteral("--albums"));
    const bool doApply = args.contains(QStringLiteral("--apply"));
    if (!doScan && args != QStringList{QStringLiteral("--state")}) {
        err << "usage: fova-dev " << QString::fromUtf8(kUsage) << "\n";
        return 2;
    }
    PhotosStore& store = PhotosStore::shared();
    if (!doScan) {
        out << compact(state(store)) << "\n";
        return 0;
    }
    QObject::connect(&store, &PhotosStore::busyChanged, [&] {
        out << compact({{QStringLiteral("busy"), store.busy() ? QJsonValue(*store.busy()) : QJsonValue(QJsonValue::Null)}})
            << "\n";
        out.flush();
    });
    if (!scanned(store, err))
        return 1;
    if (jobs) {
        for (const auto& [name, job] : *jobs) {
            out << compact({{QStringLiteral("job"), name}, {QStringLiteral("candidates"), qint64(store.candidates(job).size())}})
                << "\n";
            out.flush();
            QEventLoop wait;
            QObject::connect(&store, &PhotosStore::jobFinished, &wait, &QEventLoop::quit);
            store.run(job);
            if (store.busy())
                wait.exec();
        }
        store.waitForCacheWrites();
    }
    out << compact(scanSummary(store)) << "\n";
    out.flush();
    if (jobs)
        return 0;
    if (toDelete) {
        store.makeDeletePlan(*toDelete, QStringLiteral("fova-dev"));
        if (!store.deletePlan()) {
            err << "no known asset among the identifiers\n";
            return 1;
        }
        // A refusal says so too.
        answered(store.library(), yes, true, [&] { store.applyDelete(*store.deletePlan()); }, out);
        return 0;
    }
    if (!doAlbums)
        return 0;
    store.makeAlbumPlan();
    const AlbumPlan plan = store.albumPlan().value_or(AlbumPlan());
    for (const AlbumPlan::Entry& e : plan.entries) {
        out << compact({{QStringLiteral("path"), QJsonArray::fromStringList(e.path)},
                        {QStringLiteral("album"), e.album},
                        {QStringLiteral("count"), qint64(e.items.size())}})
            << "\n";
    }
    if (!doApply)
        return 0;
    store.applyAlbums(plan);
    if (store.busy()) {
        QEventLoop wait;
        QObject::connect(&store, &PhotosStore::busyChanged, &wait, [&] {
            if (!store.busy())
                wait.quit();
        });
        wait.exec();
    }
    out << compact({{QStringLiteral("message"), store.library().message().value_or(QString())}}) << "\n";
    out.flush();
    return 0;
});
