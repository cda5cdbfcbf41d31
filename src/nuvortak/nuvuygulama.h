#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// One of the maker's ten applications, the running one among them. The catalogue is fixed at build
// time; the entries are built once on first use (guarded, so any thread may read them) and never
// change.
struct NuvUygulama {
    QString slug;      // short lower-case identifier, also its identity
    QString ad;        // display name
    QString bundleID;  // application id: its desktop entry is `<bundleID>.desktop`
    QString sema;      // the URL scheme it answers to (the slug)
    QString simge;     // symbol drawn when its own icon is not available

    const QString& id() const { return slug; }
    // The product page: https://<maker host>/<slug>/.
    QUrl sayfa() const;

    // All ten, in catalogue order (Dranol first, Trevin last).
    static const QList<NuvUygulama>& hepsi();
    // The first entry whose slug equals the text exactly (case counts, nothing is normalised).
    static std::optional<NuvUygulama> bul(const QString& slug);

    static const NuvUygulama& dranol();
    static const NuvUygulama& quismo();
    static const NuvUygulama& halvo();
    static const NuvUygulama& nifta();
    static const NuvUygulama& gorvan();
    // This application; its bundleID is buildinfo::appId(), by which the link recognises itself.
    static const NuvUygulama& fova();
    static const NuvUygulama& pemsa();
    static const NuvUygulama& ludra();
    static const NuvUygulama& oskal();
    static const NuvUygulama& trevin();

    bool operator==(const NuvUygulama&) const = default;
};

size_t qHash(const NuvUygulama& u, size_t seed = 0);
