/*
 * Keeps one slot per wanted id and moves it between loading, shown and failed. want() sets the
 * range, drops the slots outside it and calls request() per row, which answers from the cache or
 * starts a load; arrived() later stores the result. face() only reads this state, and tilesChanged
 * tells the views to ask for it again. A non-zero ticket marks a load under way, so whatever
 * discards a slot must cancel its ticket first.
 */
#include "ui/tiles/tilemodelbase.h"

#include "ui/kit/plaintext.h"

#include <algorithm>

TileModelBase::TileModelBase(ThumbCache& cache, int pixelSize, QObject* parent)
    : QAbstractListModel(parent), cache_(cache), pixelSize_(pixelSize)
{
}

TileModelBase::~TileModelBase()
{
    // The load callbacks capture this model, so their tickets are cancelled before its members go.
    dropSlots();
}

void TileModelBase::setIds(const QList<qint64>& ids)
{
    beginResetModel();
    dropSlots();
    ids_ = ids;
    // An empty range: until the next want(), itemsChanged() requests nothing. The failed keys
    // survive the reset, so a listed id with the same bad key is not loaded again.
    wantFirst_ = 0;
    wantLast_ = -1;
    endResetModel();
}

void TileModelBase::setMarking(bool on)
{
    if (marking_ == on)
        return;
    marking_ = on;
    marksChanged();
}

void TileModelBase::setBestIds(const QSet<qint64>& ids)
{
    if (best_ == ids)
        return;
    best_ = ids;
    if (!ids_.isEmpty())
        Q_EMIT tilesChanged(0, int(ids_.size()) - 1);
}

void TileModelBase::setBadge(std::function<QString(qint64 id)> badge)
{
    badge_ = std::move(badge);
    if (!ids_.isEmpty())
        Q_EMIT tilesChanged(0, int(ids_.size()) - 1);
}

bool TileModelBase::toggle(int row)
{
    if (!marking_ || row < 0 || row >= ids_.size())
        return false;
    // No signal is sent from here; the repaint depends on the subclass calling marksChanged().
    flipMark(ids_.at(row));
    return true;
}

TileFace TileModelBase::face(int row) const
{
    TileFace f;
    // A row outside the list gives -1, which is then passed to the subclass like any other id.
    const qint64 id = idAt(row);
    const std::optional<bool> marked = marking_ ? std::optional<bool>(isMarked(id)) : std::nullopt;
    f.look = tileLook(best_.contains(id), marked, isVideo(id), isFavorite(id));
    if (badge_)
        f.badge = badge_(id);
    const auto it = slots_.constFind(id);
    if (it == slots_.cend())
        f.picture = TileFace::Picture::loading;  // not wanted yet: the view asks before it paints
    else if (!it->image.isNull()) {
        f.picture = TileFace::Picture::image;
        f.image = it->image;
    } else {
        // Without an image, the ticket separates a load under way from a failed one. An old image
        // kept during a reload was already taken by the branch above.
        f.picture = it->ticket ? TileFace::Picture::loading : TileFace::Picture::none;
    }
    return f;
}

bool TileModelBase::loading(int row) const
{
    const auto it = slots_.constFind(idAt(row));
    return it == slots_.cend() || (it->image.isNull() && it->ticket != 0);
}

void TileModelBase::want(int first, int last, int visibleFirst, int visibleLast)
{
    const int n = int(ids_.size());
    first = std::max(first, 0);
    last = std::min(last, n - 1);
    if (first > last) {
        dropSlots();
        wantFirst_ = 0;
        wantLast_ = -1;
        return;
    }
    wantFirst_ = first;
    wantLast_ = last;

    // A set of ids rather than rows, since slots are keyed by id.
    QSet<qint64> wanted;
    wanted.reserve(last - first + 1);
    for (int r = first; r <= last; ++r)
        wanted.insert(ids_.at(r));
    for (auto it = slots_.begin(); it != slots_.end();) {
        if (wanted.contains(it.key())) {
            ++it;
            continue;
        }
        if (it->ticket)
            cache_.cancel(it->ticket);
        it = slots_.erase(it);
    }

    // Keeps the visible rows inside the wanted ones: wanted 10 to 29 with visible 5 to 14 gives 10
    // to 14. The last is clamped from the first, so at least one row goes ahead of the prefetch.
    visibleFirst = std::clamp(visibleFirst, first, last);
    visibleLast = std::clamp(visibleLast, visibleFirst, last);
    for (int r = visibleFirst; r <= visibleLast; ++r)
        request(r);
    for (int r = first; r <= last; ++r)
        if (r < visibleFirst || r > visibleLast)
            request(r);
}

void TileModelBase::request(int row)
{
    const qint64 id = ids_.at(row);
    const std::optional<Source> source = sourceOf(id);
    // Creates the slot on the first request, even when there is no source; that is what turns the
    // tile from spinner to glyph.
    Slot& slot = slots_[id];
    auto changed = [&] { Q_EMIT tilesChanged(row, row); };
    auto showFailed = [&](const QString& key) {
        if (slot.ticket)
            cache_.cancel(slot.ticket);
        // Compared before the slot is reset, so asking again for a known failure sends no repaint
        // on each scroll step.
        const bool already = slot.failed && slot.image.isNull() && !slot.ticket && slot.key == key;
        slot = Slot{};
        slot.key = key;
        slot.failed = true;
        if (!already)
            changed();
    };
    if (!source) {
        showFailed(QString());
        return;
    }
    const QString& key = source->key;
    if (slot.ticket && slot.loadingKey == key)
        return;  // on its way
    if (!slot.ticket && !slot.image.isNull() && slot.key == key)
        return;  // shown
    // Only the same key is refused; an id whose key has changed since the failure gets a new try.
    if (const auto f = failed_.constFind(id); f != failed_.cend() && *f == key) {
        showFailed(key);
        return;
    }
    // A new key: its picture replaces the old one when it arrives.
    if (slot.ticket) {
        cache_.cancel(slot.ticket);
        slot.ticket = 0;
    }
    if (auto hit = cache_.cached(key)) {
        slot.image = *hit;
        slot.key = key;
        slot.failed = false;
        changed();
        return;
    }
    slot.loadingKey = key;
    slot.ticket = cache_.load(key, source->kind, pixelSize_, this,
                              [this, id, key = key](const QImage& image) { arrived(id, key, image); });
    // With an old picture still in the slot the tile looks the same, so no repaint is needed.
    if (slot.image.isNull())
        changed();  // the spinner replaces the glyph or the empty placeholder
}

void TileModelBase::arrived(qint64 id, const QString& key, const QImage& image)
{
    const auto it = slots_.find(id);
    // The row may have left the range, or its key changed, while the load ran; such a result is
    // ignored.
    if (it == slots_.end() || it->loadingKey != key)
        return;
    it->ticket = 0;
    it->loadingKey.clear();
    it->key = key;
    it->image = image;
    // A null image means failure. It also replaces any older picture, so the glyph shows.
    it->failed = image.isNull();
    if (image.isNull())
        failed_.insert(id, key);
    else
        failed_.remove(id);
    changedId(id);
}

// Finds rows by scanning the wanted range, not the whole list; an id listed twice there is
// repainted in both places.
void TileModelBase::changedId(qint64 id)
{
    for (int r = wantFirst_; r <= wantLast_ && r < ids_.size(); ++r)
        if (ids_.at(r) == id)
            Q_EMIT tilesChanged(r, r);
}

void TileModelBase::dropSlots()
{
    for (const Slot& s : std::as_const(slots_))
        if (s.ticket)
            cache_.cancel(s.ticket);
    slots_.clear();
}

void TileModelBase::marksChanged()
{
    if (!ids_.isEmpty())
        Q_EMIT tilesChanged(0, int(ids_.size()) - 1);
}

void TileModelBase::itemsChanged()
{
    for (int r = wantFirst_; r <= wantLast_ && r < ids_.size(); ++r)
        request(r);
    // Sent for all rows, because facts such as the video sign can change while the key stays the
    // same, and then request() reports nothing.
    if (!ids_.isEmpty())
        Q_EMIT tilesChanged(0, int(ids_.size()) - 1);
}

bool TileModelBase::isFavorite(qint64) const
{
    return false;
}

int TileModelBase::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : int(ids_.size());
}

QVariant TileModelBase::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= ids_.size())
        return {};
    const qint64 id = ids_.at(index.row());
    switch (role) {
    case IdRole: return id;
    case Qt::ToolTipRole: return plainTip(tooltip(id));
    case MarkedRole: return marking_ ? QVariant(isMarked(id)) : QVariant();
    default: return {};
    }
}

Qt::ItemFlags TileModelBase::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}
