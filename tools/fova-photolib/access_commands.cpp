// use and access: the consent record of the application, set by the library's owner.
#include "tool.h"

#include "platform/l10n.h"
#include "platform/photolib/consent.h"

namespace photolibtool {

using photolib::AccessLevel;
using photolib::Consent;

int use(const QStringList& args, Context& c)
{
    if (args.size() != 1)
        return c.fail(l10n::t("Kullanım: fova-photolib use DIR"));
    Consent consent(Consent::defaultRecordFile());
    if (const auto e = consent.use(args.first()))
        return c.fail(*e);
    // Printed from the consent object and not from the argument, so the user sees the folder as it
    // was recorded.
    c.out << consent.configuredFolder() << "\n";
    return 0;
}

int access(const QStringList& args, Context& c)
{
    // value() gives an empty string for a missing argument, so this may come before the count
    // check.
    const QString what = args.value(0);
    if (args.size() != 1)
        return c.fail(l10n::t("Kullanım: fova-photolib access status|grant|deny|reset"));
    Consent consent(Consent::defaultRecordFile());
    const QString folder = c.libraryFolder();
    if (what == QLatin1String("status")) {
        c.out << int(consent.status(AccessLevel::readWrite, folder)) << "\n";
        return 0;
    }
    // reset keeps 0. Only a nonzero value needs the library to have an identifier, so reset still
    // reaches decide() for a folder that has none.
    int value = 0;
    if (what == QLatin1String("grant"))
        value = 3;
    else if (what == QLatin1String("deny"))
        value = 2;
    else if (what != QLatin1String("reset"))
        return c.fail(l10n::t("Kullanım: fova-photolib access status|grant|deny|reset"));
    // A decision is about one library, so there must be one to name.
    if (value != 0 && consent.libraryIdOf(folder).isEmpty())
        return c.fail(l10n::t("Fotoğraflar arşivi açılamadı: %@", {folder}));
    // One decision sets both access levels to the same value; the number printed afterwards is
    // that of readWrite alone.
    if (const auto e = consent.decide(folder, {AccessLevel::readWrite, AccessLevel::addOnly}, value))
        return c.fail(*e);
    c.out << int(consent.status(AccessLevel::readWrite, folder)) << "\n";
    return 0;
}

}  // namespace photolibtool
