#pragma once

#include <QString>

#include <optional>

// The folder a self-updating Fova lives in: unpacked anywhere by the user, and renamed at will.
//
//   <root>/paket.json                  {"kimlik": "io.nuv.Fova", "surum": "1.1.0",
//                                       "program": "bin/fova", "guncellenebilir": true}
//   <root>/bin/fova
//   <root>/share/icons/io.nuv.Fova.svg
//
// Qt and the other libraries come from the system's packages. An install made by the package
// manager writes "guncellenebilir": false (the package manager updates it). The maker's other
// applications read "surum" of this file to learn Fova's version. Plain values and blocking file
// reads; safe from any thread.
struct InstallRoot {
    // paket.json, its four keys.
    struct Manifest {
        QString kimlik;   // the application id
        QString surum;    // the version of the tree
        QString program;  // the program, relative to the root
        bool guncellenebilir = false;  // the tree may replace itself with a new version
        friend bool operator==(const Manifest&, const Manifest&) = default;
    };

    static constexpr qint64 maxManifestBytes = 64 * 1024;

    QString root;      // the folder holding bin/ and paket.json, links resolved
    QString program;   // the running program inside it, links resolved
    Manifest info;     // its paket.json

    // The paket.json of a tree: none when it is missing, no regular file, larger than
    // maxManifestBytes, not a JSON object, or when one of the four keys is absent or of another
    // type ("guncellenebilir": "true" is no Boolean). Says nothing of the id or the flag.
    static std::optional<Manifest> manifest(const QString& root);

    // The install root of the program at exePath (the application's own file path): the folder
    // above the program's bin/ folder, when its paket.json names this application's id and
    // "guncellenebilir" is true. Links in exePath are resolved first, so the root is the real
    // folder. None for a program not in a folder named bin, for a root that is "/", the home
    // folder, /usr, /usr/local or /opt themselves, or whose parent folder is missing: nothing may
    // be written or removed beside such a folder. So a build tree or a package install has none.
    static std::optional<InstallRoot> detect(const QString& exePath);

    // <root>/share/icons/<application id>.svg
    QString icon() const;
};
