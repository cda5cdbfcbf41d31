#pragma once

#include <QString>

// Facts fixed when the program is built (CMake cache values FOVA_APP_ID, FOVA_MAKER_HOST,
// FOVA_VERSION and FOVA_UPDATE_KEY). Only one generated file holds them, so a new version rebuilds
// one file.
namespace buildinfo {

// The application id: desktop entry, D-Bus name, window app id ("io.nuv.Fova").
QString appId();
// The maker's web host, bare ("nuv.io").
QString makerHost();
// The program's version ("0.1.0").
QString version();
// The Ed25519 public key that update records must be signed with: standard Base64 of its 32 bytes
// (44 characters). Compiled in only; nothing reads it from a setting, a variable or a file.
QString updateKey();

}  // namespace buildinfo
