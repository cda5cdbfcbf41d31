/*
 * Works out whether the running program sits in a tree that may replace itself. detect() goes from
 * the program's path outwards: it resolves links, takes the folder above bin/, turns down shared
 * folders, and then has manifest() parse paket.json and compares the result with this build's
 * application id. A step that fails ends the search with none, and no state is kept between calls.
 */
#include "core/update/installroot.h"

#include "platform/buildinfo.h"
#include "platform/paths.h"
#include "platform/storedfile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Folders that hold far more than one application: a root derived from /usr/bin/fova or
// ~/bin/fova must never get a backup or a staging folder beside it, nor be replaced.
bool isSharedFolder(const QString& root)
{
    const QString candidates[] = {QStringLiteral("/"), QDir::homePath(), QStringLiteral("/usr"),
                                  QStringLiteral("/usr/local"), QStringLiteral("/opt")};
    for (const QString& c : candidates) {
        if (c.isEmpty())
            continue;
        // The root arrives with its links resolved, so a home folder reached through a link, say
        // /home/u leading to /var/home/u, matches in its resolved form alone.
        if (root == paths::standardized(c) || root == paths::resolved(c))
            return true;
    }
    return false;
}

}  // namespace

std::optional<InstallRoot::Manifest> InstallRoot::manifest(const QString& root)
{
    const auto file = storedfile::read(paths::appending(root, QStringLiteral("paket.json")), maxManifestBytes);
    if (!file.ok())
        return std::nullopt;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.bytes, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    const QJsonValue kimlik = o.value(QLatin1String("kimlik"));
    const QJsonValue surum = o.value(QLatin1String("surum"));
    const QJsonValue program = o.value(QLatin1String("program"));
    const QJsonValue guncellenebilir = o.value(QLatin1String("guncellenebilir"));
    // A missing key reads as an undefined value, which fails these type tests too, so absence
    // needs no check of its own.
    if (!kimlik.isString() || !surum.isString() || !program.isString() || !guncellenebilir.isBool())
        return std::nullopt;
    return Manifest{kimlik.toString(), surum.toString(), program.toString(), guncellenebilir.toBool()};
}

std::optional<InstallRoot> InstallRoot::detect(const QString& exePath)
{
    // QFileInfo would take a relative path from the current working folder, which says nothing
    // about where the program lies.
    if (!exePath.startsWith(QLatin1Char('/')))
        return std::nullopt;
    // Empty when the file does not exist.
    const QString program = QFileInfo(exePath).canonicalFilePath();
    if (program.isEmpty())
        return std::nullopt;
    const QString bin = paths::parent(program);
    if (paths::lastComponent(bin) != QLatin1String("bin"))
        return std::nullopt;
    const QString root = paths::parent(bin);
    // /opt/Fova/bin/fova gives the root /opt/Fova and passes, while /usr/bin/fova gives /usr and
    // stops here.
    if (root == bin || isSharedFolder(root))
        return std::nullopt;
    const QString above = paths::parent(root);
    if (above == root || !paths::isDirectory(above))
        return std::nullopt;
    auto info = manifest(root);
    if (!info || info->kimlik != buildinfo::appId() || !info->guncellenebilir)
        return std::nullopt;
    return InstallRoot{root, program, *info};
}

QString InstallRoot::icon() const
{
    return root + QStringLiteral("/share/icons/") + buildinfo::appId() + QStringLiteral(".svg");
}
