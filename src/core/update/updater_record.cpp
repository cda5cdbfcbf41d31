// The version record and the stateless rules around it: decoding, the signed text, the address
// rule, the feed address, the version order, the digest text and the failure texts.
#include "core/update/updater.h"

#include "platform/buildinfo.h"
#include "platform/l10n.h"
#include "platform/settings.h"
#include "platform/signature.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>
#include <cmath>

namespace {

const QString kFeedKey = QStringLiteral("guncellemeAdresi");

// A missing key yields an undefined value, which fails the string test like a wrong type does. An
// empty string is accepted.
std::optional<QString> requiredText(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}

// A whole number within 64 bits. JSON numbers arrive as doubles, so 2^63 itself is out of range.
std::optional<qint64> integral(const QJsonValue& v)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // The range is tested before the cast, because converting a double outside the target range is
    // undefined. 1e3 gives 1000, 1.5 is refused, and -2^63 is the lowest value accepted.
    if (!std::isfinite(d) || std::trunc(d) != d || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
        return std::nullopt;
    return qint64(d);
}

// Needed by verify: the signed text joins its fields with line feeds, so a field must not contain
// one.
bool holdsLineBreak(const QString& s)
{
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

// Either letter case passes here, as digestMatches lowers the record's digest before comparing.
bool isHexDigest(const QString& s)
{
    if (s.size() != 64)
        return false;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    return true;
}

// An optional sign and decimal digits within 64 bits; anything else counts 0.
qint64 versionPiece(QStringView piece)
{
    // Gives 7 for "7" and "+7", -2 for "-2", and 0 for "", "+" and "7b". It never fails, so
    // compare can order any two texts.
    const QByteArray a = piece.toLatin1();
    const char* first = a.constData();
    const char* last = first + a.size();
    const char* digits = first;
    if (digits != last && (*digits == '+' || *digits == '-'))
        ++digits;
    if (digits == last)
        return 0;
    // Checking every character after the sign also stops "+-5": with the plus dropped, from_chars
    // would read the rest as -5.
    for (const char* p = digits; p != last; ++p) {
        if (*p < '0' || *p > '9')
            return 0;
    }
    // from_chars takes a minus but no plus.
    const char* start = *first == '+' ? digits : first;
    qint64 v = 0;
    const auto [end, ec] = std::from_chars(start, last, v);
    // Digits alone do not ensure that the number fits: 9223372036854775808 is one above the
    // largest qint64, from_chars reports it as out of range, and the piece counts 0.
    if (ec != std::errc() || end != last)
        return 0;
    return v;
}

// Empty parts vanish instead of counting 0, so "1..2" gives the pieces 1 and 2, and an empty text
// gives none.
QList<qint64> versionPieces(const QString& v)
{
    QList<qint64> out;
    for (QStringView piece : QStringView(v).split(QLatin1Char('.'), Qt::SkipEmptyParts))
        out << versionPiece(piece);
    return out;
}

// https://<the maker's host><path>
QUrl makerAddress(const QString& path)
{
    QUrl u;
    u.setScheme(QStringLiteral("https"));
    u.setHost(buildinfo::makerHost());
    u.setPath(path);
    return u;
}

}  // namespace

// Checks the form only; verify checks the signature and allowed the address. The four required
// texts and any optional value of the wrong type decide over the whole record: one bad field
// rejects it. Unknown keys are ignored.
std::optional<Updater::Release> Updater::Release::decode(const QByteArray& json)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    Release r;
    const auto surum = requiredText(o, "surum");
    const auto adres = requiredText(o, "adres");
    const auto sha256 = requiredText(o, "sha256");
    const auto imza = requiredText(o, "imza");
    if (!surum || !adres || !sha256 || !imza)
        return std::nullopt;
    r.surum = *surum;
    r.adres = *adres;
    r.sha256 = *sha256;
    r.imza = *imza;
    // Optional keys may be absent or null; any other value must have the right type.
    const auto present = [&](const char* key) {
        const QJsonValue v = o.value(QLatin1String(key));
        return !v.isUndefined() && !v.isNull();
    };
    if (present("boyut")) {
        // An absent size leaves boyut unset, while a present one such as 12.5 or "12" rejects the
        // record.
        r.boyut = integral(o.value(QLatin1String("boyut")));
        if (!r.boyut)
            return std::nullopt;
    }
    if (present("tarih")) {
        const QJsonValue v = o.value(QLatin1String("tarih"));
        if (!v.isString())
            return std::nullopt;
        r.tarih = v.toString();
    }
    if (present("notlar")) {
        const QJsonValue v = o.value(QLatin1String("notlar"));
        if (!v.isArray())
            return std::nullopt;
        QStringList notes;
        // A single note that is not a string rejects the whole record rather than being skipped.
        for (const QJsonValue& n : v.toArray()) {
            if (!n.isString())
                return std::nullopt;
            notes << n.toString();
        }
        r.notlar = notes;
    }
    return r;
}

// The exact bytes the signature is checked against: version, address and digest, with one line
// feed between them and none at the end. The order, the separators and the digest's letter case
// must stay as the signer had them; any change makes existing signatures fail.
QByteArray Updater::Release::signedMessage() const
{
    return (surum + QLatin1Char('\n') + adres + QLatin1Char('\n') + sha256).toUtf8();
}

QUrl Updater::defaultFeed()
{
    return makerAddress(QStringLiteral("/fova/surum.json"));
}

QUrl Updater::productPage()
{
    return makerAddress(QStringLiteral("/fova/"));
}

// A stored address counts only when it passes allowed(); a missing, empty or refused one falls
// back to the default without a message.
QUrl Updater::feedURL(const settings::Store& store)
{
    const auto text = store.text(kFeedKey);
    if (text && allowed(*text))
        return QUrl(*text, QUrl::StrictMode);
    return defaultFeed();
}

bool Updater::allowed(const QString& url)
{
    // QUrl lower-cases schemes and hosts and widens short IPv4 forms, so the rule reads the text
    // itself and uses the parser only to confirm that there is a host.
    const qsizetype colon = url.indexOf(QLatin1Char(':'));
    // No colon, or a colon in first place, means there is no scheme.
    if (colon <= 0)
        return false;
    const QStringView scheme = QStringView(url).left(colon);
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return false;
    // The comparison is case-sensitive on the text as given, so "HTTPS" is refused although QUrl
    // would lower it to "https".
    if (scheme == u"https")
        return true;
    // Plain http goes on to the checks below, which accept only the loopback host 127.0.0.1.
    if (scheme != u"http")
        return false;
    const QStringView rest = QStringView(url).mid(colon + 1);
    if (!rest.startsWith(u"//"))
        return false;
    QStringView authority = rest.mid(2);
    for (qsizetype i = 0; i < authority.size(); ++i) {
        const QChar c = authority[i];
        if (c == u'/' || c == u'?' || c == u'#') {
            authority = authority.left(i);
            break;
        }
    }
    if (authority.contains(u'@') || !parsed.userInfo().isEmpty())
        return false;
    const qsizetype portColon = authority.lastIndexOf(u':');
    const QStringView host = portColon < 0 ? authority : authority.left(portColon);
    return host == u"127.0.0.1" && parsed.host() == QLatin1String("127.0.0.1");
}

// True only when the fields have the required form, the key and the signature both decode, and the
// signature fits signedMessage().
bool Updater::verify(const Release& r, const QString& keyBase64)
{
    // Without line breaks in the first two fields and with 64 hex digits in the third, the signed
    // text can be split in only one way; otherwise one signature could fit two different divisions
    // of the same bytes.
    if (holdsLineBreak(r.surum) || holdsLineBreak(r.adres) || !isHexDigest(r.sha256))
        return false;
    const auto key = signature::fromBase64Strict(keyBase64);
    const auto sig = signature::fromBase64Strict(r.imza);
    if (!key || !sig)
        return false;
    return signature::verifyEd25519(*key, r.signedMessage(), *sig);
}

QString Updater::runningVersion()
{
    const QString v = QCoreApplication::applicationVersion();
    // "0" orders before any version with a positive first piece, so a program without a version
    // sees such a release as newer.
    return v.isEmpty() ? QStringLiteral("0") : v;
}

// Returns -1, 0 or 1, comparing piece by piece as numbers: "1.10" comes after "1.9".
int Updater::compare(const QString& a, const QString& b)
{
    const QList<qint64> x = versionPieces(a);
    const QList<qint64> y = versionPieces(b);
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
        // The shorter version is filled up with zeros, so "1.2" equals "1.2.0".
        const qint64 p = x.value(i, 0);
        const qint64 q = y.value(i, 0);
        if (p != q)
            return p < q ? -1 : 1;
    }
    return 0;
}

QString Updater::digestText(const QByteArray& digest)
{
    return QString::fromLatin1(digest.toHex());
}

bool Updater::digestMatches(const QString& digestText, const QString& sha256)
{
    // toHex() gives lower-case digits, so only the record's side needs lowering.
    return digestText == sha256.toLower();
}

// Only tool and other use the detail: tool sets it into its sentence, while for other it is the
// whole text, so whoever builds such an error must fill it.
QString Updater::message(const UpdateError& e)
{
    switch (e.kind) {
    case UpdateError::Kind::tool:
        return l10n::t("Kurulum adımı başarısız (%@).", {e.detail});
    case UpdateError::Kind::server:
        return l10n::t("Güncelleme sunucusuna ulaşılamadı.");
    case UpdateError::Kind::signature:
        return l10n::t("Sürüm bilgisi doğrulanamadı; güncelleme yapılmadı.");
    case UpdateError::Kind::checksum:
        return l10n::t("İndirilen dosya bozuk; güncelleme yapılmadı.");
    case UpdateError::Kind::bundle:
        return l10n::t("İndirilen paket beklenen Fova sürümü değil.");
    case UpdateError::Kind::network:
        return l10n::t("İnternet bağlantısı yok ya da sunucu yanıt vermedi.");
    case UpdateError::Kind::record:
        return l10n::t("Sürüm bilgisi okunamadı.");
    case UpdateError::Kind::other:
        break;
    }
    return e.detail;
}
