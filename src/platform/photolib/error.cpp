/*
 * Builds the error value of a code, pairing its number with the translated text.
 */
#include "platform/photolib/error.h"

namespace photolib {

Error Error::make(Code code, std::initializer_list<l10n::Arg> args)
{
    // `invalid` and values outside the enumeration fall through to the last text. The arguments
    // fill the “%@” marks in order, so cannotCopy needs two, the name and then the reason, while
    // notMedia and cannotOpen need one.
    auto text = [&]() -> QString {
        switch (code) {
        case accessDenied:
            return l10n::t("Fotoğraflar arşivine erişim izni yok.");
        case notFound:
            return l10n::t("Öğe bulunamadı.");
        case notMedia:
            return l10n::t("“%@” bir fotoğraf ya da video değil.", args);
        case cannotCopy:
            return l10n::t("“%@” kopyalanamadı: %@", args);
        case cannotOpen:
            return l10n::t("Fotoğraflar arşivi açılamadı: %@", args);
        case onUiThread:
            return l10n::t("Bu işlem arayüz iş parçacığında çalıştırılamaz.");
        case cancelled:
            return l10n::t("İşlem iptal edildi.");
        case invalid:
            break;
        }
        return l10n::t("Geçersiz işlem.");
    };
    return Error{int(code), text()};
}

}  // namespace photolib
