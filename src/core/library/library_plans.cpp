/*
 * Turns library items into plans, lists of copy, move or trash steps that are handed to setPlan
 * instead of being carried out here. Organising first copies the engine's settings and works out
 * each item's date folder on the calling thread, then lets planInBackground run buildOrganizePlan
 * on a worker and queue the result back. Trash and move plans are built directly inside the call.
 * The two sides share planning_: while it is set, the direct makers return early so that the
 * pending plan cannot overwrite theirs.
 */
#include "core/library/library.h"

#include "core/library/executor.h"
#include "platform/clock.h"
#include "platform/l10n.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "platform/text.h"
#include "platform/work.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>

#include <sys/stat.h>

namespace {

// The width is a minimum: 7 at width 2 gives "07", while a longer number is kept whole.
QString padded(int v, int width)
{
    return QString::number(v).rightJustified(width, QLatin1Char('0'));
}

// The size of the file at path; none when its attributes cannot be read.
std::optional<qint64> fileSize(const QString& path)
{
    struct stat st {};
    // stat follows links, so a link reports the size of its target.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return qint64(st.st_size);
}

// The innermost source folder holding the file (links resolved), else the file's own folder.
QString rootOf(const QString& path, const QStringList& sources)
{
    // Only the file's path has its links resolved here; the sources are compared as they are
    // stored.
    const QString real = text::canonical(paths::resolved(path));
    std::optional<QString> best;
    for (const QString& s : sources) {
        // A source that already ends in "/" (the root folder) is its own prefix.
        const QString prefix = text::canonical(s.endsWith(QLatin1Char('/')) ? s : s + QLatin1Char('/'));
        // With sources /a and /a/b, the file /a/b/c.jpg belongs to /a/b, because the longer match
        // wins.
        if (real.startsWith(prefix) && (!best || s.size() > best->size()))
            best = s;
    }
    return best ? *best : paths::parent(path);
}

// What the organise worker needs of the engine, copied on the UI thread.
struct OrganizeInput {
    QList<MediaItem> items;
    QStringList sources;
    std::optional<QString> dest;  // orgDest as stored
    bool copy = false;
    std::optional<QString> destRoot;  // orgDest with links resolved
    // Read by the item's index, so it must be as long as items.
    QStringList relFolders;           // folderPath of each item, in item order
    std::function<std::optional<QString>(const QString&, std::optional<qint64>)> sha256;
};

// Items are taken in order, so the first to claim a destination keeps its name. A later one is
// skipped if its content proves identical, and otherwise gets a free name and a note.
Plan buildOrganizePlan(const OrganizeInput& in)
{
    Plan plan;
    plan.title = in.copy ? l10n::t("Tarihe göre klasörlere kopyala") : l10n::t("Tarihe göre klasörlere taşı");
    plan.destination = in.dest;
    plan.root = in.sources;
    if (in.dest)
        plan.root << *in.dest;

    // Whole-file digests, read at most once per file; a file that cannot be read has none.
    QHash<QString, std::optional<QString>> digests;
    auto digest = [&](const QString& path) -> std::optional<QString> {
        auto it = digests.constFind(path);
        if (it != digests.constEnd())
            return *it;
        // With no hash function set there is no digest, so nothing counts as a duplicate and
        // clashes are settled by a new name.
        std::optional<QString> d = in.sha256 ? in.sha256(path, std::nullopt) : std::nullopt;
        // A failed read is stored too, so the same file is not tried again for every comparison.
        digests.insert(path, d);
        return d;
    };
    // Two unreadable files are not known to be the same: both digests must be present.
    auto sameContent = [&](const QString& a, const QString& b) {
        const auto da = digest(a);
        if (!da)
            return false;
        const auto db = digest(b);
        return db && *da == *db;
    };

    // Folded destinations already promised to earlier steps; the disk does not show them yet.
    QSet<QString> taken;
    QHash<QString, qsizetype> planned;  // folded destination → index into in.items
    for (qsizetype i = 0; i < in.items.size(); ++i) {
        const MediaItem& m = in.items.at(i);
        const QString name = paths::lastComponent(m.url);
        // Without a chosen destination each item is filed under its own source: /src/trip/x.jpg
        // goes to /src/2024/03/x.jpg.
        const QString root = in.destRoot ? *in.destRoot : rootOf(m.url, in.sources);
        const QString folder = paths::appending(root, in.relFolders.at(i));
        QString dest = paths::appending(folder, name);

        // This must precede the look-up on disk, where a file already in place would find itself
        // and be reported as its own duplicate.
        if (text::equalCanonical(paths::standardized(dest), paths::standardized(m.url))) {
            plan.skipped << Plan::Skip{name, l10n::t("zaten yerinde")};
            continue;
        }

        std::optional<QString> note;
        const QString key = text::folded(dest);
        const bool onDisk = paths::exists(dest);
        if (onDisk || taken.contains(key)) {
            if (onDisk) {
                const auto size = fileSize(dest);
                // Sizes are compared first, so that whole files are hashed only when they could
                // still be equal.
                if (size && *size == m.size && sameContent(dest, m.url)) {
                    plan.skipped << Plan::Skip{name, l10n::t("hedefte aynısı var")};
                    continue;
                }
            }
            const auto earlier = planned.constFind(key);
            if (earlier != planned.constEnd()) {
                const MediaItem& other = in.items.at(*earlier);
                // The earlier item is compared through its source file, since its step has not run
                // and nothing of it is at the destination.
                if (other.size == m.size && sameContent(other.url, m.url)) {
                    plan.skipped << Plan::Skip{name, l10n::t("birebir kopyası aynı klasöre gidiyor")};
                    continue;
                }
            }
            dest = Executor::uniqueURL(dest, taken);
            note = l10n::t("aynı adlı başka dosya var; “%@” olarak", {paths::lastComponent(dest)});
        }

        // Folded again because uniqueURL may have changed dest; the final name is the one to
        // reserve.
        const QString destKey = text::folded(dest);
        taken.insert(destKey);
        planned.insert(destKey, i);
        Step step;
        step.action = in.copy ? Step::Action::copy : Step::Action::move;
        step.from = m.url;
        step.to = dest;
        step.note = note;
        plan.steps << step;
        plan.totalBytes += m.size;
    }
    return plan;
}

// A folder name given by the caller as one path component (group titles are typed by users).
QString safeComponent(const QString& name)
{
    QString s = name;
    s.replace(QLatin1Char('/'), QLatin1Char('-'));
    s.replace(QLatin1Char(':'), QLatin1Char('-'));
    // Either name would point at the chosen folder itself or its parent instead of a new folder
    // inside it.
    if (s == QLatin1String(".") || s == QLatin1String(".."))
        return QStringLiteral("_");
    if (s.isEmpty())
        return l10n::t("Adsız klasör");
    return s;
}

}  // namespace

QString Library::folderPath(const MediaItem& item) const
{
    return folderPath(item, sysclock::timeZone());
}

QString Library::folderPath(const MediaItem& item, const QTimeZone& zone) const
{
    // The zone decides the day: 22:30 UTC on 31 December 2023 is filed under 2024 at UTC+3. An
    // item with no valid date gets zeros, such as 0000/00.
    const QDate d = item.date.isValid() ? item.date.toTimeZone(zone).date() : QDate();
    const int y = d.isValid() ? d.year() : 0;
    const int mo = d.isValid() ? d.month() : 0;
    const int day = d.isValid() ? d.day() : 0;
    QString rel;
    // For 5 March 2024 the cases give 2024/03, 2024/03-05 and 2024/2024-03-05.
    switch (orgFormat_) {
    case OrganizeFormat::yearMonth:
        rel = padded(y, 4) + QLatin1Char('/') + padded(mo, 2);
        break;
    case OrganizeFormat::yearMonthDay:
        rel = padded(y, 4) + QLatin1Char('/') + padded(mo, 2) + QLatin1Char('-') + padded(day, 2);
        break;
    case OrganizeFormat::yearDate:
        rel = padded(y, 4) + QLatin1Char('/') + padded(y, 4) + QLatin1Char('-') + padded(mo, 2) + QLatin1Char('-') +
              padded(day, 2);
        break;
    }
    if (orgVideosApart_ && item.kind == MediaKind::video)
        rel = l10n::t("Videolar") + QLatin1Char('/') + rel;
    return rel;
}

void Library::makeOrganizePlan()
{
    if (items_.isEmpty())
        return;
    // The planning task owns `busy` while it runs; a scan or job in progress would have it.
    if (busy_)
        return;

    OrganizeInput in;
    in.items = items_;
    in.sources = sources_;
    in.dest = orgDest_;
    in.copy = orgCopy_;
    in.sha256 = io_.sha256;
    in.relFolders.reserve(items_.size());
    // Read once, so that all items of one plan are dated in the same zone.
    const QTimeZone zone = sysclock::timeZone();
    for (const MediaItem& m : items_)
        in.relFolders << folderPath(m, zone);

    planInBackground([in = std::move(in)]() mutable {
        // Resolved on the worker because following links needs the disk; in.dest keeps the stored
        // form for the plan.
        if (in.dest)
            in.destRoot = paths::resolved(*in.dest);
        return buildOrganizePlan(in);
    });
}

void Library::planInBackground(std::function<Plan()> build)
{
    setBusy(l10n::t("Plan hazırlanıyor…"));
    planning_ = true;
    // The library may be destroyed while the worker runs. The worker only carries this pointer
    // along; it is tested in the queued call.
    QPointer<Library> self(this);
    background([self, build = std::move(build)]() mutable {
        // A planner that fails still hands the engine back: no plan, and not busy for ever.
        std::optional<Plan> plan;
        try {
            plan = build();
        } catch (...) {
            plan.reset();
        }
        // The call is addressed to the application object, which does not depend on the library
        // still being there, and runs in that object's thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, plan = std::move(plan)] {
                if (!self)
                    return;
                self->planning_ = false;
                // After a failure setPlan is not called, so no empty plan is put forward.
                if (plan)
                    self->setPlan(*plan);
                self->setBusy(std::nullopt);
            },
            Qt::QueuedConnection);
    });
}

void Library::makeTrashPlan(const QList<qint64>& ids, const QString& title)
{
    // While a plan is being made the engine is busy: a plan made now would be replaced
    // by it under the user's eyes.
    if (planning_)
        return;
    Plan plan;
    plan.title = title;
    plan.root = sources_;
    for (qint64 id : ids) {
        const auto m = item(id);
        if (!m)
            continue;
        Step step;
        step.action = Step::Action::trash;
        step.from = m->url;
        plan.steps << step;
        plan.totalBytes += m->size;
    }
    // Ids that match no item were passed over above; if none is left, the user gets a hint and
    // setPlan is not called.
    if (plan.steps.isEmpty()) {
        flash(l10n::t("Önce işaretle."));
        return;
    }
    setPlan(plan);
}

void Library::makeMovePlanInto(const QList<qint64>& ids, const QString& folderName, bool copy, const QString& title)
{
    if (planning_)
        return;
    // Checked before the dialog opens, so the user is not asked for a folder when there is nothing
    // to move.
    bool any = false;
    for (qint64 id : ids)
        any = any || item(id).has_value();
    if (!any)
        return;

    // Cleaned before the question is put, so the prompt shows the name that will be used: "a/b"
    // appears as "a-b".
    const QString component = safeComponent(folderName);
    prompts::FolderRequest req;
    req.message = l10n::t("“%@” klasörü nerede açılsın?", {component});
    req.confirm = l10n::t("Burayı Seç");
    req.startDir = sources_.isEmpty() ? QString() : sources_.first();
    req.multiple = false;
    req.canCreateFolders = true;
    const QStringList chosen = ask().chooseFolders(req);
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return;
    makeMovePlanTo(ids, paths::appending(chosen.first(), component), copy, title);
}

// Contents are not compared here, unlike in the organise plan: any clash of names leads to a new
// name, even between identical files.
void Library::makeMovePlanTo(const QList<qint64>& ids, const QString& folder, bool copy, const QString& title)
{
    if (planning_)
        return;
    Plan plan;
    plan.title = title;
    plan.destination = folder;
    plan.root = sources_;
    plan.root << folder;
    QSet<QString> taken;
    for (qint64 id : ids) {
        const auto m = item(id);
        if (!m)
            continue;
        QString dest = paths::appending(folder, paths::lastComponent(m->url));
        // An item already in the folder needs no step and is left out without a skip entry.
        if (text::equalCanonical(dest, m->url))
            continue;
        if (paths::exists(dest) || taken.contains(text::folded(dest)))
            dest = Executor::uniqueURL(dest, taken);
        // Reserves the final name, so a second IMG_1.jpg from another folder is given a different
        // one.
        taken.insert(text::folded(dest));
        Step step;
        step.action = copy ? Step::Action::copy : Step::Action::move;
        step.from = m->url;
        step.to = dest;
        plan.steps << step;
    }
    setPlan(plan);
}
