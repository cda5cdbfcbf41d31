// import, trash, restore, purge, favorite, hide, albums and check.
#include "tool.h"

#include "core/media/mediaitem.h"
#include "core/photos/assetfacts.h"
#include "platform/clock.h"
#include "platform/l10n.h"
#include "platform/photolib/photolibrary.h"
#include "platform/prompts.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cstdio>
#include <limits>
#include <thread>

namespace photolibtool {

namespace {

// Questions on the terminal: the message, the numbered buttons, and a number read from stdin. With
// `yes`, the first button without asking.
class TerminalPrompts : public prompts::Prompts {
public:
    TerminalPrompts(bool yes, QTextStream& err) : yes_(yes), err_(err) {}

    // Folders are not chosen on the terminal, so the answer is an empty list.
    QStringList chooseFolders(const prompts::FolderRequest&) override { return {}; }
    void alert(const QString& message, const QString& informative) override
    {
        err_ << message << "\n";
        if (!informative.isEmpty())
            err_ << informative << "\n";
        err_.flush();
    }
    // Returns the index of the chosen button, or -1 when the answer fits none.
    int ask(const prompts::Question& q) override
    {
        // Neither the message nor the buttons are printed in this mode. Without buttons there is
        // no index 0 to give, hence -1.
        if (yes_)
            return q.buttons.isEmpty() ? -1 : 0;
        alert(q.message, q.informative);
        for (qsizetype i = 0; i < q.buttons.size(); ++i)
            err_ << "  " << (i + 1) << ") " << q.buttons.at(i) << "\n";
        err_ << "> ";
        err_.flush();
        QTextStream in(stdin);
        const QString line = in.readLine().trimmed();
        bool ok = false;
        // Buttons are numbered from 1 on screen but returned from 0, so typing 2 gives 1. Other
        // input, an out-of-range number included, is compared with the button titles as a whole,
        // and text that equals none of them gives -1.
        const int n = line.toInt(&ok);
        if (ok && n >= 1 && n <= q.buttons.size())
            return n - 1;
        return int(q.buttons.indexOf(line));
    }

private:
    bool yes_;
    // Held by reference, so the stream must outlive this object.
    QTextStream& err_;
};

// The library as the owner's tool changes it: ungated, with the application's fact reader.
photolib::PhotoLibrary::Config changeConfig(const Context& c, prompts::Prompts* p)
{
    photolib::PhotoLibrary::Config config;
    config.folder = c.libraryFolder();
    // The config takes a bare pointer. Callers that pass prompts declare them before the library,
    // so they are destroyed after it; null is for the changes made without a terminal to ask on.
    config.prompts = p;
    AssetFacts::configure(config);
    return config;
}

// Runs f off the UI thread, which meanwhile answers the questions the change asks there.
template <class F>
auto offUi(F f) -> decltype(f())
{
    // f's result type must be default constructible, as the value is assigned later from the
    // thread.
    decltype(f()) result{};
    QEventLoop loop;
    // The thread works on this function's locals by reference, which holds because the function
    // does not return before the join. f must not throw: an exception leaving a std::thread ends
    // the process.
    std::thread t([&] {
        result = f();
        // Queued, so that the quit is handled inside exec() even when f finishes before the loop
        // has started. A direct quit() at that moment would be lost and exec() would never return.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    // The loop may end while the thread is still on its last instructions; the join keeps loop and
    // result alive until it is gone.
    t.join();
    return result;
}

// The live assets with these identifiers, all of them, or an error text.
std::optional<QString> fetchAll(const photolib::PhotoLibrary& lib, QStringList ids,
                                photolib::FetchResult<photolib::Asset>* out)
{
    // The count check below needs distinct identifiers: A A B becomes two, so two assets found are
    // enough.
    ids.removeDuplicates();
    *out = lib.fetchAssets(ids);
    // One unknown identifier fails the whole set, so callers do not go on with part of what was
    // asked. By then out has been filled, so it counts only when no error is returned.
    if (out->count() != ids.size())
        return photolib::Error::make(photolib::Error::notFound).description;
    return std::nullopt;
}

// Three outcomes: on, off, or neither. The match is exact, so "On" or "1" gives no value.
std::optional<bool> onOff(const QString& text)
{
    if (text == QLatin1String("on"))
        return true;
    if (text == QLatin1String("off"))
        return false;
    return std::nullopt;
}

// Walks the collections depth first and always builds the JSON tree. With a text stream it also
// prints each folder and album as it is met; depth serves only the indentation, two spaces a
// level.
QJsonArray albumNodes(const photolib::PhotoLibrary& lib, const photolib::FetchResult<photolib::Collection>& level,
                      int depth, QTextStream* text)
{
    QJsonArray nodes;
    level.enumerate([&](const photolib::Collection& c, qsizetype, bool&) {
        const QString title = c.localizedTitle.value_or(QString());
        // A missing title is null in the JSON, which keeps it apart from an empty one; the text
        // output shows both as nothing.
        QJsonObject node{{QStringLiteral("title"), c.localizedTitle ? QJsonValue(title) : QJsonValue(QJsonValue::Null)}};
        const QString indent(depth * 2, QLatin1Char(' '));
        if (const auto folder = photolib::asCollectionList(c)) {
            node.insert(QStringLiteral("kind"), QStringLiteral("folder"));
            // The folder's own line must be written before the recursion, or its children would
            // appear above it.
            if (text)
                *text << indent << title << "/\n";
            node.insert(QStringLiteral("children"), albumNodes(lib, lib.fetchCollections(*folder), depth + 1, text));
        } else if (const auto album = photolib::asAssetCollection(c)) {
            const qsizetype count = lib.fetchAssets(*album).count();
            node.insert(QStringLiteral("kind"), QStringLiteral("album"));
            node.insert(QStringLiteral("count"), count);
            if (text)
                *text << indent << title << " (" << count << ")\n";
        }
        // A collection that is neither folder nor album still gets a node, with its title alone,
        // and no line of text.
        nodes.append(node);
    });
    return nodes;
}

}  // namespace

// Puts all files into one change, so there is one error for the lot, and prints the new
// identifiers in argument order once that change has succeeded.
int import(const QStringList& args, Context& c)
{
    if (args.isEmpty())
        return c.fail(l10n::t("Kullanım: fova-photolib import FILE…"));
    TerminalPrompts p(false, c.err);
    photolib::PhotoLibrary lib(changeConfig(c, &p));
    QStringList ids;
    const auto e = offUi([&] {
        return lib.performChangesAndWait([&](photolib::ChangeBlock& b) {
            for (const QString& file : args) {
                // As the folder mode hands files over: a video by its extension, anything else a photo.
                const auto kind = mediakind::ofPath(file);
                auto* r = b.creationRequestForAsset();
                r->addResource(kind == MediaKind::video ? photolib::ResourceType::video : photolib::ResourceType::photo,
                               file);
                // The identifier is taken from the placeholder while the block runs. offUi returns
                // only after the change is over, so the loop below can read ids without a lock.
                ids << r->placeholderForCreatedAsset().localIdentifier;
            }
        });
    });
    if (e)
        return c.fail(e->description);
    for (const QString& id : std::as_const(ids))
        c.out << id << "\n";
    return 0;
}

int trash(const QStringList& given, Context& c)
{
    // takeFlag removes what it finds, so the flags are taken from a copy and only identifiers
    // remain.
    QStringList args = given;
    const bool yes = takeFlag(args, "--yes");
    if (args.isEmpty())
        return c.fail(l10n::t("Kullanım: fova-photolib trash ID… [--yes]"));
    TerminalPrompts p(yes, c.err);
    photolib::PhotoLibrary lib(changeConfig(c, &p));
    photolib::FetchResult<photolib::Asset> assets;
    // Looked up before the change starts, so an unknown identifier ends the command before the
    // deletion is requested.
    if (const auto e = fetchAll(lib, args, &assets))
        return c.fail(*e);
    const auto e = offUi([&] {
        return lib.performChangesAndWait([&](photolib::ChangeBlock& b) { b.deleteAssets(assets); });
    });
    if (e)
        return c.fail(e->description);
    return 0;
}

int restore(const QStringList& given, Context& c)
{
    QStringList args = given;
    const bool all = takeFlag(args, "--all");
    // Exactly one of the two forms is accepted. --all with identifiers compares true with true,
    // and neither of them compares false with false; both end in the usage text.
    if (all == !args.isEmpty())
        return c.fail(l10n::t("Kullanım: fova-photolib restore ID…|--all"));
    photolib::PhotoLibrary lib(changeConfig(c, nullptr));
    // Collected before the restore, because the same list is printed after it.
    const QStringList ids = all ? lib.fetchRecentlyDeleted().localIdentifiers() : args;
    if (const auto e = offUi([&] { return lib.restore(ids); }))
        return c.fail(e->description);
    for (const QString& id : ids)
        c.out << id << "\n";
    return 0;
}

int purge(const QStringList& given, Context& c)
{
    QStringList args = given;
    const bool now = takeFlag(args, "--now");
    if (const auto e = extra(args))
        return c.fail(*e);
    photolib::PhotoLibrary lib(changeConfig(c, nullptr));
    // The limit is in seconds since the epoch: the current milliseconds over 1000, less 30 * 86400
    // = 2592000 seconds. With --now it is the largest double, so age no longer holds anything
    // back.
    const double before = now ? std::numeric_limits<double>::max()
                              : double(sysclock::now().toMSecsSinceEpoch()) / 1000.0 - 30 * 86400.0;
    qint64 purged = 0;
    if (const auto e = offUi([&] { return lib.purge(before, &purged); }))
        return c.fail(e->description);
    c.out << purged << "\n";
    return 0;
}

namespace {

// The common body of favorite and hide: the last parameter picks which property is written, the on
// or off argument what is written to it.
int setFlag(const QStringList& args, Context& c, const char* usage, bool favorite)
{
    // A missing second argument reads as an empty string and gives no value, so the count can be
    // checked afterwards.
    const std::optional<bool> value = onOff(args.value(1));
    if (args.size() != 2 || !value)
        return c.fail(l10n::t(usage));
    photolib::PhotoLibrary lib(changeConfig(c, nullptr));
    photolib::FetchResult<photolib::Asset> assets;
    if (const auto e = fetchAll(lib, {args.first()}, &assets))
        return c.fail(*e);
    // fetchAll succeeded for a single identifier, so there is exactly one asset and index 0
    // exists.
    const photolib::Asset asset = assets.objectAt(0);
    const auto e = offUi([&] {
        return lib.performChangesAndWait([&](photolib::ChangeBlock& b) {
            // A request for an asset gone meanwhile is null and the change does nothing.
            if (auto* r = b.changeRequest(asset))
                favorite ? r->setFavorite(*value) : r->setHidden(*value);
        });
    });
    if (e)
        return c.fail(e->description);
    return 0;
}

}  // namespace

int favorite(const QStringList& args, Context& c)
{
    return setFlag(args, c, "Kullanım: fova-photolib favorite ID on|off", true);
}

int hide(const QStringList& args, Context& c)
{
    return setFlag(args, c, "Kullanım: fova-photolib hide ID on|off", false);
}

int albums(const QStringList& given, Context& c)
{
    QStringList args = given;
    const bool json = takeFlag(args, "--json");
    if (const auto e = extra(args))
        return c.fail(*e);
    photolib::PhotoLibrary lib({c.libraryFolder()});
    if (const auto e = lib.openError())
        return c.fail(e->description);
    // The text is printed during this walk; with --json the null stream silences it and the
    // finished tree is printed instead.
    const QJsonArray nodes = albumNodes(lib, lib.fetchTopLevelUserCollections(), 0, json ? nullptr : &c.out);
    if (json)
        c.out << QJsonDocument(nodes).toJson(QJsonDocument::Indented);
    return 0;
}

// Exits with 0 only when nothing was found wrong. A check that could not run and one that found
// problems both give 1, but only the former prints an error.
int check(const QStringList& given, Context& c)
{
    QStringList args = given;
    const bool json = takeFlag(args, "--json");
    const bool repair = takeFlag(args, "--repair");
    if (const auto e = extra(args))
        return c.fail(*e);
    photolib::PhotoLibrary lib({c.libraryFolder()});
    photolib::Error error;
    const auto report = offUi([&] { return lib.check(repair, &error); });
    if (!report)
        return c.fail(error.description);
    // The verdict rests on these four findings; the list of removed files plays no part in it.
    const bool clean = report->missingFiles.isEmpty() && report->orphanFiles.isEmpty() &&
                       report->sizeMismatches.isEmpty() && report->integrityOk;
    if (json) {
        QJsonObject o{{QStringLiteral("missingFiles"), QJsonArray::fromStringList(report->missingFiles)},
                      {QStringLiteral("orphanFiles"), QJsonArray::fromStringList(report->orphanFiles)},
                      {QStringLiteral("sizeMismatches"), QJsonArray::fromStringList(report->sizeMismatches)},
                      {QStringLiteral("integrityOk"), report->integrityOk}};
        // The key is there only with --repair, even if its list is empty, so a reader can tell
        // "nothing removed" from "repair not asked for".
        if (repair)
            o.insert(QStringLiteral("removedFiles"), QJsonArray::fromStringList(report->removed));
        c.out << QJsonDocument(o).toJson(QJsonDocument::Indented);
    } else {
        auto list = [&](const char* title, const QStringList& paths) {
            c.out << l10n::t(title, {qint64(paths.size())}) << "\n";
            for (const QString& p : paths)
                c.out << "  " << p << "\n";
        };
        list("Eksik dosyalar: %lld", report->missingFiles);
        list("Sahipsiz dosyalar: %lld", report->orphanFiles);
        list("Boyutu tutmayan dosyalar: %lld", report->sizeMismatches);
        if (repair)
            list("Silinen sahipsiz dosyalar: %lld", report->removed);
        c.out << (report->integrityOk ? l10n::t("Katalog bütünlüğü: sağlam") : l10n::t("Katalog bütünlüğü: bozuk")) << "\n";
    }
    return clean ? 0 : 1;
}

}  // namespace photolibtool
