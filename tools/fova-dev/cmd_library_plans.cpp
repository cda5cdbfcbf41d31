/*
 * Turns the flags left over by the library command into an optional plan, its application and an
 * undo, printing each stage as a JSON line. The flags are read and checked first; then the plan is
 * made, applied and the last operation undone, in that order, with local event loops running while
 * the engine works. The plan, the last operation and the journal are held by the Library object,
 * so each stage reads its result from there after the wait. Flags that do not fit together give 2,
 * a stage that failed gives 1.
 */
#include "library_steps.h"

#include "core/library/journal.h"
#include "core/library/library.h"
#include "core/library/writeahead.h"
#include "platform/l10n.h"
#include "platform/paths.h"
#include "platform/storedfile.h"

#include <QDir>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace devtool {

namespace {

void printLine(QTextStream& out, const QJsonObject& o)
{
    out << QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)) << "\n";
    out.flush();
}

// An absent "to" or "note" is left out of the object and not written as null.
QJsonArray stepsJson(const QList<Step>& steps)
{
    QJsonArray a;
    for (const Step& s : steps) {
        QJsonObject o{{QStringLiteral("action"), Step::actionText(s.action)}, {QStringLiteral("from"), s.from}};
        if (s.to)
            o.insert(QStringLiteral("to"), *s.to);
        if (s.note)
            o.insert(QStringLiteral("note"), *s.note);
        a << o;
    }
    return a;
}

QJsonObject planJson(const Plan& p)
{
    QJsonArray skipped;
    for (const Plan::Skip& s : p.skipped)
        skipped << QJsonObject{{QStringLiteral("name"), s.name}, {QStringLiteral("reason"), s.reason}};
    QJsonObject o{{QStringLiteral("title"), p.title},
                  {QStringLiteral("steps"), stepsJson(p.steps)},
                  {QStringLiteral("skipped"), skipped},
                  {QStringLiteral("totalBytes"), p.totalBytes},
                  {QStringLiteral("root"), QJsonArray::fromStringList(p.root)}};
    if (p.destination)
        o.insert(QStringLiteral("destination"), *p.destination);
    return o;
}

QJsonObject operationJson(const Operation& op)
{
    return {{QStringLiteral("id"), op.id.toString(QUuid::WithoutBraces).toUpper()},
            {QStringLiteral("title"), op.title},
            {QStringLiteral("steps"), stepsJson(op.steps)},
            {QStringLiteral("skipped"), op.skipped},
            {QStringLiteral("failed"), QJsonArray::fromStringList(op.failed)},
            {QStringLiteral("undone"), op.undone},
            {QStringLiteral("createdDirs"), QJsonArray::fromStringList(op.createdDirs)}};
}

// Runs the event loop until the engine emits `signal` (or until `done` holds already).
template <class Signal>
void waitFor(Library& lib, Signal signal, const std::function<bool()>& done)
{
    // Without this test, a signal that came before the call would leave the loop waiting for one
    // that may not come again.
    if (done())
        return;
    QEventLoop loop;
    // The condition is tested again on each signal, because busyChanged also reports the start of
    // work. With loop as the context object the connection ends when loop is destroyed, so the
    // lambda cannot run later with dead references.
    QObject::connect(&lib, signal, &loop, [&] {
        if (done())
            loop.quit();
    });
    loop.exec();
}

void waitIdle(Library& lib)
{
    waitFor(lib, &Library::busyChanged, [&] { return !lib.busy().has_value(); });
}

// True when the journal holds the operation on disk as it ended (its run's record is complete).
bool recorded(const Journal& journal, const Operation& op)
{
    // Three things must hold: the file reads and decodes, its steps equal those of op, and the
    // file that intentName gives for this ID is gone.
    const storedfile::ReadResult r = storedfile::read(journal.fileOf(op), Journal::kMaxRecordBytes);
    const auto onDisk = r.ok() ? Journal::decode(r.bytes) : std::nullopt;
    return onDisk && onDisk->steps == op.steps && !paths::exists(paths::appending(journal.folder(), writeahead::intentName(op.id)));
}

// The engine's result message, and each failed step on stderr; the exit code of the run.
int report(const Library& lib, const QStringList& failed, bool ok, QTextStream& out, QTextStream& err)
{
    printLine(out, {{QStringLiteral("message"), lib.message().value_or(QString())}});
    for (const QString& f : failed)
        err << "failed: " << f << "\n";
    // ok carries what the failed list cannot show, such as a journal record that is not complete
    // on disk; either one gives 1.
    return ok && failed.isEmpty() ? 0 : 1;
}

}  // namespace

// Flags may come in any order, as they only set switches, while the stages below have a fixed one.
// --copy and --dest are used by the organise stage alone.
int runLibraryPlanSteps(Library& lib, const QStringList& args, QTextStream& out, QTextStream& err)
{
    bool organise = false, copy = false, trashExact = false, rename = false, apply = false, undoLast = false;
    std::optional<QString> dest;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--organise")) {
            organise = true;
        } else if (a == QLatin1String("--copy")) {
            copy = true;
        } else if (a == QLatin1String("--trash-exact")) {
            trashExact = true;
        } else if (a == QLatin1String("--rename")) {
            rename = true;
        } else if (a == QLatin1String("--apply")) {
            apply = true;
        } else if (a == QLatin1String("--undo-last")) {
            undoLast = true;
        } else if (a == QLatin1String("--dest")) {
            if (i + 1 >= args.size()) {
                err << "--dest needs a folder\n";
                return 2;
            }
            // The next argument is taken as the value whatever it looks like, and ++i keeps the
            // loop from reading it as a flag. Relative names count from the current folder:
            // "--dest out" in /home gives /home/out.
            dest = paths::standardized(QDir::current().absoluteFilePath(args.at(++i)));
        }
    }
    // Each switch counts as 0 or 1, so --organise with --rename sums to 2 and is refused; the
    // engine holds a single plan at a time.
    if (int(organise) + int(trashExact) + int(rename) > 1) {
        err << "choose one of --organise, --trash-exact, --rename\n";
        return 2;
    }
    if (apply && !(organise || trashExact || rename)) {
        err << "--apply needs a plan: --organise, --trash-exact or --rename\n";
        return 2;
    }
    waitIdle(lib);
    int exitCode = 0;

    if (organise) {
        // The organise settings are the user's; this run must not change them for the app.
        const bool oldCopy = lib.orgCopy();
        const std::optional<QString> oldDest = lib.orgDest();
        lib.setOrgCopy(copy);
        if (dest)
            lib.setOrgDest(dest);
        // Clears an earlier plan, so that one found below can only come from this request.
        lib.setPlan(std::nullopt);
        lib.makeOrganizePlan();
        waitIdle(lib);
        // Restored only after waitIdle, so that the planning ends under the settings it was
        // started with. A new return between the change and this point would leave the user's
        // settings altered.
        lib.setOrgCopy(oldCopy);
        lib.setOrgDest(oldDest);
    } else if (trashExact) {
        QList<qint64> ids;
        // The first item of each group is kept: a group with items 7, 9 and 12 puts 9 and 12 into
        // the plan.
        for (const MediaGroup& g : lib.exactGroups())
            ids << g.items.mid(1);
        lib.setPlan(std::nullopt);
        lib.makeTrashPlan(ids, l10n::t("Kopyaları çöpe taşı"));
    } else if (rename) {
        lib.setPlan(std::nullopt);
        lib.makeRenamePlan();
        waitIdle(lib);
    }

    if (organise || trashExact || rename) {
        // Having no plan is a normal answer when just a plan was asked for and returns 0; with
        // --apply it returns 1. Either way the run ends here, before the undo stage.
        if (!lib.plan()) {
            printLine(out, {{QStringLiteral("plan"), QJsonValue::Null}});
            if (apply)
                err << "nothing to apply\n";
            return apply ? 1 : 0;
        }
        printLine(out, {{QStringLiteral("plan"), planJson(*lib.plan())}});
    }

    if (apply) {
        // A copy stays valid when the engine drops its own plan, which the test after the call
        // takes as the sign that the run has started.
        const Plan plan = *lib.plan();
        bool finished = false;
        // Connected before apply, so that a run which ends before waitFor is entered is noticed
        // too.
        const auto c = QObject::connect(&lib, &Library::applyFinished, &lib, [&] { finished = true; });
        lib.apply(plan);
        if (lib.plan()) {
            // The lambda writes to the local variable finished, so the connection must be gone
            // before this function returns.
            QObject::disconnect(c);
            err << "the engine is busy\n";
            return 1;
        }
        waitFor(lib, &Library::applyFinished, [&] { return finished; });
        QObject::disconnect(c);
        if (lib.lastOp())
            printLine(out, {{QStringLiteral("applied"), operationJson(*lib.lastOp())}});
        const bool ok = lib.lastOp() && recorded(lib.journal(), *lib.lastOp());
        // Only a failure is stored, so an undo that succeeds afterwards cannot turn the exit code
        // back to 0.
        if (const int rc = report(lib, lib.lastOp() ? lib.lastOp()->failed : QStringList(), ok, out, err))
            exitCode = rc;
    }

    if (undoLast) {
        std::optional<Operation> target;
        // Operations come newest first, so the first one not yet undone is the latest.
        for (const Operation& op : lib.journal().operations()) {
            if (!op.undone) {
                target = op;
                break;
            }
        }
        if (!target) {
            err << "nothing to undo\n";
            return 1;
        }
        waitIdle(lib);
        bool finished = false;
        const auto c = QObject::connect(&lib, &Library::undoFinished, &lib, [&] { finished = true; });
        lib.undo(*target);
        waitFor(lib, &Library::undoFinished, [&] { return finished; });
        QObject::disconnect(c);
        waitIdle(lib);  // the rescan
        // target is a copy from before the undo, so the journal is read again for the state it
        // left. If the record is no longer there, target serves for the output and the stage
        // counts as failed.
        std::optional<Operation> saved;
        for (const Operation& op : lib.journal().operations())
            if (op.id == target->id)
                saved = op;
        QJsonObject o = operationJson(saved.value_or(*target));
        o.insert(QStringLiteral("message"), lib.message().value_or(QString()));
        printLine(out, {{QStringLiteral("undo"), o}});
        // Undone in full, or the steps that stayed (the record keeps them for a retry).
        QStringList left;
        // A full undo leaves this list empty. If two of five steps stayed in the saved record, err
        // gets two lines such as "failed: a.jpg: not undone".
        if (!saved || !saved->undone)
            for (const Step& s : saved.value_or(*target).steps)
                left << paths::lastComponent(s.from) + QStringLiteral(": not undone");
        if (const int rc = report(lib, left, saved && saved->undone, out, err))
            exitCode = rc;
    }
    return exitCode;
}

}  // namespace devtool
