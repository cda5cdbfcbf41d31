#pragma once

#include "core/library/plan.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the plan sheet writes of a plan: its counts per action and the short form of its paths.
namespace planpaths {

struct Count {
    qint64 number = 0;
    QString label;  // localised: "taşınacak", "kopyalanacak", "yeniden adlandırılacak", "Çöp Kutusu'na gidecek"
};

// The steps per action in the order move, copy, rename, trash; actions without a step left out.
QList<Count> counts(const Plan& plan);

// What rel() shortens against, worked out once per sheet.
struct Roots {
    QStringList folders;  // the plan's roots resolved (a missing tail kept), longest first, ties in plan order
    QString home;         // the home folder, as the environment gives it
    QString homeTrash;    // the home Trash (XDG_DATA_HOME/Trash), as given and resolved
    QString homeTrashResolved;
};
Roots roots(const QStringList& planRoots);

// The display form of a path:
// - no path: "";
// - under a root (the resolved path begins with the root followed by "/"): the root's last
//   component, "/" and the rest ("/A/B/c.jpg" under "/A/B" gives "B/c.jpg"); the longest root wins;
// - in a Trash ("/.Trash" in the path, which also matches ".Trash-1000", or under the home Trash):
//   "Çöp Kutusu";
// - else the path with a leading home folder (followed by "/" or ending there) written "~".
QString rel(const std::optional<QString>& path, const Roots& roots);

}  // namespace planpaths
