/*
 * Holds the engine's state and its ties to the settings, the photo library and the background
 * pool. The constructor loads the stored switches and rules straight into the fields; later
 * assignments go through setters that store the settings and emit the change signals. Access flows
 * from requestAccess() to status_ and on to scan(), while updateObserver() matches the
 * registration with the library to autoMode_ and status_. Cancelling has two sides: cancelled_ for
 * the UI thread and cancelFlag_ for the workers.
 */
#include "core/photos/photosstore.h"

#include "core/library/fields.h"
#include "core/library/library.h"
#include "core/library/testhook.h"
#include "platform/l10n.h"
#include "platform/photolib/photolibrary.h"
#include "platform/settings.h"
#include "platform/work.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

using photolib::AuthorizationStatus;
using IdIndex = QHash<QString, qint64>;

// These names are the stored form of the settings: a renamed key no longer finds the value saved
// under the old one, and the switch falls back to its default.
constexpr auto kRuleDate = "fKuralTarih";
constexpr auto kRuleSource = "fKuralKaynak";
constexpr auto kRulePlace = "fKuralYer";
constexpr auto kRulePeople = "fKuralKisi";
constexpr auto kRuleTypes = "fKuralTur";
constexpr auto kRules = "fKurallar";
constexpr auto kAutoMode = "fOtomatik";
constexpr auto kAutoOnBattery = "fOtomatikPil";

QString key(const char* k)
{
    return QString::fromLatin1(k);
}

}  // namespace

// IdIndex is needed in this list because the comma inside QHash<QString, qint64> would split it
// into two macro arguments.
FOVA_FIELD_SETTER(PhotosStore, AuthorizationStatus, status, Status)
FOVA_FIELD_SETTER(PhotosStore, const QList<PItem>&, items, Items)
FOVA_FIELD_SETTER(PhotosStore, const IdIndex&, byID, ByID)
FOVA_FIELD_SETTER(PhotosStore, const std::optional<QString>&, busy, Busy)
FOVA_FIELD_SETTER(PhotosStore, double, progress, Progress)
FOVA_FIELD_SETTER(PhotosStore, bool, scanned, Scanned)
FOVA_FIELD_SETTER(PhotosStore, qint64, analyzedCount, AnalyzedCount)
FOVA_FIELD_SETTER(PhotosStore, const QList<PGroup>&, exactGroups, ExactGroups)
FOVA_FIELD_SETTER(PhotosStore, const QList<PGroup>&, similarGroups, SimilarGroups)
FOVA_FIELD_SETTER(PhotosStore, const QList<PGroup>&, videoGroups, VideoGroups)
FOVA_FIELD_SETTER(PhotosStore, const QStringList&, blurry, Blurry)
FOVA_FIELD_SETTER(PhotosStore, const QStringList&, dark, Dark)
FOVA_FIELD_SETTER(PhotosStore, const QStringList&, screenshots, Screenshots)
FOVA_FIELD_SETTER(PhotosStore, const QStringList&, documents, Documents)
FOVA_FIELD_SETTER(PhotosStore, const QList<PGroup>&, faceGroups, FaceGroups)
FOVA_FIELD_SETTER(PhotosStore, bool, didSimilar, DidSimilar)
FOVA_FIELD_SETTER(PhotosStore, bool, didVideos, DidVideos)
FOVA_FIELD_SETTER(PhotosStore, bool, didQuality, DidQuality)
FOVA_FIELD_SETTER(PhotosStore, const QSet<QString>&, marked, Marked)
FOVA_FIELD_SETTER(PhotosStore, const std::optional<QString>&, lastAuto, LastAuto)
FOVA_FIELD_SETTER(PhotosStore, bool, registered, Registered)
FOVA_FIELD_SETTER(PhotosStore, const OrderedIds&, pending, Pending)
FOVA_FIELD_SETTER(PhotosStore, const std::optional<quint64>&, debounce, Debounce)

// Settings fields: written on every assignment, told only on a change.
#define FOVA_SETTING(name, Name, Key)            \
    void PhotosStore::set##Name(bool v)          \
    {                                            \
        store_.setBool(key(Key), v);             \
        if (fields::assign(name##_, v))          \
            Q_EMIT name##Changed();              \
    }

FOVA_SETTING(ruleDate, RuleDate, kRuleDate)
FOVA_SETTING(ruleSource, RuleSource, kRuleSource)
FOVA_SETTING(rulePlace, RulePlace, kRulePlace)
FOVA_SETTING(rulePeople, RulePeople, kRulePeople)
FOVA_SETTING(ruleTypes, RuleTypes, kRuleTypes)
FOVA_SETTING(autoOnBattery, AutoOnBattery, kAutoOnBattery)
#undef FOVA_SETTING

PhotosStore& PhotosStore::shared()
{
    // Never deleted, so the destructor of the shared engine does not run while the process exits.
    static PhotosStore* store =
        new PhotosStore(settings::Store::shared(), Library::shared(), photolib::PhotoLibrary::shared(), Options{});
    return *store;
}

PhotosStore::PhotosStore(settings::Store& store, Library& library, photolib::PhotoLibrary& photos, Options options,
                         QObject* parent)
    : QObject(parent),
      store_(store),
      library_(library),
      photos_(photos),
      options_(std::move(options)),
      cancelFlag_(std::make_unique<work::CancelFlag>()),
      stopping_(std::make_unique<work::CancelFlag>()),
      tasks_(std::make_unique<work::TaskGuard>())
{
    status_ = photos_.authorizationStatus(photolib::AccessLevel::readWrite);
    // A switch stored as anything but a Boolean takes its default.
    ruleDate_ = store_.boolValue(key(kRuleDate)).value_or(true);
    ruleSource_ = store_.boolValue(key(kRuleSource)).value_or(true);
    rulePlace_ = store_.boolValue(key(kRulePlace)).value_or(true);
    // The one rule switch that is off until the user turns it on.
    rulePeople_ = store_.boolValue(key(kRulePeople)).value_or(false);
    ruleTypes_ = store_.boolValue(key(kRuleTypes)).value_or(true);
    // Bytes that do not decode give no rules and stay stored until the next assignment.
    if (const auto bytes = store_.data(key(kRules)))
        rules_ = albumrule::decode(*bytes).value_or(QList<AlbumRule>());
    autoMode_ = store_.boolReading(key(kAutoMode));
    autoOnBattery_ = store_.boolReading(key(kAutoOnBattery));
    // Neither scans nor registers: the first completed scan or an assignment of autoMode does.
}

PhotosStore::~PhotosStore()
{
    // The library must not call back into an engine that is gone.
    if (registered_)
        photos_.unregisterChangeObserver(this);
    // Background tasks capture this, so they must end before the members are destroyed.
    stopTasks();
}

bool PhotosStore::testMode() const
{
    return store_.boolReading(QStringLiteral("testModu"));
}

void PhotosStore::background(std::function<void()> task)
{
    tasks_->run(this, std::move(task), [this] {
        // scan() refuses to start while busy_ is set, so a failed task has to clear it or no later
        // scan would run.
        setBusy(std::nullopt);
        library_.flash(l10n::t("Beklenmeyen bir hata oldu; iş yarıda kaldı."));
    });
}

void PhotosStore::stopTasks()
{
    // Raises only the workers' flag; cancelled_ and its signal stay as they are. The flag remains
    // set until the next setCancelled().
    cancelFlag_->set(true);
    // Set before the wait: this blocks the UI thread, so a task waiting for that thread would
    // never end.
    stopping_->set(true);
    tasks_->waitIdle();
    stopping_->set(false);
}

bool PhotosStore::cancelRequested() const
{
    return cancelFlag_->isSet();
}

void PhotosStore::setCancelled(bool v)
{
    // Written even when cancelled_ already equals v. After stopTasks() the flag is up while
    // cancelled_ may be false, and setCancelled(false) at the start of a scan must still lower it.
    cancelFlag_->set(v);
    if (fields::assign(cancelled_, v))
        Q_EMIT cancelledChanged();
}

void PhotosStore::setDeletePlan(const std::optional<DeletePlan>& v)
{
    deletePlan_ = v;
    Q_EMIT deletePlanChanged();
}

void PhotosStore::setAlbumPlan(const std::optional<AlbumPlan>& v)
{
    albumPlan_ = v;
    Q_EMIT albumPlanChanged();
}

void PhotosStore::setCache(const Cache& v)
{
    // analyzedCount_ does not follow by itself; scan() sets it from cache_.size() right after this
    // call.
    cache_ = v;
    Q_EMIT cacheChanged();
}

void PhotosStore::setRules(const QList<AlbumRule>& v)
{
    // Stored before the comparison: when undecodable bytes left rules_ empty, assigning an empty
    // list changes no field but still replaces those bytes.
    store_.setData(key(kRules), albumrule::encode(v));
    if (fields::assign(rules_, v))
        Q_EMIT rulesChanged();
}

void PhotosStore::setWatch(const std::optional<AssetResult>& v)
{
    {
        // The watcher thread reads watchBase_, so it is guarded; watch_ belongs to the UI thread
        // and is not. The lock ends before the signal, since a slot that called setWatch() again
        // would block on this non-recursive mutex.
        QMutexLocker lock(&watchLock_);
        watchBase_ = v;
    }
    if (fields::assign(watch_, v))
        Q_EMIT watchChanged();
}

void PhotosStore::setAutoMode(bool v)
{
    store_.setBool(key(kAutoMode), v);
    if (fields::assign(autoMode_, v))
        Q_EMIT autoModeChanged();
    // Comes after the assignment, because updateObserver() reads autoMode_. It also runs for an
    // equal value: the constructor loads the switch without registering, so assigning true over a
    // stored true can still register.
    updateObserver();
}

std::optional<PItem> PhotosStore::item(const QString& id) const
{
    const auto it = byID_.constFind(id);
    // items_ and byID_ are assigned one after the other, so a slot of itemsChanged may look up
    // through the previous index. Position 5 in a list of 3 gives no item.
    if (it == byID_.constEnd() || *it < 0 || *it >= items_.size())
        return std::nullopt;
    return items_.at(*it);
}

qint64 PhotosStore::photoCount() const
{
    return items_.size() - videoCount();
}

qint64 PhotosStore::videoCount() const
{
    qint64 n = 0;
    // Counted anew on each call, so the cost grows with the library; photoCount() pays it too.
    for (const PItem& m : items_)
        n += m.isVideo ? 1 : 0;
    return n;
}

qint64 PhotosStore::exactWaste() const
{
    // Three copies of 4 MB with one of them best add 8 MB. A group without a best counts all its
    // members, and an identifier no longer in items_ adds nothing.
    qint64 total = 0;
    for (const PGroup& g : exactGroups_)
        for (const QString& id : g.items)
            if (!(g.best && id == *g.best))
                if (const auto m = item(id))
                    total += m->fileSize;
    return total;
}

void PhotosStore::requestAccess()
{
    // The answer may come on any thread, or at once on this one; it is handled on the UI thread
    // either way, and dropped when the engine is gone by then.
    const QPointer<PhotosStore> self(this);
    photos_.requestAuthorization(photolib::AccessLevel::readWrite, [self](AuthorizationStatus s) {
        // Posted to the application object, as the engine may be gone; self is tested only inside
        // the posted call, on the UI thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, s] {
                if (!self)
                    return;
                // Must precede scan(), which returns at once unless status_ grants access.
                self->setStatus(s);
                if (photolib::grantsAccess(s))
                    self->scan();
                TestHook::dump();
            },
            Qt::QueuedConnection);
    });
}

void PhotosStore::updateObserver()
{
    if (autoMode_ && photolib::grantsAccess(status_)) {
        if (registered_)
            return;  // the fetch being watched stays
        // The fetch is taken before registering, so the first change reported already has a base
        // to be compared with.
        setWatch(photos_.fetchAssets());
        photos_.registerChangeObserver(this);
        setRegistered(true);
    } else if (registered_) {
        photos_.unregisterChangeObserver(this);
        setRegistered(false);
        setWatch(std::nullopt);
    }
}
