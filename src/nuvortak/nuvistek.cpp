#include "nuvortak/nuvistek.h"

#include "nuvortak/nuvuygulama.h"

#include <QFileInfo>

namespace {

// A NUL would cut the name short in any C call; Qt refuses such a path only with a warning.
bool mevcutYol(const QString& yol)
{
    return yol.startsWith(QLatin1Char('/')) && !yol.contains(QChar(0)) && QFileInfo::exists(yol);
}

}  // namespace

std::optional<NuvIstek> NuvIstek::oku(const QUrl& url, const QString& sema)
{
    if (!url.isValid() || url.scheme().isEmpty() || url.scheme().toLower() != sema.toLower())
        return std::nullopt;
    NuvIstek istek;
    istek.yol = url.host().toLower();
    if (!url.hasQuery())
        return istek;

    // Split by hand: QUrlQuery cannot tell "kaynak" (no value) from "kaynak=" (an empty one).
    bool kaynakGoruldu = false;
    for (const QByteArray& oge : url.query(QUrl::FullyEncoded).toLatin1().split('&')) {
        const qsizetype esit = oge.indexOf('=');
        const QString ad = QUrl::fromPercentEncoding(esit < 0 ? oge : oge.left(esit));
        std::optional<QString> deger;
        if (esit >= 0)
            deger = QUrl::fromPercentEncoding(oge.mid(esit + 1));
        if (ad == QLatin1String("kaynak")) {
            if (!kaynakGoruldu)
                istek.kaynak = deger;
            kaynakGoruldu = true;
        } else if (ad == QLatin1String("dosya") && deger && mevcutYol(*deger)) {
            istek.dosyalar << *deger;
        }
    }
    return istek;
}

std::optional<QString> NuvIstek::kaynakAdi() const
{
    if (!kaynak)
        return std::nullopt;
    if (const auto u = NuvUygulama::bul(*kaynak))
        return u->ad;
    return std::nullopt;
}
