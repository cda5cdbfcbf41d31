/*
 * Tests photo items against album rules and converts the rules to and from JSON. A rule matches
 * when all its conditions hold; condHolds() decides each one with help from a RulePass, which
 * remembers folded texts, place names and the last date's month so that many items can be tested
 * cheaply. Field names, titles and hints come from one table indexed by Field. Reading JSON is all
 * or nothing: one malformed part refuses the whole list.
 */
#include "core/photos/albumrule.h"

#include "core/media/places.h"
#include "platform/clock.h"
#include "platform/l10n.h"
#include "platform/text.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <bit>
#include <limits>

namespace {

using Field = AlbumRule::Field;

// text is the name stored in JSON; title and hint are for display. localisedHint tells whether
// hint is a translation key or is shown as it stands.
struct FieldRow {
    Field field;
    const char* text;
    const char* title;
    const char* hint;
    bool localisedHint;
};
// row() uses the Field's number as index, so the rows must follow the enum's order without gaps.
// Changing a text makes fromJson() refuse rules saved under the old one.
constexpr FieldRow kFields[] = {
    {Field::city, "city", QT_TRANSLATE_NOOP("l10n", "Konum (şehir)"), "İstanbul", false},
    {Field::source, "source", QT_TRANSLATE_NOOP("l10n", "Kaynak"), "WhatsApp", false},
    {Field::kind, "kind", QT_TRANSLATE_NOOP("l10n", "Tür"), QT_TRANSLATE_NOOP("l10n", "fotoğraf / video"), true},
    {Field::year, "year", QT_TRANSLATE_NOOP("l10n", "Yıl"), "2026", false},
    {Field::month, "month", QT_TRANSLATE_NOOP("l10n", "Ay"), "12", false},
    {Field::camera, "camera", QT_TRANSLATE_NOOP("l10n", "Kamera"), "iPhone", false},
    {Field::favorite, "favorite", QT_TRANSLATE_NOOP("l10n", "Favori"), QT_TRANSLATE_NOOP("l10n", "evet"), true},
    {Field::filename, "filename", QT_TRANSLATE_NOOP("l10n", "Dosya adı"), "IMG_", false},
};
const FieldRow& row(Field f)
{
    return kFields[static_cast<int>(f)];
}

// Base 10, an optional sign, ASCII digits only, within the 64-bit range.
std::optional<qint64> strictInteger(const QString& s)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-')) {
        negative = s.at(i) == u'-';
        ++i;
    }
    // Refuses an empty text and a lone sign.
    if (i == s.size())
        return std::nullopt;
    // Accumulated as a negative number, whose range reaches the 64-bit minimum.
    qint64 n = 0;
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    for (; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int d = c - u'0';
        // Checks before multiplying, as signed overflow is undefined. The division rounds towards
        // zero: after 922337203685477580 a final 8 still fits, giving exactly the minimum, and a 9
        // is refused.
        if (n < (kMin + d) / 10)
            return std::nullopt;
        n = n * 10 - d;
    }
    if (!negative) {
        // The minimum has no positive counterpart, so 9223372036854775808 is accepted only with a
        // minus sign.
        if (n == kMin)
            return std::nullopt;
        n = -n;
    }
    return n;
}

// Text is compared in folded form on both sides, the typed value having been trimmed and folded by
// pass.value().
bool condHolds(const AlbumRule::Cond& c, const PItem& item, RulePass& pass)
{
    const RulePass::Value& value = pass.value(c.value);
    const QString& v = value.v;
    // A blank value holds for every item, so such a condition does not narrow the rule.
    if (v.isEmpty())
        return true;
    switch (c.field) {
    case Field::city:
        // An item without a position never matches a city. Part of the place name is enough.
        return item.lat && item.lon && pass.place(*item.lat, *item.lon).folded.contains(v);
    case Field::source:
        return pass.sourceTitle(item.source).contains(v) || psource::text(item.source).contains(v);
    case Field::kind: {
        // For a photo, any value without "video" in it holds, so "foto" matches photos.
        const bool namesVideo = v.contains(QLatin1String("video"));
        if (item.isVideo)
            return namesVideo || v.contains(pass.videoWord());
        return !namesVideo;
    }
    case Field::year: {
        const auto ym = pass.yearMonth(item.date);
        // Compared as text: "2026" matches, "+2026" does not. The month below is compared as a
        // number, so "07" and "7" both mean July.
        return ym && v == QString::number(ym->first);
    }
    case Field::month: {
        const auto ym = pass.yearMonth(item.date);
        return ym && value.number && *value.number == ym->second;
    }
    case Field::camera:
        // The asset record carries no camera model.
        return false;
    case Field::favorite:
        // A value that is not one of the yes words counts as no and selects the items that are not
        // favourites.
        return value.yes == item.favorite;
    case Field::filename:
        return text::folded(item.filename).contains(v);
    }
    return false;
}

// A UUID text of exactly 36 characters in the 8-4-4-4-12 form, either case: no braces, no other
// spelling the general parser would take.
std::optional<QUuid> uuidFrom(const QJsonValue& v)
{
    if (!v.isString())
        return std::nullopt;
    const QString s = v.toString();
    if (s.size() != 36)
        return std::nullopt;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        const bool hex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != u'-' : !hex)
            return std::nullopt;
    }
    return QUuid::fromString(s);
}

// The 36-character form that uuidFrom() accepts; braces would make saved rules unreadable.
QString uuidText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

}  // namespace

bool AlbumRule::matches(const PItem& item) const
{
    // Builds the caches for a single test. To test many items, make one RulePass and use the other
    // overload.
    RulePass pass;
    return matches(item, pass);
}

bool AlbumRule::matches(const PItem& item, RulePass& pass) const
{
    // Without this check the loop would let a rule with no conditions match every item. Whether
    // the rule is enabled plays no part here.
    if (conds.isEmpty())
        return false;
    for (const Cond& c : conds)
        if (!condHolds(c, item, pass))
            return false;
    return true;
}

size_t qHash(const AlbumRule::Cond& c, size_t seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, c.id);
    seed = combine(seed, c.field);
    return combine(seed, c.value);
}

size_t qHash(const AlbumRule& r, size_t seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, r.id);
    seed = combine(seed, r.album);
    seed = combine(seed, r.enabled);
    // Equal rules must hash alike, so a field may be added here only if equality compares it too.
    // The conditions are mixed in by order.
    seed = combine(seed, r.conds.size());
    for (const AlbumRule::Cond& c : r.conds)
        seed = combine(seed, c);
    return seed;
}

namespace albumrule {

const QList<Field>& allFields()
{
    static const QList<Field> all{Field::city, Field::source, Field::kind, Field::year,
                                  Field::month, Field::camera, Field::favorite, Field::filename};
    return all;
}

QString text(Field f)
{
    return QString::fromLatin1(row(f).text);
}

std::optional<Field> fieldFromText(const QString& text)
{
    // An exact comparison: "city" is found, "City" is not.
    for (const FieldRow& r : kFields)
        if (text == QLatin1String(r.text))
            return r.field;
    return std::nullopt;
}

QString title(Field f)
{
    return l10n::t(row(f).title);
}

QString hint(Field f)
{
    const FieldRow& r = row(f);
    // Plain hints are read as UTF-8 because "İstanbul" is not ASCII; the names in text() are, so
    // Latin-1 serves there.
    return r.localisedHint ? l10n::t(r.hint) : QString::fromUtf8(r.hint);
}

QJsonArray toJson(const QList<AlbumRule>& rules)
{
    QJsonArray out;
    for (const AlbumRule& r : rules) {
        QJsonArray conds;
        for (const AlbumRule::Cond& c : r.conds)
            conds.append(QJsonObject{{QStringLiteral("id"), uuidText(c.id)},
                                     {QStringLiteral("field"), text(c.field)},
                                     {QStringLiteral("value"), c.value}});
        out.append(QJsonObject{{QStringLiteral("id"), uuidText(r.id)},
                               {QStringLiteral("album"), r.album},
                               {QStringLiteral("enabled"), r.enabled},
                               {QStringLiteral("conds"), conds}});
    }
    return out;
}

std::optional<QList<AlbumRule>> fromJson(const QJsonArray& array)
{
    QList<AlbumRule> out;
    out.reserve(array.size());
    for (const QJsonValue& rv : array) {
        if (!rv.isObject())
            return std::nullopt;
        const QJsonObject o = rv.toObject();
        const auto id = uuidFrom(o.value(QLatin1String("id")));
        const QJsonValue album = o.value(QLatin1String("album"));
        const QJsonValue enabled = o.value(QLatin1String("enabled"));
        const QJsonValue conds = o.value(QLatin1String("conds"));
        // toJson() writes all four keys, and each must be present with its type. Additional keys
        // are ignored, and an empty conds array is accepted.
        if (!id || !album.isString() || !enabled.isBool() || !conds.isArray())
            return std::nullopt;
        AlbumRule rule;
        rule.id = *id;
        rule.album = album.toString();
        rule.enabled = enabled.toBool();
        // Only the conditions read below may remain, whatever a new AlbumRule holds.
        rule.conds.clear();
        for (const QJsonValue& cv : conds.toArray()) {
            if (!cv.isObject())
                return std::nullopt;
            const QJsonObject co = cv.toObject();
            const auto cid = uuidFrom(co.value(QLatin1String("id")));
            const QJsonValue field = co.value(QLatin1String("field"));
            const QJsonValue value = co.value(QLatin1String("value"));
            // An unknown field name refuses the whole list, so no rule is loaded with a condition
            // missing, which would make it match more items.
            const auto f = field.isString() ? fieldFromText(field.toString()) : std::nullopt;
            if (!cid || !f || !value.isString())
                return std::nullopt;
            rule.conds.append(AlbumRule::Cond{*cid, *f, value.toString()});
        }
        out.append(rule);
    }
    return out;
}

QByteArray encode(const QList<AlbumRule>& rules)
{
    return QJsonDocument(toJson(rules)).toJson(QJsonDocument::Compact);
}

std::optional<QList<AlbumRule>> decode(const QByteArray& bytes)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    // Empty input gives none, whereas "[]" gives an empty list, so callers can tell unreadable
    // data from having no rules.
    if (err.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    return fromJson(doc.array());
}

}  // namespace albumrule

// The zone is settled once, so each item of the pass is dated by the same one. An empty placeName
// falls back to the built-in city table.
RulePass::RulePass(std::optional<QTimeZone> zone, PlaceName placeName)
    : zone_(zone ? *zone : sysclock::timeZone()),
      placeName_(placeName ? std::move(placeName) : PlaceName([](double lat, double lon) { return Places::name(lat, lon); })),
      video_(text::folded(l10n::t("video"))),
      yes_(text::folded(l10n::t("evet")))
{
    // Folded once here rather than for each item, in the order of psource::all.
    for (PSource s : psource::all)
        sourceTitles_.append(text::folded(psource::title(s)));
}

const RulePass::Place& RulePass::place(double lat, double lon)
{
    // By bit pattern: the same coordinate always gives the same name.
    const std::pair<quint64, quint64> key{std::bit_cast<quint64>(lat), std::bit_cast<quint64>(lon)};
    // Because bits are compared, 0.0 and -0.0 are separate entries. The name is looked up only on
    // the first request.
    auto it = places_.find(key);
    if (it == places_.end()) {
        Place p;
        p.name = placeName_(lat, lon);
        p.folded = text::folded(p.name);
        it = places_.insert(key, p);
    }
    // The reference points into places_; finish with it before asking for another place.
    return *it;
}

const RulePass::Value& RulePass::value(const QString& typed)
{
    // Keyed by the text as typed. " 07 " is stored with v "07" and number 7; a text that is no
    // integer has no number.
    auto it = values_.find(typed);
    if (it == values_.end()) {
        Value v;
        v.v = text::folded(text::trimmedBlanks(typed));
        v.number = strictInteger(v.v);
        v.yes = v.v == QLatin1String("evet") || v.v == QLatin1String("yes") || v.v == QLatin1String("1") ||
                v.v == QLatin1String("true") || v.v == yes_;
        it = values_.insert(typed, v);
    }
    return *it;
}

std::optional<std::pair<int, int>> RulePass::yearMonth(const QDateTime& date)
{
    if (!date.isValid())
        return std::nullopt;
    const qint64 ms = date.toMSecsSinceEpoch();
    // Several conditions on one item ask for the same date in a row, so remembering one result is
    // enough. haveLast_ keeps the first date from matching an lastMs_ that was never set.
    if (!haveLast_ || ms != lastMs_) {
        // The zone decides the month: 2025-12-31 22:30 UTC is 01:30 on 1 January at UTC+3, giving
        // 2026 and 1.
        const QDate d = date.toTimeZone(zone_).date();
        lastYearMonth_ = std::make_pair(d.year(), d.month());
        lastMs_ = ms;
        haveLast_ = true;
    }
    return lastYearMonth_;
}
