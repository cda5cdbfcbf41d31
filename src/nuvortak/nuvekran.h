#pragma once

#include "nuvortak/nuvuygulama.h"

// A link screen: what it says and of which application. Shown by NuvPencere::goster.
struct NuvEkran {
    enum class Tur {
        kuruluDegil,  // the application is not installed
        eskiSurum,    // it is older than the action needs
    };

    Tur tur = Tur::kuruluDegil;
    NuvUygulama uygulama;

    static NuvEkran kuruluDegil(const NuvUygulama& u) { return {Tur::kuruluDegil, u}; }
    static NuvEkran eskiSurum(const NuvUygulama& u) { return {Tur::eskiSurum, u}; }

    bool operator==(const NuvEkran&) const = default;
};
