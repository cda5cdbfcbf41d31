/*
 * Pins down how an AlbumRule decides whether a media item belongs to it, and how a list of rules
 * survives JSON. The helpers build one photo, one video and rules from field and value pairs; a
 * RulePass supplies the time zone and a place-name function, so most matching tests depend neither
 * on a real place lookup nor on the machine's zone. Only the time-zone test calls matches without
 * a pass; it sets the zone through sysclock and has to clear it again. The JSON tests give
 * encode's output and hand-built documents to decode, which returns the full list or nothing.
 */
#include "core/photos/albumrule.h"

#include "platform/clock.h"
#include "support/tempenv.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <vector>

using Field = AlbumRule::Field;

namespace {

// Noon is the default hour, so a zone shift of less than twelve hours leaves the date, and with it
// the year and month, as written.
QDateTime utc(int y, int m, int d, int h = 12, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), QTimeZone::utc());
}

// A favourite WhatsApp photo from Istanbul and a screenshot video without a position.
PItem photo()
{
    PItem p;
    p.id = QStringLiteral("P");
    p.date = utc(2024, 3, 15);
    p.lat = 41.0082;
    p.lon = 28.9784;
    p.favorite = true;
    p.filename = QStringLiteral("IMG_0001.HEIC");
    p.source = PSource::whatsapp;
    return p;
}

PItem video()
{
    // Latitude and longitude stay unset, so a city condition with a value fails here although
    // pass() names a place for any coordinate.
    PItem v;
    v.id = QStringLiteral("V");
    v.date = utc(2023, 11, 2);
    v.isVideo = true;
    v.filename = QStringLiteral("clip.mov");
    v.source = PSource::screenshot;
    return v;
}

AlbumRule ruleOf(std::initializer_list<std::pair<Field, QString>> conds)
{
    AlbumRule r;
    // A default AlbumRule already carries one blank city condition, which holds for anything.
    // Without the clear, ruleOf({}) would match instead of being the rule without conditions that
    // the tests need.
    r.conds.clear();
    for (const auto& [f, v] : conds)
        r.conds.append(AlbumRule::Cond{QUuid::createUuid(), f, v});
    return r;
}

RulePass pass()
{
    // The place function ignores its coordinates, so any item with a position is in "İstanbul
    // yakını". The fixed UTC zone keeps year and month conditions independent of where the tests
    // run.
    return RulePass(QTimeZone::utc(), [](double, double) { return QStringLiteral("İstanbul yakını"); });
}

}  // namespace

TEST(AlbumRule, OneConditionAgainstAPhotoAndAVideo)
{
    struct Case {
        Field field;
        const char* value;
        bool photo, video;
    };
    // Year is compared as trimmed text, so "24" and "02024" both fail against 2024. Month is
    // compared as a number, so "3", "03" and "+3" all mean March, while "13", "-3" and a value too
    // long for an integer match nothing. "fotoğraf ve video" selects the video only, so naming
    // both kinds does not select both. "hayır" and "0" are not blank conditions: they select the
    // item that is not a favourite.
    const std::vector<Case> cases{
        // Blank values hold whatever the field; a line break is no blank.
        {Field::city, "", true, true},
        {Field::camera, " \t ", true, true},
        {Field::city, "\n", false, false},
        {Field::year, "2024\n", false, false},
        // The capital dotted I folds to i and a combining dot, which a plain i lacks.
        {Field::city, "  İSTANBUL ", true, false},
        {Field::city, "istanbul", false, false},
        {Field::city, "yakını", true, false},
        {Field::kind, "fotoğraf", true, false},
        {Field::kind, "Video", false, true},
        {Field::kind, "videolar", false, true},
        {Field::kind, "fotoğraf ve video", false, true},
        {Field::year, "2024", true, false},
        {Field::year, " 2024\t", true, false},
        {Field::year, "24", false, false},
        {Field::year, "02024", false, false},
        {Field::year, "2023", false, true},
        {Field::month, "3", true, false},
        {Field::month, "03", true, false},
        {Field::month, "+3", true, false},
        {Field::month, "Mart", false, false},
        {Field::month, "13", false, false},
        {Field::month, "3\n", false, false},
        {Field::month, "-3", false, false},
        {Field::month, "٣", false, false},  // digits outside ASCII are no number
        {Field::month, "99999999999999999999", false, false},
        {Field::month, "11", false, true},
        {Field::favorite, "evet", true, false},
        {Field::favorite, "EVET", true, false},
        {Field::favorite, "Yes", true, false},
        {Field::favorite, "1", true, false},
        {Field::favorite, "TRUE", true, false},
        {Field::favorite, "hayır", false, true},
        {Field::favorite, "0", false, true},
        {Field::source, "whats", true, false},
        {Field::source, "WhatsApp", true, false},
        {Field::source, "screenshot", false, true},
        {Field::source, "ekran", false, true},
        {Field::source, "kamera", false, false},
        {Field::camera, "iPhone", false, false},
        {Field::filename, "img_", true, false},
        {Field::filename, "IMG_0001.heic", true, false},
        {Field::filename, ".MOV", false, true},
    };
    // One pass serves the whole table, so whatever it remembers from an earlier case must not
    // change a later answer.
    RulePass p = pass();
    for (const Case& c : cases) {
        // The field and raw value go into the failure message, since every case reports from the
        // same two checks below.
        SCOPED_TRACE(albumrule::text(c.field).toStdString() + " '" + c.value + "'");
        const AlbumRule r = ruleOf({{c.field, QString::fromUtf8(c.value)}});
        EXPECT_EQ(r.matches(photo(), p), c.photo);
        EXPECT_EQ(r.matches(video(), p), c.video);
    }
}

TEST(AlbumRule, AllConditionsMustHoldAndNoneMatchesNothing)
{
    RulePass p = pass();
    // No conditions is the exception to "all must hold": an empty set would hold trivially, yet
    // this rule has to match nothing, or it would take in the whole library.
    AlbumRule none = ruleOf({});
    EXPECT_FALSE(none.matches(photo(), p));
    const AlbumRule both = ruleOf({{Field::kind, QStringLiteral("fotoğraf")}, {Field::year, QStringLiteral("2024")}});
    EXPECT_TRUE(both.matches(photo(), p));
    // The kind holds and the year does not, 2023 against 2024, so one failing condition must be
    // enough to reject the photo.
    const AlbumRule oneFails = ruleOf({{Field::kind, QStringLiteral("fotoğraf")}, {Field::year, QStringLiteral("2023")}});
    EXPECT_FALSE(oneFails.matches(photo(), p));
    AlbumRule disabled = both;
    disabled.enabled = false;  // the planner's business, not matching's
    EXPECT_TRUE(disabled.matches(photo(), p));
    // A new rule has one blank city condition, which holds.
    EXPECT_TRUE(AlbumRule{}.matches(video(), p));
}

TEST(AlbumRule, YearAndMonthInTheUsersTimeZone)
{
    fovatest::TempEnv env;
    PItem late = photo();
    late.date = utc(2024, 12, 31, 22, 30);  // 01:30 on New Year's Day in Istanbul
    const AlbumRule year2025 = ruleOf({{Field::year, QStringLiteral("2025")}});
    const AlbumRule january = ruleOf({{Field::month, QStringLiteral("1")}});
    // These calls pass no RulePass, so matches has to get its zone from sysclock each time; a zone
    // remembered from the Istanbul calls would make the UTC half fail.
    sysclock::setTimeZone(QTimeZone(QByteArrayLiteral("Europe/Istanbul")));
    EXPECT_TRUE(year2025.matches(late));
    EXPECT_TRUE(january.matches(late));
    sysclock::setTimeZone(QTimeZone::utc());
    EXPECT_FALSE(year2025.matches(late));
    EXPECT_FALSE(january.matches(late));
    // Clears the zone set for this test; left in place, it could shift the dates seen by later
    // tests in the same process.
    sysclock::setTimeZone(std::nullopt);
}

TEST(AlbumRule, PlaceNameLookedUpOncePerCoordinateAndPass)
{
    // The pass's place function captures this by reference, so it is declared first and outlives
    // the pass.
    int lookups = 0;
    RulePass p(QTimeZone::utc(), [&](double, double) {
        ++lookups;
        return QStringLiteral("İzmir");
    });
    // Both values are parts of "İzmir", so each item with a position asks for its place name twice
    // within one match.
    const AlbumRule r = ruleOf({{Field::city, QStringLiteral("zmir")}, {Field::city, QStringLiteral("İz")}});
    PItem a = photo();
    PItem b = photo();
    b.id = QStringLiteral("B");
    PItem elsewhere = photo();
    elsewhere.lat = 38.4;
    PItem noLon = photo();
    noLon.lon.reset();
    EXPECT_TRUE(r.matches(a, p));
    EXPECT_TRUE(r.matches(b, p));
    EXPECT_TRUE(r.matches(elsewhere, p));
    EXPECT_FALSE(r.matches(noLon, p));
    // Photos a and b share a coordinate and cost one lookup, the changed latitude costs the
    // second, and a latitude without a longitude costs none. A lookup for each condition would
    // have given six.
    EXPECT_EQ(lookups, 2);
}

TEST(AlbumRule, FieldsInOrderWithTitlesAndHints)
{
    const QList<Field> all = albumrule::allFields();
    // Order counts: entry i here must be entry i of allFields. The JSON tests use the same words
    // for a condition's field, so a renamed text would also change the stored form.
    const QStringList texts{"city", "source", "kind", "year", "month", "camera", "favorite", "filename"};
    // Fatal, because the loop indexes both lists with the same i.
    ASSERT_EQ(all.size(), texts.size());
    for (qsizetype i = 0; i < all.size(); ++i) {
        EXPECT_EQ(albumrule::text(all.at(i)), texts.at(i));
        EXPECT_EQ(albumrule::fieldFromText(texts.at(i)), all.at(i));
        EXPECT_FALSE(albumrule::title(all.at(i)).isEmpty());
    }
    // Field names are read case-sensitively, unlike condition values such as "EVET" or "WhatsApp".
    EXPECT_FALSE(albumrule::fieldFromText(QStringLiteral("City")));
    EXPECT_EQ(albumrule::title(Field::city), QStringLiteral("Konum (şehir)"));
    EXPECT_EQ(albumrule::title(Field::filename), QStringLiteral("Dosya adı"));
    EXPECT_EQ(albumrule::hint(Field::kind), QStringLiteral("fotoğraf / video"));
    EXPECT_EQ(albumrule::hint(Field::favorite), QStringLiteral("evet"));
    EXPECT_EQ(albumrule::hint(Field::camera), QStringLiteral("iPhone"));
}

TEST(AlbumRule, JsonRoundTripWithUpperCaseIds)
{
    // The blanks and the line break must come back unchanged, even though a month ending in a line
    // break matches nothing: storing a value does not tidy it.
    AlbumRule a = ruleOf({{Field::source, QStringLiteral("whats")}, {Field::month, QStringLiteral(" 3\n")}});
    a.album = QStringLiteral(" Tatil ");
    AlbumRule b = ruleOf({});
    b.enabled = false;
    const QList<AlbumRule> rules{a, b};
    const QByteArray bytes = albumrule::encode(rules);
    EXPECT_EQ(albumrule::decode(bytes), rules);
    const QJsonObject first = QJsonDocument::fromJson(bytes).array().at(0).toObject();
    // QUuid prints lower-case digits, so the upper-case form has to be made on purpose when
    // writing.
    EXPECT_EQ(first.value(QStringLiteral("id")).toString(), a.id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(first.value(QStringLiteral("conds")).toArray().at(0).toObject().value(QStringLiteral("field")),
              QStringLiteral("source"));
    // An empty list is a valid result and differs from the empty optional that a fault gives;
    // comparing with a list tells the two apart.
    EXPECT_EQ(albumrule::decode("[]"), QList<AlbumRule>());
}

TEST(AlbumRule, JsonFaultEmptiesTheWholeList)
{
    const QString rid = QStringLiteral("0F8E7C2A-1B3D-4E5F-8A9B-0C1D2E3F4A5B");
    const QString cid = QStringLiteral("9A8B7C6D-5E4F-4A3B-9C2D-1E0F2A3B4C5D");
    // Builds a good rule followed by the one under test, so that a fault in the second shows
    // whether decode would still hand back the first.
    const auto doc = [&](const QJsonValue& id, const QJsonValue& album, const QJsonValue& enabled,
                         const QJsonValue& field, bool dropEnabled = false,
                         const QJsonValue& condId = QJsonValue(QJsonValue::Undefined)) {
        // An undefined id means that the caller passed none, and the valid cid is used.
        const QJsonObject cond{{QStringLiteral("id"), condId.isUndefined() ? QJsonValue(cid) : condId},
                               {QStringLiteral("field"), field},
                               {QStringLiteral("value"), QStringLiteral("x")}};
        QJsonObject bad{{QStringLiteral("id"), id},
                        {QStringLiteral("album"), album},
                        {QStringLiteral("enabled"), enabled},
                        {QStringLiteral("conds"), QJsonArray{cond}}};
        // A missing key and a key of the wrong type are separate faults, so the entry is removed
        // and not set to null.
        if (dropEnabled)
            bad.remove(QStringLiteral("enabled"));
        const QJsonObject good{{QStringLiteral("id"), rid},
                               {QStringLiteral("album"), QStringLiteral("A")},
                               {QStringLiteral("enabled"), true},
                               {QStringLiteral("conds"), QJsonArray{}},
                               {QStringLiteral("renk"), QStringLiteral("mavi")}};  // an unknown key is ignored
        return QJsonDocument(QJsonArray{good, bad}).toJson();
    };
    const QString lower = rid.toLower();
    const auto ok = albumrule::decode(doc(lower, QStringLiteral("B"), false, QStringLiteral("year")));
    ASSERT_TRUE(ok) << "a lower-case UUID parses";
    ASSERT_EQ(ok->size(), 2);
    // Both rules carry the same UUID here, one of them in lower case, so a repeated id within a
    // list is accepted too.
    EXPECT_EQ(ok->at(1).id, QUuid::fromString(rid));
    EXPECT_FALSE(ok->at(1).enabled);

    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const std::vector<Case> faults{
        {"unknown field", doc(rid, QStringLiteral("B"), true, QStringLiteral("color"))},
        {"field in another case", doc(rid, QStringLiteral("B"), true, QStringLiteral("Year"))},
        {"missing enabled", doc(rid, QStringLiteral("B"), true, QStringLiteral("year"), true)},
        {"enabled as number", doc(rid, QStringLiteral("B"), 1, QStringLiteral("year"))},
        {"braces", doc(QLatin1Char('{') + rid + QLatin1Char('}'), QStringLiteral("B"), true, QStringLiteral("year"))},
        {"braces on a condition", doc(rid, QStringLiteral("B"), true, QStringLiteral("year"), false,
                                      QLatin1Char('{') + cid + QLatin1Char('}'))},
        {"no dashes", doc(QString(rid).remove(QLatin1Char('-')), QStringLiteral("B"), true, QStringLiteral("year"))},
        {"number for album", doc(rid, 5, true, QStringLiteral("year"))},
        {"not an array", R"({"id": "x"})"},
        {"not JSON", "[{"},
    };
    for (const Case& c : faults) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(albumrule::decode(c.bytes));
    }
}
