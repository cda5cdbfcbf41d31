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
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString compact(const Operation& op)
{
    return QString::fromUtf8(QJsonDocument::fromJson(Journal::encode(op)).toJson(QJsonDocument::Compact));
}

std::optional<QString> pathOf(const QJsonValue& v)
{
    if (!v.isString() || v.toString().isEmpty())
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
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        why = QStringLiteral("cannot read ") + file;
        return std::nullopt;
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        why = QStringLiteral("not a JSON object: ") + err.errorString();
        return std::nullopt;
    }
    const QJsonObject o = doc.object();
    Plan plan;
    plan.title = o.value(QLatin1String("title")).toString(QStringLiteral("fova-dev exec"));
    const qint64 skipped = o.value(QLatin1String("skipped")).toInteger(0);
    for (qint64 i = 0; i < skipped; ++i)
        plan.skipped.append({QString(), QString()});
    const QJsonArray steps = o.value(QLatin1String("steps")).toArray();
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QJsonObject s = steps[i].toObject();
        const auto action = Step::actionFromText(s.value(QLatin1String("action")).toString());
        const auto from = pathOf(s.value(QLatin1String("from")));
        if (!action || !from) {
            why = QStringLiteral("step %1: needs an action (move, copy, trash, rename) and a from").arg(i);
            return std::nullopt;
        }
        Step step;
        step.action = *action;
        step.from = *from;
        if (s.contains(QLatin1String("to"))) {
            step.to = pathOf(s.value(QLatin1String("to")));
            if (!step.to) {
                why = QStringLiteral("step %1: to is no path").arg(i);
                return std::nullopt;
            }
        }
        if (s.value(QLatin1String("note")).isString())
            step.note = s.value(QLatin1String("note")).toString();
        plan.steps << step;
    }
    return plan;
}

}  // namespace

FOVA_DEV_COMMAND("journal",
                 "journal list | journal undo ID   the journal's operations newest first, one JSON line each; "
                 "undo plays one back and marks it undone",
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
                             if (op.id != id || id.isNull())
                                 continue;
                             if (op.undone) {
                                 err << "operation " << args[1] << " is already undone\n";
                                 return 1;
                             }
                             const Executor::UndoResult r = Executor::undo(op);
                             Operation done = op;
                             done.undone = true;
                             const bool saved = j.save(done);
                             QJsonObject res{{QStringLiteral("ok"), r.ok},
                                             {QStringLiteral("failed"), QJsonArray::fromStringList(r.failed)},
                                             {QStringLiteral("saved"), saved}};
                             out << QString::fromUtf8(QJsonDocument(res).toJson(QJsonDocument::Compact)) << "\n";
                             return r.failed.isEmpty() && saved ? 0 : 1;
                         }
                         err << "no operation " << args[1] << " in " << Journal::dir() << "\n";
                         return 1;
                     }
                     err << "usage: fova-dev journal list | fova-dev journal undo ID\n";
                     return 2;
                 });

FOVA_DEV_COMMAND("exec",
                 "exec [--progress] PLAN.json   runs a plan file through the executor, saves the operation in the "
                 "journal and prints it (exit 1 when a step failed or the journal could not be written)",
                 [](const QStringList& argsIn, QTextStream& out, QTextStream& err) {
                     QStringList args = argsIn;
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
                     const Operation op = Executor::apply(plan->title, plan->steps, plan->skipped.size(), [&](double p) {
                         if (progress) {
                             err << "progress " << QString::number(p, 'f', 3) << "\n";
                             err.flush();
                         }
                     });
                     const bool saved = Journal::shared().save(op);
                     if (!saved)
                         err << "the journal file could not be written in " << Journal::dir() << "\n";
                     out << compact(op) << "\n";
                     return op.failed.isEmpty() && saved ? 0 : 1;
                 });
