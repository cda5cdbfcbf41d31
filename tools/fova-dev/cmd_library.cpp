// fova-dev library: the folder engine over folders, headless: scan, the analysis jobs asked for,
// the exact and similar groups, the quality lists, persons and places and the engine's last message
// as JSON, then the plan steps.
#include "command.h"
#include "library_steps.h"

#include "core/library/library.h"
#include "platform/paths.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

QString compact(const QJsonObject& o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// Blocks in a local event loop until the signal arrives. The signal must still be to come: one
// emitted before the connect is missed and the loop would go on waiting, which is why the callers
// test lib.busy() first.
template <class Signal>
void waitFor(Library& lib, Signal signal)
{
    QEventLoop loop;
    auto c = QObject::connect(&lib, signal, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(c);
}

// An ID the library does not know gives an object with "id" alone, so a reader must not count on
// "path".
QJsonObject member(const Library& lib, qint64 id)
{
    QJsonObject o{{QStringLiteral("id"), id}};
    if (const auto m = lib.item(id))
        o.insert(QStringLiteral("path"), m->url);
    return o;
}

// Adds one object per group in the order of the list, which insertPassResults needs to match them
// by index. "best" and "detail" appear only when set, and "reason" only for similar groups that
// have a best item.
QJsonArray groupsJson(const Library& lib, const QList<MediaGroup>& groups, bool similar)
{
    QJsonArray out;
    for (const MediaGroup& g : groups) {
        QJsonArray items;
        for (qint64 id : g.items)
            items << member(lib, id);
        QJsonObject o{{QStringLiteral("title"), g.title}, {QStringLiteral("items"), items}};
        if (g.best) {
            o.insert(QStringLiteral("best"), member(lib, *g.best));
            if (similar)
                o.insert(QStringLiteral("reason"), lib.explainBest(*g.best));
        }
        if (g.detail)
            o.insert(QStringLiteral("detail"), *g.detail);
        out << o;
    }
    return out;
}

QJsonArray membersJson(const Library& lib, const QList<qint64>& ids)
{
    QJsonArray out;
    for (qint64 id : ids)
        out << member(lib, id);
    return out;
}

// What the quality, persons and places passes found, for the passes that ran: the four quality
// lists, the person groups with their cover faces (box normalised, origin at the lower left) and
// the place groups.
void insertPassResults(const Library& lib, QJsonObject& summary)
{
    // A pass that did not run leaves its keys out, while one that ran and found nothing gives
    // empty arrays, so the two cases stay apart.
    if (lib.didQuality()) {
        summary.insert(QStringLiteral("blurry"), membersJson(lib, lib.blurry()));
        summary.insert(QStringLiteral("dark"), membersJson(lib, lib.dark()));
        summary.insert(QStringLiteral("screenshots"), membersJson(lib, lib.screenshots()));
        summary.insert(QStringLiteral("documents"), membersJson(lib, lib.documents()));
    }
    if (lib.didFaces()) {
        QJsonArray persons = groupsJson(lib, lib.faceGroups(), false);
        for (qsizetype i = 0; i < persons.size(); ++i) {
            // persons[i] and faceGroups().at(i) are the same group, since groupsJson leaves none
            // out. The cover is looked up by the group's id, and a group without one stays in the
            // list without a "cover" key.
            const auto cover = lib.faceCovers().constFind(lib.faceGroups().at(i).id);
            if (cover == lib.faceCovers().constEnd())
                continue;
            // toObject gives a copy, so the extended object has to be put back into the array
            // below.
            QJsonObject o = persons.at(i).toObject();
            QJsonObject c = member(lib, cover->item);
            c.insert(QStringLiteral("box"), QJsonObject{{QStringLiteral("x"), cover->box.x()},
                                                        {QStringLiteral("y"), cover->box.y()},
                                                        {QStringLiteral("width"), cover->box.width()},
                                                        {QStringLiteral("height"), cover->box.height()}});
            o.insert(QStringLiteral("cover"), c);
            persons[i] = o;
        }
        summary.insert(QStringLiteral("faceGroups"), persons);
    }
    if (lib.didPlaces())
        summary.insert(QStringLiteral("placeGroups"), groupsJson(lib, lib.placeGroups(), false));
}

}  // namespace

// Sorts the arguments, then drives the shared Library through sources, scan and jobs, waiting for
// each to end before the next. It prints one summary line and leaves the remaining flags to
// runLibraryPlanSteps, whose result is the exit code. Wrong usage returns 2 and a path that is no
// folder returns 1, both before the library is used.
FOVA_DEV_COMMAND("library", "library DIR… [--scan] [--similar] [--quality] [--faces] [plan flags]",
                 [](const QStringList& args, QTextStream& out, QTextStream& err) -> int {
                     QStringList dirs, rest;
                     bool doScan = false;
                     QList<Library::Job> jobs;
                     // Set from the first "--" argument on. A later bare word then belongs to the
                     // flags and not to the folders: "/a --dest /b" gives dirs "/a" and rest
                     // "--dest", "/b". Folders must therefore come first; "--scan /a" ends in the
                     // usage text.
                     bool inFlags = false;
                     for (const QString& a : args) {
                         if (a == QStringLiteral("--scan"))
                             doScan = true;
                         else if (a == QStringLiteral("--similar"))
                             jobs << Library::Job::similar;
                         else if (a == QStringLiteral("--quality"))
                             jobs << Library::Job::quality;
                         else if (a == QStringLiteral("--faces"))
                             jobs << Library::Job::faces;
                         else if (!inFlags && !a.startsWith(QStringLiteral("--")))
                             dirs << paths::resolved(a);
                         else
                             rest << a;
                         inFlags = inFlags || a.startsWith(QStringLiteral("--"));
                     }
                     if (dirs.isEmpty()) {
                         err << "usage: fova-dev library DIR… [--scan] [--similar] [--quality] [--faces] [plan flags]\n";
                         return 2;
                     }
                     // All folders are checked before the sources are set, so one wrong name stops
                     // the run with nothing scanned.
                     for (const QString& d : dirs) {
                         if (!paths::isDirectory(d)) {
                             err << "not a folder: " << d << "\n";
                             return 1;
                         }
                     }

                     Library& lib = Library::shared();
                     // The connection is kept after the jobs, so busy lines can also appear among
                     // the output of the plan steps. A null marks the engine as idle, and the
                     // flush lets a reader follow along live.
                     QObject::connect(&lib, &Library::busyChanged, [&] {
                         out << compact({{QStringLiteral("busy"),
                                          lib.busy() ? QJsonValue(*lib.busy()) : QJsonValue(QJsonValue::Null)}})
                             << "\n";
                         out.flush();
                     });
                     lib.setSources(dirs);  // for this run only: the saved list stays as it is
                     // The jobs and plans need items: they imply the scan.
                     if (doScan || !jobs.isEmpty() || !rest.isEmpty()) {
                         lib.scan();
                         if (lib.busy())
                             waitFor(lib, &Library::scanFinished);
                     }
                     // Jobs run one at a time in the order of their flags, and a flag given twice
                     // runs its job twice.
                     for (Library::Job job : jobs) {
                         lib.run(job);
                         if (lib.busy())  // no items: the job does not start
                             waitFor(lib, &Library::jobFinished);
                     }
                     // The exact groups are listed without any job having been asked for, while
                     // the similar, quality, person and place keys depend on the library's did…
                     // flags.
                     QJsonObject summary{{QStringLiteral("items"), qint64(lib.items().size())},
                                         {QStringLiteral("exactGroups"), groupsJson(lib, lib.exactGroups(), false)},
                                         {QStringLiteral("exactWaste"), lib.exactWaste()}};
                     if (lib.didSimilar())
                         summary.insert(QStringLiteral("similarGroups"), groupsJson(lib, lib.similarGroups(), true));
                     insertPassResults(lib, summary);
                     // What a job said when it ended (the persons job without its face model).
                     if (lib.message())
                         summary.insert(QStringLiteral("message"), *lib.message());
                     // Printed ahead of the plan steps, so the summary shows the library as it was
                     // before they move, rename or trash anything.
                     out << compact(summary) << "\n";
                     out.flush();
                     return devtool::runLibraryPlanSteps(lib, rest, out, err);
                 });
