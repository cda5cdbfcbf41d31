/*
 * Finds out whether an application of the catalogue can take a request, builds the request as a
 * URL and passes it to a handler in this process, to the receiver's program or to the desktop.
 * calistir takes the full path: durum checks presence and version, then gonder builds the URL
 * through adres and sends it, or a screen is shown instead. The stored slug, the URL handler and
 * the screen function are shared by the whole process and have no lock, so setters and callers
 * belong on one thread. Installed entries and versions are looked up afresh on each call.
 */
#include "nuvortak/nuvbaglanti.h"

#include "nuvortak/ui/nuvpencere.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/execline.h"
#include "platform/paths.h"
#include "platform/storedfile.h"
#include "platform/text.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace NuvBaglanti {

namespace {

QString saklananSlug;
std::function<void(const QUrl&)> adresIsleyici;
std::function<void(const NuvEkran&)> ekranGosterici;

// The test for an empty name keeps a process that set no desktop file name from matching an entry
// with an empty bundleID.
bool calisanUygulama(const NuvUygulama& u)
{
    const QString kendi = QGuiApplication::desktopFileName();
    return !kendi.isEmpty() && kendi == u.bundleID;
}

void goster(const NuvEkran& ekran)
{
    if (ekranGosterici)
        ekranGosterici(ekran);
    else
        NuvPencere::goster(ekran);
}

// "surum" of the paket.json in the folder, when it is a non-empty string.
std::optional<QString> paketSurumu(const QString& klasor)
{
    // Also stops the empty folder that programKoku returns on failure; a relative path would be
    // read against the working directory.
    if (!klasor.startsWith(QLatin1Char('/')))
        return std::nullopt;
    const auto r = storedfile::read(paths::appending(klasor, QStringLiteral("paket.json")), 64 * 1024);
    if (!r.ok())
        return std::nullopt;
    // Broken JSON or a root that is no object gives an empty object here, so the string test below
    // covers those cases too.
    const QJsonDocument doc = QJsonDocument::fromJson(r.bytes);
    const QJsonValue v = doc.object().value(QStringLiteral("surum"));
    if (!v.isString() || v.toString().isEmpty())
        return std::nullopt;
    return v.toString();
}

// The folder an installed copy lives in when its program is <root>/bin/<program>.
QString programKoku(const desktop::DesktopEntry& e)
{
    const auto line = desktop::ExecLine::parse(e.exec);
    if (!line)
        return {};
    // Expanded without a URL, since only the program's name, the first word of the command, is
    // needed.
    const auto command = line->expand(e, std::nullopt);
    if (!command || command->isEmpty())
        return {};
    const QString program = desktop::findProgram(command->first());
    // Two steps up: /opt/x/bin/prog gives /opt/x/bin, then /opt/x.
    return program.isEmpty() ? QString() : paths::parent(paths::parent(program));
}

std::optional<QString> calisanSurum()
{
    const QString v = QCoreApplication::applicationVersion();
    return v.isEmpty() ? std::nullopt : std::optional<QString>(v);
}

// The first source with a usable version wins. A manifest that is missing or unreadable leads on
// to the next source instead of ending the search.
std::optional<QString> kardesSurumu(const desktop::DesktopEntry& entry)
{
    if (auto v = paketSurumu(entry.paket))
        return v;
    if (auto v = paketSurumu(programKoku(entry)))
        return v;
    if (!entry.surum.isEmpty())
        return entry.surum;
    return std::nullopt;
}

// Keeps a value from being taken for the query's own separators: "/a b&c" becomes "/a%20b%26c".
// The encoded text is plain ASCII, so fromLatin1 loses nothing.
QString sorguDegeri(const QString& deger)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(deger, "/"));
}

}  // namespace

QString buUygulama()
{
    if (!saklananSlug.isEmpty())
        return saklananSlug;
    for (const NuvUygulama& u : NuvUygulama::hepsi()) {
        if (calisanUygulama(u))
            return u.slug;
    }
    return {};
}

void setBuUygulama(const QString& slug)
{
    saklananSlug = slug;
}

bool kurulu(const NuvUygulama& u)
{
    return calisanUygulama(u) || desktop::current().findEntry(u.bundleID).has_value();
}

std::optional<QString> surum(const NuvUygulama& u)
{
    if (calisanUygulama(u))
        return calisanSurum();
    const auto entry = desktop::current().findEntry(u.bundleID);
    return entry ? kardesSurumu(*entry) : std::nullopt;
}

Durum durum(const NuvEylem& e)
{
    // One look at the entry serves both questions.
    const bool calisan = calisanUygulama(e.hedef);
    const auto entry = calisan ? std::nullopt : desktop::current().findEntry(e.hedef.bundleID);
    if (!calisan && !entry)
        return Durum::kuruluDegil;
    if (e.enAzSurum) {
        // Dereferencing entry is valid here: when the receiver is not the running application, a
        // missing entry has already returned above.
        const auto v = calisan ? calisanSurum() : kardesSurumu(*entry);
        if (v && text::numericCompare(*v, *e.enAzSurum) < 0)
            return Durum::eskiSurum;
    }
    return Durum::hazir;
}

std::optional<QUrl> adres(const NuvUygulama& u, const QString& yol, const QStringList& dosyalar)
{
    QStringList ogeler;
    const QString kaynak = buUygulama();
    if (!kaynak.isEmpty())
        ogeler << QStringLiteral("kaynak=") + sorguDegeri(kaynak);
    // Each path is encoded on its own before the join, so every "&" and the first "=" of an item
    // remain separators.
    for (const QString& dosya : dosyalar)
        ogeler << QStringLiteral("dosya=") + sorguDegeri(dosya);

    QUrl url;
    url.setScheme(u.sema);
    // The request word takes the host's place in the URL, so it must be valid as a host name.
    url.setHost(yol, QUrl::StrictMode);
    // A refused host leaves an empty one, and a later setter would make the URL valid again.
    if (!url.isValid())
        return std::nullopt;
    // A non-null empty text keeps the "?" of an empty query.
    url.setQuery(ogeler.isEmpty() ? QStringLiteral("") : ogeler.join(QLatin1Char('&')), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

bool gonder(const NuvUygulama& u, const QString& yol, const QStringList& dosyalar)
{
    const auto url = adres(u, yol, dosyalar);
    if (!url)
        return false;
    // Both conditions are needed: without a handler, a request to the running application takes
    // the desktop route like one to a sibling.
    if (adresIsleyici && calisanUygulama(u)) {
        adresIsleyici(*url);
        return true;
    }
    desktop::Desktop& d = desktop::current();
    // Once an entry is found, the launcher's answer is final; a failed launch does not fall back
    // to openUrl.
    if (const auto entry = d.findEntry(u.bundleID))
        return d.launch(*entry, *url);
    return d.openUrl(*url);
}

void calistir(const NuvEylem& e, const QStringList& dosyalar)
{
    switch (durum(e)) {
    case Durum::hazir:
        gonder(e.hedef, e.yol, dosyalar);
        break;
    case Durum::kuruluDegil:
        goster(NuvEkran::kuruluDegil(e.hedef));
        break;
    case Durum::eskiSurum:
        goster(NuvEkran::eskiSurum(e.hedef));
        break;
    }
}

// Looks only for the entry, without a version check, and bypasses the URL handler, so the running
// application is launched through its entry too.
void ac(const NuvUygulama& u)
{
    desktop::Desktop& d = desktop::current();
    if (const auto entry = d.findEntry(u.bundleID))
        d.launch(*entry, std::nullopt);
    else
        goster(NuvEkran::kuruluDegil(u));
}

bool gerekirseYonlendir(const NuvUygulama& u, const QString&)
{
    // Only presence counts here: a receiver older than some action's minimum passes, and durum is
    // what tells that case apart.
    if (kurulu(u))
        return true;
    goster(NuvEkran::kuruluDegil(u));
    return false;
}

void setAcilanAdresIsleyici(std::function<void(const QUrl&)> isleyici)
{
    // The handler is kept until the next call replaces it, so whatever it refers to must live as
    // long.
    adresIsleyici = std::move(isleyici);
}

namespace testing {
void setEkranGosterici(std::function<void(const NuvEkran&)> gosterici)
{
    ekranGosterici = std::move(gosterici);
}
}  // namespace testing

}  // namespace NuvBaglanti
