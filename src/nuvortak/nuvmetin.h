#pragma once

#include "platform/l10n.h"

#include <QString>

#include <initializer_list>
#include <optional>

// The module's own texts: each is written in the code as its Turkish wording, which is the key of
// seven translations (en, ru, de, ar, ko, ja, zh-Hans). The host's own texts do not go through it.
// Lookups are safe from any thread; the table is built once, on the first lookup that needs it.
namespace NuvMetin {

// The current language, worked out afresh on every call: the forced language when one is set
// (unchecked); otherwise from language::preferredLocalisation(): "zh…" gives "zh-Hans", a name
// beginning with tr, en, ru, de, ar, ko or ja gives those two letters, "Base" gives "tr", anything
// else "en".
QString dil();

// The key's text in the current language; the key itself in Turkish, in a language without a
// column (a forced "fr"), and for a key or translation the table lacks.
QString t(const QString& anahtar);

// t() of the key with "%@" and "%lld" filled in order by the arguments (l10n::fill). The
// translated text is never a printf format, so an argument or a text holding "%" is safe.
QString f(const QString& anahtar, std::initializer_list<l10n::Arg> degerler);

// True exactly when dil() is "ar".
bool sagdanSola();

// Forces the language for every later lookup (none: follow the interface language). Nothing in
// this program sets it; a host sets it, if at all, before its first lookup. Not persisted.
std::optional<QString> zorlaDil();
void setZorlaDil(const std::optional<QString>& dil);

}  // namespace NuvMetin
