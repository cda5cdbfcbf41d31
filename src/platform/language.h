#pragma once

#include <QString>

// The language the application runs in, as the interface texts and the layout direction see it.
namespace language {

// The application's first preferred localisation as a BCP 47 name ("tr-TR", "de-Latn-AT",
// "zh-Hant-TW"): the first of QLocale().uiLanguages(), so a default locale set with
// QLocale::setDefault counts. "tr" when that list is empty or names only the C or POSIX locale (a
// machine without a language setting). Computed afresh on every call; safe from any thread that
// does not change the default locale meanwhile.
QString preferredLocalisation();

}  // namespace language
