/*
 * Ties the generic bar to the library's marks. Changes in the library schedule a refresh, which
 * reads the count and the status text back through the overrides; the buttons go the other way,
 * clearing the marks or asking for a trash plan. The bar keeps no copy of the marks or sizes.
 */
#include "ui/kit/markbar.h"

#include "core/library/library.h"
#include "platform/l10n.h"
#include "platform/text.h"

#include <algorithm>

MarkBar::MarkBar(Library& lib, QWidget* extra, const QString& trashTitle, QWidget* parent)
    : MarkBarBase(l10n::t("Çöp Kutusu'na Taşı…"), extra, parent), lib_(lib), trashTitle_(trashTitle)
{
    for (auto signal : {&Library::markedChanged, &Library::itemsChanged, &Library::byIDChanged})
        connect(&lib_, signal, this, &MarkBar::scheduleRefresh);
    // The first refresh has to wait until here: it calls the overrides, which read lib_ and cannot
    // be reached from the base constructor.
    refresh();
}

QList<qint64> MarkBar::sortedMarks(const Library& lib)
{
    QList<qint64> ids(lib.marked().cbegin(), lib.marked().cend());
    std::sort(ids.begin(), ids.end());
    return ids;
}

qint64 MarkBar::markedCount() const
{
    return lib_.marked().size();
}

QString MarkBar::statusText() const
{
    const QSet<qint64>& marked = lib_.marked();
    if (marked.isEmpty())
        return l10n::t("Silmek istediklerine tıkla");
    // A whole section can be marked at once: with many marks one pass over the items in order beats
    // looking each mark up (and never copies an item).
    const QList<MediaItem>& items = lib_.items();
    qint64 bytes = 0;
    // With 1000 items, 125 marks (125 * 8 = 1000) take the pass over the list, while 124 marks
    // (992) are looked up one by one.
    if (marked.size() * 8 >= items.size()) {
        for (const MediaItem& m : items)
            if (marked.contains(m.id))
                bytes += m.size;
    } else {
        const QHash<qint64, qint64>& byID = lib_.byID();
        // byID gives a position in items; a missing id or a position outside the list is passed
        // over, so it adds no bytes.
        for (qint64 id : marked)
            if (const auto it = byID.constFind(id); it != byID.cend() && *it >= 0 && *it < items.size())
                bytes += items.at(*it).size;
    }
    return l10n::t("%lld dosya işaretli · %@", {qint64(marked.size()), text::byteCount(bytes)});
}

void MarkBar::clearMarks()
{
    lib_.setMarked({});
}

void MarkBar::trashMarked()
{
    lib_.makeTrashPlan(sortedMarks(lib_), trashTitle_);
}
