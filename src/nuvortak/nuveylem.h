#pragma once

#include "nuvortak/nuvuygulama.h"

#include <QList>
#include <QString>

#include <optional>

// One hand-over of files to a sibling application: the receiver, the request word it is sent
// under (the URL's host), its menu title and symbol, and the receiver's lowest version that
// understands it. The fourteen actions are fixed; built once on first use, readable from any thread.
struct NuvEylem {
    NuvUygulama hedef;
    QString yol;                         // request word
    QString baslikAnahtari;              // Turkish title, a key of NuvMetin's table
    QString simge;                       // symbol shown beside the title
    std::optional<QString> enAzSurum;    // none: any version

    // "<receiver slug>/<yol>" ("halvo/ac").
    QString id() const;
    // The title in the current language (NuvMetin::t).
    QString baslik() const;

    // All fourteen in their fixed order.
    static const QList<NuvEylem>& hepsi();

    static const NuvEylem& gorvanBirlestir();
    static const NuvEylem& gorvanSikistir();
    static const NuvEylem& gorvanOCR();
    static const NuvEylem& gorvanPDF();
    static const NuvEylem& halvoAc();
    static const NuvEylem& fovaDuzenle();
    static const NuvEylem& fovaBenzer();
    static const NuvEylem& pemsaAnaliz();
    static const NuvEylem& dranolGoster();
    static const NuvEylem& ludraKaydet();
    static const NuvEylem& ludraDurdur();
    static const NuvEylem& oskalKucult();
    static const NuvEylem& oskalSikistir();
    static const NuvEylem& oskalDonustur();

    bool operator==(const NuvEylem&) const = default;
};

size_t qHash(const NuvEylem& e, size_t seed = 0);
