#pragma once

#include <QString>

namespace photolib {

// A failure of the photo-library layer: domain "photolib", a fixed code and a Turkish description
// for the user.
struct Error {
    enum Code {
        cannotOpen = 5,  // "Fotoğraflar arşivi açılamadı: %@"
    };
    int code = 0;
    QString description;
    QString domain() const { return QStringLiteral("photolib"); }
};

}  // namespace photolib
