#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace settings {
class Store;
}

// The language the application runs in: the one choice that the interface texts, the maker
// module's texts and the layout direction all follow. QtCore only.
//
// The start picks a shipped language (startChoice()) and installs it (install()), which makes it
// the default locale; from then on preferredLocalisation() gives that language, so every reader of
// the language agrees with the start.
namespace language {

// The shipped interface languages: "tr", the source language, then the seven that have a catalogue
// (":/i18n/fova_<code>.qm", "-" written "_"), in AppLanguage::all() order.
const QStringList& shipped();

// The shipped language a BCP 47 or POSIX language name stands for: its language subtag when that
// is shipped ("en-GB" → "en", "de_AT" → "de"), any Chinese ("zh-Hant-TW") → "zh-Hans", as the maker
// module maps them; "" for anything else ("fr", "C", "POSIX", "").
QString match(const QString& name);

// The language a start picks: the match of the stored choice, else the first match among the
// system's interface languages, else "tr".
QString choose(const QString& stored, const QStringList& system);
// choose() over AppLanguage::current(store) and QLocale::system().uiLanguages().
QString startChoice(const settings::Store& store);

// Installs the catalogues of a shipped language on the application, ours and Qt's own
// (":/i18n/qtbase_<code>.qm", so standard buttons follow), in place of any installed before, and
// then makes it the default locale. Turkish has no catalogue of ours. False when a catalogue that
// belongs to the language could not be loaded (the texts then stay Turkish). Call after the
// QCoreApplication exists and before any text is looked up; UI thread only.
bool install(const QString& code);

// The language whose catalogue install() last put on the application, the one the interface texts
// are in: "tr" before any install() and when the catalogue could not be loaded. For what must read
// in the interface language whatever the default locale says (a process that installs none keeps
// Turkish texts under any LANG). Safe from any thread.
QString installed();

// The application's first preferred localisation: the first shipped match among the default
// locale's interface languages (after install(), the installed language); when none matches, the
// first of them as it stands ("fr-FR"); "tr" when the list is empty or names only the C or POSIX
// locale. Computed afresh on every call; safe from any thread that does not change the default
// locale meanwhile.
QString preferredLocalisation();

}  // namespace language

// The languages the user can choose and the stored choice.
namespace AppLanguage {

struct Language {
    QString code;
    QString name;  // the language's own name, shown verbatim
};

// "tr" Türkçe, "en" English, "ru" Русский, "de" Deutsch, "ar" العربية, "ko" 한국어, "ja" 日本語,
// "zh-Hans" 简体中文, in this order.
const QList<Language>& all();

// The stored choice: the first element of "AppleLanguages" when it is a list of texts with at
// least one element; "" (the system language) otherwise. Not checked against all().
QString current(const settings::Store& store);
// Stores a code as the one-element list under "AppleLanguages"; "" removes the key. The store
// writes its file at once, so a restart right after sees it.
void set(settings::Store& store, const QString& code);

}  // namespace AppLanguage

// The layout direction of the application's windows and sheets.
namespace UIDirection {

// Right to left exactly when preferredLocalisation() names a right-to-left language.
Qt::LayoutDirection current();

}  // namespace UIDirection
