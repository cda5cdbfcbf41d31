#include "core/library/library.h"

#include "core/library/executor.h"
#include "core/library/journal.h"
#include "core/library/testhook.h"
#include "core/media/thumbcache.h"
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

void Library::apply(const Plan& given)
{
    // A scan or job publishing later would overwrite what this apply absorbs: keep the plan for later.
    if (busy_)
        return;
    // The caller may pass the stored plan itself, which the next line destroys.
    const Plan plan = given;
    setPlan(std::nullopt);
    setBusy(plan.title + QStringLiteral("…"));
    setProgress(0);
    setWriting(true);

    const QPointer<Library> self(this);
    const QString title = plan.title;
    const QList<Step> steps = plan.steps;
    const qint64 skipped = plan.skipped.size();
    background([self, title, steps, skipped] {
        Operation op = Executor::apply(title, steps, skipped, [self](double p) {
            toUi(self, [p](Library& lib) { lib.setProgress(p); });
        });
        toUi(self, [op = std::move(op)](Library& lib) {
            lib.journal().save(op);
            lib.setLastOp(op);
            lib.setBusy(std::nullopt);
            lib.absorb(op);
            if (op.failed.isEmpty())
                lib.flash(l10n::t("Bitti: %lld dosya. Geçmiş'ten geri alabilirsin.", {qint64(op.steps.size())}));
            else
                lib.flash(l10n::t("%lld dosya tamam, %lld dosyada sorun çıktı.",
                                  {qint64(op.steps.size()), qint64(op.failed.size())}));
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
            // When nothing could be put back (a volume unplugged), the operation stays undoable.
            const bool nothingBack = r.ok == 0 && !r.failed.isEmpty();
            if (!nothingBack) {
                Operation done = op;
                done.undone = true;
                lib.journal().save(done);
                if (lib.lastOp() && lib.lastOp()->id == op.id)
                    lib.setLastOp(std::nullopt);
            }
            lib.setBusy(std::nullopt);
            if (r.failed.isEmpty()) {
                lib.flash(l10n::t("Geri alındı: %lld dosya eski yerinde.", {r.ok}));
            } else {
                const QString shown = r.failed.mid(0, 2).join(QStringLiteral(", "));
                lib.flash(l10n::t("%lld dosya geri alındı; %lld dosya alınamadı: %@",
                                  {r.ok, qint64(r.failed.size()), shown}));
            }
            lib.scan();
            lib.setWriting(false);
            Q_EMIT lib.undoFinished();
        });
    });
}
