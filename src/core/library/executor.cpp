#include "core/library/executor.h"

#include "core/library/writeahead.h"
#include "platform/clock.h"
#include "platform/fileops.h"
#include "platform/fs.h"
#include "platform/hash.h"
#include "platform/l10n.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <QDir>
#include <QFile>
#include <QMutex>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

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
    switch (e) {
    case Err::missing: return l10n::t("dosya artık yerinde değil");
    case Err::occupied: return l10n::t("eski yerinde aynı adlı başka bir dosya var");
    case Err::changed: return l10n::t("dosya plandan sonra değişti");
    }
    return {};
}

namespace {

QMutex& hookMutex()
{
    static QMutex m;
    return m;
}

std::function<void(qsizetype)>& stepHook()
{
    static std::function<void(qsizetype)> h;
    return h;
}

void beforeStep(qsizetype i)
{
    std::function<void(qsizetype)> h;
    {
        QMutexLocker lock(&hookMutex());
        h = stepHook();
    }
    if (h)
        h(i);
}

// The file as lstat sees it: 0 when there, else the errno value.
int look(const QString& path, struct stat& st)
{
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? 0 : errno;
}

// Whether the file is still the one the plan saw. Digests of twins are kept for the run.
bool stillPlanned(const QString& path, const FileCheck& check, QHash<QString, std::optional<QByteArray>>& twins)
{
    const auto now = fs::stat(path);
    if (!now || now->size != check.size || now->modified != check.modified)
        return false;
    if (!check.twin)
        return true;
    auto it = twins.find(*check.twin);
    if (it == twins.end())
        it = twins.insert(*check.twin, hashing::sha256File(*check.twin));
    // Without its twin the file may be the last copy: it stays.
    return *it && hashing::sha256File(path) == *it;
}

void sortDirs(QStringList& dirs)
{
    std::sort(dirs.begin(), dirs.end(), [](const QString& a, const QString& b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
}

}  // namespace

Operation apply(const QString& title, const QList<Step>& steps, qint64 skipped,
                const std::function<void(double)>& progress)
{
    Options o;
    o.progress = progress;
    return apply(title, steps, skipped, o);
}

Operation apply(const QString& title, const QList<Step>& steps, qint64 skipped, const Options& options)
{
    Operation op;
    op.id = QUuid::createUuid();
    op.date = sysclock::now();
    op.title = title;
    op.skipped = skipped;
    if (options.record && options.record->begin(op, steps) != 0)
        return op;
    QSet<QString> created, tidied;
    QHash<QString, std::optional<QByteArray>> twins;

    auto run = [&](Step step) {
        struct stat st {};
        if (look(step.from, st) != 0) {
            op.failed << failure(step, errText(Err::missing));
            return;
        }
        // A planned file that is a folder by now (a path cut short, a folder put in its place).
        if (S_ISDIR(st.st_mode)) {
            op.failed << failure(step, fileops::reason(EISDIR));
            return;
        }
        if (const auto check = options.checks.constFind(step.id);
            check != options.checks.constEnd() && !stillPlanned(step.from, *check, twins)) {
            op.failed << failure(step, errText(Err::changed));
            return;
        }
        if (step.action == Step::Action::trash) {
            const fileops::TrashResult r = fileops::trash(step.from);
            if (r.error != 0) {
                op.failed << failure(step, fileops::reason(r.error));
                return;
            }
            step.to = r.path.isEmpty() ? std::nullopt : std::optional(r.path);
            op.steps << step;
            return;
        }
        if (!step.to)
            return;

        QString target = *step.to;
        const QString parent = paths::parent(target);
        if (!paths::exists(parent)) {
            QStringList missing;
            for (QString cur = parent; !paths::exists(cur) && cur != QLatin1String("/"); cur = paths::parent(cur))
                missing << cur;
            const int r = fileops::makeDirs(parent);
            if (r != 0) {
                op.failed << failure(step, fileops::reason(r));
                return;
            }
            for (const QString& d : missing) {
                if (!created.contains(d)) {
                    created.insert(d);
                    op.createdDirs << d;
                }
            }
        }
        // What an interrupted run of ours left in a folder goes before we add to it.
        if (!tidied.contains(parent)) {
            tidied.insert(parent);
            fileops::tidy(parent);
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
            return;
        }
        step.to = target;
        op.steps << step;
    };

    for (qsizetype i = 0; i < steps.size(); ++i) {
        if (i % 20 == 0 && options.progress)
            options.progress(double(i) / double(steps.size()));
        beforeStep(i);
        run(steps[i]);
        if (options.record)
            options.record->stepped(op, i + 1);
    }

    sortDirs(op.createdDirs);
    if (options.record)
        options.record->finish(op);
    if (options.progress)
        options.progress(1.0);
    return op;
}

UndoResult undo(const Operation& op)
{
    UndoResult res;
    QList<qsizetype> left;
    auto fail = [&](qsizetype i, const QString& why) {
        res.failed << failure(op.steps[i], why);
        left.prepend(i);
    };
    for (qsizetype i = op.steps.size() - 1; i >= 0; --i) {
        const Step& step = op.steps[i];
        struct stat st {};
        const bool there = step.to && look(*step.to, st) == 0;
        // What the record names as our file is a folder: a path cut short or a folder put there.
        if (there && S_ISDIR(st.st_mode)) {
            fail(i, fileops::reason(EISDIR));
            continue;
        }
        if (step.action == Step::Action::copy) {
            if (!there)
                continue;
            const fileops::TrashResult r = fileops::trash(*step.to);
            if (r.error != 0)
                fail(i, fileops::reason(r.error));
            else
                ++res.ok;
            continue;
        }
        if (!there) {
            fail(i, errText(Err::missing));
            continue;
        }
        // The renamed file itself answers at its old spelling where case is ignored.
        if (paths::exists(step.from) && !fileops::isCaseAlias(step.from, *step.to)) {
            fail(i, errText(Err::occupied));
            continue;
        }
        int r = fileops::makeDirs(paths::parent(step.from));
        if (r == 0)
            r = step.action == Step::Action::trash ? fileops::putBack(*step.to, step.from)
                                                   : fileops::move(*step.to, step.from);
        if (r == EEXIST)
            fail(i, errText(Err::occupied));
        else if (r != 0)
            fail(i, fileops::reason(r));
        else
            ++res.ok;
    }
    for (qsizetype i : std::as_const(left))
        res.left << op.steps[i];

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

std::optional<Operation> afterUndo(const Operation& op, const UndoResult& result)
{
    if (result.ok == 0 && !result.failed.isEmpty())
        return std::nullopt;
    Operation next = op;
    if (result.failed.isEmpty())
        next.undone = true;
    else
        next.steps = result.left;
    return next;
}

QString numberedURL(const QString& path, qint64 n)
{
    const QString ext = paths::extension(path);
    const QString name = paths::stem(path) + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')') +
                         (ext.isEmpty() ? QString() : QLatin1Char('.') + ext);
    return paths::appending(paths::parent(path), name);
}

QString uniqueURL(const QString& path, const QSet<QString>& taken)
{
    QString candidate = path;
    for (qint64 n = 2; paths::exists(candidate) || taken.contains(text::folded(candidate)); ++n)
        candidate = numberedURL(path, n);
    return candidate;
}

namespace testing {
void setBeforeStep(std::function<void(qsizetype)> h)
{
    QMutexLocker lock(&hookMutex());
    stepHook() = std::move(h);
}
}  // namespace testing

}  // namespace Executor
