// Automatic filing: the assets that the library's changes insert wait in `pending`; a wait of
// Options::autoDelay after the last change files them into the albums a confirmed plan would.
#include "core/photos/photosstore.h"

#include "core/photos/albumwriter.h"
#include "platform/clock.h"
#include "platform/l10n.h"
#include "platform/photolib/photolibrary.h"
#include "platform/power.h"
#include "platform/work.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTimer>

void PhotosStore::photoLibraryDidChange(const photolib::Change& change)
{
    // On the watcher thread, one call at a time: reading the details costs the UI thread nothing.
    // The engine may be gone by the time the result arrives.
    std::optional<AssetResult> base;
    {
        QMutexLocker lock(&watchLock_);
        base = watchBase_;
    }
    if (!base)
        return;
    std::optional<photolib::FetchResultChangeDetails> details = change.changeDetailsForFetchResult(*base);
    if (!details)
        return;
    {
        QMutexLocker lock(&watchLock_);
        if (!watchBase_ || !(*watchBase_ == *base))
            return;  // `watch` was replaced meanwhile; the next change is read against the new one
        watchBase_ = details->fetchResultAfterChanges;
    }
    const QPointer<PhotosStore> self(this);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, details = std::move(*details)] {
            if (self)
                self->handleLibraryChange(details);
        },
        Qt::QueuedConnection);
}

void PhotosStore::handleLibraryChange(const photolib::FetchResultChangeDetails& details)
{
    if (!watch_ || !(*watch_ == details.fetchResultBeforeChanges))
        return;
    // Not through setWatch: the watcher thread is already past these details.
    watch_ = details.fetchResultAfterChanges;
    Q_EMIT watchChanged();
    bool grew = false;
    for (const QString& id : details.insertedObjects.localIdentifiers())
        grew |= pending_.insert(id);
    if (grew)
        Q_EMIT pendingChanged();
    // Any change while assets wait starts the wait again, also one that inserted nothing.
    if (pending_.isEmpty())
        return;
    if (!debounceTimer_) {
        // QTimer runs on the monotonic clock, which does not count time spent suspended: a wait
        // begun before the machine sleeps ends that much later after it wakes.
        debounceTimer_ = new QTimer(this);
        debounceTimer_->setSingleShot(true);
        debounceTimer_->setTimerType(Qt::PreciseTimer);
        connect(debounceTimer_, &QTimer::timeout, this, [this] {
            setDebounce(std::nullopt);
            runAutoRules();
        });
    }
    debounceTimer_->start(options_.autoDelay);  // a running wait is stopped first
    setDebounce(++lastWait_);
}

void PhotosStore::runAutoRules()
{
    if (!autoMode_ || pending_.isEmpty())
        return;
    // Test mode writes nothing; the assets wait for a run outside it.
    if (testMode())
        return;
    if (!autoOnBattery_ && !power::onMains(options_.powerSupplyDir)) {
        setLastAuto(l10n::t("Pilde bekliyor: %lld yeni öğe", {qint64(pending_.size())}));
        return;
    }
    const QStringList ids = pending_.values();
    setPending({});

    // Assets deleted meanwhile are not fetched, and so neither filed nor counted.
    const photolib::FetchResult<photolib::Asset> fetched = photos_.fetchAssets(ids);
    QList<PItem> fresh;
    fresh.reserve(fetched.count());
    fetched.enumerate([&](const photolib::Asset& asset, qsizetype, bool&) { fresh.append(makeItem(asset)); });
    // Persons, documents and similar shots need an analysis the new assets have not had.
    const QList<AlbumPlan::Entry> planned = entries(fresh, false);
    if (planned.isEmpty())
        return;
    const qint64 count = fresh.size();
    // A run that fails gives its assets back, ahead of any that came meanwhile, for the run after
    // the next change; `lastAuto` then says what stopped it.
    const auto giveBack = [this, ids](const QString& report) {
        OrderedIds back;
        for (const QString& id : ids)
            back.insert(id);
        for (const QString& id : pending_.values())
            back.insert(id);
        setPending(back);
        setLastAuto(report);
    };
    // The writer takes the writer lock, so it waits for a filing the user started.
    tasks_->run(
        this,
        [this, planned, count, giveBack] {
            AlbumWriter::apply(photos_, planned, {}, [this, count, giveBack](const AlbumWriter::Result& r) {
                // Inside the writer's hold: the report is posted before the run's own commits reach
                // the observers, whose change would otherwise come first on the UI thread.
                work::post(this, [this, count, giveBack, r] {
                    if (r.error) {
                        giveBack(l10n::t("Albümler tamamlanamadı: %@", {*r.error}));
                        return;
                    }
                    const QString time = QLocale().toString(
                        sysclock::now().toTimeZone(sysclock::timeZone()).time(), QLocale::ShortFormat);
                    setLastAuto(l10n::t("%@: %lld yeni öğe, %lld ekleme", {time, count, r.added}));
                });
            });
        },
        [giveBack] { giveBack(l10n::t("Beklenmeyen bir hata oldu; iş yarıda kaldı.")); });
}
