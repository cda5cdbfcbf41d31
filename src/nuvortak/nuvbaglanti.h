#pragma once

#include "nuvortak/nuveylem.h"
#include "nuvortak/nuvekran.h"
#include "nuvortak/nuvuygulama.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

// The link: whether an action can be sent now, its request URL, sending it to the receiver, and
// the link screen when the receiver is missing or too old. Everything desktop-side goes through
// desktop::current(); screens go through NuvPencere::goster. UI thread only: it reads desktop
// entries and small manifests synchronously.
namespace NuvBaglanti {

enum class Durum {
    hazir,        // can be sent
    kuruluDegil,  // receiver not installed
    eskiSurum,    // receiver older than the action's minimum
};

// The running application's slug, sent as "kaynak": the stored text when not empty, else the slug
// of the catalogue entry whose bundleID is QGuiApplication::desktopFileName() (not stored), else "".
QString buUygulama();
// Stores the text unchanged; the empty text brings the look-up back.
void setBuUygulama(const QString& slug);

// The running application counts as installed; a sibling when its desktop entry is found.
bool kurulu(const NuvUygulama& uygulama);

// Its installed version. The running application: applicationVersion(), none when empty. A
// sibling: "surum" of the paket.json in its entry's X-Nuv-Paket folder, else of the paket.json two
// folders above its Exec program, else its X-Nuv-Surum; none when no source gives a non-empty text.
// A manifest is a JSON object of at most 64 KiB whose "surum" is a string. The entry's Version key
// is the desktop-entry format's own and never read.
std::optional<QString> surum(const NuvUygulama& uygulama);

// Not installed → kuruluDegil; a readable version ordered before the action's minimum by
// text::numericCompare → eskiSurum; otherwise hazir (an unreadable version never blocks).
Durum durum(const NuvEylem& eylem);

// "<sema>://<yol>?kaynak=<buUygulama>&dosya=<path>…": "kaynak" only when buUygulama is not empty,
// one "dosya" per path in order. Every value is percent-encoded but for unreserved characters and
// "/", so "+ ? & = # ; $ ( )" and line feeds reach the receiver as they are. No items give an empty
// query ("halvo://ac?"). None when the request word is no valid host.
std::optional<QUrl> adres(const NuvUygulama& uygulama, const QString& yol, const QStringList& dosyalar);

// Sends the request. The running application as receiver: to the host's handler when one is set
// (the answer is true). Otherwise the receiver's desktop entry, launched with the URL, and the
// launcher's answer; without an entry, the URL goes to whatever claims the scheme, and that
// answer. False when no URL can be built (nothing is sent then).
bool gonder(const NuvUygulama& uygulama, const QString& yol, const QStringList& dosyalar);

// By durum: hazir sends the files to the receiver under the action's request word; kuruluDegil and
// eskiSurum show that screen of the receiver.
void calistir(const NuvEylem& eylem, const QStringList& dosyalar);

// Starts the application when its entry is found; otherwise shows its not-installed screen.
void ac(const NuvUygulama& uygulama);

// True when the application is installed; otherwise shows its not-installed screen and gives
// false. The feature name takes no part in the check.
bool gerekirseYonlendir(const NuvUygulama& uygulama, const QString& ozellik);

// The host's handler of URLs opened with it (the application start sets it): a request to the
// running application goes there instead of starting a second copy. Empty: the ordinary route.
void setAcilanAdresIsleyici(std::function<void(const QUrl&)> isleyici);

namespace testing {
// Replaces NuvPencere::goster as the way screens are shown; an empty function brings it back.
void setEkranGosterici(std::function<void(const NuvEkran&)> gosterici);
}  // namespace testing

}  // namespace NuvBaglanti
