/*
 * Looks up, starts or opens things through the platform's desktop::Desktop object and reports the
 * outcome as an exit code. "open" hands a parsed URL straight to openUrl, while "find" and
 * "launch" share one path: check the argument count, parse the optional URL, look up the entry,
 * then print it as JSON or start it. Exit code 2 means the arguments or a URL could not be used, 1
 * that the lookup or the desktop call failed, 0 success.
 */
#include "command.h"
#include "urlarg.h"

#include "platform/desktop/desktop.h"
#include "platform/desktop/execline.h"
#include "platform/l10n.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonValue textOrNull(const QString& s)
{
    return s.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(s);
}

// The entry with its own key names; Exec as the argument list it starts without a URL.
QJsonObject entryJson(const desktop::DesktopEntry& e)
{
    // Stays null when the Exec line does not parse or does not expand, so a reader can tell that
    // from an argument list.
    QJsonValue exec(QJsonValue::Null);
    if (const auto line = desktop::ExecLine::parse(e.exec)) {
        if (const auto command = line->expand(e, std::nullopt))
            exec = QJsonArray::fromStringList(*command);
    }
    return {{QStringLiteral("path"), e.filePath},
            {QStringLiteral("Name"), textOrNull(e.name)},
            {QStringLiteral("Exec"), exec},
            {QStringLiteral("Icon"), textOrNull(e.icon)},
            {QStringLiteral("X-Nuv-Paket"), textOrNull(e.paket)},
            {QStringLiteral("X-Nuv-Surum"), textOrNull(e.surum)}};
}

// Returns 2 so that a caller can print the usage and leave in one statement.
int usage(QTextStream& err)
{
    err << "usage: fova-dev desktop find ID | launch ID [URL] | open URL\n";
    return 2;
}

}  // namespace

FOVA_DEV_COMMAND("desktop",
                 "desktop find ID | launch ID [URL] | open URL   an application's desktop entry, starting it, "
                 "opening a URL with its scheme's owner",
                 [](const QStringList& args, QTextStream& out, QTextStream& err) {
                     const QString sub = args.value(0);
                     desktop::Desktop& d = desktop::current();
                     if (sub == QLatin1String("open")) {
                         if (args.size() != 2)
                             return usage(err);
                         const auto url = devtool::parseUrl(args[1], err);
                         if (!url)
                             return 2;
                         if (!d.openUrl(*url)) {
                             err << l10n::t("Adres açılamadı: %@", {args[1]}) << "\n";
                             return 1;
                         }
                         return 0;
                     }
                     // Lets through "find" with two arguments and "launch" with two or three:
                     // "launch ID" has size 2 and goes on, "find ID URL" has size 3 and ends in
                     // the usage text, as does an unknown or absent subcommand.
                     if ((sub != QLatin1String("find") || args.size() != 2) &&
                         (sub != QLatin1String("launch") || args.size() < 2 || args.size() > 3))
                         return usage(err);
                     std::optional<QUrl> url;
                     // Only "launch" can have three arguments here. Its URL is parsed before the
                     // lookup, so a bad one returns 2 even for an unknown ID.
                     if (args.size() == 3) {
                         url = devtool::parseUrl(args[2], err);
                         if (!url)
                             return 2;
                     }
                     const auto entry = d.findEntry(args[1]);
                     if (!entry) {
                         err << l10n::t("Uygulama bulunamadı: %@", {args[1]}) << "\n";
                         return 1;
                     }
                     if (sub == QLatin1String("find")) {
                         out << QJsonDocument(entryJson(*entry)).toJson(QJsonDocument::Compact) << "\n";
                         return 0;
                     }
                     if (!d.launch(*entry, url)) {
                         err << l10n::t("Uygulama başlatılamadı: %@", {args[1]}) << "\n";
                         return 1;
                     }
                     return 0;
                 });
