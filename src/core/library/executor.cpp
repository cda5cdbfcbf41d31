#include "core/library/executor.h"

#include "platform/clock.h"
#include "platform/fileops.h"
#include "platform/l10n.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <QDir>

#include <algorithm>
#include <cerrno>

namespace Executor {

namespace {

QString failure(const Step& s, const QString& why)
{
    return paths::lastComponent(s.from) + QStringLiteral(": ") + why;
}

// How many taken names a step tries before it gives up (each try means someone else took the name
// between our look and our rename).
constexpr int kClashRetries = 64;

}  // namespace

QString errText(Err e)
{
    return e == Err::missing ? l10n::t("dosya artık yerinde değil")
                             : l10n::t("eski yerinde aynı adlı başka bir dosya var");
}

Operation apply(const QString& title, const QList<Step>& steps, qint64 skipped,
                const std::function<void(double)>& progress)
{
    Operation op;
    op.id = QUuid::createUuid();
    op.date = sysclock::now();
    op.title = title;
    op.skipped = skipped;
    QSet<QString> created;

    for (qsizetype i = 0; i < steps.size(); ++i) {
        if (i % 20 == 0 && progress)
            progress(double(i) / double(steps.size()));
        Step step = steps[i];
        if (!paths::exists(step.from)) {
            op.failed << failure(step, errText(Err::missing));
            continue;
        }
        if (step.action == Step::Action::trash) {
            const fileops::TrashResult r = fileops::trash(step.from);
            if (r.error != 0) {
                op.failed << failure(step, fileops::reason(r.error));
                continue;
            }
            step.to = r.path.isEmpty() ? std::nullopt : std::optional(r.path);
            op.steps << step;
            continue;
        }
        if (!step.to)
            continue;

        QString target = *step.to;
        const QString parent = paths::parent(target);
        if (!paths::exists(parent)) {
            QStringList missing;
            for (QString cur = parent; !paths::exists(cur) && cur != QLatin1String("/"); cur = paths::parent(cur))
                missing << cur;
            const int r = fileops::makeDirs(parent);
            if (r != 0) {
                op.failed << failure(step, fileops::reason(r));
                continue;
            }
            for (const QString& d : missing)
                created.insert(d);
        }

        const bool self = paths::standardized(target) == paths::standardized(step.from);
        // A case-only rename on a volume that ignores case finds the file itself at the target:
        // that is no clash.
        if (!self && paths::exists(target) && !fileops::isCaseAlias(target, step.from))
            target = uniqueURL(target, {});

        // The name can still be taken between our look and the rename; the file system refuses
        // to replace it, and the next free number is tried.
        const QString planned = *step.to;
        QSet<QString> tried;
        int r = 0;
        for (int attempt = 0;; ++attempt) {
            r = step.action == Step::Action::copy ? fileops::copy(step.from, target)
                                                  : fileops::move(step.from, target);
            if (r != EEXIST || self || attempt >= kClashRetries)
                break;
            tried.insert(text::folded(target));
            tried.insert(text::folded(planned));
            target = uniqueURL(planned, tried);
        }
        if (r != 0) {
            op.failed << failure(step, fileops::reason(r));
            continue;
        }
        step.to = target;
        op.steps << step;
    }

    op.createdDirs = QStringList(created.cbegin(), created.cend());
    std::sort(op.createdDirs.begin(), op.createdDirs.end(), [](const QString& a, const QString& b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
    if (progress)
        progress(1.0);
    return op;
}

UndoResult undo(const Operation& op)
{
    UndoResult res;
    for (qsizetype i = op.steps.size() - 1; i >= 0; --i) {
        const Step& step = op.steps[i];
        if (step.action == Step::Action::copy) {
            if (!step.to || !paths::exists(*step.to))
                continue;
            const fileops::TrashResult r = fileops::trash(*step.to);
            if (r.error != 0)
                res.failed << failure(step, fileops::reason(r.error));
            else
                ++res.ok;
            continue;
        }
        if (!step.to || !paths::exists(*step.to)) {
            res.failed << failure(step, errText(Err::missing));
            continue;
        }
        // The renamed file itself answers at its old spelling where case is ignored.
        if (paths::exists(step.from) && !fileops::isCaseAlias(step.from, *step.to)) {
            res.failed << failure(step, errText(Err::occupied));
            continue;
        }
        int r = fileops::makeDirs(paths::parent(step.from));
        if (r == 0)
            r = step.action == Step::Action::trash ? fileops::putBack(*step.to, step.from)
                                                   : fileops::move(*step.to, step.from);
        if (r == EEXIST)
            res.failed << failure(step, errText(Err::occupied));
        else if (r != 0)
            res.failed << failure(step, fileops::reason(r));
        else
            ++res.ok;
    }

    for (const QString& d : op.createdDirs) {
        QDir dir(d);
        if (!dir.exists())
            continue;
        const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        if (!std::all_of(names.cbegin(), names.cend(), [](const QString& n) { return n == QLatin1String(".DS_Store"); }))
            continue;
        dir.remove(QStringLiteral(".DS_Store"));
        QDir().rmdir(d);  // rmdir never removes a folder that has filled meanwhile
    }
    return res;
}

QString uniqueURL(const QString& path, const QSet<QString>& taken)
{
    const QString st = paths::stem(path);
    const QString ext = paths::extension(path);
    const QString folder = paths::parent(path);
    QString candidate = path;
    for (qint64 n = 2; paths::exists(candidate) || taken.contains(text::folded(candidate)); ++n) {
        const QString name = st + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')') +
                             (ext.isEmpty() ? QString() : QLatin1Char('.') + ext);
        candidate = paths::appending(folder, name);
    }
    return candidate;
}

}  // namespace Executor
