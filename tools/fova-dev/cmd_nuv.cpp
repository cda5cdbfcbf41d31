/*
 * Exercises the link between applications from the command line: it reports which ones are
 * installed and how each action stands, sends files to one of them, or decodes a request URL into
 * JSON. The command first takes on the application's id and version, then picks a branch by
 * subcommand and argument count; what fits none of them ends in the usage text. NuvBaglanti
 * answers for status and sending, NuvIstek reads requests, and NuvUygulama supplies the catalogue
 * entries.
 */
#include "command.h"
#include "urlarg.h"

#include "nuvortak/nuvbaglanti.h"
#include "nuvortak/nuveylem.h"
#include "nuvortak/nuvistek.h"
#include "nuvortak/nuvuygulama.h"
#include "platform/buildinfo.h"
#include "platform/l10n.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Keeps an absent text apart from an empty one: no value becomes null, while "" stays "".
QJsonValue optionalText(const std::optional<QString>& s)
{
    return s ? QJsonValue(*s) : QJsonValue(QJsonValue::Null);
}

QString durumAdi(NuvBaglanti::Durum d)
{
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when Durum gains one. Until it is added, the return below gives an empty name.
    switch (d) {
    case NuvBaglanti::Durum::hazir: return QStringLiteral("hazir");
    case NuvBaglanti::Durum::kuruluDegil: return QStringLiteral("kuruluDegil");
    case NuvBaglanti::Durum::eskiSurum: return QStringLiteral("eskiSurum");
    }
    return {};
}

// The link status of the catalogue and every action, as the running application sees it.
QJsonObject durumJson()
{
    // Entries are keyed by slug here and by action id below, so each must be unique: a second
    // insert under the same key replaces the first.
    QJsonObject uygulamalar;
    for (const NuvUygulama& u : NuvUygulama::hepsi())
        uygulamalar.insert(u.slug, QJsonObject{{QStringLiteral("kurulu"), NuvBaglanti::kurulu(u)},
                                               {QStringLiteral("surum"), optionalText(NuvBaglanti::surum(u))}});
    QJsonObject eylemler;
    for (const NuvEylem& e : NuvEylem::hepsi())
        eylemler.insert(e.id(), durumAdi(NuvBaglanti::durum(e)));
    return {{QStringLiteral("soran"), NuvBaglanti::buUygulama()},
            {QStringLiteral("uygulamalar"), uygulamalar},
            {QStringLiteral("eylemler"), eylemler}};
}

int usage(QTextStream& err)
{
    err << "usage: fova-dev nuv durum | gonder SLUG YOL FILE… | istek URL [SEMA]\n";
    return 2;
}

}  // namespace

FOVA_DEV_COMMAND("nuv",
                 "nuv durum | gonder SLUG YOL FILE… | istek URL [SEMA]   the maker link as Fova sees it: "
                 "readiness, sending files to a sibling, reading a request",
                 [](const QStringList& args, QTextStream& out, QTextStream& err) {
                     // Act as the application: its id and version decide which entry is "this one".
                     QGuiApplication::setDesktopFileName(buildinfo::appId());
                     QCoreApplication::setApplicationVersion(buildinfo::version());
                     const QString sub = args.value(0);
                     if (sub == QLatin1String("durum") && args.size() == 1) {
                         out << QJsonDocument(durumJson()).toJson(QJsonDocument::Indented);
                         return 0;
                     }
                     // Three arguments are enough: "gonder SLUG YOL" passes an empty file list,
                     // since the files start at index 3.
                     if (sub == QLatin1String("gonder") && args.size() >= 3) {
                         const auto hedef = NuvUygulama::bul(args[1]);
                         if (!hedef) {
                             err << l10n::t("Uygulama bulunamadı: %@", {args[1]}) << "\n";
                             return 1;
                         }
                         QStringList dosyalar;
                         // Relative names are made absolute because the receiving application need
                         // not share this process's current folder. absoluteFilePath does not test
                         // for existence, so a missing file is passed on like any other.
                         for (const QString& d : args.mid(3))
                             dosyalar << QFileInfo(d).absoluteFilePath();
                         if (!NuvBaglanti::gonder(*hedef, args[2], dosyalar)) {
                             err << l10n::t("İstek gönderilemedi: %@", {hedef->ad}) << "\n";
                             return 1;
                         }
                         return 0;
                     }
                     if (sub == QLatin1String("istek") && (args.size() == 2 || args.size() == 3)) {
                         const auto url = devtool::parseUrl(args[1], err);
                         // Text that gives no URL returns 2, while a URL that NuvIstek::oku does
                         // not accept for the scheme returns 1 below.
                         if (!url)
                             return 2;
                         // Without a third argument the request is read under the scheme of Fova's
                         // own catalogue entry; naming another one lets a request meant for a
                         // sibling be read.
                         const QString sema = args.value(2, NuvUygulama::fova().sema);
                         const auto istek = NuvIstek::oku(*url, sema);
                         if (!istek) {
                             err << l10n::t("Adres %@ şemasında değil: %@", {sema, args[1]}) << "\n";
                             return 1;
                         }
                         const QJsonObject o{{QStringLiteral("yol"), istek->yol},
                                             {QStringLiteral("kaynak"), optionalText(istek->kaynak)},
                                             {QStringLiteral("kaynakAdi"), optionalText(istek->kaynakAdi())},
                                             {QStringLiteral("dosyalar"), QJsonArray::fromStringList(istek->dosyalar)}};
                         out << QJsonDocument(o).toJson(QJsonDocument::Indented);
                         return 0;
                     }
                     return usage(err);
                 });
