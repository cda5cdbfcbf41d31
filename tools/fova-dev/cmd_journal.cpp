// `fova-dev journal …` and `fova-dev exec PLAN.json`: the journal and the executor by hand.
//
// A plan file is one JSON object:
//   {"title": "Tarihe göre kopyala", "skipped": 0,
//    "steps": [{"action": "copy", "from": "/photos/a.jpg", "to": "/archive/2024/05/a.jpg", "note": "…"}]}
// "action" is "move", "copy", "trash" or "rename"; "from" and "to" are paths (relative ones count
// from the current folder) or file URLs; "to", "note", "title" and "skipped" may be left out.
#include "command.h"

#include "core/library/executor.h"
#include "core/library/journal.h"
#include "core/library/writeahead.h"
#include "platform/fileops.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/storedfile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Parses the encoded record and prints it again as compact JSON, because each operation has to fit
// on one output line.
QString compact(const Operation& op)
{
    return QString::fromUtf8(QJsonDocument::fromJson(Journal::encode(op)).toJson(QJsonDocument::Compact));
}

// Turns a JSON value into a path, or nothing when it is no string, is empty, holds a NUL character
// or is a file URL that yields no path. With /photos as the current folder, "a.jpg" becomes
// "/photos/a.jpg".
std::optional<QString> pathOf(const QJsonValue& v)
{
    // A NUL would end the name early in system calls that take C strings, so the file used could
    // differ from the one named in the plan.
    if (!v.isString() || v.toString().isEmpty() || v.toString().contains(QChar(0)))
        return std::nullopt;
    const QString s = v.toString();
    if (s.startsWith(QLatin1String("file:"))) {
        const QString p = paths::fromUrlText(s);
        return p.isEmpty() ? std::nullopt : std::optional(p);
    }
    return paths::standardized(QDir::current().absoluteFilePath(s));
}

// Reads a plan file; on error fills `why` and returns nothing.
std::optional<Plan> readPlan(const QString& file, QString& why)
{
    const storedfile::ReadResult r = storedfile::read(file, Journal::kMaxRecordBytes);
    if (!r.ok()) {
        why = QStringLiteral("cannot read ") + file + QStringLiteral(" (") + r.why() + QLatin1Char(')');
        return std::nullopt;
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(r.bytes, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        why = QStringLiteral("not a JSON object: ") + err.errorString();
        return std::nullopt;
    }
    const QJsonObject o = doc.object();
    Plan plan;
    plan.title = o.value(QLatin1String("title")).toString(QStringLiteral("fova-dev exec"));
    // exec passes on only the number of skipped files, so empty entries stand in for them:
    // "skipped": 3 adds three. A missing, fractional or negative value adds none.
    const qint64 skipped = o.value(QLatin1String("skipped")).toInteger(0);
    for (qint64 i = 0; i < skipped; ++i)
        plan.skipped.append({QString(), QString()});
    // A "steps" that is missing or no array reads as an empty list, which gives a plan without
    // steps, not an error.
    const QJsonArray steps = o.value(QLatin1String("steps")).toArray();
    for (qsizetype i = 0; i < steps.size(); ++i) {
        // An element that is no object becomes an empty one here and then fails the check below
        // for lack of an action.
        const QJsonObject s = steps[i].toObject();
        const auto action = Step::actionFromText(s.value(QLatin1String("action")).toString());
        const auto from = pathOf(s.value(QLatin1String("from")));
        // The first bad step rejects the whole plan, so no part of it runs. The message counts
        // from 0: the second step is "step 1".
        if (!action || !from) {
            why = QStringLiteral("step %1: needs an action (move, copy, trash, rename) and a from").arg(i);
            return std::nullopt;
        }
        Step step;
        step.action = *action;
        step.from = *from;
        // An absent "to" leaves step.to unset, but one that is present must be a usable path:
        // "to": "" is an error, not a step without a target.
        if (s.contains(QLatin1String("to"))) {
            step.to = pathOf(s.value(QLatin1String("to")));
            if (!step.to) {
                why = QStringLiteral("step %1: to is no path").arg(i);
                return std::nullopt;
            }
        }
        if (s.value(QLatin1String("note")).isString())
            step.note = s.value(QLatin1String("note")).toString();
        // Reading the plan is planning: the files are checked against what they are now.
        if (const auto info = fs::stat(step.from); info && info->modified)
            plan.checks.insert(step.id, FileCheck{info->size, *info->modified, std::nullopt});
        // The check is filed under step.id, which ties it to the step appended here. A file with
        // no stat result or no modification time gets no check, yet its step stays in the plan.
        plan.steps << step;
    }
    return plan;
}

void printFailures(const QStringList& failed, QTextStream& err)
{
    for (const QString& f : failed)
        err << "failed: " << f << "\n";
}

}  // namespace

// An undo finds the record by ID, has Executor::undo play it back, derives the new record with
// Executor::afterUndo and saves it. The files change before the journal does, so a failed save is
// reported separately from failed steps.
FOVA_DEV_COMMAND("journal",
                 "journal list | journal undo ID   the journal's operations newest first, one JSON line each (runs "
                 "killed earlier are settled first); undo plays one back: marked undone when every step came back, "
                 "else kept with the steps left",
                 [](const QStringList& args, QTextStream& out, QTextStream& err) {
                     Journal& j = Journal::shared();
                     if (args.value(0) == QLatin1String("list") && args.size() == 1) {
                         for (const Operation& op : j.operations())
                             out << compact(op) << "\n";
                         return 0;
                     }
                     if (args.value(0) == QLatin1String("undo") && args.size() == 2) {
                         const QUuid id = QUuid::fromString(args[1]);
                         for (const Operation& op : j.operations()) {
                             // Text that is no UUID parses to the null one. The isNull test keeps
                             // it from matching a record, so it ends in the "no operation"
                             // message.
                             if (op.id != id || id.isNull())
                                 continue;
                             if (op.undone) {
                                 err << "operation " << args[1] << " is already undone\n";
                                 return 1;
                             }
                             // The engine's rules: nothing put back keeps the record; a partial
                             // undo keeps the steps left, so undoing again retries those alone.
                             const Executor::UndoResult r = Executor::undo(op);
                             const std::optional<Operation> next = Executor::afterUndo(op, r);
                             // No next record means there is nothing to write, which counts as
                             // saved, and "left" then gives the step count of the original
                             // operation. For five steps, "left" is 5 without a next record and 2
                             // when next holds two.
                             const bool saved = !next || j.save(*next);
                             QJsonObject res{{QStringLiteral("ok"), r.ok},
                                             {QStringLiteral("failed"), QJsonArray::fromStringList(r.failed)},
                                             {QStringLiteral("undone"), next && next->undone},
                                             {QStringLiteral("left"), qint64(next ? next->steps.size() : op.steps.size())},
                                             {QStringLiteral("saved"), saved}};
                             out << QString::fromUtf8(QJsonDocument(res).toJson(QJsonDocument::Compact)) << "\n";
                             printFailures(r.failed, err);
                             if (!saved)
                                 err << "the journal file could not be written in " << j.folder() << "\n";
                             // A failed step or an unsaved record gives 1; the JSON line has been
                             // printed in either case.
                             return r.failed.isEmpty() && saved ? 0 : 1;
                         }
                         err << "no operation " << args[1] << " in " << Journal::dir() << "\n";
                         return 1;
                     }
                     err << "usage: fova-dev journal list | fova-dev journal undo ID\n";
                     return 2;
                 });

// Control runs from readPlan through Executor::apply to Journal::put. The executor gets the
// WriteAhead object as o.record, and the command asks that object afterwards whether it started
// and whether it met an error. This separates three endings: not started, run but not fully
// recorded, and recorded.
FOVA_DEV_COMMAND("exec",
                 "exec [--progress] PLAN.json   runs a plan file through the executor, writing its journal record ahead, "
                 "prints the operation and each failed step (exit 1 when a step failed or the journal could not be "
                 "written)",
                 [](const QStringList& argsIn, QTextStream& out, QTextStream& err) {
                     QStringList args = argsIn;
                     // The flag is removed wherever it stands, so it may come before or after the
                     // file name, and the count below sees the file name alone.
                     const bool progress = args.removeAll(QStringLiteral("--progress")) > 0;
                     if (args.size() != 1) {
                         err << "usage: fova-dev exec [--progress] PLAN.json\n";
                         return 2;
                     }
                     QString why;
                     const auto plan = readPlan(args[0], why);
                     if (!plan) {
                         err << args[0] << ": " << why << "\n";
                         return 2;
                     }
                     Journal& j = Journal::shared();
                     WriteAhead record(j.folder());
                     Executor::Options o;
                     // The callback is set in either case and tests the flag itself. Its lines go
                     // to err, which keeps out for the JSON record, and the flush shows them at
                     // once; 0.5 prints as "progress 0.500".
                     o.progress = [&](double p) {
                         if (progress) {
                             err << "progress " << QString::number(p, 'f', 3) << "\n";
                             err.flush();
                         }
                     };
                     o.checks = plan->checks;
                     o.record = &record;
                     const Operation op = Executor::apply(plan->title, plan->steps, plan->skipped.size(), o);
                     // Tested before j.put, so an operation whose record did not start is neither
                     // put into the journal nor printed.
                     if (!record.started()) {
                         err << "the journal record could not be written in " << j.folder() << " ("
                             << fileops::reason(record.error()) << "); no file was touched\n";
                         return 1;
                     }
                     j.put(op);
                     // From here on a record error no longer stops the command: the executor has
                     // run, so the operation and its failed steps are still printed and only the
                     // exit code turns to 1.
                     if (record.error() != 0)
                         err << "the journal file could not be written in " << j.folder() << " ("
                             << fileops::reason(record.error()) << ")\n";
                     out << compact(op) << "\n";
                     printFailures(op.failed, err);
                     return op.failed.isEmpty() && record.error() == 0 ? 0 : 1;
                 });
