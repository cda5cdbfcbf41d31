// create, info, list and fixture.
#include "tool.h"

#include "platform/l10n.h"
#include "platform/photolib/fixture.h"
#include "platform/photolib/photolibrary.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace photolibtool {

namespace {

// An unknown date becomes JSON null, so it cannot be mistaken for the epoch, which is a valid 0.
QJsonValue dateValue(const std::optional<double>& d)
{
    return d ? QJsonValue(isoText(*d)) : QJsonValue(QJsonValue::Null);
}

}  // namespace

// Works on the folder given as its argument and does not consult the --library option.
int create(const QStringList& args, Context& c)
{
    if (args.size() != 1)
        return c.fail(l10n::t("Kullanım: fova-photolib create DIR"));
    if (const auto e = photolib::PhotoLibrary::create(args.first()))
        return c.fail(e->description);
    // create() hands back nothing but an error, so the new library is opened to learn its
    // identifier.
    photolib::PhotoLibrary library({args.first()});
    c.out << library.libraryIdentifier() << "\n";
    return 0;
}

// Prints the library's summary as text or as one JSON object; a library that gives no summary is a
// failure.
int info(const QStringList& given, Context& c)
{
    QStringList args = given;
    const bool json = takeFlag(args, "--json");
    if (const auto e = extra(args))
        return c.fail(*e);
    photolib::PhotoLibrary library({c.libraryFolder()});
    const auto s = library.summary();
    // The open error tells more, so it is preferred; without one the message at least names the
    // folder.
    if (!s)
        return c.fail(library.openError() ? library.openError()->description
                                          : l10n::t("Fotoğraflar arşivi açılamadı: %@", {library.folder()}));
    if (json) {
        // QJsonObject sorts its keys, so the printed order is alphabetical and not the order
        // written here.
        const QJsonObject o{{QStringLiteral("folder"), library.folder()},
                            {QStringLiteral("libraryId"), s->libraryId},
                            {QStringLiteral("created"), isoText(s->created)},
                            {QStringLiteral("assets"), s->assets},
                            {QStringLiteral("hidden"), s->hidden},
                            {QStringLiteral("trashed"), s->trashed},
                            {QStringLiteral("folders"), s->folders},
                            {QStringLiteral("albums"), s->albums}};
        c.out << QJsonDocument(o).toJson(QJsonDocument::Indented);
        return 0;
    }
    c.out << l10n::t("Arşiv: %@", {library.folder()}) << "\n"
          << l10n::t("Kimlik: %@", {s->libraryId}) << "\n"
          << l10n::t("Oluşturulma: %@", {isoText(s->created)}) << "\n"
          << l10n::t("Öğeler: %lld (gizli %lld, silinen %lld)", {s->assets, s->hidden, s->trashed}) << "\n"
          << l10n::t("Klasörler: %lld, albümler: %lld", {s->folders, s->albums}) << "\n";
    return 0;
}

// Lists the assets in one pass. Text rows are printed as they are met, while JSON rows are
// gathered and printed as a single array at the end.
int list(const QStringList& given, Context& c)
{
    QStringList args = given;
    const bool json = takeFlag(args, "--json");
    const bool hidden = takeFlag(args, "--hidden");
    if (const auto e = extra(args))
        return c.fail(*e);
    photolib::PhotoLibrary library({c.libraryFolder()});
    if (const auto e = library.openError())
        return c.fail(e->description);
    photolib::FetchOptions options;
    options.sortDescriptors = {{QStringLiteral("creationDate"), true}};
    // With the flag, hidden assets join the others. Only the JSON rows mark which ones they are;
    // the text has no column for it.
    options.includeHiddenAssets = hidden;
    QJsonArray rows;
    library.fetchAssets(options).enumerate([&](const photolib::Asset& a, qsizetype, bool&) {
        const photolib::AssetResource* main = photolib::mainResource(library.resources(a));
        const QString filename = main ? main->originalFilename : QString();
        if (json) {
            rows.append(QJsonObject{{QStringLiteral("id"), a.localIdentifier},
                                    {QStringLiteral("filename"), filename},
                                    {QStringLiteral("mediaType"), int(a.mediaType)},
                                    {QStringLiteral("creationDate"), dateValue(a.creationDate)},
                                    {QStringLiteral("favorite"), a.favorite},
                                    {QStringLiteral("hidden"), a.hidden}});
        } else {
            // Three columns split by tabs: identifier, file name, date. A missing date is written
            // as "-", so the last column is never empty.
            c.out << a.localIdentifier << '\t' << filename << '\t'
                  << (a.creationDate ? isoText(*a.creationDate) : QStringLiteral("-")) << "\n";
        }
    });
    // A library without assets still prints an array, an empty one, so the output parses in any
    // case.
    if (json)
        c.out << QJsonDocument(rows).toJson(QJsonDocument::Indented);
    return 0;
}

// Builds a library in DIR from the SPEC file, then opens it to print its identifier as create
// does. Like create, it takes the folder from its arguments and leaves --library aside.
int fixture(const QStringList& args, Context& c)
{
    if (args.size() != 2)
        return c.fail(l10n::t("Kullanım: fova-photolib fixture SPEC DIR"));
    const photolib::fixture::Result r = photolib::fixture::buildFromFile(args.at(0), args.at(1));
    // The library is opened only after a successful build; otherwise the builder's own error text
    // is shown.
    if (!r.ok())
        return c.fail(r.error);
    photolib::PhotoLibrary library({args.at(1)});
    c.out << library.libraryIdentifier() << "\n";
    return 0;
}

}  // namespace photolibtool
