/*
 * Holds the fixed catalogue of applications, built on first use and shared by reference. The named
 * accessors index it through Sira, while bul() searches it by slug and returns a copy. Host and
 * own application id come from buildinfo, the rest from literals here.
 */
#include "nuvortak/nuvuygulama.h"

#include "platform/buildinfo.h"

namespace {

// Must follow the order of the list in hepsi(): pemsaSira is 6, the seventh entry. A mismatch
// compiles and returns the wrong application.
enum Sira { dranolSira, quismoSira, halvoSira, niftaSira, gorvanSira, fovaSira, pemsaSira, ludraSira, oskalSira, trevinSira };

// The slug serves as the URL scheme too, and the id is built from the display name, capital
// included: "halvo" and "Halvo" give "io.nuv.Halvo".
NuvUygulama kardes(const char* slug, const char* ad, const char* simge)
{
    const QString s = QString::fromLatin1(slug);
    const QString a = QString::fromLatin1(ad);
    return {s, a, QStringLiteral("io.nuv.") + a, s, QString::fromLatin1(simge)};
}

}  // namespace

QUrl NuvUygulama::sayfa() const
{
    return QUrl(QStringLiteral("https://") + buildinfo::makerHost() + QLatin1Char('/') + slug + QLatin1Char('/'));
}

const QList<NuvUygulama>& NuvUygulama::hepsi()
{
    static const QList<NuvUygulama> liste = [] {
        NuvUygulama fova = kardes("fova", "Fova", "photo.stack.fill");
        // Replaces the id kardes() derived, so that this entry carries whatever id the build was
        // configured with.
        fova.bundleID = buildinfo::appId();
        return QList<NuvUygulama>{
            kardes("dranol", "Dranol", "folder.fill"),
            kardes("quismo", "Quismo", "wrench.and.screwdriver.fill"),
            kardes("halvo", "Halvo", "photo.fill"),
            kardes("nifta", "Nifta", "capsule.fill"),
            kardes("gorvan", "Gorvan", "doc.richtext.fill"),
            fova,
            kardes("pemsa", "Pemsa", "chart.pie.fill"),
            kardes("ludra", "Ludra", "record.circle.fill"),
            kardes("oskal", "Oskal", "arrow.down.right.and.arrow.up.left.circle.fill"),
            kardes("trevin", "Trevin", "display.2"),
        };
    }();
    return liste;
}

std::optional<NuvUygulama> NuvUygulama::bul(const QString& slug)
{
    for (const NuvUygulama& u : hepsi()) {
        // "Halvo" finds nothing, since the slug is "halvo".
        if (u.slug == slug)
            return u;
    }
    return std::nullopt;
}

const NuvUygulama& NuvUygulama::dranol() { return hepsi()[dranolSira]; }
const NuvUygulama& NuvUygulama::quismo() { return hepsi()[quismoSira]; }
const NuvUygulama& NuvUygulama::halvo() { return hepsi()[halvoSira]; }
const NuvUygulama& NuvUygulama::nifta() { return hepsi()[niftaSira]; }
const NuvUygulama& NuvUygulama::gorvan() { return hepsi()[gorvanSira]; }
const NuvUygulama& NuvUygulama::fova() { return hepsi()[fovaSira]; }
const NuvUygulama& NuvUygulama::pemsa() { return hepsi()[pemsaSira]; }
const NuvUygulama& NuvUygulama::ludra() { return hepsi()[ludraSira]; }
const NuvUygulama& NuvUygulama::oskal() { return hepsi()[oskalSira]; }
const NuvUygulama& NuvUygulama::trevin() { return hepsi()[trevinSira]; }

size_t qHash(const NuvUygulama& u, size_t seed)
{
    // Takes in the five fields operator== compares, so equal entries hash alike.
    return qHashMulti(seed, u.slug, u.ad, u.bundleID, u.sema, u.simge);
}
