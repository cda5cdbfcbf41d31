/*
 * Pins down how the updater judges a release record: which bytes its signature covers, how JSON
 * becomes a record, which addresses are accepted, how versions are ordered and what text an error
 * shows. Most tests walk a local table and put the row's name or input into the trace; the row
 * checks are EXPECTs, so one bad row does not hide those after it. The signature rows start from
 * one genuine record and alter one thing, which ties a refusal to that change. State outside a
 * test is touched in two places: a settings store in a temporary environment, and the application
 * version, which is put back.
 */
#include "core/update/updater.h"
#include "platform/hash.h"
#include "platform/settings.h"
#include "support/tempenv.h"
#include "update_fixtures.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

using updatetest::Signer;

TEST(UpdaterRecord, VerifiesOnlyTheThreeSignedFieldsUnderTheKey)
{
    const Signer signer;
    const Signer foreign;
    const QString key = signer.publicKey();
    const Updater::Release genuine = updatetest::signedRelease(signer, QStringLiteral("1.1.0"));
    // The baseline for the table: if the untouched record failed here, the rows that expect false
    // would pass for the wrong reason.
    ASSERT_TRUE(Updater::verify(genuine, key));

    // Keeps the genuine fields and signs other bytes with the right key, so these rows test the
    // layout of the message and not the key.
    const auto signedOver = [&](const QByteArray& message) {
        Updater::Release r = genuine;
        r.imza = signer.sign(message);
        return r;
    };
    // Changes a copy, so rows do not build on each other. The old signature stays unless the
    // change signs again, which is the difference between the "changed" rows and the "signed so"
    // rows.
    const auto with = [&](std::function<void(Updater::Release&)> change) {
        Updater::Release r = genuine;
        change(r);
        return r;
    };
    const QString sig = genuine.imza;
    const QByteArray crlf = (genuine.surum + "\r\n" + genuine.adres + "\r\n" + genuine.sha256).toUtf8();
    // Used twice: signed again it is valid, put in after signing it is not, so the signature
    // covers the digest's letters as written. The fixture's digest needs at least one letter a-f,
    // or toUpper() would change nothing and the second row would fail.
    const QString upperDigest = genuine.sha256.toUpper();
    // A genuine record whose signature has a "+" or "/", written in the URL alphabet.
    Updater::Release urlAlphabet = genuine;
    // A signature with neither character would come through the replacement below unchanged, and
    // its row would then refuse a valid record. Each round signs a different address (the genuine
    // one plus "0", "1", ...) to get a different signature; the loop does not run when the first
    // one will do.
    for (int i = 0; !urlAlphabet.imza.contains('+') && !urlAlphabet.imza.contains('/'); ++i)
        urlAlphabet = updatetest::signedRelease(signer, QStringLiteral("1.1.0"), genuine.adres + QString::number(i));
    ASSERT_TRUE(Updater::verify(urlAlphabet, key));
    urlAlphabet.imza.replace('+', '-').replace('/', '_');

    // One call of verify and its expected answer. A 64-byte signature is 88 Base64 characters
    // ending in "==", so chopped(2) removes just the padding; 63 bytes make 84 characters without
    // padding, so that row is well-formed Base64 and only its length is wrong. In the "signed so"
    // rows the signature fits the changed record, which leaves the field's own content as the
    // reason for a refusal.
    struct Case {
        const char* name;
        Updater::Release record;
        QString key;
        bool valid;
    } cases[] = {
        {"genuine", genuine, key, true},
        {"signed over CRLF", signedOver(crlf), key, false},
        {"signed with a final LF", signedOver(genuine.signedMessage() + '\n'), key, false},
        {"imza with a LF", with([&](auto& r) { r.imza = sig.left(40) + "\n" + sig.mid(40); }), key, false},
        {"imza with a blank", with([&](auto& r) { r.imza = sig.left(40) + " " + sig.mid(40); }), key, false},
        {"imza without padding", with([&](auto& r) { r.imza = sig.chopped(2); }), key, false},
        {"imza in the URL alphabet", urlAlphabet, key, false},
        {"a 63-byte signature",
         with([&](auto& r) { r.imza = QString::fromLatin1(QByteArray::fromBase64(sig.toLatin1()).left(63).toBase64()); }),
         key, false},
        {"a foreign key", genuine, foreign.publicKey(), false},
        {"a key that is not Base64", genuine, key.chopped(1), false},
        {"notlar changed", with([](auto& r) { r.notlar = QStringList{QStringLiteral("Yeni")}; }), key, true},
        {"tarih changed", with([](auto& r) { r.tarih = QStringLiteral("2030-01-01"); }), key, true},
        {"boyut changed", with([](auto& r) { r.boyut = 99; }), key, true},
        {"surum changed", with([](auto& r) { r.surum = QStringLiteral("1.1.1"); }), key, false},
        {"adres changed", with([](auto& r) { r.adres += QStringLiteral("x"); }), key, false},
        {"sha256 in upper case, signed so",
         with([&](auto& r) {
             r.sha256 = upperDigest;
             // Must come after the change: signedMessage() has to be built from the new field, or
             // the row would only repeat the "after signing" case.
             r.imza = signer.sign(r.signedMessage());
         }),
         key, true},
        {"sha256 upper-cased after signing", with([&](auto& r) { r.sha256 = upperDigest; }), key, false},
        {"CR in surum, signed so",
         with([&](auto& r) {
             r.surum = QStringLiteral("1.1\r");
             r.imza = signer.sign(r.signedMessage());
         }),
         key, false},
        {"LF in adres, signed so",
         with([&](auto& r) {
             r.adres += QStringLiteral("\nx");
             r.imza = signer.sign(r.signedMessage());
         }),
         key, false},
        {"sha256 of 63 digits, signed so",
         with([&](auto& r) {
             r.sha256.chop(1);
             r.imza = signer.sign(r.signedMessage());
         }),
         key, false},
        {"sha256 not hexadecimal, signed so",
         with([&](auto& r) {
             // The length stays the same and "g" is the first letter past the hexadecimal digits,
             // so this row differs from the one above, where only the length is wrong.
             r.sha256[0] = 'g';
             r.imza = signer.sign(r.signedMessage());
         }),
         key, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Updater::verify(c.record, c.key), c.valid);
    }
}

TEST(UpdaterRecord, DecodesByKeyAndRefusesWrongTypes)
{
    // "bilinmeyen" is a key the record does not have; decoding must still succeed with it present.
    // The digest "ab" is far too short for verify, yet decodes: decoding looks at types, not at
    // content.
    const QJsonObject full{{"surum", "1.1.0"},        {"adres", "https://h/x.zip"},
                           {"sha256", "ab"},          {"imza", "c2ln"},
                           {"boyut", 1234},           {"tarih", "2024-05-01"},
                           {"notlar", QJsonArray{"a", "b"}}, {"bilinmeyen", QJsonArray{1}}};
    const auto decode = [](const QJsonObject& o) { return Updater::Release::decode(QJsonDocument(o).toJson()); };
    const auto r = decode(full);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->surum, QStringLiteral("1.1.0"));
    EXPECT_EQ(r->adres, QStringLiteral("https://h/x.zip"));
    EXPECT_EQ(r->sha256, QStringLiteral("ab"));
    EXPECT_EQ(r->imza, QStringLiteral("c2ln"));
    EXPECT_EQ(r->boyut, 1234);
    EXPECT_EQ(r->tarih, QStringLiteral("2024-05-01"));
    // The inner parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(r->notlar, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

    QJsonObject bare = full;
    for (const char* k : {"boyut", "tarih", "notlar"})
        bare.remove(QLatin1String(k));
    const auto minimal = decode(bare);
    ASSERT_TRUE(minimal);
    // Tests for presence: a missing optional key must give no value, not an empty text or list.
    EXPECT_FALSE(minimal->boyut || minimal->tarih || minimal->notlar);

    // Undefined stands for a key that is absent, Null for one that is there with the value null.
    // Required keys are refused in both cases, while the table below accepts a null "boyut".
    const auto changed = [&](const char* key, const QJsonValue& v) {
        QJsonObject o = full;
        if (v.isUndefined())
            o.remove(QLatin1String(key));
        else
            o.insert(QLatin1String(key), v);
        return o;
    };
    for (const char* key : {"surum", "adres", "sha256", "imza"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(decode(changed(key, QJsonValue::Undefined))) << "missing";
        EXPECT_FALSE(decode(changed(key, 1))) << "a number";
        EXPECT_FALSE(decode(changed(key, QJsonValue::Null))) << "null";
    }
    // Takes bytes rather than an object, because some rows cannot be built as one: trailing text,
    // no JSON at all, and 2^63, which is one more than the largest qint64 (9223372036854775807).
    // -2^53 is a whole number that a double holds exactly, and it is accepted; there is no check
    // for a negative size at this stage.
    struct Case {
        const char* name;
        QByteArray json;
        bool ok;
    } cases[] = {
        {"boyut 12.5", QJsonDocument(changed("boyut", 12.5)).toJson(), false},
        {"boyut \"12\"", QJsonDocument(changed("boyut", "12")).toJson(), false},
        {"boyut null", QJsonDocument(changed("boyut", QJsonValue::Null)).toJson(), true},
        {"boyut 2^63", R"({"surum":"1","adres":"a","sha256":"s","imza":"i","boyut":9223372036854775808})", false},
        {"boyut -2^53", R"({"surum":"1","adres":"a","sha256":"s","imza":"i","boyut":-9007199254740992})", true},
        {"tarih a number", QJsonDocument(changed("tarih", 2024)).toJson(), false},
        {"notlar [1]", QJsonDocument(changed("notlar", QJsonArray{1})).toJson(), false},
        {"notlar a text", QJsonDocument(changed("notlar", "a")).toJson(), false},
        {"an array", QJsonDocument(QJsonArray{full}).toJson(), false},
        {"not JSON", "surum=1.1.0", false},
        {"JSON with trailing text", QJsonDocument(full).toJson() + "x", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bool(Updater::Release::decode(c.json)), c.ok);
    }
}

TEST(UpdaterRecord, AllowedReadsTheAddressAsWritten)
{
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://h/x", true},
        {"https://nuv.io:8443/fova/surum.json?x=1", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://127.0.0.1/x", true},
        {"http://localhost/", false},
        {"HTTPS://h", false},
        {"Http://127.0.0.1/", false},
        {"ftp://h", false},
        {"file:///x", false},
        {"http://127.0.0.1@evil.example/", false},
        {"http://user@127.0.0.1/", false},
        {"http://127.1/", false},
        {"http://127.0.0.2/", false},
        {"http://[::1]/", false},
        {"http://h/", false},
        {"https:x", false},
        {"https:///x", false},
        {" https://h/x", false},
        {"//h/x", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Updater::allowed(QString::fromUtf8(c.url)), c.allowed);
    }
}

TEST(UpdaterRecord, FeedAddressComesFromTheSettingOnlyWhenAllowed)
{
    // Declared before the store, so it is destroyed after it and the settings file's folder
    // outlives its user.
    fovatest::TempEnv env;
    settings::Store store(env.settingsFile());
    const QUrl builtIn(QStringLiteral("https://nuv.io/fova/surum.json"));
    EXPECT_EQ(Updater::defaultFeed(), builtIn);
    EXPECT_EQ(Updater::feedURL(store), builtIn);
    struct Case {
        const char* setting;
        const char* feed;
    } cases[] = {
        {"http://127.0.0.1:8080/surum.json", "http://127.0.0.1:8080/surum.json"},
        {"https://ayna.example/f.json", "https://ayna.example/f.json"},
        {"http://localhost:8080/surum.json", "https://nuv.io/fova/surum.json"},
        {"ftp://127.0.0.1:8080/surum.json", "https://nuv.io/fova/surum.json"},
        {"not a url", "https://nuv.io/fova/surum.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        // The rows share one store, each overwriting the last. The localhost row follows an
        // accepted mirror address and still expects the built-in feed, so a refused setting must
        // not leave the earlier one in force.
        store.setText(QStringLiteral("guncellemeAdresi"), QString::fromUtf8(c.setting));
        EXPECT_EQ(Updater::feedURL(store), QUrl(QString::fromUtf8(c.feed)));
    }
    // A value of the wrong type counts like a refused address.
    store.setBool(QStringLiteral("guncellemeAdresi"), true);
    EXPECT_EQ(Updater::feedURL(store), builtIn);
}

TEST(UpdaterRecord, CompareOrdersVersionsByNumbers)
{
    // Parts are compared as whole numbers, so 10 beats 9 in "1.10" against "1.9". Missing parts
    // count as 0 and empty ones are skipped: "1..2" equals "1.2", where reading the gap as 0 would
    // give the smaller 1.0.2. A part that is no number or does not fit in 64 bits adds nothing:
    // "1.2-beta" ranks as 1.0, and 9223372036854775808 equals 0. One sign is read as part of the
    // number; "+-1" is not a number.
    struct Case {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"1.10", "1.9", 1},
        {"1.2", "1.2.0", 0},
        {"2", "10", -1},
        {"1.2-beta", "1.2", -1},
        {"", "0", 0},
        {"1..2", "1.2", 0},
        {".1.2.", "1.2", 0},
        {"1.1.0", "1.0.9", 1},
        {"9223372036854775808", "0", 0},
        {"9223372036854775807", "0", 1},
        {"-9223372036854775808", "0", -1},
        {"+3", "3", 0},
        {"1.-1", "1.0", -1},
        {"1.+-1", "1.0", 0},
        {"1.+", "1", 0},
        {"0.0.1", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(Updater::compare(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.order);
        // Swapping the sides must flip the sign. The result is exactly -1, 0 or 1, not just some
        // negative or positive number.
        EXPECT_EQ(Updater::compare(QString::fromUtf8(c.b), QString::fromUtf8(c.a)), -c.order);
    }
}

TEST(UpdaterRecord, RunningVersionFallsBackToZero)
{
    // The version is global to the process and other tests may read it. The checks below are
    // EXPECTs, so the line that restores it is reached even when one fails.
    const QString old = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QString());
    EXPECT_EQ(Updater::runningVersion(), QStringLiteral("0"));
    EXPECT_EQ(Updater::compare(QStringLiteral("0.0.1"), Updater::runningVersion()), 1);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.4"));
    EXPECT_EQ(Updater::runningVersion(), QStringLiteral("1.4"));
    QCoreApplication::setApplicationVersion(old);
}

TEST(UpdaterRecord, DigestTextMatchesTheRecordInAnyCase)
{
    hashing::Sha256 h;
    // Fed in two pieces; the expected value is the SHA-256 of "test" in one piece, so the split
    // must not matter.
    h.update("te");
    h.update("st");
    const auto digest = h.finish();
    ASSERT_TRUE(digest);
    const QString text = Updater::digestText(*digest);
    EXPECT_EQ(text, QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"));
    EXPECT_TRUE(Updater::digestMatches(text, text.toUpper()));
    // Only the last of the 64 digits differs (8 becomes 9), so a comparison that stops early would
    // be caught.
    EXPECT_FALSE(Updater::digestMatches(text, text.left(63) + QLatin1Char('9')));
}

TEST(UpdaterRecord, MessagesAreTurkish)
{
    using K = Updater::UpdateError::Kind;
    EXPECT_EQ(Updater::message({K::server, {}}), QStringLiteral("Güncelleme sunucusuna ulaşılamadı."));
    EXPECT_EQ(Updater::message({K::signature, {}}), QStringLiteral("Sürüm bilgisi doğrulanamadı; güncelleme yapılmadı."));
    EXPECT_EQ(Updater::message({K::network, {}}), QStringLiteral("İnternet bağlantısı yok ya da sunucu yanıt vermedi."));
    EXPECT_EQ(Updater::message({K::record, {}}), QStringLiteral("Sürüm bilgisi okunamadı."));
    // The detail goes into the sentence for a tool, while for "other" it is the whole message.
    EXPECT_EQ(Updater::message({K::tool, QStringLiteral("unzip")}), QStringLiteral("Kurulum adımı başarısız (unzip)."));
    EXPECT_EQ(Updater::message({K::other, QStringLiteral("Disk dolu.")}), QStringLiteral("Disk dolu."));
}
