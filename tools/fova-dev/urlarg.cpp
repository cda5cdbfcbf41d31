/*
 * Turns command line text into a QUrl without repairing it, refusing malformed and scheme-less
 * input with a message.
 */
#include "urlarg.h"

#include "platform/l10n.h"

namespace devtool {

std::optional<QUrl> parseUrl(const QString& text, QTextStream& err)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative()) {
        err << l10n::t("Geçersiz adres: %@", {text}) << "\n";
        return std::nullopt;
    }
    return url;
}

}  // namespace devtool
