/*
 * Turns a Turkish key into text for the current language. t() asks dil() for the language, finds
 * its column in the table and falls back to the key; f() fills the result. The forced language is
 * the only state changed here, and a mutex guards it.
 */
#include "nuvortak/nuvmetin.h"

#include "nuvortak/nuvmetin_tablo.h"
#include "platform/language.h"

#include <QMutex>

namespace NuvMetin {

namespace {

QMutex zorlaKilit;
std::optional<QString> zorla;

}  // namespace

QString dil()
{
    if (auto z = zorlaDil())
        return *z;
    const QString yer = language::preferredLocalisation();
    if (yer.startsWith(QLatin1String("zh")))
        return QStringLiteral("zh-Hans");
    // Region and script are dropped: "de-AT" gives "de", while "fr-CA" gives "fr" and ends as
    // "en".
    const QString iki = yer.left(2);
    static const QStringList ikiHarfli{QStringLiteral("tr"), QStringLiteral("en"), QStringLiteral("ru"),
                                       QStringLiteral("de"), QStringLiteral("ar"), QStringLiteral("ko"),
                                       QStringLiteral("ja")};
    if (ikiHarfli.contains(iki))
        return iki;
    return yer == QLatin1String("Base") ? QStringLiteral("tr") : QStringLiteral("en");
}

QString t(const QString& anahtar)
{
    const QString d = dil();
    // Turkish has no column, so this returns before the table is built.
    if (d == QLatin1String("tr"))
        return anahtar;
    const qsizetype sutun = tablo::diller().indexOf(d);
    if (sutun < 0)
        return anahtar;
    const auto& satirlar = tablo::satirlar();
    const auto it = satirlar.constFind(anahtar);
    if (it == satirlar.cend() || it->at(size_t(sutun)).isEmpty())
        return anahtar;
    return it->at(size_t(sutun));
}

QString f(const QString& anahtar, std::initializer_list<l10n::Arg> degerler)
{
    return l10n::fill(t(anahtar), degerler);
}

bool sagdanSola()
{
    return dil() == QLatin1String("ar");
}

std::optional<QString> zorlaDil()
{
    // The returned copy is made while the lock is held.
    QMutexLocker lock(&zorlaKilit);
    return zorla;
}

void setZorlaDil(const std::optional<QString>& d)
{
    QMutexLocker lock(&zorlaKilit);
    zorla = d;
}

}  // namespace NuvMetin
