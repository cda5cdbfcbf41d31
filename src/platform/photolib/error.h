#pragma once

#include "platform/l10n.h"

#include <QString>

#include <initializer_list>

namespace photolib {

// A failure of the photo-library layer: domain "photolib", a fixed code and a Turkish description
// for the user.
struct Error {
    enum Code {
        accessDenied = 1,  // "Fotoğraflar arşivine erişim izni yok."
        notFound = 2,      // "Öğe bulunamadı."
        notMedia = 3,      // "“%@” bir fotoğraf ya da video değil." (the file's name; the asset's
                           // identifier where its decoding failed past the file's checks)
        cannotCopy = 4,    // "“%@” kopyalanamadı: %@" (the file's name, fileops::reason)
        cannotOpen = 5,    // "Fotoğraflar arşivi açılamadı: %@"
        onUiThread = 6,    // "Bu işlem arayüz iş parçacığında çalıştırılamaz."
        invalid = 7,       // "Geçersiz işlem."
        cancelled = 8,     // "İşlem iptal edildi." (a blocking change the user refused)
    };
    int code = 0;
    QString description;
    QString domain() const { return QStringLiteral("photolib"); }

    // The error of the code, its description filled with the arguments the code's text names.
    static Error make(Code code, std::initializer_list<l10n::Arg> args = {});
};

}  // namespace photolib
