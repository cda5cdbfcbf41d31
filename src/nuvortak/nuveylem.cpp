/*
 * Builds the catalogue of actions once and hands out references into it. hepsi() owns the list;
 * the named accessors pick entries by their position in Sira, so the enum and the list must keep
 * the same order. The first call also builds the application catalogue, since every entry stores
 * its receiver by value. Titles stay Turkish keys here and are translated only when baslik() is
 * called.
 */
#include "nuvortak/nuveylem.h"

#include "nuvortak/nuvmetin.h"

namespace {

// Positions in hepsi(), counted from 0: halvoAcSira is 4, the fifth entry there. An action
// inserted in one place only makes every later accessor return its neighbour.
enum Sira {
    gorvanBirlestirSira,
    gorvanSikistirSira,
    gorvanOCRSira,
    gorvanPDFSira,
    halvoAcSira,
    fovaDuzenleSira,
    fovaBenzerSira,
    pemsaAnalizSira,
    dranolGosterSira,
    ludraKaydetSira,
    ludraDurdurSira,
    oskalKucultSira,
    oskalSikistirSira,
    oskalDonusturSira,
};

// The version always ends up set: even a null enAz would give an optional holding an empty string,
// not none.
NuvEylem eylem(const NuvUygulama& hedef, const char* yol, const char* baslik, const char* simge, const char* enAz)
{
    // The title alone is read as UTF-8: letters such as "ş" lie outside Latin-1, and a garbled
    // title would match no key in the text table.
    return {hedef, QString::fromLatin1(yol), QString::fromUtf8(baslik), QString::fromLatin1(simge),
            QString::fromLatin1(enAz)};
}

}  // namespace

QString NuvEylem::id() const
{
    // The request word alone is not unique: "sikistir" belongs to both Gorvan and Oskal, giving
    // "gorvan/sikistir" and "oskal/sikistir".
    return hedef.slug + QLatin1Char('/') + yol;
}

QString NuvEylem::baslik() const
{
    return NuvMetin::t(baslikAnahtari);
}

const QList<NuvEylem>& NuvEylem::hepsi()
{
    static const QList<NuvEylem> liste{
        eylem(NuvUygulama::gorvan(), "birlestir", "Gorvan ile Birleştir", "doc.on.doc", "1.1.0"),
        eylem(NuvUygulama::gorvan(), "sikistir", "Gorvan ile Sıkıştır", "arrow.down.right.and.arrow.up.left", "1.1.0"),
        eylem(NuvUygulama::gorvan(), "ocr", "Gorvan ile OCR (aranabilir yap)", "text.viewfinder", "1.1.0"),
        eylem(NuvUygulama::gorvan(), "pdf", "Gorvan'da PDF Yap", "doc.badge.plus", "1.1.0"),
        eylem(NuvUygulama::halvo(), "ac", "Halvo'da Aç", "eye", "1.1.0"),
        eylem(NuvUygulama::fova(), "duzenle", "Fova ile Düzenle", "photo.stack", "1.2.0"),
        eylem(NuvUygulama::fova(), "benzer", "Fova'da Benzerlerini Bul", "square.on.square.dashed", "1.2.0"),
        eylem(NuvUygulama::pemsa(), "analiz", "Pemsa ile Boyut Analizi", "chart.pie", "1.2.0"),
        eylem(NuvUygulama::dranol(), "goster", "Dranol'da Göster", "folder", "1.4.0"),
        eylem(NuvUygulama::ludra(), "kaydet", "Ludra ile Kaydı Başlat", "record.circle", "1.0.1"),
        eylem(NuvUygulama::ludra(), "durdur", "Ludra Kaydını Durdur", "stop.circle", "1.0.1"),
        eylem(NuvUygulama::oskal(), "kucult", "Oskal ile Küçült (WhatsApp)", "arrow.down.right.and.arrow.up.left", "1.0.0"),
        eylem(NuvUygulama::oskal(), "sikistir", "Oskal ile Sıkıştır", "arrow.down.right.and.arrow.up.left", "1.0.0"),
        eylem(NuvUygulama::oskal(), "donustur", "Oskal ile Dönüştür", "arrow.triangle.2.circlepath", "1.0.0"),
    };
    return liste;
}

// Indexing a const QList copies nothing, so these references stay valid as long as the static list
// does.
const NuvEylem& NuvEylem::gorvanBirlestir() { return hepsi()[gorvanBirlestirSira]; }
const NuvEylem& NuvEylem::gorvanSikistir() { return hepsi()[gorvanSikistirSira]; }
const NuvEylem& NuvEylem::gorvanOCR() { return hepsi()[gorvanOCRSira]; }
const NuvEylem& NuvEylem::gorvanPDF() { return hepsi()[gorvanPDFSira]; }
const NuvEylem& NuvEylem::halvoAc() { return hepsi()[halvoAcSira]; }
const NuvEylem& NuvEylem::fovaDuzenle() { return hepsi()[fovaDuzenleSira]; }
const NuvEylem& NuvEylem::fovaBenzer() { return hepsi()[fovaBenzerSira]; }
const NuvEylem& NuvEylem::pemsaAnaliz() { return hepsi()[pemsaAnalizSira]; }
const NuvEylem& NuvEylem::dranolGoster() { return hepsi()[dranolGosterSira]; }
const NuvEylem& NuvEylem::ludraKaydet() { return hepsi()[ludraKaydetSira]; }
const NuvEylem& NuvEylem::ludraDurdur() { return hepsi()[ludraDurdurSira]; }
const NuvEylem& NuvEylem::oskalKucult() { return hepsi()[oskalKucultSira]; }
const NuvEylem& NuvEylem::oskalSikistir() { return hepsi()[oskalSikistirSira]; }
const NuvEylem& NuvEylem::oskalDonustur() { return hepsi()[oskalDonusturSira]; }

size_t qHash(const NuvEylem& e, size_t seed)
{
    // Covers the same fields as operator==, so equal actions hash alike. Whether a version exists
    // is mixed in first, which separates none from an empty version.
    seed = qHashMulti(seed, e.hedef, e.yol, e.baslikAnahtari, e.simge, e.enAzSurum.has_value());
    return e.enAzSurum ? qHash(*e.enAzSurum, seed) : seed;
}
