#include "core/library/library.h"

#include "core/library/executor.h"
#include "core/library/journal.h"
#include "core/library/testhook.h"
#include "core/library/writeahead.h"
#include "core/media/thumbcache.h"
#include "platform/fileops.h"
#include "platform/l10n.h"
#include "platform/work.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// Runs f on the UI thread later, in posting order; dropped when the engine is gone by then.
template <class F>
void toUi(const QPointer<Library>& lib, F f)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [lib, f = std::move(f)]() mutable {
            if (lib)
                f(*lib);
        },
        Qt::QueuedConnection);
}

QList<MediaGroup> withoutIds(const QList<MediaGroup>& groups, const QSet<qint64>& removed, qsizetype minMembers,
                             bool moveBest)
{
    QList<MediaGroup> out;
    out.reserve(groups.size());
    for (MediaGroup g : groups) {
        g.items.removeIf([&](qint64 id) { return removed.contains(id); });
        if (moveBest && g.best && removed.contains(*g.best))
            g.best = g.items.isEmpty() ? std::nullopt : std::optional<qint64>(g.items.first());
        if (g.items.size() >= minMembers)
            out << g;
    }
    return out;
}

QList<qint64> withoutIds(QList<qint64> ids, const QSet<qint64>& removed)
{
    ids.removeIf([&](qint64 id) { return removed.contains(id); });
    return ids;
}

}  // namespace

void Library::addChecks(Plan& plan) const
{
    QHash<QString, const MediaItem*> byUrl;
    for (const MediaItem& m : items_)
        byUrl.insert(m.url, &m);
    QSet<QString> trashed;
    for (const Step& s : std::as_const(plan.steps))
        if (s.action == Step::Action::trash)
            trashed.insert(s.from);
    for (const Step& s : std::as_const(plan.steps)) {
        const MediaItem* m = byUrl.value(s.from);
        if (plan.checks.contains(s.id) || !m || !m->fileModified)
            continue;
        FileCheck c{m->size, *m->fileModified, std::nullopt};
        if (s.action == Step::Action::trash) {
            // An exact copy goes only while one of its copies stays with the same bytes.
            for (const MediaGroup& g : exactGroups_) {
                if (!g.items.contains(m->id))
                    continue;
                for (qint64 id : g.items) {
                    const auto other = item(id);
                    if (other && other->id != m->id && !trashed.contains(other->url)) {
                        c.twin = other->url;
                        break;
                    }
                }
                break;
            }
        }
        plan.checks.insert(s.id, c);
    }
}

namespace {

// The result message of an apply. `recorded` false: the journal record could not be written.
QString applyMessage(const Operation& op, bool recorded, int error)
{
    const qint64 done = op.steps.size(), failed = op.failed.size();
    QString text = failed == 0 ? l10n::t("Bitti: %lld dosya. Geçmiş'ten geri alabilirsin.", {done})
                               : l10n::t("%lld dosya tamam, %lld dosyada sorun çıktı.", {done, failed});
    if (!recorded) {
        text = (failed == 0 ? l10n::t("Bitti: %lld dosya.", {done}) : text) + QLatin1Char(' ') +
               l10n::t("İşlem kaydı yazılamadı (%@): dosyalar değişti ama bu işlem Geçmiş'ten geri alınamaz.",
                       {fileops::reason(error)});
    }
    return text;
}

}  // namespace

void Library::apply(const Plan& given)
{
    // A scan or job publishing later would overwrite what this apply absorbs: keep the plan for later.
    if (busy_)
        return;
    // The caller may pass the stored plan itself, which the next line destroys.
    Plan plan = given;
    addChecks(plan);
    setPlan(std::nullopt);
    setBusy(plan.title + QStringLiteral("…"));
    setProgress(0);
    setWriting(true);

    const QPointer<Library> self(this);
    const QString title = plan.title;
    const QList<Step> steps = plan.steps;
    const qint64 skipped = plan.skipped.size();
    const QHash<QUuid, FileCheck> checks = plan.checks;
    const QString folder = journal().folder();
    background([self, title, steps, skipped, checks, folder] {
        WriteAhead record(folder);
        Executor::Options o;
        o.progress = [self](double p) { toUi(self, [p](Library& lib) { lib.setProgress(p); }); };
        o.checks = checks;
        o.record = &record;
        Operation op = Executor::apply(title, steps, skipped, o);
        toUi(self, [op = std::move(op), started = record.started(), error = record.error()](Library& lib) {
            if (started) {
                // The record is on disk already (or, where it could not be written, the next start
                // settles it from the disk); the list gets it now.
                lib.journal().put(op);
                lib.setLastOp(op);
            }
            lib.setBusy(std::nullopt);
            if (started) {
                lib.absorb(op);
                lib.flash(applyMessage(op, error == 0, error));
            } else {
                lib.flash(l10n::t("İşlem kaydı yazılamadı (%@); hiçbir dosyaya dokunulmadı.", {fileops::reason(error)}));
            }
            TestHook::dump();
            lib.setWriting(false);
            Q_EMIT lib.applyFinished();
        });
    });
}

void Library::absorb(const Operation& op)
{
    QSet<qint64> removed;
    QHash<QString, QString> moved;
    ThumbCache& thumbs = ThumbCache::shared();
    for (const Step& s : op.steps) {
        switch (s.action) {
        case Step::Action::trash:
            for (const MediaItem& m : std::as_const(items_)) {
                if (m.url == s.from) {
                    removed.insert(m.id);
                    break;
                }
            }
            // The path may hold another file later; its old picture must not show for it.
            thumbs.remove(s.from);
            break;
        case Step::Action::move:
        case Step::Action::rename:
            if (s.to)
                moved.insert(s.from, *s.to);
            break;
        case Step::Action::copy:
            break;
        }
    }

    if (!moved.isEmpty()) {
        QList<MediaItem> next = items_;
        bool changed = false;
        for (MediaItem& m : next) {
            const auto it = moved.constFind(m.url);
            if (it == moved.constEnd())
                continue;
            thumbs.remove(m.url);
            // An entry left at the target path belongs to a file that was there before.
            thumbs.remove(*it);
            m.url = *it;
            changed = true;
        }
        if (changed)
            setItems(next);
    }

    if (removed.isEmpty())
        return;
    QList<MediaItem> kept = items_;
    kept.removeIf([&](const MediaItem& m) { return removed.contains(m.id); });
    setItems(kept);
    rebuildByID();
    QSet<qint64> marks = marked_;
    marks.subtract(removed);
    setMarked(marks);
    setExactGroups(withoutIds(exactGroups_, removed, 2, true));
    setSimilarGroups(withoutIds(similarGroups_, removed, 2, true));
    setFaceGroups(withoutIds(faceGroups_, removed, 2, true));
    setPlaceGroups(withoutIds(placeGroups_, removed, 1, false));
    setBlurry(withoutIds(blurry_, removed));
    setDark(withoutIds(dark_, removed));
    setScreenshots(withoutIds(screenshots_, removed));
    setDocuments(withoutIds(documents_, removed));
}

void Library::undo(const Operation& op)
{
    if (op.undone || busy_)
        return;
    setBusy(l10n::t("Geri alınıyor…"));
    setWriting(true);

    const QPointer<Library> self(this);
    background([self, op] {
        const Executor::UndoResult r = Executor::undo(op);
        toUi(self, [op, r](Library& lib) {
            // Nothing put back (a volume unplugged): the record stays as it was, still undoable.
            // Some put back: the record keeps the others, so undoing again retries only those.
            const std::optional<Operation> next = Executor::afterUndo(op, r);
            bool saved = true;
            if (next) {
                saved = lib.journal().save(*next);
                if (lib.lastOp() && lib.lastOp()->id == op.id)
                    lib.setLastOp(next->undone ? std::nullopt : next);
            }
            lib.setBusy(std::nullopt);
            QString text;
            if (r.failed.isEmpty()) {
                text = l10n::t("Geri alındı: %lld dosya eski yerinde.", {r.ok});
            } else {
                const QString shown = r.failed.mid(0, 2).join(QStringLiteral(", "));
                text = l10n::t("%lld dosya geri alındı; %lld dosya alınamadı: %@", {r.ok, qint64(r.failed.size()), shown});
            }
            if (!saved)
                text += QLatin1Char(' ') + l10n::t("Geçmiş kaydı yazılamadı; işlem orada eski haliyle görünüyor.");
            lib.flash(text);
            lib.scan();
            lib.setWriting(false);
            Q_EMIT lib.undoFinished();
        });
    });
}
