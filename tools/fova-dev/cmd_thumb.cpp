/*
 * Two commands that run a single Analyzer step on one file: thumb writes the image made for it as
 * a PNG, hash prints its SHA-256. Both check their numbers through the same parser before they
 * touch the file. They return 2 for wrong arguments and 1 when the file cannot be processed or the
 * result not written.
 */
#include "command.h"

#include "core/media/analyzer.h"
#include "core/media/mediaitem.h"
#include "platform/l10n.h"

#include <QFileInfo>
#include <QImageWriter>

namespace {

// Accepts zero: "0" gives 0, while "-1", "abc" and a number too large for 64 bits give nothing. A
// caller that needs at least 1 has to test for it, as thumb does.
std::optional<qint64> positive(const QString& text)
{
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    if (!ok || v < 0)
        return std::nullopt;
    return v;
}

}  // namespace

FOVA_DEV_COMMAND("thumb", "thumb FILE SIZE OUT.png   the thumbnail the engines analyse, written as PNG",
                 [](const QStringList& args, QTextStream& out, QTextStream& err) {
                     if (args.size() != 3) {
                         err << "usage: fova-dev thumb FILE SIZE OUT.png\n";
                         return 2;
                     }
                     const auto size = positive(args[1]);
                     // The upper bound also makes the cast to int below lossless.
                     if (!size || *size < 1 || *size > 100000) {
                         err << l10n::t("Geçersiz boyut: %@", {args[1]}) << "\n";
                         return 2;
                     }
                     const QString path = QFileInfo(args[0]).absoluteFilePath();
                     // A path whose kind is not recognised is tried as a photo rather than
                     // refused.
                     const MediaKind kind = mediakind::ofPath(path).value_or(MediaKind::photo);
                     const QImage img = Analyzer::thumbnail(path, kind, int(*size));
                     if (img.isNull()) {
                         err << l10n::t("Küçük resim yapılamadı: %@", {args[0]}) << "\n";
                         return 1;
                     }
                     // The format is fixed here, so the output is PNG whatever suffix the name
                     // has.
                     QImageWriter w(args[2], "png");
                     if (!w.write(img)) {
                         err << l10n::t("Dosya yazılamadı: %@", {args[2]}) << " (" << w.errorString() << ")\n";
                         return 1;
                     }
                     // The size printed is measured on the image, not repeated from the SIZE
                     // argument.
                     out << mediakind::text(kind) << "\t" << img.width() << "x" << img.height() << "\n";
                     return 0;
                 });

FOVA_DEV_COMMAND("hash", "hash FILE [LIMIT]   SHA-256 of the file or of its first LIMIT bytes",
                 [](const QStringList& args, QTextStream& out, QTextStream& err) {
                     if (args.isEmpty() || args.size() > 2) {
                         err << "usage: fova-dev hash FILE [LIMIT]\n";
                         return 2;
                     }
                     // Stays empty without a LIMIT, which asks for the whole file; a LIMIT of 0 is
                     // a value of its own and is passed on as such.
                     std::optional<qint64> limit;
                     if (args.size() == 2) {
                         limit = positive(args[1]);
                         if (!limit) {
                             err << l10n::t("Geçersiz sınır: %@", {args[1]}) << "\n";
                             return 2;
                         }
                     }
                     const auto h = Analyzer::sha256(args[0], limit);
                     if (!h) {
                         err << l10n::t("Dosya okunamadı: %@", {args[0]}) << "\n";
                         return 1;
                     }
                     // Two spaces between digest and name, as sha256sum prints them.
                     out << *h << "  " << args[0] << "\n";
                     return 0;
                 });
