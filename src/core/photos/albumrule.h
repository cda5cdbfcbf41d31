#pragma once

#include "core/photos/pitem.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <QUuid>

#include <functional>
#include <optional>

class RulePass;

// A user's filing rule: every asset that satisfies all its conditions goes into the album it
// names. Plain values; equality and hashing over every field in order. Stored as JSON (below).
struct AlbumRule {
    // What of an asset a condition tests.
    enum class Field { city, source, kind, year, month, camera, favorite, filename };

    struct Cond {
        QUuid id = QUuid::createUuid();
        Field field = Field::city;
        QString value;  // as typed; normalised only when tested

        friend bool operator==(const Cond&, const Cond&) = default;
    };

    QUuid id = QUuid::createUuid();
    QString album;  // used as typed, not trimmed
    bool enabled = true;
    QList<Cond> conds{Cond{}};

    // Whether every condition holds for the item; false without conditions. Looks at the conditions
    // only (not at `enabled` or `album`). Pure; any thread. The first form is a pass of its own; a
    // caller matching many items or rules shares one RulePass, which looks each place name up once.
    bool matches(const PItem& item) const;
    bool matches(const PItem& item, RulePass& pass) const;

    friend bool operator==(const AlbumRule&, const AlbumRule&) = default;
};

size_t qHash(const AlbumRule::Cond& c, size_t seed = 0);
size_t qHash(const AlbumRule& r, size_t seed = 0);
inline size_t qHash(AlbumRule::Field f, size_t seed = 0) { return qHash(static_cast<int>(f), seed); }

namespace albumrule {

using Field = AlbumRule::Field;

// Every field in the editor's order.
const QList<Field>& allFields();
// Stored text: the case name; decoding accepts only the exact case names.
QString text(Field f);
std::optional<Field> fieldFromText(const QString& text);
// The editor's name of the field and its example value (two of them localised).
QString title(Field f);
QString hint(Field f);

// The JSON form: an array of {"id", "album", "enabled", "conds": [{"id", "field", "value"}]}, ids as
// upper-case UUID texts. Reading needs every key (others are ignored) with a value of its type and
// ids of 36 characters without braces; any fault anywhere gives none, never a part of the list.
QJsonArray toJson(const QList<AlbumRule>& rules);
std::optional<QList<AlbumRule>> fromJson(const QJsonArray& array);
// The same as compact JSON text, the settings' stored bytes.
QByteArray encode(const QList<AlbumRule>& rules);
std::optional<QList<AlbumRule>> decode(const QByteArray& bytes);

}  // namespace albumrule

// What matching many items against many rules shares, worked out once: each condition value
// normalised, the place name of each coordinate (also for callers that file by place), the year
// and month of each date in the time zone taken at creation, and the localised words. Not
// thread-safe: one per pass and thread.
class RulePass {
public:
    using PlaceName = std::function<QString(double lat, double lon)>;
    // The user's time zone and Places::name, unless given.
    explicit RulePass(std::optional<QTimeZone> zone = std::nullopt, PlaceName placeName = {});

    // The place name of the coordinate, and its lower-cased form, each looked up once per pass.
    struct Place {
        QString name;
        QString folded;
    };
    const Place& place(double lat, double lon);

    // --- used by AlbumRule::matches ---
    // A condition value trimmed of blanks and tabs and lower-cased, with its readings.
    struct Value {
        QString v;
        std::optional<qint64> number;  // v read strictly as a base-10 integer
        bool yes = false;              // one of the favourite words
    };
    const Value& value(const QString& typed);
    // The year and month of a date in the pass's time zone; none for an invalid date.
    std::optional<std::pair<int, int>> yearMonth(const QDateTime& date);
    const QString& sourceTitle(PSource s) const { return sourceTitles_.at(static_cast<int>(s)); }
    const QString& videoWord() const { return video_; }

private:
    QTimeZone zone_;
    PlaceName placeName_;
    QHash<std::pair<quint64, quint64>, Place> places_;
    QHash<QString, Value> values_;
    qint64 lastMs_ = 0;
    std::optional<std::pair<int, int>> lastYearMonth_;
    bool haveLast_ = false;
    QList<QString> sourceTitles_;
    QString video_;
    QString yes_;
};
