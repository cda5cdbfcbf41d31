#include "core/photos/photosstore.h"

#include "core/library/library.h"
#include "core/photos/albumwriter.h"
#include "platform/l10n.h"
#include "platform/language.h"
#include "platform/text.h"
#include "platform/work.h"

#include <QLocale>

#include <algorithm>
#include <vector>

namespace {

// Blanks and tabs only: a rule's album name that is nothing else files nothing.
bool blank(const QString& s)
{
    return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c == u' ' || c == u'\t'; });
}

}  // namespace

const QStringList& PhotosStore::monthNames()
{
    // The interface language, not the default locale: a process that installs no catalogue keeps
    // its folder names Turkish under any LANG, and so its month names.
    static const QStringList names = [] {
        const QLocale locale(language::installed());
        QStringList out;
        for (int m = 1; m <= 12; ++m)
            out << locale.standaloneMonthName(m, QLocale::LongFormat);
        return out;
    }();
    return names;
}

QList<AlbumPlan::Entry> PhotosStore::entries(const QList<PItem>& items, bool includeAnalysis) const
{
    QList<AlbumPlan::Entry> list;
    QHash<QString, qsizetype> byKey;
    const auto add = [&](const QStringList& path, const QString& album, const QString& id) {
        const QString key = (path + QStringList{album}).join(u'\u203A');
        auto it = byKey.constFind(key);
        if (it == byKey.cend()) {
            AlbumPlan::Entry e;
            e.path = path;
            e.album = album;
            list << e;
            it = byKey.insert(key, list.size() - 1);
        }
        list[it.value()].items << id;
    };

    QSet<QString> similar, documents;
    if (includeAnalysis) {
        for (const PGroup& g : similarGroups_)
            similar.unite(QSet<QString>(g.items.cbegin(), g.items.cend()));
        documents = QSet<QString>(documents_.cbegin(), documents_.cend());
    }
    const QString years = l10n::t("Yıllar"), sources = l10n::t("Kaynak"), places = l10n::t("Yerler"),
                  types = l10n::t("Türler"), mine = l10n::t("Kurallarım"), persons = l10n::t("Kişiler");
    const QString videos = l10n::t("Videolar"), bursts = l10n::t("Seri Çekimler"), docs = l10n::t("Belgeler");
    const QStringList& months = monthNames();
    RulePass pass;  // the user's time zone and one place lookup per coordinate, shared with the rules

    for (const PItem& item : items) {
        if (ruleDate_) {
            if (const auto ym = pass.yearMonth(item.date)) {
                add({years, QString::number(ym->first)},
                    QString::number(ym->second).rightJustified(2, u'0') + QStringLiteral(" \u00B7 ") +
                        months.value(ym->second - 1),
                    item.id);
            }
        }
        if (ruleSource_ && item.source != PSource::other)
            add({sources}, psource::title(item.source), item.id);
        if (rulePlace_ && item.lat && item.lon)
            add({places}, pass.place(*item.lat, *item.lon).name, item.id);
        if (ruleTypes_) {
            if (item.isVideo)
                add({types}, videos, item.id);
            if (item.burst || similar.contains(item.id))
                add({types}, bursts, item.id);
            if (documents.contains(item.id))
                add({types}, docs, item.id);
        }
        for (const AlbumRule& rule : rules_) {
            if (rule.enabled && !blank(rule.album) && rule.matches(item, pass))
                add({mine}, rule.album, item.id);
        }
    }
    if (includeAnalysis && rulePeople_) {
        QSet<QString> given;
        for (const PItem& item : items)
            given.insert(item.id);
        for (const PGroup& g : faceGroups_)
            for (const QString& id : g.items)
                if (given.contains(id))
                    add({persons}, g.title, id);
    }

    // By code point of the NFC form, so that canonically equal texts compare equal and characters
    // outside the Basic Multilingual Plane sort after U+FFFD, as UTF-16 order would not.
    std::vector<std::pair<QString, qsizetype>> order;
    order.reserve(size_t(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i)
        order.emplace_back(text::canonical((list.at(i).path + QStringList{list.at(i).album}).join(u'/')), i);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& x, const auto& y) { return text::codePointLess(x.first, y.first); });
    QList<AlbumPlan::Entry> sorted;
    sorted.reserve(list.size());
    for (const auto& [key, i] : order)
        sorted << std::move(list[i]);
    return sorted;
}

void PhotosStore::makeAlbumPlan()
{
    AlbumPlan plan;
    plan.entries = entries(items_, true);
    setAlbumPlan(plan);
}

void PhotosStore::applyAlbums(const AlbumPlan& plan)
{
    // The caller may hand in the pending plan itself, which the next line destroys.
    const QList<AlbumPlan::Entry> entries = plan.entries;
    setAlbumPlan(std::nullopt);
    if (testMode()) {
        library_.flash(l10n::t("Deneme modunda Fotoğraflar arşivine yazılmaz."));
        return;
    }
    // Starting beside a scan or a job would overwrite its busy text and then clear it, letting a
    // further job start beside both.
    if (busy_) {
        library_.flash(l10n::t("Başka bir iş sürerken albüm oluşturulamaz."));
        return;
    }
    setBusy(l10n::t("Fotoğraflar'da albümler oluşturuluyor…"));
    setProgress(0);
    background([this, entries] {
        const AlbumWriter::Result r =
            AlbumWriter::apply(photos_, entries, [this](double p) { work::post(this, [this, p] { setProgress(p); }); });
        work::post(this, [this, r] {
            setBusy(std::nullopt);
            library_.flash(r.error ? l10n::t("Albümler tamamlanamadı: %@", {*r.error})
                                   : l10n::t("“Fova” klasöründe %lld albüme %lld ekleme yapıldı. Öğeler yerinde, "
                                             "arşiv değişmedi.",
                                             {r.albums, r.added}));
        });
    });
}
