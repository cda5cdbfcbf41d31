/*
 * Prepares the counts and short paths that a plan is shown with. roots() does the lookups that are
 * the same for each path once, and rel() then tests a path against them in a fixed order: roots,
 * Trash, home.
 */
#include "ui/folder/planpaths.h"

#include "platform/fileops.h"
#include "platform/l10n.h"
#include "platform/paths.h"

#include <QDir>

#include <algorithm>
#include <array>

namespace planpaths {

namespace {

// "/A/B/c" is under "/A/B", but "/A/Bc/d" and "/A/B" itself are not. The size test comes before
// at(), which needs a valid index.
bool isUnder(const QString& path, const QString& folder)
{
    return !folder.isEmpty() && path.size() > folder.size() && path.startsWith(folder) &&
           path.at(folder.size()) == QLatin1Char('/');
}

}  // namespace

// Three moves and one trash step give two entries, 3 and 1; an empty plan gives an empty list.
QList<Count> counts(const Plan& plan)
{
    qint64 move = 0, copy = 0, rename = 0, trash = 0;
    for (const Step& s : plan.steps) {
        switch (s.action) {
        case Step::Action::move: ++move; break;
        case Step::Action::copy: ++copy; break;
        case Step::Action::rename: ++rename; break;
        case Step::Action::trash: ++trash; break;
        }
    }
    const std::array<Count, 4> all{{{move, l10n::t("taşınacak")},
                                    {copy, l10n::t("kopyalanacak")},
                                    {rename, l10n::t("yeniden adlandırılacak")},
                                    {trash, l10n::t("Çöp Kutusu'na gidecek")}}};
    QList<Count> out;
    for (const Count& c : all)
        if (c.number > 0)
            out << c;
    return out;
}

Roots roots(const QStringList& planRoots)
{
    Roots r;
    for (const QString& root : planRoots)
        r.folders << paths::resolved(root);
    // Longest first lets rel() stop at its first hit: with roots "/A" and "/A/B", "/A/B/c.jpg"
    // becomes "B/c.jpg", not "A/B/c.jpg".
    std::stable_sort(r.folders.begin(), r.folders.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    r.home = QDir::homePath();
    r.homeTrash = fileops::homeTrash();
    r.homeTrashResolved = paths::resolved(r.homeTrash);
    return r;
}

QString rel(const std::optional<QString>& path, const Roots& roots)
{
    if (!path || path->isEmpty())
        return {};
    // The roots are resolved too, so a path that runs through a link still matches.
    const QString resolved = paths::resolved(*path);
    for (const QString& root : roots.folders) {
        if (isUnder(resolved, root))
            return paths::lastComponent(root) + resolved.mid(root.size());
    }
    if (path->contains(QLatin1String("/.Trash")) || isUnder(*path, roots.homeTrash) ||
        isUnder(resolved, roots.homeTrashResolved))
        return l10n::t("Çöp Kutusu");
    // Only a leading home folder: "/home/u2/x" and "/mnt/b/home/u/x" are no home paths of "/home/u".
    const QString& home = roots.home;
    // "/home/u/x" becomes "~/x". The size test leaves out an empty home and a home of "/".
    if (home.size() > 1 && (*path == home || isUnder(*path, home)))
        return QLatin1Char('~') + path->mid(home.size());
    return *path;
}

}  // namespace planpaths
